#pragma once
// A skeleton inside a UI canvas: the same runtime as SkeletonAnimation, on a UI entity,
// posed in the Animation phase. Its triangles are in the entity's local units (canvas
// pixels before the canvas scale): skeleton units x Scale(). Drawing is the canvas's work:
// the UI toolkit takes Geometry() into its own draw order.
#include <string>

#include "engine/anim/AnimationHook.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Component.h"

namespace Engine {

class SkeletonGraphic : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool SetDataPath(const std::string& path) { return instance_.SetDataPath(path); }
    const std::string& GetDataPath() const { return instance_.GetDataPath(); }
    void SetData(std::shared_ptr<const SkeletonData> data) { instance_.SetData(std::move(data)); }
    const std::string& GetInitialSkin() const { return instance_.GetInitialSkin(); }
    void SetInitialSkin(std::string skin) { instance_.SetInitialSkin(std::move(skin)); }
    const std::string& GetInitialAnimation() const { return instance_.GetInitialAnimation(); }
    void SetInitialAnimation(std::string animation) { instance_.SetInitialAnimation(std::move(animation)); }
    bool GetLoop() const { return instance_.GetLoop(); }
    void SetLoop(bool loop) { instance_.SetLoop(loop); }
    float GetTimeScale() const { return instance_.GetTimeScale(); }
    void SetTimeScale(float scale) { instance_.SetTimeScale(scale); }
    // UI skeletons often play while the game is paused: unscaled time is a common choice.
    bool GetUnscaledTime() const { return instance_.GetUnscaledTime(); }
    void SetUnscaledTime(bool unscaled) { instance_.SetUnscaledTime(unscaled); }
    // Local units per skeleton unit (1: a skeleton pixel is a canvas pixel).
    float GetScale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    // Tints the whole skeleton, like a UI graphic's colour.
    Color GetColor() const;
    void SetColor(const Color& color);

    Skeleton* GetSkeleton() { return instance_.GetSkeleton(); }
    AnimationState* GetAnimationState() { return instance_.GetState(); }

    void Tick(float seconds) { instance_.Tick(seconds); }
    // The seam for the canvas: triangles, batches by texture, local bounds.
    const SkeletonGeometry& Geometry() { return instance_.Geometry(scale_); }

private:
    SkeletonInstance instance_;
    AnimationHook hook_;
    float scale_ = 1.0f;
};

}  // namespace Engine
