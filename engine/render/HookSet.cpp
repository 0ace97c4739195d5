/*
 * Ties hooks to a runtime's lifetime: each hook closure owns the sentinel, so when the last
 * closure is destroyed the sentinel sets the shared gone flag and RemoveAll skips the runtime.
 */
#include "engine/render/HookSet.h"

#include <stdexcept>

namespace Engine {

void HookSet::Add(FramePhase phase, std::function<void()> hook, int order) {
    Runtime& runtime = Runtime::Current();
    std::shared_ptr<Sentinel> sentinel = sentinel_.lock();
    if (!sentinel || runtime_ != &runtime || !gone_ || *gone_) {
        if (IsAttached() && runtime_ != &runtime) throw std::logic_error("HookSet: hooks of one set go to one runtime");
        gone_ = std::make_shared<bool>(false);
        sentinel = std::make_shared<Sentinel>();
        sentinel->gone = gone_;
        sentinel_ = sentinel;
        runtime_ = &runtime;
        // These ids belong to hooks that no longer exist, so they must not reach RemoveHook.
        ids_.clear();
    }
    ids_.push_back(runtime.AddHook(
        phase, [sentinel, hook = std::move(hook)] { hook(); }, order));
}

void HookSet::RemoveAll() {
    if (IsAttached()) {
        for (Runtime::HookId id : ids_) runtime_->RemoveHook(id);
    }
    ids_.clear();
    runtime_ = nullptr;
}

}  // namespace Engine
