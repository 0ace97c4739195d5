#pragma once
// Frame hooks that one owner adds to a runtime and takes away again. It notices when the
// runtime goes first (its hooks die with it), so removing later never touches a dead runtime.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

class HookSet {
public:
    HookSet() = default;
    ~HookSet() { RemoveAll(); }
    HookSet(const HookSet&) = delete;
    HookSet& operator=(const HookSet&) = delete;

    // Adds to the current runtime; all hooks of one set must go to the same runtime.
    void Add(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveAll();
    // True while the hooks are installed on exactly this runtime.
    bool IsAttachedTo(const Runtime* runtime) const { return runtime && runtime_ == runtime && gone_ && !*gone_; }
    bool IsAttached() const { return gone_ && !*gone_; }

private:
    struct Sentinel {
        std::shared_ptr<bool> gone;
        ~Sentinel() { *gone = true; }
    };
    Runtime* runtime_ = nullptr;
    std::vector<Runtime::HookId> ids_;
    std::shared_ptr<bool> gone_;
    std::weak_ptr<Sentinel> sentinel_;
};

}  // namespace Engine
