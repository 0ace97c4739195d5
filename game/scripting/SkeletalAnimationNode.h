#pragma once
// A wait node that, once complete, sets an animation (or, with an empty name, an empty one) on
// a track of the skeleton on its own object: a skeleton in the scene or one drawn in the UI.
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "game/scripting/WaitNode.h"

namespace Doable {

class SkeletalAnimationNode : public WaitNode {
public:
    bool Cancel() override;

    int m_trackIndex = 0;
    std::string m_animation;
    bool m_loop = false;

    static constexpr float kEmptyMix = 0.1f;

protected:
    void Awake() override;
    void OnComplete() override;

private:
    Engine::AnimationState* State() const;

    Engine::Ref<Engine::SkeletonAnimation> sceneSkeleton_;
    Engine::Ref<Engine::SkeletonGraphic> uiSkeleton_;
    Engine::Ref<Engine::TrackEntry> m_trackEntry;
};

}  // namespace Doable
