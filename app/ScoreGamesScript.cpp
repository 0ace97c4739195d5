// Script commands of the score-bar games: each taps, the way a finger does, one object the
// game has put on screen (an uncovered one whose middle is in view), and passes once the game
// took the tap.
//   tap-microbe [S]   a laser microbe, which must start to burst
//   tap-product [S]   a flying product the target panel wants, which must be ticked off
//   tap-sweet [S]     an unhealthy sweet, which must turn healthy
// and one command drags an instrument over its work:
//   scrub ITEM TARGET S   a finger takes ITEM where it stands, brings it to TARGET in 0.3 s and
//                         rubs it in small circles there for S seconds, then lets go
// and one looks at what a scene shows:
//   expect-shown NAME [S] an active entity NAME is on screen within S seconds (default 10); the
//                         log says what it shows: "script: NAME shows SPRITE", for a
//                         filled image " filled F", and " scaled K" when not at scale 1
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <functional>
#include <optional>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "app/TapScript.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/sorter/Products.h"
#include "game/minigames/sorter/Sweets.h"

namespace App {
namespace {

constexpr double kScrubApproach = 0.3;
constexpr float kScrubRadius = 0.3f;   // world units
constexpr double kScrubTurn = 0.4;     // seconds per circle

// The point on screen of a world offset from the entity, as the camera sees it now (it may be
// moving).
std::optional<Engine::Vector2> ScreenOf(const Engine::Entity& entity, float dx, float dy) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    Engine::Vector3 at = entity.GetTransform().Position();
    at.x += dx;
    at.y += dy;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
    return Engine::Vector2{screen.x, screen.y};
}

// The finger takes the item by its own collider (as a child grips a brush by its handle); a
// dragged item puts its own point (a brush's head, a spray's nozzle) under the finger, which
// then rubs over the target.
bool Scrub(ScriptStep& step) {
    static Engine::Vector2 from, last;
    static Engine::Ref<Engine::Entity> target;
    const double seconds = std::strtod(step.line.args[2].c_str(), nullptr);
    if (step.frames == 0) {
        Engine::Entity* item = Engine::Entity::Find(step.line.args[0]);
        Engine::Entity* goal = Engine::Entity::Find(step.line.args[1]);
        if (!item || !goal) {
            step.failure = "scrub: no active entity named '" + (item ? step.line.args[1] : step.line.args[0]) + "'";
            return false;
        }
        Engine::Collider2D* collider = item->GetComponent<Engine::Collider2D>();
        if (!collider) {
            step.failure = "scrub: '" + step.line.args[0] + "' has no collider to take it by";
            return false;
        }
        const Engine::Vector3 held = collider->GetBounds().center;
        const Engine::Vector3 root = item->GetTransform().Position();
        auto at = ScreenOf(*item, held.x - root.x, held.y - root.y);
        if (!at) {
            step.failure = "scrub: there is no main camera";
            return false;
        }
        from = last = *at;
        target = Engine::Ref<Engine::Entity>(goal);
        Engine::Input::InjectTouchBegin(0, from);
        return false;
    }
    Engine::Entity* goal = target.Get();
    if (step.elapsed >= kScrubApproach + seconds || goal == nullptr || !goal->IsActiveInHierarchy()) {
        Engine::Input::InjectTouchEnd(0, last);
        Engine::Log::Info("script: scrubbed " + step.line.args[1] + " with " + step.line.args[0]);
        return true;
    }
    std::optional<Engine::Vector2> point;
    if (step.elapsed < kScrubApproach) {
        auto to = ScreenOf(*goal, 0.0f, 0.0f);
        const float t = static_cast<float>(step.elapsed / kScrubApproach);
        if (to) point = Engine::Vector2{from.x + (to->x - from.x) * t, from.y + (to->y - from.y) * t};
    } else {
        const double angle = 2.0 * std::numbers::pi * (step.elapsed - kScrubApproach) / kScrubTurn;
        point = ScreenOf(*goal, kScrubRadius * static_cast<float>(std::cos(angle)), kScrubRadius * static_cast<float>(std::sin(angle)));
    }
    if (point) {
        last = *point;
        Engine::Input::InjectTouchMove(0, last);
    }
    return false;
}

std::string ScrubArguments(const ScriptLine& line) {
    char* end = nullptr;
    if (line.args.size() != 3) return "scrub takes an item, a target and a number of seconds";
    const double seconds = std::strtod(line.args[2].c_str(), &end);
    if (end != line.args[2].c_str() + line.args[2].size() || !(seconds > 0)) return "scrub: '" + line.args[2] + "' is not a number of seconds";
    return {};
}

// A world sprite is on screen when its middle is in the camera's view; a UI image when its
// entity is active and the image enabled.
bool ExpectShown(ScriptStep& step) {
    const std::string& name = step.line.args[0];
    const double within = step.line.args.size() > 1 ? std::strtod(step.line.args[1].c_str(), nullptr) : 10.0;
    if (step.elapsed >= within) {
        step.failure = "'" + name + "' was not on screen";
        return false;
    }
    Engine::Entity* entity = Engine::Entity::Find(name);
    if (entity == nullptr || !entity->IsActiveInHierarchy()) return false;
    std::shared_ptr<Engine::Sprite> sprite;
    std::string filled;
    if (auto* renderer = entity->GetComponent<Engine::SpriteRenderer>(); renderer != nullptr && renderer->IsEnabled()) {
        Engine::Camera* camera = Engine::Camera::Main();
        if (camera == nullptr) return false;
        const Engine::Vector3 view = camera->WorldToViewportPoint(renderer->GetBounds().center);
        if (view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f) return false;
        sprite = renderer->GetSprite();
    } else if (auto* image = entity->GetComponent<Engine::Image>(); image != nullptr && image->IsEnabled()) {
        sprite = image->GetSprite();
        if (image->GetType() == Engine::Image::Type::Filled) {
            char amount[16];
            std::snprintf(amount, sizeof amount, " filled %.2f", static_cast<double>(image->FillAmount()));
            filled = amount;
        }
    } else {
        return false;
    }
    if (sprite == nullptr) return false;  // a place not yet given its picture
    const float scale = entity->GetTransform().LocalScale().x;
    std::string scaled;
    if (std::abs(scale - 1.0f) > 0.01f) {
        char amount[24];
        std::snprintf(amount, sizeof amount, " scaled %.2f", static_cast<double>(scale));
        scaled = amount;
    }
    Engine::Log::Info("script: " + name + " shows " + sprite->GetName() + filled + scaled);
    return true;
}

std::string ShownArguments(const ScriptLine& line) {
    if (line.args.empty() || line.args.size() > 2 || (line.args.size() == 2 && !ParseScriptNumber(line.args[1])))
        return "expect-shown takes an entity's name and an optional time";
    return {};
}

}  // namespace

