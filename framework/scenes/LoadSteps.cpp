/*
 * Runs a step coroutine one yield at a time and turns what it yielded into engine waits. A yield
 * parks either a wait or a nested enumeration in the promise; the caller asks CurrentKind, then
 * takes the parked value before the next MoveNext, which clears both. DriveSteps repeats that
 * cycle over an explicit stack, so only the innermost enumeration advances.
 */
#include "framework/scenes/LoadSteps.h"

#include <vector>

namespace Vorn {

LoadSteps& LoadSteps::operator=(LoadSteps&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

LoadSteps::~LoadSteps() {
    if (handle_) handle_.destroy();
}

// By the time the stored exception is rethrown the body has already reached its final suspend
// point, so a later call returns false instead of resuming it again.
bool LoadSteps::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    auto& promise = handle_.promise();
    promise.wait.reset();
    promise.nested.reset();
    handle_.resume();
    if (promise.exception) std::rethrow_exception(std::exchange(promise.exception, nullptr));
    return !handle_.done();
}

LoadSteps::StepKind LoadSteps::CurrentKind() const {
    return handle_ && handle_.promise().nested ? StepKind::Nested : StepKind::Wait;
}

// With nothing parked the result is a one-frame wait, so a driver that calls this still gives a
// frame back to the engine.
Instruction LoadSteps::TakeWait() {
    if (!handle_ || !handle_.promise().wait) return Engine::NextFrame{};
    Instruction out = std::move(*handle_.promise().wait);
    handle_.promise().wait.reset();
    return out;
}

LoadSteps LoadSteps::TakeNested() {
    if (!handle_ || !handle_.promise().nested) return {};
    LoadSteps out = std::move(*handle_.promise().nested);
    handle_.promise().nested.reset();
    return out;
}

// The case numbers and std::get indexes are positions in the Instruction variant and must change
// together with its alternatives. A null pointer in 7 or 9 waits one frame.
Engine::Routine AwaitInstruction(Instruction instruction) {
    switch (instruction.index()) {
        case 0: co_await Engine::NextFrame{}; break;
        case 1: co_await std::get<1>(instruction); break;
        case 2: co_await std::get<2>(instruction); break;
        case 3: co_await Engine::EndOfFrame{}; break;
        case 4: co_await Engine::NextFixedStep{}; break;
        case 5: co_await std::get<5>(instruction); break;
        case 6: co_await std::get<6>(instruction); break;
        case 7: {
            auto wait = std::get<7>(instruction);
            if (wait) co_await wait;
            else co_await Engine::NextFrame{};
            break;
        }
        case 8: co_await std::get<8>(instruction); break;
        case 9: {
            auto operation = std::get<9>(instruction);
            if (operation) co_await operation;
            else co_await Engine::NextFrame{};
            break;
        }
        default: co_await Engine::NextFrame{}; break;
    }
}

Engine::Routine DriveSteps(LoadSteps steps, std::function<void()> afterAdvance, std::function<void()> afterWait,
                           std::function<void()> onFailure, std::shared_ptr<bool> failed) {
    std::vector<LoadSteps> stack;
    stack.reserve(5);
    if (steps.IsValid()) stack.push_back(std::move(steps));
    while (!stack.empty()) {
        bool advanced = false;
        bool threw = false;
        try {
            advanced = stack.back().MoveNext();
        } catch (...) {
            threw = true;
            if (failed) *failed = true;
            if (onFailure) onFailure();
        }
        if (afterAdvance) afterAdvance();
        if (threw || !advanced) {
            stack.pop_back();
            continue;
        }
        // When outer yields inner, the stack becomes [outer, inner] and inner advances at once.
        // When inner ends it is popped, and outer resumes in the same pass with no frame between.
        if (stack.back().CurrentKind() == LoadSteps::StepKind::Nested) {
            LoadSteps nested = stack.back().TakeNested();
            if (nested.IsValid()) stack.push_back(std::move(nested));
            continue;
        }
        // Named, not a temporary of the co_await expression: GCC 12 mishandles the lifetime of
        // temporaries there.
        Engine::Routine wait = AwaitInstruction(stack.back().TakeWait());
        co_await std::move(wait);
        if (afterWait) afterWait();
    }
}

}  // namespace Vorn
