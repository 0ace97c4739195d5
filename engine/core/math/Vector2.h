/*
 * Provides two-float vector arithmetic as small value types, mostly defined inline. Length,
 * distance, normalization and the approximate equality build on the squared length, while clamped
 * interpolation and the signed angle delegate to their unclamped and unsigned counterparts.
 * Operators work per component and keep no shared state, so a call changes only the vector it is
 * invoked on, apart from the spring step, which also updates the velocity passed by reference.
 * That velocity has to be kept by the caller from one step to the next.
 */
#pragma once
// A 2D point or direction in the game's XY plane (X right, Y up).
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/core/math/Mathf.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Comparing this with a squared limit avoids the square root, as MoveTowards and
    // ClampMagnitude do.
    float SqrMagnitude() const { return x * x + y * y; }
    // Vectors shorter than 1e-5 normalize to zero rather than to noise.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // "(x, y)" with two decimals, the same on every machine.
    std::string ToString() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to 0..1
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Spring towards target without overshooting it; see Mathf::SmoothDamp.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
inline Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
inline Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
inline Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Approximate: equal when closer than 1e-5.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
std::ostream& operator<<(std::ostream& out, Vector2 v);

// ---- inline definitions ----

inline Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    // A NaN length fails the comparison too, so it also yields zero.
    return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
}

inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

inline Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    // fmin, like fmax below, ignores a NaN component when the other one is a number.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

inline Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

inline Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqrDistance = delta.SqrMagnitude();
    // The exact zero test prevents a division by zero below. The sign test is needed because
    // squaring would hide a negative step, which must move away from the target instead of landing
    // on it.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // Divides by the true length rather than calling Normalized(), which would turn a gap under
    // 1e-5 into zero. From (0, 0) towards (3, 4) with a step of 2 this gives (1.2, 1.6).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    // (3, 4) limited to 2 compares 25 with 4, then becomes (0.6, 0.8) * 2 = (1.2, 1.6).
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
}

inline float Vector2::Angle(Vector2 from, Vector2 to) {
    // All in double: acos is steep near 1, and float sums would turn small angles into noise.
    double dot = double(from.x) * to.x + double(from.y) * to.y;
    double fromSqr = double(from.x) * from.x + double(from.y) * from.y;
    double toSqr = double(to.x) * to.x + double(to.y) * to.y;
    double denominator = std::sqrt(fromSqr * toSqr);
    // The threshold applies to the product of both lengths: two vectors of length 1e-8 give 0, but
    // one of them against a unit vector is still measured.
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the ratio slightly past 1 or -1, where acos would return NaN.
    double cosine = std::fmin(1.0, std::fmax(-1.0, dot / denominator));
    return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
}

inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving 90; swapping
    // the two gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

inline Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // The normal must be unit length, since its length enters the result squared. (1, -1) against
    // (0, 1) has a dot of -1 and becomes (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace Engine
