#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is unit length
// (normalized on construction) and points to the plane's positive side.
#include <cmath>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& normal, float distance)
        : normal(normal.Normalized()), distance(distance) {}
    Plane(const Vector3& normal, const Vector3& point)
        : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}
    // Through three points; the normal is Cross(b - a, c - a) normalized.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

    // True when the ray meets the plane ahead of its origin; enter is the distance along the ray.
    // A ray parallel to the plane gives false with enter 0; a plane behind the origin gives
    // false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-12f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
