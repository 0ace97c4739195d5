#pragma once
// The small 3D body: velocity, mass, gravity and forces integrated once per fixed step.
// It meets nothing: there are no 3D colliders.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

namespace detail {
class PhysicsWorld3D;
}

enum class ForceMode {
    Force,           // N, spread over the next fixed step, divided by the mass
    Acceleration,    // m/s², over the next fixed step, whatever the mass
    Impulse,         // N s, at once, divided by the mass
    VelocityChange,  // m/s, at once
};

class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    Vector3 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);  // throws std::invalid_argument when not finite
    float GetMass() const { return mass_; }
    void SetMass(float mass);  // throws std::invalid_argument unless > 0
    bool GetUseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    // A kinematic body is moved by code only; velocity and forces leave it where it is.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);  // throws std::invalid_argument when negative
    Vector3 GetPosition() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld3D;
    void Integrate(Vector3 gravity, float dt);

    Vector3 velocity_;
    Vector3 pendingAcceleration_;  // from Force and Acceleration, cleared after each step
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    detail::PhysicsWorld3D* world_ = nullptr;
};

}  // namespace Engine
