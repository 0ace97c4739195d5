/*
 * Ties the UI to the frame loop and gathers typed text. Attach puts the hooks on the current
 * runtime once; from then on the Input hook calls ProcessFrame, which turns queued and SDL text
 * into the string FrameText returns until the next frame.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/HookSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

HookSet& Hooks() {
    static HookSet hooks;
    return hooks;
}

// injected waits for the next ProcessFrame, frame is what FrameText hands out, and lastPump is the
// display pump already read.
struct TextState {
    std::string injected;
    std::string frame;
    std::uint64_t lastPump = 0;
    bool active = false;
};

TextState& Text() {
    static TextState state;
    return state;
}

}  // namespace

void UiSystem::Attach() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return;
    HookSet& hooks = Hooks();
    if (hooks.IsAttachedTo(runtime)) return;
    // Reached only for a runtime the hooks are not on yet, so any from an earlier one go first.
    hooks.RemoveAll();
    hooks.Add(FramePhase::Input, [] { TextInput::ProcessFrame(); }, 100);
    hooks.Add(FramePhase::PointerEvents, [] { Canvas::ForceUpdateCanvases(); }, -100);
    hooks.Add(
        FramePhase::Render,
        [] {
            Graphic::AdvanceFades(Time::DeltaTime(), Time::UnscaledDeltaTime());
            Selectable::RefreshAll();
            Gui::RunFrame();
            // Last, so that changes made by the calls above are laid out in this same frame.
            Canvas::ForceUpdateCanvases();
        },
        -100);
}

void TextInput::Inject(std::string utf8) { Text().injected += utf8; }

const std::string& TextInput::FrameText() { return Text().frame; }

void TextInput::SetActive(bool active) {
    TextState& state = Text();
    if (state.active == active) return;
    state.active = active;
    if (!Display::Current() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void TextInput::ProcessFrame() {
    TextState& state = Text();
    state.frame = std::move(state.injected);
    state.injected.clear();
    // A frame without a new pump would otherwise append the same events again. Injected text comes
    // first: "ab" injected and "c" typed give "abc".
    if (Display* display = Display::Current(); display && display->PumpCount() != state.lastPump) {
        state.lastPump = display->PumpCount();
        for (const SDL_Event& event : display->FrameEvents())
            if (event.type == SDL_TEXTINPUT) state.frame += event.text.text;
    }
}

void TextInput::Reset() {
    TextState& state = Text();
    state.injected.clear();
    state.frame.clear();
}

}  // namespace Engine
