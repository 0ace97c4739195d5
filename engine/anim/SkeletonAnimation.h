#pragma once
// A skeleton in the world: it plays on its entity in the Animation phase and is drawn as
// textured triangles sorted like sprites (sorting layer, order in layer). Skeleton units
// become world units through the data's pixels per unit, under the entity's transform.
#include <string>

#include "engine/anim/AnimationHook.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkeletonAnimation : public Renderer {
public:
    void OnEnable() override;
    void OnDisable() override;

    // ---- what to show (data fields: dataPath, skin, animation, loop, timeScale, unscaledTime) ----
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
    bool GetUnscaledTime() const { return instance_.GetUnscaledTime(); }
    void SetUnscaledTime(bool unscaled) { instance_.SetUnscaledTime(unscaled); }

    // Null without loadable data.
    Skeleton* GetSkeleton() { return instance_.GetSkeleton(); }
    AnimationState* GetAnimationState() { return instance_.GetState(); }
    // World units per skeleton unit.
    float UnitScale() const;
    // A point of the skeleton in world space.
    Vector3 SkeletonToWorld(Vector2 skeletonPoint) const;

    // Advances and poses; the frame loop calls it in the Animation phase.
    void Tick(float seconds) { instance_.Tick(seconds); }

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;

private:
    mutable SkeletonInstance instance_;
    AnimationHook hook_;
    std::vector<RenderVertex> scratch_;
};

}  // namespace Engine
