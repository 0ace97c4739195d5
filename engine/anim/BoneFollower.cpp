/*
 * Copies a bone's world placement onto the entity. Each late update looks the bone up by name
 * through the cached skeleton reference, then writes position and, if enabled, rotation and scale.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Engine {

void BoneFollower::LateUpdate() { Follow(); }

bool BoneFollower::Follow() {
    if (!skeleton_) skeleton_ = GetEntity().GetComponentInParent<SkeletonAnimation>();
    SkeletonAnimation* target = skeleton_.Get();
    Skeleton* skeleton = target ? target->GetSkeleton() : nullptr;
    Bone* bone = skeleton ? skeleton->FindBone(boneName_) : nullptr;
    if (!bone) {
        // Warns once until the bone name changes. A SkeletonAnimation whose skeleton is still null
        // stays silent and is tried again next frame.
        if (!warned_ && (skeleton || !target)) {
            warned_ = true;
            Log::Warning("BoneFollower: " + GetEntity().GetName() + ": " +
                         (skeleton ? "no bone \"" + boneName_ + "\"" : std::string("no skeleton to follow")));
        }
        return false;
    }
    Transform& own = GetTransform();
    const Transform& base = target->GetTransform();
    Vector3 position = target->SkeletonToWorld(bone->WorldPosition());
    // Keeps the entity's own depth; the bone drives x and y alone.
    position.z = own.Position().z;
    own.SetPosition(position);
    if (followRotation_) own.SetRotation(base.Rotation() * Quaternion::Euler({0.0f, 0.0f, bone->WorldRotation()}));
    if (followScale_) {
        const Vector3 skeletonScale = base.LossyScale();
        const Transform* parent = own.GetParent();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f, 1.0f, 1.0f);
        // Turns a world scale into a local one: bone 2 times skeleton 0.5 under a parent of 2
        // gives 0.5. A zero parent scale skips the division.
        auto ratio = [](float a, float b) { return b != 0.0f ? a / b : a; };
        own.SetLocalScale({ratio(bone->WorldScaleX() * skeletonScale.x, parentScale.x),
                           ratio(bone->WorldScaleY() * skeletonScale.y, parentScale.y), own.LocalScale().z});
    }
    return true;
}

}  // namespace Engine
