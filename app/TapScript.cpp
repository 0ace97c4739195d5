/*
 * Lets a script command tap an object that is picked at run time. The handler from TapHandler asks
 * its kind for a target until one is found, presses, releases a frame later and then waits for the
 * target to react. TapPointOf supplies the screen point and turns down objects a finger could not
 * reach there.
 */
#include "app/TapScript.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace App {
namespace {

constexpr float kScreenMargin = 40.0f;

}  // namespace

// The point is written on success alone, so in FirstTappable it belongs to the entity returned. On
// a screen 800 wide, x must lie from 40 to 760.
bool TapPointOf(Engine::Entity& entity, Engine::Vector2& point) {
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Collider2D* collider = entity.GetComponent<Engine::Collider2D>();
    if (!camera || !collider || !collider->IsEnabled()) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
    if (screen.x < kScreenMargin || screen.y < kScreenMargin ||
        screen.x > static_cast<float>(Engine::Screen::Width()) - kScreenMargin ||
        screen.y > static_cast<float>(Engine::Screen::Height()) - kScreenMargin)
        return false;
    // Just the middle is tried: an entity covered there is refused even if its rim is free.
    if (Engine::detail::TopShapeAt(screen.x, screen.y) != &entity) return false;
    point = {screen.x, screen.y};
    return true;
}


// Down on the first frame an object can be tapped, up on the next, then the object must have
// reacted. Fails when none can be tapped within S seconds (default 10).
ScriptCommands::Handler TapHandler(TapKind kind) {
    return [kind](ScriptStep& step) {
        // These statics are shared by the handlers of all kinds. That works because a runner has
        // one line running at a time, and frame 0 of a line resets them.
        static Engine::Ref<Engine::Entity> target;
        static Engine::Vector2 point;
        static long long downFrame = -1;
        if (step.frames == 0) {
            target = nullptr;
            downFrame = -1;
        }
        // -1 means no press yet; 0 is a real frame, as a target may be found at once.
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
            // Found at frame 5, the target is pressed at 5, released at 6 and looked at from 7;
            // without a reaction the line fails at 9. A null target counts as no reaction.
            if (step.frames > downFrame + 3) step.failure = "the tapped " + kind.what + " did not react";
            return false;
        }
        Engine::Log::Info("script: " + (kind.report ? kind.report(*entity) : "tapped " + kind.what + " " + entity->GetName()));
        return true;
    };
}

// The comma sets end before it is compared, so the text must be used up: "5" passes, "5s" does
// not.
std::string OptionalTime(const ScriptLine& line) {
    char* end = nullptr;
    if (line.args.size() > 1 ||
        (line.args.size() == 1 && (std::strtod(line.args[0].c_str(), &end), end != line.args[0].c_str() + line.args[0].size())))
        return line.command + " takes an optional time";
    return {};
}

}  // namespace App
