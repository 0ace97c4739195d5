/*
 * Moves a 3D body without a physics library: AddForce queues acceleration or changes velocity_ at
 * once, and Integrate turns both into a new transform position. OnEnable hands the body to the
 * world; OnDisable and the destructor take it out when world_ is set. The setters check before
 * they store, so a rejected value leaves the old one in place.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace Engine {
namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld3D::Current().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
    pendingAcceleration_ = Vector3::Zero();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) throw std::invalid_argument("Rigidbody::SetVelocity: velocity must be finite");
    velocity_ = velocity;
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) throw std::invalid_argument("Rigidbody::SetMass: mass must be > 0");
    mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) throw std::invalid_argument("Rigidbody::SetDrag: drag must be a number >= 0");
    drag_ = drag;
}

Vector3 Rigidbody::GetPosition() const { return GetTransform().Position(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force)) throw std::invalid_argument("Rigidbody::AddForce: force must be finite");
    switch (mode) {
        // The mass at the time of the call counts: 10 N on 2 kg queues 5 m/s², and a later SetMass
        // does not alter that.
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::Integrate(Vector3 gravity, float dt) {
    Vector3 acceleration = pendingAcceleration_;
    // Cleared before the early return, so a kinematic body does not store up forces for later.
    pendingAcceleration_ = Vector3::Zero();
    if (kinematic_ || !IsActiveAndEnabled()) return;
    if (useGravity_) acceleration += gravity;
    velocity_ += acceleration * dt;
    // For dt >= 0 this factor never reverses the motion, however large the drag: drag 2 with dt
    // 0.02 keeps 1 / 1.04, about 96%.
    velocity_ = velocity_ * (1.0f / (1.0f + drag_ * dt));
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + velocity_ * dt);
}

}  // namespace Engine
