/*
 * Gives float arithmetic, lengths and interpolation over four components, with w treated exactly
 * like x, y and z. Lengths, distances, normalizing and approximate equality all rest on
 * SqrMagnitude, so a change there reaches each of them. The clamped Lerp hands over to
 * LerpUnclamped, and the bodies too long for the class follow it as inline definitions. Values are
 * plain data with no shared state.
 */
#pragma once
// A 4-component vector: matrix rows and columns, homogeneous points, shader parameters.
// A Vector3 converts implicitly with w = 0 (a direction); write Vector4(p.x, p.y, p.z, 1) for a
// point.
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // Not explicit, so a Vector3 can be an operand next to a Vector4: (1, 2, 3, 1) + Vector3(1, 0,
    // 0) gives (2, 2, 3, 1), with w untouched.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // w counts towards the length: the homogeneous point (3, 4, 0, 1) gives 26, not the 25 of its
    // 3D part.
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Vectors shorter than 1e-5 normalize to zero rather than to noise.
    Vector4 Normalized() const;
    // Scales w along with the rest, so a point with w = 1 generally does not keep it: (0, 0, 3, 4)
    // becomes (0, 0, 0.6, 0.8).
    void Normalize() { *this = Normalized(); }
    // "(x, y, z, w)" with two decimals, the same on every machine.
    std::string ToString() const;

    static float Dot(const Vector4& a, const Vector4& b) {
        // The w product is what lets a matrix row act on points and directions alike: w = 1 adds
        // the row's last element, w = 0 drops it.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);  // t clamped to 0..1
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);

    Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
};

inline Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
inline Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
inline Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
inline Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Approximate: equal when closer than 1e-5.
inline bool operator==(const Vector4& a, const Vector4& b) {
    // Compares squares to spare the root, 1e-10 being 1e-5 squared. The relation is not
    // transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and last
    // differ, so it does not suit hashing or grouping.
    return (a - b).SqrMagnitude() < 1e-10f;
}
std::ostream& operator<<(std::ostream& out, const Vector4& v);

// ---- inline definitions ----

inline Vector4 Vector4::Normalized() const {
    float length = Magnitude();
    // A NaN length fails the comparison too and yields zero.
    return length > 1e-5f ? Vector4(x / length, y / length, z / length, w / length) : Zero();
}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

inline Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    // Works per component, so the result may equal neither input. When one operand is NaN, fmin
    // returns the other.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
}

inline Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
}

inline Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    return a + (b - a) * t;
}

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                                    float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqrDistance = delta.SqrMagnitude();
    // The zero test comes first so that the division below never sees a zero distance. The sign
    // test matters because squaring would make a negative step look like a reachable one; a
    // negative step moves away from the target instead.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // Unit direction times step: from the origin to (0, 0, 3, 4), distance 5, a step of 2 lands on
    // (0, 0, 1.2, 1.6).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

}  // namespace Engine
