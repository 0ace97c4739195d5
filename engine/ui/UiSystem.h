#pragma once
// The UI's frame hooks on the current runtime, installed by the first canvas, immediate-mode
// behaviour or input field that is enabled (again after a new runtime):
//   Input phase (order 100)          this frame's typed text is gathered (TextInput)
//   PointerEvents phase (order -100) canvases are sized and laid out before hit tests
//   Render phase (order -100)        cross-fades advance, OnGui runs, canvases are sized and
//                                    laid out again, before the display draws (order 0)
#include <string>

namespace Engine {

class UiSystem {
public:
    static void Attach();
};

// Characters typed this frame: SDL text input of the open display plus injected text.
class TextInput {
public:
    // Queued for the next frame (tests, scripts).
    static void Inject(std::string utf8);
    // The UTF-8 text typed this frame.
    static const std::string& FrameText();
    // Asks the platform for text input (on-screen keyboards) while a field is focused.
    static void SetActive(bool active);
    // Called by the Input-phase hook.
    static void ProcessFrame();
    static void Reset();
};

}  // namespace Engine
