#pragma once
// Routines: C++20 coroutines started on a behaviour, which owns them. A routine runs at
// once until its first wait, then resumes as its wait says:
//
//   co_await NextFrame{};                  after the updates of the next frame
//   co_await WaitForSeconds{1.5f};         once 1.5 s of scaled time passed (never at time scale 0)
//   co_await WaitForSecondsRealtime{1.5f}; once 1.5 s of unscaled time passed
//   co_await EndOfFrame{};                 after this frame's rendering
//   co_await NextFixedStep{};              after the next fixed step (none run at time scale 0)
//   co_await WaitUntil{[&] { return ready; }};  / WaitWhile{...}: checked once per frame
//   co_await SubRoutine();                 runs another routine inline and waits for its end
//   co_await handle;                       waits for a routine started elsewhere
//   co_await operation;                    waits for an AsyncOperation (shared_ptr)
//   co_await customWait;                   a CustomWait: Reset() when the wait begins, then
//                                          KeepWaiting() once per frame until false
//
// Every wait lasts at least until the next frame, except EndOfFrame and NextFixedStep, which
// can resume in the same frame. A routine stops when its owner is disabled or destroyed, or
// by StopRoutine / StopAllRoutines. An exception escaping a routine is logged and ends it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace Engine {

class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct EndOfFrame {};
struct NextFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
    virtual void Reset() {}
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Custom, Routine, Async };

struct RoutineState;

// A handle to a started routine; reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, std::nullptr_t) { return !a.IsRunning(); }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineState* state;
        std::function<void(RoutineState&)> setup;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) { setup(*state); }
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        RoutineState* state;
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume();
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        NestedAwaiter(RoutineState* s, Handle c) : state(s), child(c) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(NextFixedStep);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(CustomWait& wait);
        WaitAwaiter await_transform(std::shared_ptr<CustomWait> wait);
        WaitAwaiter await_transform(const RoutineHandle& handle);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        NestedAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The running state of one started routine, shared between the scheduler, its owner and
// its handles.
struct RoutineState {
    Ref<Behaviour> owner;
    Routine::Handle top;               // the outermost coroutine frame, owned
    std::coroutine_handle<> current;   // the innermost frame, resumed next
    WaitKind wait = WaitKind::None;
    long long waitFrame = 0;           // frame in which the wait began
    long long waitFixedStep = 0;       // fixed steps counted when the wait began
    bool waitBeganAtEndOfFrame = false;
    double until = 0.0;
    std::function<bool()> condition;
    CustomWait* custom = nullptr;
    std::shared_ptr<CustomWait> ownedCustom;
    std::shared_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncOperation> operation;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~RoutineState();
    void DestroyFrames();
};

}  // namespace Engine
