#pragma once
// A 2D body: the colliders on its entity and on its children move with it.
//   Dynamic    moved by gravity, forces and contacts; its transform follows the simulation
//              after every fixed step, and setting the transform from code teleports it.
//   Kinematic  moved only by code: its velocity, MovePosition, or its transform (teleports).
//              It pushes dynamic bodies and is not pushed back.
//   Static     does not move by itself.
// Angles at this surface are degrees and degrees per second.
// A body that is disabled, on an inactive entity or not simulated takes no part in the world
// (no contacts, no queries); its settings are kept and apply when it comes back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;

namespace Engine {

namespace detail {
class PhysicsWorld2D;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Behaviour {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D GetBodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    bool IsSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // ---- pose ----
    Vector2 GetPosition() const;
    // Teleports the body and its entity at once.
    void SetPosition(Vector2 position);
    float GetRotation() const;  // degrees
    void SetRotation(float degrees);
    // Moves to the point during the next fixed step, with the velocity that takes it there,
    // so that it pushes what lies on the way. The velocity is restored after that step.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // ---- motion ----
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);
    float GetAngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float GetSpeed() const { return GetVelocity().Magnitude(); }

    // ---- mass and damping ----
    // The mass used unless the body derives it from its colliders' area and density.
    float GetMass() const;
    void SetMass(float mass);  // throws std::invalid_argument unless > 0
    bool GetUseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool useAutoMass);
    float GetGravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);  // throws std::invalid_argument when negative
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);  // the same
    bool GetFreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    Vector2 GetWorldCenterOfMass() const;
    // Friction and bounciness for those of its colliders that have no material of their own.
    const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // ---- forces (ignored while the body is not in the world, and by non-dynamic bodies) ----
    // Force: applied over the next fixed step (N). Impulse: changes the velocity at once (N s).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque in N m (Force) or N m s (Impulse); positive turns counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // ---- sleep ----
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld2D;
    // Has a body that takes part in the world now.
    bool InWorld() const;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;
    // Motion asked for while the body is not in the world; applied when it joins.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;  // degrees per second

    // Kept by the world from Awake to OnDestroy.
    detail::PhysicsWorld2D* world_ = nullptr;
    size_t worldIndex_ = 0;
    b2Body* body_ = nullptr;
    bool massDirty_ = true;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector2 movePosition_;
    float moveRotation_ = 0.0f;  // degrees
    Vector2 savedVelocity_;     // restored after a MovePosition step
    float savedAngularVelocity_ = 0.0f;  // radians per second
    // The pose last exchanged with the entity, to tell a move by code from our own write.
    Vector3 entityPosition_;
    Quaternion entityRotation_;
    bool entityPoseKnown_ = false;
};

}  // namespace Engine
