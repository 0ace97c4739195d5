#pragma once
// The steps of a loadable's work: a coroutine that yields what it waits for, one step at a
// time, so that whoever drives it can look at the loadable between steps (its progress, its
// download text) and can drop one failing step without losing the rest.
//
//   Vorn::LoadSteps Fetch() {
//       co_yield Engine::NextFrame{};                  // one frame
//       co_yield Engine::WaitForSecondsRealtime{0.5f}; // any engine wait (Vorn::Instruction)
//       co_yield ParseSteps();                         // a nested enumeration, driven inline
//   }
//
// A nested enumeration starts in the same frame it is yielded. An exception escaping a body
// ends that enumeration only: the driver logs it and goes on with the enclosing one.
// Main thread only; move-only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Routine.h"
#include "framework/core/CoroutineHandler.h"

namespace Vorn {

class LoadSteps {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class StepKind { Wait, Nested };

    struct promise_type {
        std::optional<Instruction> wait;
        std::unique_ptr<LoadSteps> nested;
        std::exception_ptr exception;

        LoadSteps get_return_object() { return LoadSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Instruction instruction) {
            nested.reset();
            wait = std::move(instruction);
            return {};
        }
        std::suspend_always yield_value(LoadSteps&& steps);
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    LoadSteps() = default;
    LoadSteps(LoadSteps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    LoadSteps& operator=(LoadSteps&& other) noexcept;
    LoadSteps(const LoadSteps&) = delete;
    ~LoadSteps();

    // False for an enumeration that has nothing to run (default-made or moved from).
    bool IsValid() const { return static_cast<bool>(handle_); }
    // Runs the body to its next step; false once it has ended. Rethrows what escaped the body.
    bool MoveNext();
    // What the last MoveNext stopped at.
    StepKind CurrentKind() const;
    Instruction TakeWait();
    LoadSteps TakeNested();

private:
    explicit LoadSteps(Handle handle) : handle_(handle) {}
    Handle handle_;
};

inline std::suspend_always LoadSteps::promise_type::yield_value(LoadSteps&& steps) {
    wait.reset();
    nested = std::make_unique<LoadSteps>(std::move(steps));
    return {};
}

// Waits as the engine would for one step.
Engine::Routine AwaitInstruction(Instruction instruction);

// Drives an enumeration to its end with a stack of nested ones. `afterAdvance` runs after
// every advance, `afterWait` after every engine wait; an exception escaping an enumeration
// is handed to `onFailure` (inside a catch block) and that enumeration is dropped. Returns,
// through `failed`, whether any enumeration failed.
Engine::Routine DriveSteps(LoadSteps steps, std::function<void()> afterAdvance, std::function<void()> afterWait,
                           std::function<void()> onFailure, std::shared_ptr<bool> failed = nullptr);

}  // namespace Vorn
