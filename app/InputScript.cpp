#include "app/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Display.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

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
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        // A canvas drawn by a camera places its rects in the world: look through that camera.
        if (auto* canvas = entity.GetComponentInParent<Engine::Canvas>(true)) {
            const Engine::Canvas& root = canvas->RootCanvas();
            if (root.GetRenderMode() != Engine::RenderMode::ScreenSpaceOverlay && root.GetWorldCamera()) {
                const Engine::Vector3 screen = root.GetWorldCamera()->WorldToScreenPoint(middle);
                return Engine::Vector2{screen.x, screen.y};
            }
        }
        return Engine::Vector2{middle.x, middle.y};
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


// Code-built windows name every button "Button": a label the tester reads finds it too.
Engine::Entity* EntityNamedOrLabelled(const std::string& name) {
    if (Engine::Entity* entity = Engine::Entity::Find(name)) return entity;
    for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>())
        if (text->GetText() == name && text->IsActiveAndEnabled()) return &text->GetEntity();
    return nullptr;
}

// Texts of several pieces are built by appending: GCC 12 warns falsely (-Wrestrict) about
// "literal" + std::string at -O2.
std::string PointText(Engine::Vector2 p) {
    std::string text = "(";
    text += std::to_string(static_cast<int>(p.x));
    text += ", ";
    text += std::to_string(static_cast<int>(p.y));
    text += ")";
    return text;
}

std::string Quoted(const std::string& name) {
    std::string text = "'";
    text += name;
    text += "'";
    return text;
}

// Why a finger put down at `point` would not reach `entity`, or nothing. A tap there goes to
// the first thing hit: when that is unrelated to the entity, the tap would be lost.
std::string WhyTapMisses(const Engine::Entity& entity, Engine::Vector2 point) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) {
        if (entity.GetRectTransform()) return "input is blocked: no event system takes taps";
        return {};  // scene objects may still hear presses on their 2D shapes
    }
    const auto hits = events->RaycastAll(point);
    if (hits.empty()) return {};
    const Engine::Entity* top = hits.front().entity.Get();
    if (!top || top == &entity || top->IsChildOf(entity) || entity.IsChildOf(*top)) return {};
    std::string why = Quoted(entity.GetName());
    why += " is covered at ";
    why += PointText(point);
    why += " by ";
    why += Quoted(top->GetName());
    return why;
}

// The middle of the named (or labelled) active entity on screen, or a failure on the step;
// with `reachable`, also a failure when a finger there would not reach it.
std::optional<Engine::Vector2> PointOfEntity(ScriptStep& step, const std::string& name, bool reachable = false) {
    Engine::Entity* entity = EntityNamedOrLabelled(name);
    if (!entity) {
        step.failure = "no active entity named or labelled " + Quoted(name);
        return std::nullopt;
    }
    auto at = ScreenPointOf(*entity);
    if (!at) {
        step.failure = Quoted(name) + " is not on screen (no main camera)";
        return std::nullopt;
    }
    if (reachable) step.failure = WhyTapMisses(*entity, *at);
    if (!step.failure.empty()) return std::nullopt;
    return at;
}

// A finger down on the first frame, moved evenly over `frames` frames, up on the next; done
// on the frame after.
bool DragBetween(ScriptStep& step, Engine::Vector2 from, Engine::Vector2 to, long long frames) {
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
}

long long DragFrames(const ScriptLine& line, size_t index) {
    return line.args.size() > index ? std::max(1, static_cast<int>(*Number(line.args[index]))) : 10;
}

// SDL carries at most 31 bytes of text per event: cut between characters, never inside one.
std::vector<std::string> TextEventChunks(const std::string& text) {
    std::vector<std::string> chunks;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.size(), start + sizeof(SDL_TextInputEvent::text) - 1);
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        chunks.push_back(text.substr(start, end - start));
        start = end;
    }
    return chunks;
}

// Types as a keyboard does: SDL text-input events, read back by the display's event pump.
std::string PushTypedText(const std::string& text) {
    Engine::Display* display = Engine::Display::Current();
    if (!display) return "there is no display to type into";
    if (!Engine::InputField::Focused()) return "no input field has focus (tap-on it first)";
    Uint32 windowId = display->Window() ? SDL_GetWindowID(display->Window()) : 0;
    for (const std::string& chunk : TextEventChunks(text)) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId;
        chunk.copy(event.text.text, chunk.size());
        if (SDL_PushEvent(&event) < 0) return std::string("SDL refused the typed text: ") + SDL_GetError();
    }
    return {};
}

}  // namespace

std::optional<Engine::Vector2> ScriptTargetPoint(const std::string& name, std::string& failure) {
    ScriptLine line;
    ScriptStep step{line, 0.0, 0, {}, false};
    auto at = PointOfEntity(step, name);
    failure = step.failure;
    return at;
}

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
                auto at = PointOfEntity(step, step.line.args[0], true);
                if (!at) return false;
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
            return DragBetween(step, from, to, DragFrames(step.line, 4));
        },
        [](const ScriptLine& line) { return NeedNumbers(line, 4, 5); });

    ScriptCommands::Register(
        "drag-on",
        [](ScriptStep& step) {
            // Both ends are taken when the finger goes down; the target may move while dragged.
            static Engine::Vector2 from, to;
            if (step.frames == 0) {
                auto a = PointOfEntity(step, step.line.args[0], true);
                if (!a) return false;
                auto b = PointOfEntity(step, step.line.args[1]);
                if (!b) return false;
                from = *a;
                to = *b;
            }
            return DragBetween(step, from, to, DragFrames(step.line, 2));
        },
        [](const ScriptLine& line) -> std::string {
            if (line.args.size() < 2 || line.args.size() > 3) return "drag-on takes two entity names and an optional number of frames";
            if (line.args.size() == 3 && (!Number(line.args[2]) || *Number(line.args[2]) < 1))
                return "drag-on: '" + line.args[2] + "' is not a number of frames of 1 or more";
            return {};
        });

    ScriptCommands::Register(
        "type",
        [](ScriptStep& step) {
            if (step.frames == 0) {
                std::string text;
                for (const auto& word : step.line.args) text += (text.empty() ? "" : " ") + word;
                step.failure = PushTypedText(text);
                return false;
            }
            return true;  // the next frame's event pump has delivered it
        },
        [](const ScriptLine& line) { return line.args.empty() ? "type takes the text to type" : std::string(); });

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
