/*
 * Turns each gesture into injected touch, mouse or key events with a harness_.Step() after each,
 * so the game meets press and release in different frames. The constructor attaches Input before
 * anything is injected, and the harness must outlive the driver, which keeps only a reference.
 */
#include "engine/testing/InputDriver.h"

#include "engine/input/Input.h"

namespace Engine::Testing {

InputDriver::InputDriver(Harness& harness) : harness_(harness) { Input::Attach(); }

void InputDriver::Tap(Vector2 point, int fingerId) {
    Input::InjectTouchBegin(fingerId, point);
    harness_.Step();
    Input::InjectTouchEnd(fingerId, point);
    harness_.Step();
}

void InputDriver::Click(Vector2 point) {
    Input::InjectMouseMove(point);
    harness_.Step();
    Input::InjectMouseDown(0, point);
    harness_.Step();
    Input::InjectMouseUp(0, point);
    harness_.Step();
}

void InputDriver::Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
    if (frames < 1) frames = 1;
    Input::InjectTouchBegin(fingerId, from);
    harness_.Step();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land on `to`: frames = 4 gives shares 0.25, 0.5,
        // 0.75, 1.
        Input::InjectTouchMove(fingerId, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        harness_.Step();
    }
    Input::InjectTouchEnd(fingerId, to);
    harness_.Step();
}

void InputDriver::Key(KeyCode key) {
    Input::InjectKeyDown(key);
    harness_.Step();
    Input::InjectKeyUp(key);
    harness_.Step();
}

}  // namespace Engine::Testing
