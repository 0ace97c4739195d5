#pragma once
// A rotation. Angles at the surface are in degrees; a positive angle about an axis turns the
// other two axes the way a positive Z rotation turns +X towards +Y (counter-clockwise for a
// camera looking along +Z). q1 * q2 applies q2 first, then q1; q * v rotates v.
#include <iosfwd>
#include <string>

#include "engine/core/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  // default-constructed is the identity, not the zero quaternion

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Z first, then X, then Y: Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) *
    // AngleAxis(z, Forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    // Angles in [0, 360) that Euler() turns back into this rotation. At x = 90 or 270 only
    // y - z (or y + z) is defined; z is then 0.
    Vector3 EulerAngles() const;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // angle in [0, 360]; the identity gives angle 0 about Right.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Turns Forward onto forward with Up as close to up as possible. A zero forward logs a
    // warning and gives the identity; an up parallel to forward falls back to the shortest turn.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // The shortest rotation taking the direction from onto the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // The angle in degrees (0..180) of the rotation from a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Both take the short way round and return unit quaternions; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, landing exactly on to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    // A zero quaternion normalizes to the identity.
    Quaternion Normalized() const;
    // "(x, y, z, w)" with five decimals, the same on every machine.
    std::string ToString() const;
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Approximate, and by rotation: q and -q are equal (|Dot| > 1 - 1e-6).
bool operator==(const Quaternion& a, const Quaternion& b);
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

// ---- inline definitions ----

inline float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    Vector3 axis(rotation.x, rotation.y, rotation.z);
    Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
}

}  // namespace Engine
