/*
 * Turns plain seconds into a wait instruction and hands it to CoroutineHandler, which does the
 * running and stopping. No state is kept here, so a pending call is known only by its handle.
 * Invoke is the one method that can leave this path, passing very short delays to NextFrameCall.
 */
#include "framework/core/DelayedCallHandler.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"

namespace Vorn {

namespace {
Instruction Delay(float seconds, bool realtime) {
    if (realtime) return Engine::WaitForSecondsRealtime{seconds};
    return Engine::WaitForSeconds{seconds};
}
}  // namespace

Engine::RoutineHandle DelayedCallHandler::DelayedCall(std::function<void()> callback, float delay, bool undestroyable,
                                                      const Engine::Object* owner) {
    // The flag is negated because CoroutineHandler asks the opposite question, whether to bind to
    // the scene.
    return CoroutineHandler::Start(Delay(delay, true), std::move(callback), !undestroyable, false, owner);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(std::function<void()> callback, float delay,
                                                            bool undestroyable, const Engine::Object* owner) {
    return CoroutineHandler::Start(Delay(delay, false), std::move(callback), !undestroyable, false, owner);
}

void DelayedCallHandler::StopDelayedCall(const Engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

Engine::RoutineHandle DelayedCallHandler::Invoke(const Engine::Object* owner, std::function<void()> callback, float time,
                                                 bool realtime, bool undestroyable) {
    if (!callback) throw std::invalid_argument("callback");
    // A real-time delay is measured against the real frame: at a low time scale the scaled
    // frame would call a short real-time delay far too late or too early.
    const float frame = realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // With a frame of 0.033 s, a time of 0.02 goes to the next frame and 0.05 becomes a routine.
    // The test for 0 stands apart because a paused scaled frame is 0 long, and 0 < 0 would not
    // catch it.
    if (time <= 0.0f || time < frame) {
        NextFrameCall::Add(std::move(callback), owner);
        return {};
    }
    return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable, false, owner);
}

Engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const Engine::Object* owner, std::function<void()> callback,
                                                          float repeatRate, bool realtime, bool undestroyable) {
    if (!callback) throw std::invalid_argument("callback");
    // Written as a negated comparison so that NaN is refused too. A rate of 0 would leave the
    // repeating wait due again at every check.
    if (!(repeatRate > 0.0f)) throw std::invalid_argument("repeat_rate: cannot be zero");
    return CoroutineHandler::Start(Delay(repeatRate, realtime), std::move(callback), !undestroyable, true, owner);
}

}  // namespace Vorn
