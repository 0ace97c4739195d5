#pragma once
// What SkeletonAnimation (in the world) and SkeletonGraphic (in a UI canvas) share: skeleton
// data by path, the skeleton and its animation state, the initial skin and animation, and
// one frame's work (advance, apply, world transforms). The skeleton is made on first use, so
// fields may arrive in any order (data files, code) before it.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGeometry.h"

namespace Engine {

class SkeletonInstance {
public:
    // ---- what to show ----
    // By file or content path; false (logged) when it cannot be loaded.
    bool SetDataPath(const std::string& path);
    const std::string& GetDataPath() const { return dataPath_; }
    // Starts over with a new skeleton and state; null removes them.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& GetData() const { return data_; }
    // Applied when the skeleton is made, and at once when it exists already.
    const std::string& GetInitialSkin() const { return initialSkin_; }
    void SetInitialSkin(std::string skin);
    const std::string& GetInitialAnimation() const { return initialAnimation_; }
    void SetInitialAnimation(std::string animation);
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop);
    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);  // throws std::invalid_argument unless finite and >= 0
    bool GetUnscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    // Null without data.
    Skeleton* GetSkeleton();
    AnimationState* GetState();

    // Advances the state by `seconds` x the time scale, applies it and updates world transforms.
    void Tick(float seconds);
    // The frame's seconds for this instance: scaled or unscaled.
    float FrameDelta() const;
    // Triangles of the current pose in skeleton units x `unitScale`; rebuilt after a Tick and
    // once per frame.
    const SkeletonGeometry& Geometry(float unitScale);

private:
    void EnsureBuilt();

    std::string dataPath_;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string initialSkin_;
    std::string initialAnimation_;
    bool loop_ = true;
    float timeScale_ = 1.0f;
    bool unscaled_ = false;
    SkeletonGeometry geometry_;
    float geometryScale_ = 0.0f;
    bool geometryDirty_ = true;
    long long builtFrame_ = -1;
};

}  // namespace Engine
