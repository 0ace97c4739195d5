#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its entity or
// a parent; without one it is static (it can still be moved through its transform, but it
// then only meets bodies, never other static colliders). Its shape follows the entity's
// world scale. It is in the physics world only while it is active and enabled: disabling it,
// deactivating its entity or destroying it ends its contacts (Exit is raised).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/ShapeBuilder2D.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld2D;
}  // namespace detail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Shift of the shape in the entity's local units.
    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // Used for the body's mass when it derives its mass from its colliders.
    float GetDensity() const { return density_; }
    void SetDensity(float density);  // throws std::invalid_argument when negative
    // Friction and bounciness; none falls back to the rigidbody's material, then to the
    // defaults (friction 0.4, bounciness 0).
    const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // The body this collider belongs to, or none when it is static.
    Rigidbody2D* GetAttachedRigidbody() const;
    // World-space box around the shape; an empty box at the entity's position while the
    // collider is not in the world.
    Bounds GetBounds() const;
    // Whether a world point lies inside the shape (edges have no inside).
    bool OverlapPoint(Vector2 point) const;
    // How many Box2D shapes the collider became (polygons split into convex pieces).
    int GetShapeCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    // Subclasses call this when their outline changes.
    void MarkShapeChanged() { shapeDirty_ = true; }

private:
    friend class detail::PhysicsWorld2D;
    // Adds the outline in the entity's local units (offset included).
    virtual void BuildShapes(detail::ShapeBuilder2D& builder) const = 0;

    bool isTrigger_ = false;
    Vector2 offset_;
    float density_ = 1.0f;
    std::shared_ptr<PhysicsMaterial2D> material_;

    // Kept by the world while the collider is registered with it.
    detail::PhysicsWorld2D* world_ = nullptr;
    size_t worldIndex_ = 0;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;     // the body carrying the fixtures
    b2Body* ownBody_ = nullptr;  // a static body of its own, when no rigidbody carries it
    std::vector<b2Fixture*> fixtures_;
    bool shapeDirty_ = true;
    detail::Affine2D shapeFrame_;  // the local-to-body map the fixtures were built with
    Vector2 ownPosition_;          // where the own static body was last put
    float ownAngle_ = 0.0f;
    float builtFriction_ = -1.0f;
    float builtBounciness_ = -1.0f;
    int builtLayer_ = -1;
};

}  // namespace Engine
