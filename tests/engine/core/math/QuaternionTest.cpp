/*
 * Fixes the rotation conventions of Quaternion and its behaviour at the awkward spots. The first
 * tests establish turning direction, Euler order and product order; later ones build on those by
 * using Euler and AngleAxis results as expected values. Conversions are mostly checked by going
 * out and back, comparing rotations instead of components, because one rotation has several angle
 * triples and two quaternion signs. Degenerate input, such as zero vectors, opposite directions
 * and gimbal lock, is expected to give a defined rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"

namespace Engine {
namespace {

// Same rotation, to a hundredth of a degree.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print both quaternions and
    // the angle between them.
    float angle = Quaternion::Angle(a, b);
    if (angle < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << angle << " deg";
}

// Compares angles around the circle: 359.995 and 0 differ by 0.005 here, where plain subtraction
// would give almost 360.
float WrappedDifference(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

TEST(Quaternion, PositiveAnglesTurnTheWayOfTheAxes) {
    struct Case {
        Quaternion rotation;
        Vector3 in, out;
    };
    // A quarter turn about Right takes Up to Forward and Forward to Down, so the second and sixth
    // rows describe one turn through two vectors and two constructors.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::Forward()), Vector3::Right(), Vector3::Up()},
        {Quaternion::AngleAxis(90, Vector3::Right()), Vector3::Up(), Vector3::Forward()},
        {Quaternion::AngleAxis(90, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
        {Quaternion::Euler(0, 0, -90), Vector3::Right(), Vector3::Down()},
        {Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
        {Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(0, 0, 180), Vector3(1, 2, 3), Vector3(-1, -2, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rotation * c.in, c.out) << c.rotation;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The set includes the pole at x = 90 and angles outside 0 to 360, which must act like their
    // wrapped equivalents.
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 80}, {90, 30, 60}, {300, -20, 400}};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, hence z, then x, then y.
        Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected)) << e;
    }
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    Quaternion roll = Quaternion::AngleAxis(90, Vector3::Forward());
    // Roll first turns Right to Up, which the yaw leaves alone.
    EXPECT_EQ((yaw * roll) * Vector3::Right(), Vector3::Up());
    // Yaw first turns Right to Back, which the roll leaves alone.
    EXPECT_EQ((roll * yaw) * Vector3::Right(), Vector3::Back());
    Vector3 v(0.3f, -2, 5);
    // Rotating by the product must match rotating step by step, which is what lets callers combine
    // rotations ahead of time.
    EXPECT_EQ((yaw * roll) * v, yaw * (roll * v));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 expected;  // the canonical angles EulerAngles() reports
    };
    // Reported angles lie in [0, 360), so -30 comes back as 330. At x = 90 just y - z survives: 30
    // - 40 = -10 is reported as y = 350, z = 0. At x = -90 it is the sum, 10 + 20 = 30.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 450, -10}, {0, 90, 350}},
        {{-89, 0, 0}, {271, 0, 0}},
        {{45, 180, 270}, {45, 180, 270}},
        {{120, 0, 0}, {60, 180, 180}},  // past the pole: the same rotation, read the other way
        {{90, 30, 0}, {90, 30, 0}},     // gimbal: only y - z is defined, reported with z = 0
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 10, 20}, {270, 30, 0}},  // at -90 it is y + z
        {{270, 200, 100}, {270, 300, 0}},
    };
    for (const Case& c : cases) {
        Vector3 out = Quaternion::Euler(c.in).EulerAngles();
        // The bounds are half-open, so a tiny negative angle must not wrap to exactly 360.
        for (float angle : {out.x, out.y, out.z}) {
            EXPECT_GE(angle, 0.0f) << c.in;
            EXPECT_LT(angle, 360.0f) << c.in;
        }
        // An expected 0 may come back as 359.999, so the comparison has to wrap.
        EXPECT_LT(WrappedDifference(out.x, c.expected.x), 1e-2f) << c.in << " gave " << out;
        EXPECT_LT(WrappedDifference(out.y, c.expected.y), 1e-2f) << c.in << " gave " << out;
        EXPECT_LT(WrappedDifference(out.z, c.expected.z), 1e-2f) << c.in << " gave " << out;
        // The angles may each pass within tolerance, so the rotation they rebuild is checked as
        // well.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(out), Quaternion::Euler(c.in))) << c.in;
    }
}

TEST(Quaternion, EulerAnglesReproduceEveryRotationNearAndAtThePoles) {
    // A sweep through the awkward band around x = +-90, where float noise in the
    // quaternion dominates the entries y and z are read from.
    for (float x : {-90.0f, -89.999f, -89.99f, -89.9f, -80.0f, 0.0f, 89.9f, 89.97f, 89.99f, 89.999f,
                    90.0f, 90.001f, 90.03f}) {
        for (float y : {-170.0f, -30.0f, 0.0f, 15.0f, 135.0f}) {
            for (float z : {-120.0f, 0.0f, 5.0f, 75.0f, 179.0f}) {
                // Just the rebuilt rotation is compared, over 13 * 5 * 5 = 325 combinations. Near
                // a pole y and z trade off against each other, and past it, as at 90.03, the
                // triple is read from the other side, so the input angles need not return.
                Quaternion q = Quaternion::Euler(x, y, z);
                EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q))
                    << Vector3(x, y, z) << " gave " << q.EulerAngles();
            }
        }
    }
}

TEST(Quaternion, AngleAxisRoundTrips) {
    struct Case {
        float angle;
        Vector3 axis;
    };
    // The 270 degree row must come back as 270 about the same axis, not as 90 about the opposite
    // one. Axes need not be unit length going in, but they come out normalized.
    const Case cases[] = {{45, {1, 1, 0}}, {270, {0, 1, 0}}, {179, {0, 0, -3}}, {0.5f, {1, 0, 0}}};
    for (const Case& c : cases) {
        float angle = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_EQ(axis, c.axis.Normalized());
    }
    // The starting 7 shows that the output is really written. The identity has no axis of its own,
    // so Right is reported to keep the result a usable unit vector.
    float angle = 7;
    Vector3 axis;
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
    // A zero axis defines no turn, so the identity is returned.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()}, {Vector3::Right(), Vector3::Up()},
        {Vector3(1, 1, 0), Vector3::Up()},   {Vector3(-2, 0.5f, -3), Vector3::Up()},
        {Vector3::Up(), Vector3::Back()},    {Vector3::Forward(), Vector3(1, 1, 0)}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_EQ(q * Vector3::Forward(), c.forward.Normalized()) << c.forward;
        Vector3 up = q * Vector3::Up();
        // Forward is met exactly and up gives way. For forward (1, 1, 0) and up (0, 1, 0) the
        // resulting up is about (-0.71, 0.71, 0): perpendicular to forward, yet still on the
        // requested side.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
        // Up lies in the plane of forward and the requested up, on its side.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).Normalized()), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    // Facing back must be a half turn about Up, which swaps right and left. A half turn about
    // Right would also face back, but upside down.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Back()) * Vector3::Right(), Vector3::Left());
}

TEST(Quaternion, LookRotationSurvivesDegenerateInput) {
    std::vector<std::string> warnings;
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    int listener = Log::AddListener([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning) warnings.push_back(m.text);
    });
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: no NaN, forward still honoured.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Up());
    // A zero up gives no direction to align with; forward is still honoured.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Right(), Vector3::Zero()) * Vector3::Forward(),
              Vector3::Right());
    // Removal comes before the ASSERT below because a failing ASSERT returns from the function at
    // once and would leave the listener registered with a dangling reference.
    Log::RemoveListener(listener);
    // The three calls together may log one warning, so two of them must stay silent.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LookRotation"), std::string::npos);
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // Opposite vectors have a zero cross product and so no unique axis. The test accepts whichever
    // perpendicular axis is picked, as long as the vector lands on its target after 180 degrees.
    // Input lengths do not matter.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), 90}, {Vector3(2, 0, 0), Vector3(0, 0, -5), 90},
        {Vector3::Up(), Vector3::Up(), 0},     {Vector3::Right(), Vector3::Left(), 180},
        {Vector3::Up(), Vector3::Down(), 180}, {Vector3(1, 2, 3), Vector3(-1, -2, -3), 180}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_EQ(q * c.from.Normalized(), c.to.Normalized()) << c.from << " -> " << c.to;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), c.angle, 1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    // The dot product of from and flipped is negative, about -0.71. Unless one sign is reversed
    // first, the halfway point would be 135 degrees the other way instead of 45.
    Quaternion flipped(-to.x, -to.y, -to.z, -to.w);  // the same rotation, other sign
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, flipped, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, flipped, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::Up())));
    // Slerp clamps t = 3 to 1, while the unclamped form carries on: 1.5 * 90 = 135.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 1.5f),
                             Quaternion::AngleAxis(135, Vector3::Up())));
    // Equal ends make the sine in the slerp formula zero, so this input needs a path that does not
    // divide by it.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(to, to, 0.3f), to));
}

TEST(Quaternion, RotateTowardsStepsAndLandsExactly) {
    Quaternion from = Quaternion::Euler(0, 10, 0);
    Quaternion to = Quaternion::Euler(0, 100, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 40, 0)));
    // The step of 200 exceeds the remaining 90. Components are compared one by one because
    // Quaternion's == also accepts the negated quaternion, and landing must reproduce the target
    // itself.
    Quaternion landed = Quaternion::RotateTowards(from, to, 200);
    EXPECT_EQ(landed.x, to.x);
    EXPECT_EQ(landed.y, to.y);
    EXPECT_EQ(landed.z, to.z);
    EXPECT_EQ(landed.w, to.w);
}

TEST(Quaternion, AngleIsAccurateForSmallTurns) {
    // Taking the arccosine of the float dot product would fail here: at 0.01 degrees the cosine of
    // the half angle is about 1 - 4e-9, which rounds to 1 and gives an angle of 0.
    for (float degrees : {0.01f, 0.05f, 1.0f, 90.0f, 180.0f}) {
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(),
                                      Quaternion::AngleAxis(degrees, Vector3(1, 2, 3))),
                    degrees, 2e-3f);
    }
    // A turn of 350 degrees is measured the short way round, as 10.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::AngleAxis(350, Vector3::Up()), Quaternion::Identity()), 10.0f,
        1e-3f);
}

TEST(Quaternion, InverseUndoesAndSignDoesNotMatter) {
    Quaternion q = Quaternion::Euler(20, -70, 130);
    Vector3 v(4, -1, 2);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // Equality has some slack, but a single degree must still tell two rotations apart.
    EXPECT_NE(q, Quaternion::Euler(20, -70, 131));
    // A zero quaternion has no length to divide by and falls back to the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 2).Normalized().w, 1.0f);
}

}  // namespace
}  // namespace Engine
