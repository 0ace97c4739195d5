#pragma once
// One of the engine's asynchronous operations as a loadable, with a completion callback.
// Make it with std::make_shared (or LoadableExtensions::OnComplete).
//
//   LoadableExtensions::OnComplete(Engine::Resources::LoadAsync("Levels/Level01"),
//                                  [](const auto& operation) { ... })->LoadForNextScene();
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "framework/scenes/ILoadable.h"

namespace Vorn {

class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = std::function<void(const std::shared_ptr<Engine::AsyncOperation>& operation)>;

    // A null operation makes a wrapper that is done at once.
    explicit LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation);

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->IsDone(); }
    float progress() const override { return operation ? operation->Progress() : 1.0f; }
    std::string GetProgressBytesString() const override { return {}; }
    LoadSteps GetEnumerator() override;
    void Dispose() override { disposed = true; }
    // Waiting again after a Dispose.
    void Reset() { disposed = false; }

    // Runs the callback once the operation completes (at once when disposed or done). A
    // failing callback is logged. Throws std::invalid_argument naming "onComplete" when empty.
    LoadableAsyncOperation& OnComplete(Callback onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    std::shared_ptr<Engine::AsyncOperation> operation;
    bool disposed = false;
    std::string hashCode;

private:
    static LoadSteps Wait(std::shared_ptr<LoadableAsyncOperation> self);
};

namespace LoadableExtensions {
std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
                                                   LoadableAsyncOperation::Callback callback);
}  // namespace LoadableExtensions

}  // namespace Vorn
