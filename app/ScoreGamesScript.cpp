// Script commands of the score-bar games: each taps, the way a finger does, one object the
// game has put on screen (an uncovered one whose middle is in view), and passes once the game
// took the tap.
//   tap-microbe [S]   a laser microbe, which must start to burst
#include <cstdlib>
#include <functional>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"

namespace App {
namespace {

constexpr float kScreenMargin = 40.0f;

// Where a finger would reach the entity's collider: its middle on screen, not covered by
// another shape; false when it cannot be tapped now.
bool TapPointOf(Engine::Entity& entity, Engine::Vector2& point) {
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Collider2D* collider = entity.GetComponent<Engine::Collider2D>();
    if (!camera || !collider || !collider->IsEnabled()) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
    if (screen.x < kScreenMargin || screen.y < kScreenMargin ||
        screen.x > static_cast<float>(Engine::Screen::Width()) - kScreenMargin ||
        screen.y > static_cast<float>(Engine::Screen::Height()) - kScreenMargin)
        return false;
    if (Engine::detail::TopShapeAt(screen.x, screen.y) != &entity) return false;
    point = {screen.x, screen.y};
    return true;
}

struct TapKind {
    std::string what;
    // The first object of the kind that a finger can tap now, with its screen point.
    std::function<Engine::Entity*(Engine::Vector2&)> find;
    // Whether the tapped object reacted.
    std::function<bool(Engine::Entity&)> took;
};

// Down on the first frame an object can be tapped, up on the next, then the object must have
// reacted. Fails when none can be tapped within S seconds (default 10).
ScriptCommands::Handler TapHandler(TapKind kind) {
    return [kind](ScriptStep& step) {
        static Engine::Ref<Engine::Entity> target;
        static Engine::Vector2 point;
        static long long downFrame = -1;
        if (step.frames == 0) {
            target = nullptr;
            downFrame = -1;
        }
        if (downFrame < 0) {
            Engine::Entity* found = kind.find(point);
            if (!found) {
                const double within = step.line.args.empty() ? 10.0 : std::strtod(step.line.args[0].c_str(), nullptr);
                if (step.elapsed >= within) step.failure = "no " + kind.what + " could be tapped";
                return false;
            }
            target = Engine::Ref<Engine::Entity>(found);
            downFrame = step.frames;
            Engine::Input::InjectTouchBegin(0, point);
            return false;
        }
        if (step.frames == downFrame + 1) {
            Engine::Input::InjectTouchEnd(0, point);
            return false;
        }
        Engine::Entity* entity = target.Get();
        if (entity == nullptr || !kind.took(*entity)) {
            if (step.frames > downFrame + 3) step.failure = "the tapped " + kind.what + " did not react";
            return false;
        }
        Engine::Log::Info("script: tapped " + kind.what + " " + entity->GetName());
        return true;
    };
}

std::string OptionalTime(const ScriptLine& line) {
    char* end = nullptr;
    if (line.args.size() > 1 ||
        (line.args.size() == 1 && (std::strtod(line.args[0].c_str(), &end), end != line.args[0].c_str() + line.args[0].size())))
        return line.command + " takes an optional time";
    return {};
}

template <class T>
Engine::Entity* FirstTappable(Engine::Vector2& point, const std::function<bool(T&)>& wanted) {
    for (T* item : Engine::FindObjectsOfType<T>()) {
        if (!item->IsActiveAndEnabled() || !wanted(*item)) continue;
        if (TapPointOf(item->GetEntity(), point)) return &item->GetEntity();
    }
    return nullptr;
}

}  // namespace

void RegisterScoreGamesScriptCommands() {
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
}

}  // namespace App
