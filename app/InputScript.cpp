#include "app/InputScript.h"

#include <charconv>
#include <optional>

#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace App {
namespace {

std::optional<float> Number(const std::string& text) {
    auto value = ParseScriptNumber(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::string NeedNumbers(const ScriptLine& line, size_t min, size_t max) {
    if (line.args.size() < min || line.args.size() > max)
        return line.command + " takes " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
               " numbers";
    for (const auto& arg : line.args)
        if (!Number(arg)) return line.command + ": '" + arg + "' is not a number from -1000000 to 1000000";
    return {};
}

// Where an entity shows on screen: UI entities are laid out in screen pixels, scene objects
// are seen through the main camera.
std::optional<Engine::Vector2> ScreenPointOf(const Engine::Entity& entity) {
    if (auto* rect = entity.GetRectTransform()) {
        auto corners = rect->GetWorldCorners();
        return Engine::Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    Engine::Vector3 screen = camera->WorldToScreenPoint(entity.GetTransform().Position());
    return Engine::Vector2{screen.x, screen.y};
}

// A finger down on the first frame, up on the second; done on the third.
bool TapAt(ScriptStep& step, Engine::Vector2 point) {
    if (step.frames == 0) Engine::Input::InjectTouchBegin(0, point);
    if (step.frames == 1) Engine::Input::InjectTouchEnd(0, point);
    return step.frames >= 2;
}

}  // namespace

void RegisterInputScriptCommands() {
    ScriptCommands::Register(
        "tap",
        [](ScriptStep& step) { return TapAt(step, {*Number(step.line.args[0]), *Number(step.line.args[1])}); },
        [](const ScriptLine& line) { return NeedNumbers(line, 2, 2); });

    ScriptCommands::Register(
        "tap-on",
        [](ScriptStep& step) {
            static Engine::Vector2 point;
            if (step.frames == 0) {
                Engine::Entity* entity = Engine::Entity::Find(step.line.args[0]);
                if (!entity) {
                    step.failure = "no active entity named '" + step.line.args[0] + "'";
                    return false;
                }
                auto at = ScreenPointOf(*entity);
                if (!at) {
                    step.failure = "'" + step.line.args[0] + "' is not on screen (no main camera)";
                    return false;
                }
                point = *at;
            }
            return TapAt(step, point);
        },
        [](const ScriptLine& line) { return line.args.size() == 1 ? std::string() : "tap-on takes one entity name"; });

    ScriptCommands::Register(
        "drag",
        [](ScriptStep& step) {
            const Engine::Vector2 from{*Number(step.line.args[0]), *Number(step.line.args[1])};
            const Engine::Vector2 to{*Number(step.line.args[2]), *Number(step.line.args[3])};
            const long long frames = step.line.args.size() > 4 ? std::max(1, static_cast<int>(*Number(step.line.args[4]))) : 10;
            if (step.frames == 0) {
                Engine::Input::InjectTouchBegin(0, from);
                return false;
            }
            if (step.frames <= frames) {
                float t = static_cast<float>(step.frames) / static_cast<float>(frames);
                Engine::Input::InjectTouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                return false;
            }
            if (step.frames == frames + 1) {
                Engine::Input::InjectTouchEnd(0, to);
                return false;
            }
            return true;
        },
        [](const ScriptLine& line) { return NeedNumbers(line, 4, 5); });

    ScriptCommands::Register(
        "key",
        [](ScriptStep& step) {
            Engine::KeyCode key = Engine::KeyCodeFromName(step.line.args[0]);
            if (step.frames == 0) Engine::Input::InjectKeyDown(key);
            if (step.frames == 1) Engine::Input::InjectKeyUp(key);
            return step.frames >= 2;
        },
        [](const ScriptLine& line) -> std::string {
            if (line.args.size() != 1) return "key takes one key name";
            if (Engine::KeyCodeFromName(line.args[0]) == Engine::KeyCode::None) return "key: unknown key '" + line.args[0] + "'";
            return {};
        });

    ScriptCommands::Register(
        "screenshot",
        [](ScriptStep& step) {
            Engine::Display* display = Engine::Display::Current();
            if (!display) {
                step.failure = "there is no display to take a screenshot of";
                return false;
            }
            if (step.frames == 0) {
                if (!display->SaveScreenshot(step.line.args[0])) {
                    step.failure = "could not save the screenshot to '" + step.line.args[0] + "'";
                    return false;
                }
                // A window writes the file when it draws the next frame: wait for that, so a
                // script that ends here still gets its picture.
                if (!display->IsHeadless()) return false;
            } else if (auto written = display->ScreenshotWritten(step.line.args[0]); !written) {
                return false;
            } else if (!*written) {
                step.failure = "could not save the screenshot to '" + step.line.args[0] + "'";
                return false;
            }
            Engine::Log::Info("script: screenshot saved to " + step.line.args[0]);
            return true;
        },
        [](const ScriptLine& line) { return line.args.size() == 1 ? std::string() : "screenshot takes one file path"; });
}

}  // namespace App
