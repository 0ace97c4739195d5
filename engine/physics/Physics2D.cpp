/*
 * The static face of the 2D world: settings and filters are forwarded to the current world, while
 * queries check their arguments, bring transforms up to date if auto sync is on, and then ask the
 * world. Arguments are checked first, so a call that throws has not synced anything. The single
 * overlap forms run the matching All form and keep its first result.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {
namespace {

detail::PhysicsWorld2D& World() { return detail::PhysicsWorld2D::Current(); }

// Queries go through here, not World(), so that objects moved by code since the last step are
// found where they now are. With auto sync off they are found where the world last had them.
detail::PhysicsWorld2D& SyncedWorld() {
    detail::PhysicsWorld2D& world = World();
    if (world.autoSyncTransforms) world.SyncTransforms();
    return world;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns the direction at length 1, so distance is measured in world units however long the given
// vector was: (3, 4) becomes (0.6, 0.8). The query name only serves the exception text.
Vector2 CheckedDirection(Vector2 origin, Vector2 direction, float distance, const char* query) {
    if (!Finite(origin)) throw std::invalid_argument(std::string("Physics2D::") + query + ": origin must be finite");
    float length = direction.Magnitude();
    // A near-zero vector is refused before the division below, which could not give it a
    // meaningful direction.
    if (!Finite(direction) || length < 1e-12f)
        throw std::invalid_argument(std::string("Physics2D::") + query + ": direction must be finite and not zero");
    // NaN is tested by itself because NaN < 0 is false. Infinity passes and means an unbounded
    // ray.
    if (std::isnan(distance) || distance < 0.0f)
        throw std::invalid_argument(std::string("Physics2D::") + query + ": distance must not be negative");
    return direction / length;
}

// Depends on the order of the list: the front element is the answer the single forms promise.
Collider2D* First(const std::vector<Collider2D*>& colliders) { return colliders.empty() ? nullptr : colliders.front(); }

}  // namespace

// Looked up at the time of the call through the plain collider pointer, so the collider must still
// exist.
Rigidbody2D* RaycastHit2D::GetRigidbody() const { return collider ? collider->GetAttachedRigidbody() : nullptr; }
Entity* RaycastHit2D::GetEntity() const { return collider ? &collider->GetEntity() : nullptr; }

Vector2 Physics2D::GetGravity() { return World().GetGravity(); }
void Physics2D::SetGravity(Vector2 gravity) { World().SetGravity(gravity); }
bool Physics2D::GetQueriesHitTriggers() { return World().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }
bool Physics2D::GetTriggersDetectTriggers() { return World().triggersDetectTriggers; }

void Physics2D::SetTriggersDetectTriggers(bool detect) {
    detail::PhysicsWorld2D& world = World();
    // Setting the same value again does no refiltering. On a real change the flag is stored first,
    // so the new value is in place when RefilterAll runs.
    if (world.triggersDetectTriggers == detect) return;
    world.triggersDetectTriggers = detect;
    world.RefilterAll();
}

bool Physics2D::GetAutoSyncTransforms() { return World().autoSyncTransforms; }
void Physics2D::SetAutoSyncTransforms(bool sync) { World().autoSyncTransforms = sync; }
void Physics2D::SyncTransforms() { World().SyncTransforms(); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { World().IgnoreLayerCollision(layerA, layerB, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return World().IsLayerCollisionIgnored(layerA, layerB); }
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) { World().IgnoreCollision(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return World().IsCollisionIgnored(a, b); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    Vector2 unit = CheckedDirection(origin, direction, distance, "Raycast");
    // The final false asks for a single hit and not one per collider. An empty list becomes a
    // default RaycastHit2D, which converts to false.
    auto hits = SyncedWorld().Raycast(origin, unit, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    Vector2 unit = CheckedDirection(origin, direction, distance, "RaycastAll");
    return SyncedWorld().Raycast(origin, unit, distance, layerMask, true);
}

// Gathers the full list even though one collider is returned, so it costs as much as the All form.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    if (!Finite(point)) throw std::invalid_argument("Physics2D::OverlapPoint: point must be finite");
    return SyncedWorld().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    if (!Finite(center)) throw std::invalid_argument("Physics2D::OverlapCircle: center must be finite");
    // A radius of 0 is allowed.
    if (!std::isfinite(radius) || radius < 0.0f)
        throw std::invalid_argument("Physics2D::OverlapCircle: radius must be finite and not negative");
    b2CircleShape circle;
    // The circle already carries its world position, so the transform passed along must be the
    // identity. Giving the centre in both would shift it twice.
    circle.m_p = {center.x, center.y};
    circle.m_radius = radius;
    b2Transform identity;
    // Needed because b2Transform's default constructor leaves its members unset.
    identity.SetIdentity();
    return SyncedWorld().OverlapShape(circle, identity, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    if (!Finite(center) || !std::isfinite(angle)) throw std::invalid_argument("Physics2D::OverlapBox: center and angle must be finite");
    if (!Finite(size) || size.x < 0.0f || size.y < 0.0f)
        throw std::invalid_argument("Physics2D::OverlapBox: size must be finite and not negative");
    // A box thinner than Box2D's tolerance is taken as that thin.
    b2PolygonShape box;
    // SetAsBox takes half sizes: a size of (2, 1) is passed as 1 and 0.5. A width of 0 becomes a
    // half width of b2_linearSlop.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    // The box is built around its own origin, so here the transform carries the centre and the
    // turn. b2Rot wants radians: 90 degrees becomes about 1.5708.
    b2Transform transform({center.x, center.y}, b2Rot(angle * 3.14159265358979323846f / 180.0f));
    return SyncedWorld().OverlapShape(box, transform, layerMask);
}

}  // namespace Engine
