#pragma once
// Small vector arithmetic the game code shares: box normalisation, rotations about the origin
// or a pivot, component-wise products, and the raw bits of a float.
#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Velmora {

class Vector2Extensions {
public:
    // v divided by its largest absolute component, so that component becomes +-1. The zero
    // vector has no such component and stays zero.
    static Engine::Vector2 NormalizeBox(Engine::Vector2 v);
    static Engine::Vector2 normalizedBox(Engine::Vector2 v) { return NormalizeBox(v); }
    // Rotated counter-clockwise by the angle in radians.
    static Engine::Vector2 RotateBy(Engine::Vector2 v, float angleInRad);
    // (x cos(cosAngle) - y sin(sinAngle), x sin(sinAngle) + y cos(cosAngle)); both in radians.
    static Engine::Vector2 RotateBy(Engine::Vector2 v, float angleInRadSin, float angleInRadCos);
};

class Vector3Extensions {
public:
    static Engine::Vector3 Multiply(const Engine::Vector3& v, const Engine::Vector3& multiplier);
    static Engine::Vector3 Divide(const Engine::Vector3& v, const Engine::Vector3& divider);
    // pivot + rotation * (vector - pivot).
    static Engine::Vector3 Rotate(const Engine::Vector3& vector, const Engine::Quaternion& rotation,
                                  const Engine::Vector3& pivot);
    // Euler angles in degrees.
    static Engine::Vector3 Rotate(const Engine::Vector3& vector, const Engine::Vector3& eulerAngles,
                                  const Engine::Vector3& pivot);
    static Engine::Vector3 Rotate(const Engine::Vector3& vector, float x, float y, float z, const Engine::Vector3& pivot);
    // The same as Vector2Extensions::NormalizeBox over three components.
    static Engine::Vector3 NormalizeBox(const Engine::Vector3& v);
    static Engine::Vector3 normalizedBox(const Engine::Vector3& v) { return NormalizeBox(v); }
};

class ConvertUnsafe {
public:
    static int32_t GetRawInt(float value);
    static float GetRawFloat(int32_t value);
};

}  // namespace Velmora
