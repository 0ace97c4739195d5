/*
 * Checks how Matrix4x4 builds, applies, inverts and classifies transforms. The pose table feeds
 * both the composition and the inverse tests, so one set of translations, rotations and scales
 * exercises the two directions. Projection tests then cover what an affine pose does not have: a w
 * that varies with depth and the divide that follows. The camera test joins the two halves,
 * chaining an inverted pose, a Z flip and a projection to carry world points to normalized
 * coordinates.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/math/Matrix4x4.h"

namespace Engine {
namespace {

// Arguments for one TRS call; euler is in degrees and goes through Quaternion::Euler.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The last pose has a determinant of about 1e-9 (0.001 cubed) yet is perfectly invertible, so
// Inverse() cannot call a matrix singular just because its determinant is small.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{3, -2, 7}, {0, 0, 45}, {2, 2, 2}},
    {{-1, 5, 0.5f}, {30, -60, 120}, {0.5f, 3, 1}},
    {{100, 200, -50}, {-90, 10, 0}, {-1, 1, 1}},  // mirrored
    {{0.01f, 0, 0}, {10, 20, 30}, {0.001f, 0.001f, 0.001f}},
};

TEST(Matrix4x4, TRSAppliesScaleThenRotationThenTranslation) {
    for (const Pose& p : kPoses) {
        Quaternion rotation = Quaternion::Euler(p.euler);
        Matrix4x4 trs = Matrix4x4::TRS(p.position, rotation, p.scale);
        // The right factor acts first, so the scale stands last in the product.
        Matrix4x4 composed = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(rotation) *
                             Matrix4x4::Scale(p.scale);
        EXPECT_EQ(trs, composed);
        Vector3 point(1, -2, 3);
        EXPECT_EQ(trs.MultiplyPoint3x4(point),
                  p.position + rotation * Vector3::Scale(p.scale, point));
        // A vector is a direction: it gets the rotation and scale but not the translation that the
        // point above received.
        EXPECT_EQ(trs.MultiplyVector(point), rotation * Vector3::Scale(p.scale, point));
        EXPECT_EQ(trs.GetPosition(), p.position);
        EXPECT_TRUE(trs.ValidTRS());
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    for (const Pose& p : kPoses) {
        Matrix4x4 trs = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        Matrix4x4 inverse = trs.Inverse();
        Vector3 point(4, 0.25f, -9);
        Vector3 back = inverse.MultiplyPoint(trs.MultiplyPoint(point));
        // The tolerance grows with the point, whose length is about 9.85, because float error is
        // relative to size.
        EXPECT_LT(Vector3::Distance(back, point), 1e-4f * point.Magnitude()) << p.position;
        Matrix4x4 product = trs * inverse;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                EXPECT_NEAR(product(i, j), i == j ? 1.0f : 0.0f, 1e-4f) << i << "," << j;
            }
        }
    }
    // Projections are not affine; their inverse must still undo them.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The inverse maps this point back into view space, so both multiplications need the divide by
    // w to get home.
    Vector3 ndc(0.25f, -0.5f, 0.8f);
    EXPECT_EQ(projection.MultiplyPoint(projection.Inverse().MultiplyPoint(ndc)), ndc);
}

TEST(Matrix4x4, SingularMatricesInvertToZero) {
    // Exactly dependent columns whose determinant still comes out as rounding noise, not 0.
    const float s = 1.0f / (1 << 19);
    // With s a power of two and the integers this small, the entries of a, b and a + b are all
    // exact in float. The third column therefore depends exactly on the other two, and the noise
    // comes from the determinant arithmetic alone.
    const Vector4 a(300001 * s, -400003 * s, 350007 * s, -280009 * s);
    const Vector4 b(410011 * s, 290021 * s, -330031 * s, 470041 * s);
    const Matrix4x4 singular[] = {
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {0, 1, 1}),
        Matrix4x4::Scale({0, 0, 0}),
        Matrix4x4({1, 2, 3, 0}, {2, 4, 6, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}),  // parallel columns
        Matrix4x4(a, b, a + b, {0.3f, 0.7f, 0.1f, 1}),
    };
    for (const Matrix4x4& m : singular) {
        // The inverse must be exactly zero while the determinant is just near zero, so a test for
        // determinant == 0 inside Inverse() would not be enough.
        EXPECT_EQ(m.Inverse(), Matrix4x4::Zero());
        EXPECT_NEAR(m.Determinant(), 0.0f, 1e-6f);
    }
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
    // Rotation and translation leave the determinant alone; the sign comes from the mirrored x
    // scale.
    EXPECT_FLOAT_EQ(
        Matrix4x4::TRS({5, 5, 5}, Quaternion::Euler(0, 0, 33), {-1, 1, 1}).Determinant(), -1.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
    const float zNear = 0.5f, zFar = 100, aspect = 2;
    Matrix4x4 p = Matrix4x4::Perspective(90, aspect, zNear, zFar);
    // The camera looks down -Z in view space.
    EXPECT_EQ(p.MultiplyPoint({0, 0, -zNear}), Vector3(0, 0, -1));
    EXPECT_EQ(p.MultiplyPoint({0, 0, -zFar}), Vector3(0, 0, 1));
    // 90 degrees vertically: the top edge is where y equals the depth.
    EXPECT_EQ(p.MultiplyPoint({0, 10, -10}), Vector3(0, 1, p.MultiplyPoint({0, 0, -10}).z));
    // The half width is the depth times the aspect, 10 * 2 = 20, so x = 20 lands on the right
    // edge.
    EXPECT_EQ(p.MultiplyPoint({20, 0, -10}), Vector3(1, 0, p.MultiplyPoint({0, 0, -10}).z));
    // Twice as far, half as big: the divide by w is what makes that.
    EXPECT_EQ(p.MultiplyPoint({4, 2, -20}).x, p.MultiplyPoint({2, 1, -10}).x);
    Vector4 clip = p * Vector4(2, 1, -10, 1);
    // Clip w is the view depth, -z, which makes the later divide shrink distant points.
    EXPECT_FLOAT_EQ(clip.w, 10.0f);
    // MultiplyPoint3x4 ignores the bottom row and skips the divide, so it must not be used for
    // projections.
    EXPECT_NE(p.MultiplyPoint3x4({2, 1, -10}), p.MultiplyPoint({2, 1, -10}));
    EXPECT_FALSE(p.ValidTRS());
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 1000);
    EXPECT_EQ(o.MultiplyPoint({-4, -3, -0.3f}), Vector3(-1, -1, -1));
    EXPECT_EQ(o.MultiplyPoint({4, 3, -1000}), Vector3(1, 1, 1));
    // Near and far are given as positive distances but lie on the negative Z axis; their midpoint
    // is -(0.3 + 1000) / 2 = -500.15.
    EXPECT_EQ(o.MultiplyPoint({0, 0, -500.15f}), Vector3(0, 0, 0));
    EXPECT_TRUE(o.ValidTRS());  // a scale and a translation
}

// The view-matrix recipe the maths page gives cameras: flip Z after the inverse pose.
Vector3 ToNdc(const Matrix4x4& projection, const Vector3& cameraPosition,
              const Quaternion& cameraRotation, const Vector3& world) {
    // Poses look along +Z while the projections look down -Z. For a camera at z = -10, a point at
    // z = 0 is at +10 after the inverse pose and at -10 after the flip, in front of the
    // projection. Without the flip it would count as behind.
    Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) *
                     Matrix4x4::TRS(cameraPosition, cameraRotation, Vector3::One()).Inverse();
    return (projection * view).MultiplyPoint(world);
}

TEST(Matrix4x4, CameraRecipeSeesTheWorldTheRightWayRound) {
    const Matrix4x4 projections[] = {Matrix4x4::Perspective(60, 1.5f, 0.3f, 100),
                                     Matrix4x4::Ortho(-7.5f, 7.5f, -5, 5, 0.3f, 100)};
    for (const Matrix4x4& projection : projections) {
        // Looking along +Z at the XY plane: +X right, +Y up, the plane between near and far.
        Vector3 ndc = ToNdc(projection, {0, 0, -10}, Quaternion::Identity(), {1, 2, 0});
        EXPECT_GT(ndc.x, 0.0f);
        EXPECT_GT(ndc.y, 0.0f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        // Nearer points get smaller depths.
        EXPECT_LT(ToNdc(projection, {0, 0, -10}, Quaternion::Identity(), {0, 0, -5}).z, ndc.z);
        // Turned to look along +X, the camera's right is the world's -Z.
        Vector3 turned =
            ToNdc(projection, Vector3::Zero(), Quaternion::Euler(0, 90, 0), {5, 1, -1});
        // Seen from the turned camera the point is 5 ahead, 1 up and 1 to the right.
        EXPECT_GT(turned.x, 0.0f);
        EXPECT_GT(turned.y, 0.0f);
    }
}

TEST(Matrix4x4, EmptyProjectionVolumesAreRefused) {
    // These three boxes have no width, no height and no depth in turn; each would divide by zero
    // when scaled to clip space.
    EXPECT_THROW(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(0, 1, 2, 2, 0, 1), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(0, 1, 0, 1, 5, 5), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 0.3f, 100), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(0, 1, 0.3f, 100), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 1, 1), std::invalid_argument);
    // The same call is already required to throw above, so this block adds just one demand: the
    // message must name the bad argument.
    try {
        Matrix4x4::Perspective(60, 0, 0.3f, 100);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("aspect"), std::string::npos);
    }
}

TEST(Matrix4x4, RowsColumnsAndIndicesAreChecked) {
    // The constructor takes columns, so the matrix reads 1, 5, 9, 13 across its first row.
    Matrix4x4 m({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    EXPECT_EQ(m.GetColumn(1), Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.GetRow(1), Vector4(2, 6, 10, 14));
    EXPECT_EQ(m(0, 3), 13.0f);    // (row, column)
    EXPECT_EQ(m.m[3][0], 13.0f);  // [column][row]
    EXPECT_EQ(m.Transpose().GetRow(1), m.GetColumn(1));
    // Storage is by column, so setting a row changes one entry in each of the four columns.
    m.SetRow(2, {0, 0, 0, 0});
    EXPECT_EQ(m.GetColumn(3), Vector4(13, 14, 0, 16));
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m.GetRow(-1), std::out_of_range);
    EXPECT_THROW(m.SetColumn(7, {}), std::out_of_range);
    EXPECT_THROW(m(0, 4), std::out_of_range);
    EXPECT_EQ(Matrix4x4(), Matrix4x4::Identity());
}

TEST(Matrix4x4, ValidTRSRejectsShearAndProjection) {
    Matrix4x4 parent = Matrix4x4::Scale({1, 3, 1});
    Matrix4x4 child = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 30));
    // The first two columns of this product are about (0.87, 1.5) and (-0.5, 2.6), which are no
    // longer perpendicular. In the reverse order the scale just lengthens perpendicular columns.
    EXPECT_FALSE((parent * child).ValidTRS());  // non-uniform scale over a rotation shears
    EXPECT_TRUE((child * parent).ValidTRS());
    // A zero scale still counts as a valid TRS although the matrix has no inverse.
    EXPECT_TRUE(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(5, 6, 7), {0, 2, 2}).ValidTRS());
    Matrix4x4 bottomRow;
    bottomRow.SetRow(3, {0, 0.5f, 0, 1});
    EXPECT_FALSE(bottomRow.ValidTRS());
}

TEST(Matrix4x4, PointsAtInfinitySkipTheDivide) {
    // An all-zero bottom row makes w = 0 for this point; x must come through as 3 rather than
    // infinity.
    Matrix4x4 m = Matrix4x4::Zero();
    m.SetRow(0, {1, 0, 0, 0});
    Vector3 p = m.MultiplyPoint({3, 1, 1});
    EXPECT_EQ(p, Vector3(3, 0, 0));
}

}  // namespace
}  // namespace Engine
