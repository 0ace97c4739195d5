/*
 * Moves a value by one frame's share each time KeepWaiting is called, reports it through Notify,
 * then decides whether to go on, start another run or finish. The speed is fixed in the
 * constructor. A plain number is kept in the x of a vector, so both kinds share the same loop and
 * end logic. Exceptions from callbacks are logged here and do not reach the awaiting routine.
 */
#include "framework/core/DoSmoothInstruction.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vorn {

namespace {
// From (0,0,0) to (0,3,4) in 2 s the distance is 5 and the speed 2.5 per second. A speed of 0
// makes KeepWaiting jump straight to the target.
float Multiplier(const Engine::Vector3& from, const Engine::Vector3& to, float duration) {
    return duration > 0.0f ? Engine::Vector3::Distance(from, to) / duration : 0.0f;
}
}  // namespace

DoSmoothInstruction::DoSmoothInstruction(const Engine::Vector3& current_, const Engine::Vector3& target_, float duration,
                                         std::function<void(Engine::Vector3)> changeVector_)
    : startValue(current_),
      current(duration > 0.0f ? current_ : target_),
      target(target_),
      multiplier(Multiplier(current_, target_, duration)),
      likeVector(true),
      changeVector(std::move(changeVector_)) {}

DoSmoothInstruction::DoSmoothInstruction(float current_, float target_, float duration,
                                         std::function<void(float)> changeFloat_)
    : startValue(current_, 0.0f, 0.0f),
      current(duration > 0.0f ? current_ : target_, 0.0f, 0.0f),
      target(target_, 0.0f, 0.0f),
      multiplier(duration > 0.0f ? std::fabs(target_ - current_) / duration : 0.0f),
      likeVector(false),
      changeFloat(std::move(changeFloat_)) {}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
    unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> callback) {
    if (callback) complete.push_back(std::move(callback));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount_, bool likeYoyo_) {
    // Stores the runs still to come after the first: 3 becomes 2, 1 becomes 0, while 0 and -1 stay
    // as they are.
    loopCount = loopCount_ > 0 ? loopCount_ - 1 : loopCount_;
    likeYoyo = likeYoyo_;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    // The speed needs no update, since the distance is the same in both directions.
    std::swap(current, target);
    // The runs that follow start where this one now starts; keeping the old start would make
    // every repeat begin at its own target and end at once.
    startValue = current;
    return *this;
}

bool DoSmoothInstruction::KeepWaiting() {
    if (multiplier != 0.0f) {
        const float frameTime = unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        const float step = frameTime * multiplier;
        if (likeVector) {
            const float distance = Engine::Vector3::Distance(current, target);
            if (distance <= step || distance < std::numeric_limits<float>::min()) {
                current = target;
            } else {
                current = Engine::Vector3::MoveTowards(current, target, step);
            }
        } else {
            const float left = target.x - current.x;
            // The last step is cut to fit: from 9.9 towards 10 with a step of 0.25 the value lands
            // on 10 and does not overshoot.
            current.x = std::fabs(left) <= step ? target.x : current.x + (left > 0.0f ? step : -step);
        }
    } else {
        // Nothing to move at a speed of 0: a repeat would never get anywhere.
        current = target;
    }
    // Comes before the end test, so the target value is reported before any completion callback
    // runs.
    Notify();
    if (current != target) return true;
    if (loopCount == 0) {
        for (const auto& callback : complete) {
            try {
                callback();
            } catch (...) {
                Engine::LogCurrentException("DoSmoothInstruction");
            }
        }
        return false;
    }
    // After a run from 0 to 10, yoyo stays at 10 and aims for 0. Otherwise the value returns to 0,
    // and the next report is already one step beyond it.
    if (likeYoyo) {
        target = startValue;
        startValue = current;
    } else {
        current = startValue;
    }
    // A negative count is never reduced, which makes the loop endless.
    if (loopCount > 0) --loopCount;
    return true;
}

void DoSmoothInstruction::Notify() {
    try {
        if (changeFloat) changeFloat(current.x);
        if (changeVector) changeVector(current);
    } catch (...) {
        Engine::LogCurrentException("DoSmoothInstruction");
    }
}

}  // namespace Vorn
