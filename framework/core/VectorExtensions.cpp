/*
 * Stateless vector helpers built on the engine's vector operators, plus bit-level conversion
 * between float and int32_t. The shorter overloads of RotateBy and Rotate only adapt their
 * arguments and hand over to one overload that does the arithmetic.
 */
#include "framework/core/VectorExtensions.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Velmora {

using Engine::Vector2;
using Engine::Vector3;

Vector2 Vector2Extensions::NormalizeBox(Vector2 v) {
    // Dividing by the largest magnitude keeps the signs: (3, -4) has largest 4 and gives (0.75,
    // -1).
    const float largest = std::max(std::fabs(v.x), std::fabs(v.y));
    // Without this return the zero vector would become 0 / 0, which is NaN.
    if (largest == 0.0f) return v;
    return v / largest;
}

Vector2 Vector2Extensions::RotateBy(Vector2 v, float angleInRad) { return RotateBy(v, angleInRad, angleInRad); }

// The result is a pure rotation when both angles are equal, as the two-argument overload passes
// them.
Vector2 Vector2Extensions::RotateBy(Vector2 v, float angleInRadSin, float angleInRadCos) {
    const float sin = std::sin(angleInRadSin);
    const float cos = std::cos(angleInRadCos);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vector3 Vector3Extensions::Multiply(const Vector3& v, const Vector3& multiplier) { return Vector3::Scale(v, multiplier); }

Vector3 Vector3Extensions::Divide(const Vector3& v, const Vector3& divider) {
    return {v.x / divider.x, v.y / divider.y, v.z / divider.z};
}

Vector3 Vector3Extensions::Rotate(const Vector3& vector, const Engine::Quaternion& rotation, const Vector3& pivot) {
    return pivot + rotation * (vector - pivot);
}

Vector3 Vector3Extensions::Rotate(const Vector3& vector, const Vector3& eulerAngles, const Vector3& pivot) {
    return Rotate(vector, Engine::Quaternion::Euler(eulerAngles), pivot);
}

Vector3 Vector3Extensions::Rotate(const Vector3& vector, float x, float y, float z, const Vector3& pivot) {
    return Rotate(vector, Engine::Quaternion::Euler(x, y, z), pivot);
}

Vector3 Vector3Extensions::NormalizeBox(const Vector3& v) {
    const float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (largest == 0.0f) return v;
    return v / largest;
}

// Keeps the 32 bits and does not convert the number: 1.0f gives 1065353216, not 1.
int32_t ConvertUnsafe::GetRawInt(float value) { return std::bit_cast<int32_t>(value); }

float ConvertUnsafe::GetRawFloat(int32_t value) { return std::bit_cast<float>(value); }

}  // namespace Velmora
