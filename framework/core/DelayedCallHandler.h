#pragma once
// Callbacks after a delay, once or repeatedly, in scaled time (stops while the game is
// paused) or real time, with a handle to stop them. "Undestroyable" calls run on the
// persistent runner and survive scene loads; the others run on the scene-bound runner and
// end silently with the scene (CoroutineHandler). Either way a call given an owner never
// runs once the owner is destroyed. Main thread only.
//
//   auto handle = DelayedCallHandler::DelayedCallScaled([this] { Next(); }, 1.0f, true, this);
//   DelayedCallHandler::StopDelayedCall(handle);
//   DelayedCallHandler::InvokeRepeating(this, [this] { Tick(); }, 1.0f);   // 1 s, 2 s, 3 s ...
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorn {

class DelayedCallHandler {
public:
    // Once after the delay in real time.
    static Engine::RoutineHandle DelayedCall(std::function<void()> callback, float delay, bool undestroyable = true,
                                             const Engine::Object* owner = nullptr);
    // Once after the delay in scaled time.
    static Engine::RoutineHandle DelayedCallScaled(std::function<void()> callback, float delay, bool undestroyable = true,
                                                   const Engine::Object* owner = nullptr);
    static void StopDelayedCall(const Engine::RoutineHandle& handle);

    // Once after `time`, bound to `owner`. A time shorter than the current frame (scaled, or
    // real for a real-time call) queues the call for the next frame and returns no handle.
    // Throws std::invalid_argument naming "callback" when it is empty.
    static Engine::RoutineHandle Invoke(const Engine::Object* owner, std::function<void()> callback, float time,
                                        bool realtime = false, bool undestroyable = false);
    // Every `repeatRate` seconds, the first time after one rate, until stopped or the owner
    // dies. Throws std::invalid_argument naming "callback" when it is empty, and
    // "repeat_rate" ("cannot be zero") when the rate is not above 0.
    static Engine::RoutineHandle InvokeRepeating(const Engine::Object* owner, std::function<void()> callback,
                                                 float repeatRate, bool realtime = false, bool undestroyable = false);
};

}  // namespace Vorn