void RegisterScoreGamesScriptCommands() {
    ScriptCommands::Register("scrub", Scrub, ScrubArguments);
    ScriptCommands::Register("expect-shown", ExpectShown, ShownArguments);
    ScriptCommands::Register(
        "tap-microbe",
        TapHandler({"laser microbe",
                    [](Engine::Vector2& point) {
                        return FirstTappable<Velmora::SearchMicrobe>(
                            point, [](Velmora::SearchMicrobe& m) { return m.IsActive() && !m.IsDying(); });
                    },
                    [](Engine::Entity& entity) {
                        auto* microbe = entity.GetComponent<Velmora::SearchMicrobe>();
                        return microbe == nullptr || microbe->IsDying() || !microbe->IsActive() || !entity.IsActiveSelf();
                    }}),
        OptionalTime);
    ScriptCommands::Register(
        "tap-product",
        TapHandler({"wanted product",
                    [](Engine::Vector2& point) {
                        return FirstTappable<Velmora::Product>(point, [](Velmora::Product& product) {
                            if (!product.IsGood() || product.IsDone()) return false;
                            for (Velmora::NewScorePanel* panel : Engine::FindObjectsOfType<Velmora::NewScorePanel>())
                                for (const auto& target : panel->targetProductList)
                                    if (target != nullptr && target->nameTargetProduct == product.nameProduct) return true;
                            return false;
                        });
                    },
                    [](Engine::Entity& entity) {
                        auto* product = entity.GetComponent<Velmora::Product>();
                        return product == nullptr || product->IsDone();
                    }}),
        OptionalTime);
    ScriptCommands::Register(
        "tap-sweet",
        TapHandler({"unhealthy sweet",
                    [](Engine::Vector2& point) {
                        return FirstTappable<Velmora::Sweets>(point, [](Velmora::Sweets& sweet) { return sweet.IsActive() && !sweet.IsGood(); });
                    },
                    [](Engine::Entity& entity) {
                        auto* sweet = entity.GetComponent<Velmora::Sweets>();
                        return sweet == nullptr || !sweet->IsActive();
                    }}),
        OptionalTime);
}

}  // namespace App
