#pragma once
// Drives a Harness with injected input, a frame per step, as a child would touch the game.
#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/Harness.h"

namespace Engine::Testing {

class InputDriver {
public:
    explicit InputDriver(Harness& harness);

    // Finger down at the point, one frame, finger up, one frame.
    void Tap(Vector2 point, int fingerId = 0);
    // The same with the left mouse button (the mouse moves there first, one frame).
    void Click(Vector2 point);
    // Finger down at `from`, `frames` frames of movement ending at `to`, finger up; one frame
    // per step. frames < 1 counts as 1.
    void Drag(Vector2 from, Vector2 to, int frames = 10, int fingerId = 0);
    // Key down, one frame, key up, one frame.
    void Key(KeyCode key);

private:
    Harness& harness_;
};

}  // namespace Engine::Testing
