#pragma once
// An axis-aligned box: a centre and its half-size (extents). Built from a centre and a full
// size, as renderers and colliders report them.
#include <iosfwd>
#include <string>

#include "engine/core/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size along each axis

    constexpr Bounds() = default;
    // Note: the second argument is the full size, not the extents.
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center(center), extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Faces included.
    bool Contains(const Vector3& point) const;
    // Boxes that touch on a face intersect.
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on each axis.
    void Expand(float amount) { Expand(Vector3(amount, amount, amount)); }
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(const Vector3& point) const;

    // "Center: (x, y, z), Extents: (x, y, z)", the same on every machine.
    std::string ToString() const;
};

// Approximate, as the vectors compare.
inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

// ---- inline definitions ----

inline bool Bounds::Contains(const Vector3& point) const {
    Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

inline bool Bounds::Intersects(const Bounds& other) const {
    Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
}

inline void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

inline void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

inline Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

}  // namespace Engine
