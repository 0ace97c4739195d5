/*
 * Reads and writes the gravity kept in the current 3D world, and intersects rays with a single
 * given plane without using that world.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld3D.h"

namespace Engine {

Vector3 Physics::GetGravity() { return detail::PhysicsWorld3D::Current().gravity; }

void Physics::SetGravity(Vector3 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z))
        throw std::invalid_argument("Physics::SetGravity: gravity must be finite");
    detail::PhysicsWorld3D::Current().gravity = gravity;
}

bool Physics::Raycast(const Ray& /*ray*/, RaycastHit& /*hit*/, float /*maxDistance*/) { return false; }

bool Physics::Raycast(const Ray& ray, const Plane& plane, RaycastHit& hit, float maxDistance) {
    float enter = 0.0f;
    // Both ways of missing return before hit is written, so the caller's value survives a miss. A
    // plane at exactly maxDistance still counts.
    if (!plane.Raycast(ray, enter) || enter > maxDistance) return false;
    hit.point = ray.GetPoint(enter);
    hit.distance = enter;
    // Facing the ray, whichever side it comes from.
    hit.normal = Vector3::Dot(plane.normal, ray.direction) < 0.0f ? plane.normal : -plane.normal;
    return true;
}

}  // namespace Engine
