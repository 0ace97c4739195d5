/*
 * Wraps an engine operation so that it can be waited for as steps and can report its completion.
 * The wrapper has to be owned by a shared_ptr: otherwise GetEnumerator returns an enumeration with
 * nothing to run and LoadForNextScene adds nothing.
 */
#include "framework/scenes/LoadableAsyncOperation.h"

#include <cstdint>
#include <stdexcept>

#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

// Catches whatever the callback throws, so that it reaches neither the engine's completion code
// nor the caller of OnComplete.
void Call(const LoadableAsyncOperation::Callback& callback, const std::shared_ptr<Engine::AsyncOperation>& operation) {
    try {
        callback(operation);
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "LoadableAsyncOperation", std::current_exception());
    }
}

}  // namespace

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation_)
    : operation(std::move(operation_)) {
    // The identifier is the operation's address in decimal, so two wrappers of one operation share
    // it.
    if (operation) hashCode = std::to_string(reinterpret_cast<uintptr_t>(operation.get()));
    else disposed = true;
}

LoadSteps LoadableAsyncOperation::GetEnumerator() {
    auto self = weak_from_this().lock();
    if (!self) return {};
    return Wait(self);
}

// The self parameter lives in the coroutine frame and keeps the wrapper alive while it is waited
// for. Dispose ends the wait at the next resume and leaves the operation running.
LoadSteps LoadableAsyncOperation::Wait(std::shared_ptr<LoadableAsyncOperation> self) {
    while (!self->disposed && self->operation && !self->operation->IsDone()) co_yield Engine::NextFrame{};
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
    if (!onComplete) throw std::invalid_argument("onComplete");
    if (disposed || !operation) {
        Call(onComplete, operation);
        return *this;
    }
    // The operation stores this callback, so capturing it strongly would make it own itself and
    // never be freed.
    std::weak_ptr<Engine::AsyncOperation> weak = operation;
    operation->OnCompleted([callback = std::move(onComplete), weak](Engine::AsyncOperation&) {
        Call(callback, weak.lock());
    });
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    if (auto self = weak_from_this().lock()) SceneManagement::SceneLoaderBase::AddLoadable(self);
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
                                                                       LoadableAsyncOperation::Callback callback) {
    auto wrapper = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    wrapper->OnComplete(std::move(callback));
    return wrapper;
}

}  // namespace Vorn
