#pragma once
// The 3D side: gravity for Rigidbody, and rays. There are no 3D colliders, so a ray into the
// scene hits nothing; a ray against a given plane is what a camera needs to find the ground.
#include <limits>

#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Of the current runtime; (0, -9.81, 0) unless set.
    static Vector3 GetGravity();
    static void SetGravity(Vector3 gravity);  // throws std::invalid_argument when not finite

    // Into the 3D scene: always false, `hit` is left as it was.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // Against a plane, from either side, ahead of the origin and within maxDistance.
    static bool Raycast(const Ray& ray, const Plane& plane, RaycastHit& hit, float maxDistance = kInfinity);
};

}  // namespace Engine
