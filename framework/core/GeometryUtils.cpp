/*
 * Both functions project p onto the unit direction from lineStart to lineEnd; one clamps the
 * result to the segment, the other leaves it unbounded.
 */
#include "framework/core/GeometryUtils.h"

#include <algorithm>

namespace Velmora {

using Engine::Vector3;

Vector3 GeometryUtils::ClosestPointOnLine(const Vector3& p, const Vector3& lineStart, const Vector3& lineEnd) {
    const Vector3 along = lineEnd - lineStart;
    const float length = along.Magnitude();
    if (length <= 0.0f) return lineStart;
    const Vector3 direction = along / length;
    // On a segment 10 long, a projection of 13 clamps to 10 and gives lineEnd.
    const float t = std::clamp(Vector3::Dot(p - lineStart, direction), 0.0f, length);
    return lineStart + direction * t;
}

float GeometryUtils::GetPassedDistanceOnLine(const Vector3& p, const Vector3& lineStart, const Vector3& lineEnd) {
    const Vector3 along = lineEnd - lineStart;
    const float length = along.Magnitude();
    if (length <= 0.0f) return 0.0f;
    return Vector3::Dot(p - lineStart, along / length) / length;
}

}  // namespace Velmora
