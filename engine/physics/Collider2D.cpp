/*
 * Ties a collider to the physics world and answers geometry questions from its Box2D fixtures.
 * Enabling registers the collider, and disabling, destroying or destructing it takes it out again.
 * The shape setters only store a value and raise shapeDirty_, so nothing is rebuilt inside them.
 * The const getters call RefreshCollider before they read attached_, body_ or fixtures_, as those
 * members are kept by the world.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { detail::PhysicsWorld2D::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
    // Runs whether or not world_ is set, so a collider disabled earlier is forgotten too.
    // CurrentIfAny may give null, which is skipped.
    if (auto* world = detail::PhysicsWorld2D::CurrentIfAny()) world->ForgetCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeDirty_ = true;
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw std::invalid_argument("Collider2D::SetOffset: offset must be finite");
    offset_ = offset;
    shapeDirty_ = true;
}

void Collider2D::SetDensity(float density) {
    // Zero is accepted. The finite test is what rejects NaN, since both comparisons are false for
    // it.
    if (!std::isfinite(density) || density < 0.0f || density > Physics2D::kMaxDensity)
        throw std::invalid_argument("Collider2D::SetDensity: density must be a number from 0 to 1e6");
    density_ = density;
    shapeDirty_ = true;
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) { material_ = std::move(material); }

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    // Without a world nobody keeps attached_ up to date, so the hierarchy is searched directly.
    if (!world_) return GetComponentInParent<Rigidbody2D>(true);
    world_->RefreshCollider(const_cast<Collider2D&>(*this));
    return attached_;
}

Bounds Collider2D::GetBounds() const {
    if (world_) world_->RefreshCollider(const_cast<Collider2D&>(*this));
    Vector3 position = GetTransform().Position();
    // Must come before the loop: with no fixtures, box would never be filled.
    if (fixtures_.empty()) return Bounds(position, Vector3::Zero());
    b2AABB box;
    for (size_t i = 0; i < fixtures_.size(); ++i) {
        const b2Shape* shape = fixtures_[i]->GetShape();
        b2AABB part;
        shape->ComputeAABB(&part, body_->GetTransform(), 0);
        // Box2D's collision skin around polygons and edges is not part of the outline.
        if (shape->GetType() != b2Shape::e_circle && shape->m_radius == b2_polygonRadius) {
            // ComputeAABB widens the box by m_radius on each side, so the same amount is taken off
            // again. An edge or polygon with any other radius keeps it in the bounds.
            part.lowerBound += b2Vec2(b2_polygonRadius, b2_polygonRadius);
            part.upperBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
        }
        // A fresh b2AABB holds no defined bounds, so the first part is copied and only later ones
        // are combined.
        if (i == 0)
            box = part;
        else
            box.Combine(part);
    }
    Bounds bounds;
    bounds.SetMinMax({box.lowerBound.x, box.lowerBound.y, position.z}, {box.upperBound.x, box.upperBound.y, position.z});
    return bounds;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (world_) world_->RefreshCollider(const_cast<Collider2D&>(*this));
    for (b2Fixture* fixture : fixtures_)
        if (fixture->TestPoint({point.x, point.y})) return true;
    return false;
}

int Collider2D::GetShapeCount() const {
    if (world_) world_->RefreshCollider(const_cast<Collider2D&>(*this));
    return static_cast<int>(fixtures_.size());
}

Entity* Collision2D::GetEntity() const {
    Collider2D* other = collider.Get();
    return other ? &other->GetEntity() : nullptr;
}

}  // namespace Engine
