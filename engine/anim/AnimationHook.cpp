/*
 * Holds at most one frame hook on the current runtime; Install removes the old one first, and
 * Remove may be repeated harmlessly.
 */
#include "engine/anim/AnimationHook.h"

namespace Engine {

void AnimationHook::Install(std::function<void()> run, int order) {
    Remove();
    runtime_ = Runtime::CurrentOrNull();
    if (runtime_) id_ = runtime_->AddHook(FramePhase::Animation, std::move(run), order);
}

void AnimationHook::Remove() {
    if (runtime_) runtime_->RemoveHook(id_);
    runtime_ = nullptr;
    id_ = 0;
}

}  // namespace Engine
