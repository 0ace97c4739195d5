/*
 * Owns a skeleton and its animation state, both built from the shared data on first need, and
 * keeps the triangles cached. Setters store the initial settings and also apply them to a skeleton
 * that already exists. Tick advances and poses; Geometry rebuilds the triangles only when the
 * pose, scale or frame has changed.
 */
#include "engine/anim/SkeletonInstance.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

bool SkeletonInstance::SetDataPath(const std::string& path) {
    dataPath_ = path;
    if (path.empty()) {
        SetData(nullptr);
        return true;
    }
    auto data = SkeletonData::Load(path);
    // A failed load still replaces the old data with null, while the path is kept.
    SetData(data);
    return data != nullptr;
}

void SkeletonInstance::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Pointers handed out earlier by GetSkeleton or GetState dangle from here on; the next call
    // that needs them builds new objects.
    state_.reset();
    skeleton_.reset();
    geometryDirty_ = true;
}

void SkeletonInstance::SetInitialSkin(std::string skin) {
    initialSkin_ = std::move(skin);
    if (skeleton_ && !initialSkin_.empty()) {
        skeleton_->SetSkin(initialSkin_);
        geometryDirty_ = true;
    }
}

void SkeletonInstance::SetInitialAnimation(std::string animation) {
    initialAnimation_ = std::move(animation);
    if (state_ && !initialAnimation_.empty()) {
        state_->SetAnimation(0, initialAnimation_, loop_);
        // A zero step shows the new animation's pose at once without advancing time.
        Tick(0.0f);
    }
}

void SkeletonInstance::SetLoop(bool loop) {
    loop_ = loop;
    // Once track 0 plays something other than the initial animation, its looping is left alone.
    if (state_)
        if (TrackEntry* entry = state_->GetCurrent(0); entry && entry->GetAnimationName() == initialAnimation_)
            entry->SetLoop(loop);
}

void SkeletonInstance::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) throw std::invalid_argument("scale: must be finite and >= 0");
    timeScale_ = scale;
}

void SkeletonInstance::EnsureBuilt() {
    if (skeleton_ || !data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
    if (!initialAnimation_.empty()) state_->SetAnimation(0, initialAnimation_, loop_);
    // Posed right away, so a caller that never ticks still gets valid world transforms.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    geometryDirty_ = true;
}

Skeleton* SkeletonInstance::GetSkeleton() {
    EnsureBuilt();
    return skeleton_.get();
}

AnimationState* SkeletonInstance::GetState() {
    EnsureBuilt();
    return state_.get();
}

float SkeletonInstance::FrameDelta() const { return unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

void SkeletonInstance::Tick(float seconds) {
    EnsureBuilt();
    if (!skeleton_) return;
    state_->Update(seconds * timeScale_);
    // The order matters: time moves first, then the bones' local pose, then the world transforms
    // that the geometry reads.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    geometryDirty_ = true;
}

const SkeletonGeometry& SkeletonInstance::Geometry(float unitScale) {
    EnsureBuilt();
    // Rebuilt once per frame as well, so that bones posed by hand after the Animation phase
    // (late updates) are drawn as posed.
    const Runtime* runtime = Runtime::CurrentOrNull();
    // Without a runtime the frame stays at -1, so after one build only a dirty pose or a new scale
    // causes another.
    const long long frame = runtime ? runtime->GetTimeState().frameCount : -1;
    if (!skeleton_) {
        geometry_.Clear();
    } else if (geometryDirty_ || unitScale != geometryScale_ || frame != builtFrame_) {
        geometry_.Build(*skeleton_, unitScale);
        geometryScale_ = unitScale;
        geometryDirty_ = false;
        builtFrame_ = frame;
    }
    return geometry_;
}

}  // namespace Engine
