/*
 * Works out world poses on demand by recursing through the parent pointers up to the root. No
 * world value is cached, so a read costs one step per ancestor and a moved parent shows at once in
 * its descendants. World setters convert their argument into the parent's space and store it
 * through the local setters. Hierarchy calls are handed to the entity.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Entity.h"

namespace Engine {
namespace {

// Division that treats a zero divisor as "this axis carries no information": keeps `fallback`.
float SafeDivide(float value, float divisor, float fallback) {
    // The absolute value lets mirrored (negative) scales divide normally; only divisors next to
    // zero take the fallback.
    return std::fabs(divisor) < 1e-12f ? fallback : value / divisor;
}

}  // namespace

Vector3 Transform::Position() const {
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = GetParent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the local part is inverse(parent) * world, in that
    // order.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = GetParent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
    const Transform* parent = GetParent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10, 0, 0), the point
    // (1, 0, 0) becomes (12, 0, 0). The position is read through the virtual getter so that an
    // override counts here too.
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local) + LocalPosition();
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = GetParent();
    // Undoes TransformPoint in reverse, outermost ancestor first: 12 - 10 = 2, then 2 / 2 = 1. An
    // axis scaled to zero yields 0.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - LocalPosition());
    return {SafeDivide(v.x, localScale_.x, 0.0f), SafeDivide(v.y, localScale_.y, 0.0f),
            SafeDivide(v.z, localScale_.z, 0.0f)};
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* parent = GetParent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Transform* parent = GetParent();
    Vector3 inParent = parent ? parent->InverseTransformVector(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation_) * inParent;
    return {SafeDivide(v.x, localScale_.x, 0.0f), SafeDivide(v.y, localScale_.y, 0.0f),
            SafeDivide(v.z, localScale_.z, 0.0f)};
}

// Replaces the whole rotation, so any earlier turn about the up axis is lost.
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // A Self offset is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        Quaternion world = Rotation();
        SetRotation(delta * world);
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 forward = worldTarget - Position();
    // A target closer than about 1e-6 units gives no direction to face, so the rotation stays as
    // it is.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::KeepWorldPoseUnder(Transform* newParent, const Vector3& worldPosition,
                                   const Quaternion& worldRotation, const Vector3& worldScale) {
    if (!newParent) {
        SetLocalPosition(worldPosition);
        localRotation_ = worldRotation;
        localScale_ = worldScale;
        return;
    }
    // Reads newParent rather than parent_, so this calculation does not depend on parent_ having
    // been switched already.
    localRotation_ = (Quaternion::Inverse(newParent->Rotation()) * worldRotation).Normalized();
    Vector3 parentScale = newParent->LossyScale();
    // World scale 6 under a parent scale of 2 gives 3. Where the parent's scale is zero, no local
    // scale could restore the world one, so that axis keeps its current value.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x, localScale_.x),
                   SafeDivide(worldScale.y, parentScale.y, localScale_.y),
                   SafeDivide(worldScale.z, parentScale.z, localScale_.z)};
    SetLocalPosition(newParent->InverseTransformPoint(worldPosition));
}

void Transform::SetParent(Transform* parent, bool worldPoseStays) {
    GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr, worldPoseStays);
}

size_t Transform::ChildCount() const { return GetEntity().ChildCount(); }
Transform* Transform::GetChild(size_t index) const { return &GetEntity().GetChild(index)->GetTransform(); }
Transform* Transform::Find(std::string_view nameOrPath) const {
    Entity* e = GetEntity().FindChild(nameOrPath);
    return e ? &e->GetTransform() : nullptr;
}
int Transform::GetSiblingIndex() const { return GetEntity().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetEntity().SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { GetEntity().SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { GetEntity().SetAsLastSibling(); }
bool Transform::IsChildOf(const Transform& ancestor) const { return GetEntity().IsChildOf(ancestor.GetEntity()); }

}  // namespace Engine
