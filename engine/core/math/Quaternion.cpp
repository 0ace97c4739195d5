#include "engine/core/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Degrees in [0, 360): float rounding can turn -1e-9 into exactly 360, and -0 should print as 0.
float WrapDegrees(double degrees) {
    float wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped + 0.0f;
}

// From an orthonormal basis (the rotation's images of Right, Up and Forward).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    double m00 = right.x, m01 = up.x, m02 = forward.x;
    double m10 = right.y, m11 = up.y, m12 = forward.y;
    double m20 = right.z, m21 = up.z, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Divide by the largest component so that no branch loses precision.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(float(qx), float(qy), float(qz), float(qw)).Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward), multiplied out.
    return {float(cy * sx * cz + sy * cx * sz), float(sy * cx * cz - cy * sx * sz),
            float(cy * cx * sz - sy * sx * cz), float(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0 || !std::isfinite(n)) return Vector3::Zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Entries of R = Ry * Rx * Rz (row, column). Row 1 is (cos x sin z, cos x cos z, -sin x).
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m21 = 2.0 * (qy * qz + qw * qx);
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ax, az;
    if (cosX < 1e-6) {
        // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; report z = 0.
        ax = m12 < 0.0 ? kPi / 2.0 : -kPi / 2.0;
        az = 0.0;
    } else {
        ax = std::atan2(-m12, cosX);
        az = std::atan2(m10, m11);
    }
    // y from R * Rz(-z) = Ry * Rx, whose first column is (cos y, 0, -sin y). Those entries
    // stay large near the poles, where reading y from the third column would be float noise,
    // and they absorb whatever z was chosen, so the angles always rebuild this rotation.
    double cz = std::cos(az), sz = std::sin(az);
    double ay = std::atan2(-(m20 * cz - m21 * sz), m00 * cz - m01 * sz);
    return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    double length =
        std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12) return Identity();
    double half = angle * kDegToRad * 0.5;
    double s = std::sin(half) / length;
    return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    double sinHalf = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (sinHalf < 1e-7) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    angle = float(2.0 * std::atan2(sinHalf, double(q.w)) * kRadToDeg);
    axis = Vector3(float(q.x / sinHalf), float(q.y / sinHalf), float(q.z / sinHalf));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        Log::Warning("Quaternion::LookRotation: the forward direction is zero; using the identity");
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f);
    float upSqr = up.SqrMagnitude();
    if (upSqr == 0.0f || right.SqrMagnitude() < 1e-10f * upSqr) {
        return FromToRotation(Vector3::Forward(), f);
    }
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite: any axis at right angles to from serves; prefer one about Up.
        Vector3 axis = Vector3::Cross(Vector3::Up(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Right(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Vector3::Cross(a, b);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n == 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // From the relative rotation with atan2: acos of the dot would be blind below ~0.1 degree.
    Quaternion r = Inverse(a.Normalized()) * b.Normalized();
    double sinHalf = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    return float(2.0 * std::atan2(sinHalf, std::fabs(double(r.w))) * kRadToDeg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion from = a.Normalized();
    Quaternion to = b.Normalized();
    double cosine = Dot(from, to);
    if (cosine < 0.0) {
        cosine = -cosine;
        to = {-to.x, -to.y, -to.z, -to.w};
    }
    double wa, wb;
    if (cosine > 0.9999) {
        // Nearly the same rotation: the sine below would vanish; a straight blend is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(std::min(1.0, cosine));
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(float(wa * from.x + wb * to.x), float(wa * from.y + wb * to.y),
                      float(wa * from.z + wb * to.z), float(wa * from.w + wb * to.w))
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                      wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalized() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12 || !std::isfinite(n)) return Identity();
    return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace Engine
