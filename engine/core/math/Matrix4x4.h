#pragma once
// A 4x4 matrix acting on column vectors (M * v), stored column-major: m[column][row].
// Projections follow the usual GPU convention: view space is right-handed with the camera
// looking down -Z, and near..far map to clip z -1..1. A camera therefore builds its view matrix
// as Scale(1, 1, -1) * TRS(position, rotation, One).Inverse(), turning its +Z forward into -Z.
#include <iosfwd>
#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // [column][row]

    constexpr Matrix4x4() = default;  // the identity
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
              const Vector4& column3);

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Zero();
    // Scales first, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Throw std::invalid_argument when the volume is empty (left == right, bottom == top,
    // near == far) or, for Perspective, when fov or aspect is not positive: guard zero-sized
    // viewports before calling. fov is the vertical field of view in degrees.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    // Element access by (row, column); throws std::out_of_range outside 0..3.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 GetColumn(int index) const;  // these four throw std::out_of_range outside 0..3
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }

    // A singular matrix (a zero scale, for one) has no inverse: the zero matrix comes back.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    // True when the matrix is a translation, rotation and (possibly zero or negative) scale:
    // bottom row (0, 0, 0, 1) and no shear between the first three columns.
    bool ValidTRS() const;

    // With the perspective divide (skipped where w is 0).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Faster, for affine matrices: the bottom row is ignored.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Directions: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(const Vector3& direction) const;

    // Four rows, tab separated, five decimals.
    std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, const Vector4& v);
// Approximate, column by column as Vector4 compares.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace Engine
