/*
 * Runs coroutines on behalf of behaviours, one stretch at a time between waits. Awaiting something
 * inside a routine fills the wait fields of its shared RoutineState, and the scheduler's update,
 * end-of-frame and fixed-step phases test those fields and resume the routines whose wait is over.
 * Nested routines share their outermost routine's state, whose `current` names the innermost frame
 * to resume. A state sits both in the scheduler's list and in its owner's; finishing removes it
 * from the owner at once, while the scheduler's entry stays until a phase sweeps it out.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// The frame, step and phase stamps are taken when the stored callback runs, not when the awaiter
// is built. `extra` runs last and adds what the particular kind of wait needs.
Routine::WaitAwaiter Wait(RoutineState* state, WaitKind kind, std::function<void(RoutineState&)> extra = {}) {
    return Routine::WaitAwaiter{state, [kind, extra = std::move(extra)](RoutineState& s) {
                                    const auto& time = Runtime::Current().GetTimeState();
                                    s.wait = kind;
                                    s.waitFrame = time.frameCount;
                                    s.waitFixedStep = Runtime::Current().FixedStepCount();
                                    s.waitBeganAtEndOfFrame = Runtime::Current().InEndOfFramePhase();
                                    if (extra) extra(s);
                                }};
}

}  // namespace

// The handle locks a weak reference, so an expired state reads as not running. A routine that was
// asked to stop still counts as running until Finish marks it.
bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
}

RoutineState::~RoutineState() { DestroyFrames(); }

// Only `top` is destroyed here; `current` may name that same frame or a nested one, so it is just
// cleared. Clearing the handles makes a second call harmless, as when the destructor follows
// Finish.
void RoutineState::DestroyFrames() {
    if (top) top.destroy();
    top = {};
    current = {};
    condition = nullptr;
    ownedCustom.reset();
    custom = nullptr;
    awaited.reset();
    operation.reset();
}

// Returning the child's handle starts it at once in place of the parent. The parent is kept as the
// continuation, and `current` moves to the child so that later phases resume the child rather than
// the waiting parent.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().state = state;
    child.promise().continuation = parent;
    state->current = child;
    return child;
}

// Passes a child's failure on to the parent, which may catch it at its co_await.
void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

// A nested routine hands control straight back to its parent. The outermost one has no
// continuation, so the no-op handle returns control to Resume, which then sees `top` as done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    if (promise.continuation) {
        promise.state->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

using P = Routine::promise_type;

Routine::WaitAwaiter P::await_transform(NextFrame) { return Wait(state, WaitKind::NextFrame); }

Routine::WaitAwaiter P::await_transform(WaitForSeconds wait) {
    // With a scaled time of 10.0 and a wait of 2.5, `until` becomes 12.5. Zero or negative seconds
    // still wait for a later frame, because the update phase checks the frame count first.
    return Wait(state, WaitKind::ScaledSeconds,
                [seconds = wait.seconds](RoutineState& s) { s.until = Runtime::Current().GetTimeState().time + seconds; });
}

Routine::WaitAwaiter P::await_transform(WaitForSecondsRealtime wait) {
    return Wait(state, WaitKind::RealSeconds, [seconds = wait.seconds](RoutineState& s) {
        s.until = Runtime::Current().GetTimeState().unscaledTime + seconds;
    });
}

Routine::WaitAwaiter P::await_transform(EndOfFrame) { return Wait(state, WaitKind::EndOfFrame); }
Routine::WaitAwaiter P::await_transform(NextFixedStep) { return Wait(state, WaitKind::FixedStep); }

Routine::WaitAwaiter P::await_transform(WaitUntil wait) {
    return Wait(state, WaitKind::Until, [c = std::move(wait.condition)](RoutineState& s) { s.condition = c; });
}

Routine::WaitAwaiter P::await_transform(WaitWhile wait) {
    return Wait(state, WaitKind::While, [c = std::move(wait.condition)](RoutineState& s) { s.condition = c; });
}

Routine::WaitAwaiter P::await_transform(CustomWait& wait) {
    // Only a raw pointer is kept, so the awaited object has to outlive the wait.
    return Wait(state, WaitKind::Custom, [w = &wait](RoutineState& s) {
        s.custom = w;
        w->Reset();
    });
}

Routine::WaitAwaiter P::await_transform(std::shared_ptr<CustomWait> wait) {
    return Wait(state, WaitKind::Custom, [w = std::move(wait)](RoutineState& s) {
        // The state shares ownership for as long as the wait lasts. A null pointer counts as ready
        // in the next frame's update phase.
        s.ownedCustom = w;
        s.custom = w.get();
        if (w) w->Reset();
    });
}

Routine::WaitAwaiter P::await_transform(const RoutineHandle& handle) {
    auto awaited = handle.Lock();
    auto awaiter = Wait(state, WaitKind::Routine, [awaited](RoutineState& s) { s.awaited = awaited; });
    awaiter.ready = !awaited || awaited->finished;
    return awaiter;
}

Routine::WaitAwaiter P::await_transform(std::shared_ptr<AsyncOperation> operation) {
    // Tested before the move below empties `operation`. Only a null operation is marked ready; one
    // that is already done still goes through the update phase.
    bool ready = !operation;
    auto awaiter = Wait(state, WaitKind::Async, [op = std::move(operation)](RoutineState& s) { s.operation = op; });
    awaiter.ready = ready;
    return awaiter;
}

Routine::NestedAwaiter P::await_transform(Routine&& nested) { return NestedAwaiter(state, nested.Release()); }

// ---------------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// The routine runs up to its first wait before this returns, so one that never waits is already
// finished when the caller gets the handle.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!owner.IsAlive() || !owner.IsActiveAndEnabled()) {
        Log::Error("Routine: cannot start a routine on '" + owner.GetEntity().GetName() +
                   "' because the behaviour is disabled or its entity is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->current = state->top;
    active_.push_back(state);
    owner.routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    auto keepAlive = state;
    // The old wait is cleared before resuming because the routine records its next wait while it
    // runs; clearing afterwards would wipe that out.
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->custom = nullptr;
    state->ownedCustom.reset();
    state->awaited.reset();
    state->operation.reset();
    state->running = true;
    state->current.resume();
    state->running = false;
    if (state->top.done()) {
        if (auto error = state->top.promise().exception) {
            std::string where = "Routine on '";
            Behaviour* owner = state->owner.Get();
            where += owner ? owner->GetEntity().GetName() : std::string("destroyed object");
            where += "'";
            try {
                std::rethrow_exception(error);
            } catch (...) {
                LogCurrentException(where);
            }
        }
        Finish(*state);
    } else if (state->stopRequested) {
        Finish(*state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    // Set before the frames are destroyed, so that a destructor in them that stops this same
    // routine returns early.
    state.finished = true;
    state.DestroyFrames();
    if (Behaviour* owner = state.owner.Get()) {
        std::erase_if(owner->routines_, [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    if (state->running) {
        // A frame can't be destroyed while its code is executing. The routine therefore runs on to
        // its next wait, and Resume finishes it there.
        state->stopRequested = true;
    } else {
        Finish(*state);
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    auto routines = owner.routines_;  // Finish edits the owner's list
    for (auto& state : routines) Stop(state);
}

void RoutineScheduler::StopEverything() {
    auto all = active_;
    for (auto& state : all) {
        state->running = false;
        Finish(*state);
    }
    active_.clear();
}

template <class Ready>
void RoutineScheduler::RunWhere(Ready ready) {
    // Routines started during the pass are appended beyond `count` and are left for a later pass.
    // Appending may reallocate the list, hence the local copy of the pointer; erasing waits until
    // the loop is over so that indices stay valid.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = active_[i];
        if (state->finished || state->running) continue;
        bool go = false;
        try {
            go = ready(*state);
        } catch (...) {
            LogCurrentException("Routine wait condition");
            // A condition that throws ends its own routine only; the pass goes on with the others.
            Finish(*state);
            continue;
        }
        if (go) Resume(state);
    }
    std::erase_if(active_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::RunUpdatePhase() {
    const auto& time = Runtime::Current().GetTimeState();
    RunWhere([&](RoutineState& s) {
        // A wait begun in frame 7 is first looked at in frame 8, even if its condition already
        // holds.
        if (time.frameCount <= s.waitFrame) return false;
        switch (s.wait) {
            case WaitKind::NextFrame: return true;
            case WaitKind::ScaledSeconds: return time.time >= s.until;
            case WaitKind::RealSeconds: return time.unscaledTime >= s.until;
            case WaitKind::Until: return !s.condition || s.condition();
            case WaitKind::While: return !s.condition || !s.condition();
            case WaitKind::Custom: return !s.custom || !s.custom->KeepWaiting();
            // List order matters: a waiter placed after the awaited routine can resume in the same
            // pass that finishes it, while one placed before it resumes a frame later.
            case WaitKind::Routine: return !s.awaited || s.awaited->finished;
            case WaitKind::Async: return !s.operation || s.operation->IsDone();
            default: return false;
        }
    });
}

void RoutineScheduler::RunEndOfFramePhase() {
    const auto& time = Runtime::Current().GetTimeState();
    RunWhere([&](RoutineState& s) {
        // A wait begun in frame 7 before this phase ends in frame 7; one begun during the phase
        // ends in frame 8. A loop awaiting the end of frame thus runs once per frame.
        return s.wait == WaitKind::EndOfFrame && (time.frameCount > s.waitFrame || !s.waitBeganAtEndOfFrame);
    });
}

void RoutineScheduler::RunFixedStepPhase() {
    const long long step = Runtime::Current().FixedStepCount();
    // A wait begun at step count 40 ends once the count reaches 41, whatever the frame count.
    RunWhere([&](RoutineState& s) { return s.wait == WaitKind::FixedStep && step > s.waitFixedStep; });
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const auto& s : active_)
        if (!s->finished) ++n;
    return n;
}

}  // namespace Engine
