#pragma once
// Puts its entity where a skeleton's bone is, every frame after the skeletons have posed
// (late update): a balloon held in the host's hand, a tool in a patient's mouth. Position
// always; rotation and scale when asked. Without a skeleton set, it follows the nearest
// SkeletonAnimation up its hierarchy.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace Engine {

class BoneFollower : public Behaviour {
public:
    void LateUpdate() override;

    void SetSkeleton(Ref<SkeletonAnimation> skeleton) { skeleton_ = std::move(skeleton); }
    Ref<SkeletonAnimation> GetSkeleton() const { return skeleton_; }
    const std::string& GetBoneName() const { return boneName_; }
    void SetBoneName(std::string bone) {
        boneName_ = std::move(bone);
        warned_ = false;
    }
    bool GetFollowRotation() const { return followRotation_; }
    void SetFollowRotation(bool follow) { followRotation_ = follow; }
    bool GetFollowScale() const { return followScale_; }
    void SetFollowScale(bool follow) { followScale_ = follow; }

    // Moves the entity to the bone now; false when there is no skeleton or no such bone.
    bool Follow();

private:
    Ref<SkeletonAnimation> skeleton_;
    std::string boneName_;
    bool followRotation_ = true;
    bool followScale_ = false;
    bool warned_ = false;
};

}  // namespace Engine
