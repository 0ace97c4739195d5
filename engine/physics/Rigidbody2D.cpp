/*
 * Wraps a Box2D body and keeps the settings in its own fields, so they can be set before that body
 * exists. Awake joins the world, enabling and disabling only switch the Box2D body on and off, and
 * OnDestroy or the destructor leaves. Setters store the value and pass it on when body_ is set;
 * pose getters, forces and sleep calls go by InWorld, which also needs the body enabled. Angles
 * are converted between degrees and radians at the calls into Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeBuilder2D.h"

namespace Engine {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

void CheckFinite(Vector2 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw std::invalid_argument(std::string("Rigidbody2D: ") + what + " must be finite");
}
void CheckFinite(float v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string("Rigidbody2D: ") + what + " must be finite");
}
void CheckNotNegative(float v, const char* what) {
    if (!std::isfinite(v) || v < 0.0f) throw std::invalid_argument(std::string("Rigidbody2D: ") + what + " must be a number >= 0");
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::Awake() { detail::PhysicsWorld2D::Current().AddBody(*this); }

void Rigidbody2D::OnEnable() {
    // A body switched off with SetSimulated(false) stays off when its component is enabled again.
    if (body_) body_->SetEnabled(simulated_);
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->RemoveBody(*this);
}

bool Rigidbody2D::InWorld() const { return body_ && body_->IsEnabled(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    // Box2D recomputes the mass data inside SetType, so the body's own mass has to be applied
    // again afterwards.
    body_->SetType(ToB2(type));
    massDirty_ = true;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated && IsActiveAndEnabled());
}

// ---- pose ----

Vector2 Rigidbody2D::GetPosition() const {
    if (InWorld()) return {body_->GetPosition().x, body_->GetPosition().y};
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    CheckFinite(position, "position");
    // Both checks come before the first write, so a rejected position moves neither the entity nor
    // the body.
    if (!detail::InPhysicsBounds(position))
        throw std::invalid_argument("Rigidbody2D::SetPosition: " + position.ToString() + " is beyond the physics bound of 100000");
    Transform& transform = GetTransform();
    Vector3 p = transform.Position();
    transform.SetPosition({position.x, position.y, p.z});
    if (!body_) return;
    body_->SetTransform({position.x, position.y}, body_->GetAngle());
    body_->SetAwake(true);
    // Stored so that this write is not taken for a separate move by code; read back from the
    // transform, so that it equals what the transform reports.
    entityPosition_ = transform.Position();
}

float Rigidbody2D::GetRotation() const {
    // Box2D does not wrap its angle, so after SetRotation(450) this gives about 450; the
    // transform's quaternion below cannot hold full turns.
    if (InWorld()) return body_->GetAngle() * kRadToDeg;
    return GetTransform().Rotation().EulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    CheckFinite(degrees, "rotation");
    Transform& transform = GetTransform();
    Vector3 euler = transform.Rotation().EulerAngles();
    transform.SetRotation(Quaternion::Euler(euler.x, euler.y, degrees));
    if (!body_) return;
    body_->SetTransform(body_->GetPosition(), degrees / kRadToDeg);
    body_->SetAwake(true);
    entityRotation_ = transform.Rotation();
}

// Only notes the target: entity and body stay put until the world steps, and a second call before
// that replaces the first.
void Rigidbody2D::MovePosition(Vector2 position) {
    CheckFinite(position, "MovePosition target");
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    CheckFinite(degrees, "MoveRotation angle");
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
}

// ---- motion ----

Vector2 Rigidbody2D::GetVelocity() const {
    // Checks body_ and not InWorld, so a disabled body still reports the velocity Box2D holds for
    // it.
    if (body_) return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    CheckFinite(velocity, "velocity");
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::GetAngularVelocity() const {
    if (body_) return body_->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    CheckFinite(degreesPerSecond, "angular velocity");
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / kRadToDeg);
}

// ---- mass and damping ----

float Rigidbody2D::GetMass() const {
    // Box2D reports mass 0 for static and kinematic bodies, so those return the stored setting. A
    // dynamic one has stale mass data brought up to date first, which is why this const getter
    // casts const away.
    if (body_ && body_->GetType() == b2_dynamicBody) {
        if (massDirty_ && world_) world_->ApplyMass(const_cast<Rigidbody2D&>(*this));
        return body_->GetMass();
    }
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f || mass > Physics2D::kMaxMass)
        throw std::invalid_argument("Rigidbody2D::SetMass: mass must be > 0 and at most 1e9");
    mass_ = mass;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
    useAutoMass_ = useAutoMass;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    CheckFinite(scale, "gravity scale");
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body for a new gravity scale; one asleep would stay hanging where
        // it is.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    CheckNotNegative(drag, "drag");
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    CheckNotNegative(drag, "angular drag");
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // Box2D stops the spin and recomputes the mass data when this flag changes, hence the
    // ApplyMass that follows.
    body_->SetFixedRotation(freeze);
    if (world_) world_->ApplyMass(*this);
}

Vector2 Rigidbody2D::GetWorldCenterOfMass() const {
    if (InWorld()) return {body_->GetWorldCenter().x, body_->GetWorldCenter().y};
    return GetPosition();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) { material_ = std::move(material); }

// ---- forces ----

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Checked first, so a bad force throws even while the body is out of the world. The argument
    // true in the calls below wakes a sleeping body.
    CheckFinite(force, "force");
    if (!InWorld()) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

// A force off the centre of mass also turns a dynamic body: (0, 10) applied 2 units to its right
// adds a torque of 2 * 10 = 20, counter-clockwise.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    CheckFinite(force, "force");
    CheckFinite(worldPoint, "force position");
    if (!InWorld()) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    else
        body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    CheckFinite(torque, "torque");
    if (!InWorld()) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// ---- sleep ----

bool Rigidbody2D::IsSleeping() const { return !InWorld() || !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (InWorld()) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes the velocities and pending forces when it puts a body to sleep, so WakeUp
    // does not resume the old motion.
    if (InWorld()) body_->SetAwake(false);
}

}  // namespace Engine
