/*
 * Pins down the arithmetic and text output of the engine's math types with small cases worked out
 * by hand. The vector checks call static and member functions on literal values and compare
 * results through the vectors' own tolerant equality, so they accept errors in the sixth decimal.
 * One longer simulation feeds SmoothDamp its own output step after step and watches the path as
 * well as the end point. The last test changes the process-wide C locale and must put it back
 * before it returns.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "engine/core/math/Math.h"

namespace Engine {
namespace {

// The three products form one cycle, so swapped operands would give the opposite axis and fail.
TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

// The cutoff lies between 9e-6 and 2e-5. The other vector comparisons in these tests inherit this
// slack.
TEST(Vector, EqualityToleratesFiveDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    EXPECT_EQ(Vector2(0, 0), Vector2(5e-6f, -5e-6f));
    EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 2e-5f));
}

TEST(Vector, ConvertsBetweenTwoAndThreeDimensions) {
    // Copy initialization is deliberate here: it compiles just as long as the conversion stays
    // implicit.
    Vector3 lifted = Vector2(1, 2);
    EXPECT_EQ(lifted, Vector3(1, 2, 0));
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    // The fourth component becomes 0, not 1.
    Vector4 direction = Vector3(1, 2, 3);
    EXPECT_EQ(direction, Vector4(1, 2, 3, 0));
}

TEST(Vector, NormalizingTinyOrZeroVectorsGivesZero) {
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // A length of 1e-6 counts as zero, so the result is the zero vector and not (1, 0, 0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(3, 4).Normalized(), Vector2(0.6f, 0.8f));
    Vector4 v(0, 0, 0, 2);
    v.Normalize();
    EXPECT_EQ(v, Vector4(0, 0, 0, 1));
}

TEST(Vector, AnglesAreUnsignedUnlessAskedAndPositiveCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Down()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Left()), 180.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    // The cosine of this angle is about 1 - 5e-7, roughly eight float steps below 1. An arccosine
    // of a float that coarse would miss the 1e-5 degree tolerance.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-3f, 0)), 0.0572958f, 1e-5f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Up(), Vector3::Forward()),
                    90.0f);
    // Same pair of vectors, opposite axis: the axis alone decides the sign.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Up(), Vector3::Back()), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector, StepsAndClampsStopAtTheLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    // With start equal to target there is no direction to step in; the result must be the target,
    // not NaN from a division by zero.
    EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 3), Vector2(1, 1));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2::One(), 2), Vector2::One());
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::Zero(), Vector2::One(), 2), Vector2(2, 2));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, -1), Vector3(2, 3, 0)), Vector3(1, 3, -1));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, -1), Vector3(2, 3, 0)), Vector3(2, 5, 0));
}

TEST(Vector, ReflectAndProject) {
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, 0, 2), Vector3::Left()), Vector3(-1, 0, 2));
    // The second argument need not have unit length: 8 / 4 = 2, times (0, 2, 0), gives (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::Zero()), Vector3::Zero());
}

TEST(Vector, SmoothDampReachesTheTargetWithoutOvershoot) {
    struct Case {
        Vector3 start, target;
        float maxSpeed, deltaTime;
        Vector3 velocity;
    };
    // The capped case covers about 141 units at 10 units per second, so it needs over 14 seconds;
    // 3000 steps of 1/30 s give it 100. The last case starts so fast that an unchecked step would
    // fly past the target.
    const Case cases[] = {
        {Vector3::Zero(), Vector3(3, -4, 0), Mathf::Infinity, 1.0f / 60.0f, {}},
        {Vector3(1, 1, 1), Vector3(-2, 5, 3), Mathf::Infinity, 0.4f, {}},
        {Vector3::Zero(), Vector3(100, 100, 0), 10.0f, 1.0f / 30.0f, {}},
        {Vector3::Zero(),
         Vector3(1, 1, 0),
         Mathf::Infinity,
         1.0f / 60.0f,
         {20, 20, 0}},  // arriving fast
    };
    for (const Case& c : cases) {
        Vector3 value = c.start;
        Vector3 velocity = c.velocity;
        Vector3 toTarget = c.target - c.start;
        for (int i = 0; i < 3000; ++i) {
            Vector3 next =
                Vector3::SmoothDamp(value, c.target, velocity, 0.25f, c.maxSpeed, c.deltaTime);
            // The dot product is negative while the value is short of the target and positive once
            // it is beyond, measured along the line from the start.
            ASSERT_LE(Vector3::Dot(next - c.target, toTarget), 1e-4f) << "overshoot at " << i;
            if (c.maxSpeed < Mathf::Infinity) {
                ASSERT_LE(Vector3::Distance(next, value), c.maxSpeed * c.deltaTime * 1.01f);
            }
            value = next;
        }
        // Within float resolution: at 100 units one step of the float grid is 7.6e-6.
        EXPECT_LT(Vector3::Distance(value, c.target), 1e-4f);
    }

    Vector2 value2(0, 0);
    Vector2 velocity2;
    for (int i = 0; i < 600; ++i) {
        value2 =
            Vector2::SmoothDamp(value2, Vector2(1, 2), velocity2, 0.2f, Mathf::Infinity, 0.02f);
    }
    // 600 steps of 0.02 s are 12 s, sixty times the smoothing time, so the value has settled.
    EXPECT_EQ(value2, Vector2(1, 2));
}

TEST(MathText, IsTheSameUnderAnyLocale) {
    // A comma-decimal locale, if the machine has one, must not leak into the text.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text must be copied now, because a later setlocale call may overwrite the buffer behind
    // the pointer.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Vector3(1, -2.5f, 0.004f).ToString(), "(1.00, -2.50, 0.00)");
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit 2.
    EXPECT_EQ(Vector2(0.125f, 3).ToString(), "(0.12, 3.00)");
    EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
    std::ostringstream out;
    // The constructor takes the full size, while the text shows half of it: 2 becomes 1.
    out << Bounds(Vector3::Zero(), Vector3(2, 2, 2));
    EXPECT_EQ(out.str(), "Center: (0.00, 0.00, 0.00), Extents: (1.00, 1.00, 1.00)");
    // The locale belongs to the whole process, so later tests would otherwise run under the
    // changed one.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace Engine
