#pragma once
// Touches, mouse and keys as of the current frame.
//
// The state changes once per frame, in a FramePhase::Input hook (after the display has
// pumped SDL events); Attach() installs it on the current runtime, and every Inject... call
// and every EventSystem attach it too. Screen positions are pixels with the origin at the
// bottom-left; SDL's window y is flipped here, once.
//
// Each finger, button or key changes phase at most once per frame: a press and release that
// arrive in the same frame read as "down" this frame and "up" the next, so nothing is lost.
//
// A touch also acts as the mouse (button 0 at the first finger). With
// SetSimulateTouchWithMouse(true) (the default on desktop) the left mouse button also acts as
// touch 0, marked TouchType::Simulated, so code that reads touches works with a mouse.
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Simulated };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;       // 2 for a quick second tap near the first, and so on
    TouchType type = TouchType::Direct;
};

class Input {
public:
    // Installs the input hook on the current runtime (again after a new runtime). Idempotent.
    static void Attach();
    // Forgets every touch, button, key and queued injection (tests start clean with it).
    static void Reset();

    // ---- touches ----
    static int TouchCount();
    // Throws std::out_of_range outside 0..TouchCount()-1.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static std::optional<Touch> GetTouchById(int fingerId);
    static bool MultiTouchEnabled();
    // Off: only the first finger down is reported until it lifts.
    static void SetMultiTouchEnabled(bool enabled);
    static bool SimulateTouchWithMouse();
    static void SetSimulateTouchWithMouse(bool enabled);

    // ---- mouse ----
    static Vector2 MousePosition();
    // Buttons 0 (left) and 1 (right); 2 (middle) is read too.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel movement this frame (y positive away from the user).
    static Vector2 MouseScrollDelta();
    // True while the mouse state is being driven by a touch rather than by a mouse.
    static bool IsMouseFromTouch();

    // ---- keys ----
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    // ---- injection (tests, scripts): takes effect at the next Input phase ----
    static void InjectTouchBegin(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchEnd(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseDown(int button, Vector2 position);
    static void InjectMouseUp(int button, Vector2 position);
    static void InjectScroll(Vector2 delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);

    // Applies queued injections and the open display's SDL events of this frame. The hook
    // calls it; call it yourself only without a runtime hook.
    static void ProcessFrame();
    // The KeyCode of an SDL key event, or None.
    static KeyCode FromSdlKey(const SDL_Event& event);
};

}  // namespace Engine
