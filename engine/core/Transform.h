#pragma once
// Position, rotation and scale of an entity, local to its parent and in the world.
// Rotations are quaternions; Euler angles are degrees applied Z, then X, then Y.
#include "engine/core/Component.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

enum class Space { World, Self };

// Aligned to a cache line, so the parent and the local position and scale (what a step of a
// move or scale tween reads and writes) share one line.
class alignas(64) Transform : public Component {
public:
    Transform() = default;

    // ---- local pose ----
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

    // ---- world pose ----
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the hierarchy (rotation ignored).
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetUp(const Vector3& up);

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

    // ---- hierarchy, forwarded to the entity ----
    // The parent entity's transform, kept by the entity: a pose step reads no entity.
    Transform* GetParent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPoseStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Entity;
    friend class Runtime;
    // Sets the local pose that keeps the given world pose under `newParent`.
    void KeepWorldPoseUnder(Transform* newParent, const Vector3& worldPosition, const Quaternion& worldRotation,
                            const Vector3& worldScale);

    Transform* parent_ = nullptr;  // the transform of the entity's parent, set with it

protected:
    Vector3 localPosition_{};

private:
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Quaternion localRotation_ = Quaternion::Identity();
};

}  // namespace Engine
