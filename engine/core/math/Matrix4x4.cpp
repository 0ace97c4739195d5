/*
 * Builds, combines, inverts and applies 4x4 transforms that multiply column vectors. Elements are
 * stored as m[column][row], so a translation sits in m[3]. Most factories start from a default
 * matrix, which is the identity, and write just the cells they change; Perspective starts from
 * Zero instead. Inverse and Determinant share the same 2x2 minors. Accessors throw on an index
 * outside 0..3 and the projections on degenerate parameters, but a singular matrix makes Inverse
 * return the zero matrix rather than throw.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

void CheckIndex(int index, const char* where) {
    if (index < 0 || index > 3) {
        throw std::out_of_range(std::string("Matrix4x4::") + where + ": index " +
                                std::to_string(index) + " is outside 0..3");
    }
}

void Require(bool ok, const char* what) {
    if (!ok) throw std::invalid_argument(std::string("Matrix4x4::") + what);
}

// The 2x2 minors of the top two rows (s) and the bottom two rows (c), in double so that
// well-conditioned matrices invert to float precision; the determinant is built from them.
struct Minors {
    // s and c with the same number use the same pair of columns: 01, 02, 03, 12, 13, 23. The
    // determinant multiplies each s by the c of the two remaining columns, hence s0 with c5. For a
    // diagonal of 2, 3, 4, 1, s0 is 6 and c5 is 4, giving 24.
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;
    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Minors ComputeMinors(const float (&m)[4][4]) {
    // Takes (row, column) as in written formulas and widens before any product, so the
    // subtractions below do not lose digits to float rounding.
    auto a = [&m](int row, int column) { return double(m[column][row]); };
    Minors r;
    r.s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    r.s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    r.s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    r.s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    r.s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    r.s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    r.c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    r.c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    r.c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    r.c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    r.c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    r.c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return r;
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 r;
    // The default matrix has ones on its diagonal, so every cell has to be overwritten.
    for (auto& column : r.m) {
        for (float& value : column) value = 0.0f;
    }
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int column = 0; column < 3; ++column) {
        // Scaling the columns of the rotation equals Rotate * Scale, so a point is scaled first,
        // then rotated, then moved. With scale 2, a quarter turn about z and position (5, 0, 0),
        // the point (1, 0, 0) ends at (5, 2, 0).
        for (int row = 0; row < 3; ++row) r.m[column][row] *= s[column];
    }
    r.m[3][0] = position.x;
    r.m[3][1] = position.y;
    r.m[3][2] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 r;
    r.m[3][0] = offset.x;
    r.m[3][1] = offset.y;
    r.m[3][2] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The terms below describe a pure rotation only for a unit quaternion; another length would
    // distort the axes.
    Quaternion q = rotation.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m[0][0] = 1.0f - 2.0f * (yy + zz);
    r.m[0][1] = 2.0f * (xy + wz);
    r.m[0][2] = 2.0f * (xz - wy);
    r.m[1][0] = 2.0f * (xy - wz);
    r.m[1][1] = 1.0f - 2.0f * (xx + zz);
    r.m[1][2] = 2.0f * (yz + wx);
    r.m[2][0] = 2.0f * (xz + wy);
    r.m[2][1] = 2.0f * (yz - wx);
    r.m[2][2] = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 r;
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Require(right != left, "Ortho: left and right must differ");
    Require(top != bottom, "Ortho: bottom and top must differ");
    Require(zFar != zNear, "Ortho: zNear and zFar must differ");
    Matrix4x4 r;
    // Maps the box onto -1..1 on each axis. With left 0 and right 800, x is scaled by 0.0025 and
    // shifted by -1, so 800 lands on 1. The z scale is negative because the view looks down -z: z
    // = -zNear becomes -1 and z = -zFar becomes 1.
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = -2.0f / (zFar - zNear);
    r.m[3][0] = -(right + left) / (right - left);
    r.m[3][1] = -(top + bottom) / (top - bottom);
    r.m[3][2] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // Written so that a NaN fails the comparisons and throws. At 0 degrees the tangent would be
    // zero and the focal length infinite.
    Require(fov > 0.0f && fov < 180.0f, "Perspective: fov must be within (0, 180) degrees");
    Require(aspect > 0.0f && std::isfinite(aspect), "Perspective: aspect must be positive");
    Require(zFar != zNear, "Perspective: zNear and zFar must differ");
    // fov is the vertical angle, since only the x scale is divided by aspect. 90 degrees gives a
    // focal of 1.
    float focal = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = Zero();
    r.m[0][0] = focal / aspect;
    r.m[1][1] = focal;
    r.m[2][2] = -(zFar + zNear) / (zFar - zNear);
    // Copies -z into w, the divisor that makes distant things smaller; m[3][3] must therefore stay
    // 0. With zNear 1 and zFar 3, z = -3 gives 3 / 3 = 1 and z = -1 gives -1 / 1 = -1.
    r.m[2][3] = -1.0f;
    r.m[3][2] = -2.0f * zFar * zNear / (zFar - zNear);
    return r;
}

float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, "operator(): row");
    CheckIndex(column, "operator(): column");
    // Arguments are row then column, the reverse of the storage: (0, 3) is m[3][0], the x
    // translation.
    return m[column][row];
}

float Matrix4x4::operator()(int row, int column) const {
    CheckIndex(row, "operator(): row");
    CheckIndex(column, "operator(): column");
    return m[column][row];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, "GetColumn");
    return {m[index][0], m[index][1], m[index][2], m[index][3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, "GetRow");
    return {m[0][index], m[1][index], m[2][index], m[3][index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, "SetColumn");
    m[index][0] = column.x;
    m[index][1] = column.y;
    m[index][2] = column.z;
    m[index][3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, "SetRow");
    m[0][index] = row.x;
    m[1][index] = row.y;
    m[2][index] = row.z;
    m[3][index] = row.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    auto a = [this](int row, int column) { return double(m[column][row]); };
    const Minors n = ComputeMinors(m);
    const double s0 = n.s0, s1 = n.s1, s2 = n.s2, s3 = n.s3, s4 = n.s4, s5 = n.s5;
    const double c0 = n.c0, c1 = n.c1, c2 = n.c2, c3 = n.c3, c4 = n.c4, c5 = n.c5;
    double det = n.Determinant();

    // Singular relative to the size of the columns (Hadamard's bound on |det|), so that a
    // tiny but honest scale still inverts while parallel columns do not.
    double bound = 1.0;
    // A uniform scale of 0.001 has determinant 1e-9 and a bound of 1e-9 too, so it passes the
    // relative test below, where a fixed threshold might reject it.
    for (const auto& column : m) {
        bound *= std::sqrt(double(column[0]) * column[0] + double(column[1]) * column[1] +
                           double(column[2]) * column[2] + double(column[3]) * column[3]);
    }
    // The finite test is needed because a NaN determinant would make the other comparisons false
    // and slip through.
    if (det == 0.0 || !std::isfinite(det) || std::fabs(det) <= 1e-12 * bound) return Zero();

    // The inverse is the adjugate divided by the determinant. Columns 0 and 1 of b use the c
    // minors, columns 2 and 3 the s minors. For a diagonal of 2, 3, 4, 1, b[0][0] is 3 * 4 / 24 =
    // 0.5.
    double inv = 1.0 / det;
    double b[4][4];  // [row][column]
    b[0][0] = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv;
    b[0][1] = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv;
    b[0][2] = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv;
    b[0][3] = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv;
    b[1][0] = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv;
    b[1][1] = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv;
    b[1][2] = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv;
    b[1][3] = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv;
    b[2][0] = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv;
    b[2][1] = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv;
    b[2][2] = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv;
    b[2][3] = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv;
    b[3][0] = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv;
    b[3][1] = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv;
    b[3][2] = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv;
    b[3][3] = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv;

    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        // Narrows to float only after all the arithmetic is done, and swaps back to column-first
        // storage.
        for (int column = 0; column < 4; ++column) r.m[column][row] = float(b[row][column]);
    }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) r.m[column][row] = m[row][column];
    }
    return r;
}

// Applies no singularity threshold, so a matrix that Inverse gives up on can still report a small
// non-zero value here.
float Matrix4x4::Determinant() const { return float(ComputeMinors(m).Determinant()); }

bool Matrix4x4::ValidTRS() const {
    // Must come first: comparisons with NaN are false, so the tolerance tests below would let it
    // pass.
    for (const auto& column : m) {
        for (float value : column) {
            if (!std::isfinite(value)) return false;
        }
    }
    constexpr float kTolerance = 1e-5f;
    // The bottom row has to be 0, 0, 0, 1; anything else is a projection or a scaled w, which no
    // TRS produces.
    if (std::fabs(m[0][3]) > kTolerance || std::fabs(m[1][3]) > kTolerance ||
        std::fabs(m[2][3]) > kTolerance || std::fabs(m[3][3] - 1.0f) > kTolerance) {
        return false;
    }
    // A zero-scale axis has no direction to be sheared against.
    Vector3 axes[3] = {
        {m[0][0], m[0][1], m[0][2]}, {m[1][0], m[1][1], m[1][2]}, {m[2][0], m[2][1], m[2][2]}};
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            float lengths = axes[i].Magnitude() * axes[j].Magnitude();
            if (lengths == 0.0f) continue;
            // Dividing out the lengths makes this a limit on the cosine between two axes, whatever
            // their scale: axes of length 2 and 3 may have a dot product up to 6e-4. Mirroring
            // passes, as the sign of the determinant is not examined.
            if (std::fabs(Vector3::Dot(axes[i], axes[j])) > 1e-4f * lengths) return false;
        }
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    // Computes the affine part first and divides by w afterwards, which projections need. For a
    // matrix with bottom row 0, 0, 0, 1 the result equals that of MultiplyPoint3x4.
    Vector3 r = MultiplyPoint3x4(p);
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    // w == 0 is a point at infinity; dividing would only turn it into infinities and NaN.
    if (w != 0.0f) r /= w;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // Skips the bottom row altogether, so the result is right only for matrices without a
    // projection.
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& d) const {
    // Leaves out column 3, so a direction is not translated. Scale still changes its length, and
    // nothing normalises it. Normals under uneven scale need the inverse transpose instead.
    return {m[0][0] * d.x + m[1][0] * d.y + m[2][0] * d.z,
            m[0][1] * d.x + m[1][1] * d.y + m[2][1] * d.z,
            m[0][2] * d.x + m[1][2] * d.y + m[2][2] * d.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Row of a times column of b, so a * b applies b first. Writing to a separate r keeps
            // both operands intact, which allows m = m * n.
            r.m[column][row] = a.m[0][row] * b.m[column][0] + a.m[1][row] * b.m[column][1] +
                               a.m[2][row] * b.m[column][2] + a.m[3][row] * b.m[column][3];
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        // Column 3 is weighted by w, so w = 1 picks up the translation and w = 0 ignores it. There
        // is no division by the resulting w.
        out[row] =
            a.m[0][row] * in[0] + a.m[1][row] * in[1] + a.m[2][row] * in[2] + a.m[3][row] * in[3];
    }
    return {out[0], out[1], out[2], out[3]};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        // Vector4's own equality decides, so differences are judged column by column and not over
        // all sixteen cells together.
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

}  // namespace Engine
