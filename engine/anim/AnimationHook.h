#pragma once
// A frame hook in the Animation phase (after updates, routines and tweens, before late
// updates), held by a component while it is enabled. Removing it is safe from inside the
// hook itself and after the runtime has begun tearing down.
#include <functional>

#include "engine/core/Runtime.h"

namespace Engine {

class AnimationHook {
public:
    AnimationHook() = default;
    ~AnimationHook() { Remove(); }
    AnimationHook(const AnimationHook&) = delete;
    AnimationHook& operator=(const AnimationHook&) = delete;

    // On the current runtime; a second Install replaces the first. Lower orders run first:
    // directors (-10) before animators and skeletons (0).
    void Install(std::function<void()> run, int order = 0);
    void Remove();
    bool IsInstalled() const { return runtime_ != nullptr; }

private:
    Runtime* runtime_ = nullptr;
    Runtime::HookId id_ = 0;
};

}  // namespace Engine
