/*
 * Pins the numeric contract of the Mathf helpers: rounding, saturating integer conversion,
 * wrapping, angles, interpolation, damping and bit-level queries. Most tests walk a local table of
 * inputs and expected outputs and stream the input into the failure message, so a broken row can
 * be told from its neighbours. The tests share no state and can run in any order. SmoothDamp is
 * the exception in style: it is stepped as a simulation, carrying value and velocity from one call
 * to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. The odd-looking inputs defeat
    // the floor(x + 0.5) shortcut: 0.49999997 + 0.5 rounds up to 1 in float, and 8388609 (2^23 +
    // 1) + 0.5 is itself a tie that rounds to 8388610.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},        {2.5f, 2.0f},
                          {3.5f, 4.0f},   {-0.5f, 0.0f},       {-1.5f, -2.0f},
                          {-2.5f, -2.0f}, {0.49999997f, 0.0f}, {0.50000006f, 1.0f},
                          {2.4f, 2.0f},   {-2.6f, -3.0f},      {8388609.0f, 8388609.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    // Casting NaN or an out-of-range float to int is undefined in C++, so the conversions must
    // settle these inputs before the cast: large values clamp to the int limits and NaN becomes 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t, length, out;
    };
    // The -1e-8 row is the delicate one: adding a whole length gives 360 after float rounding,
    // which equals the length and falls outside the range, so 0 is expected. A zero or negative
    // length and an infinite t also give 0 rather than NaN.
    const Case cases[] = {
        {0.0f, 360.0f, 0.0f},    {360.0f, 360.0f, 0.0f},
        {720.5f, 360.0f, 0.5f},  {-90.0f, 360.0f, 270.0f},
        {-360.0f, 360.0f, 0.0f}, {-1e-8f, 360.0f, 0.0f},
        {5.5f, 2.0f, 1.5f},      {3.0f, 0.0f, 0.0f},
        {3.0f, -2.0f, 0.0f},     {Mathf::Infinity, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float r = Mathf::Repeat(c.t, c.length);
        EXPECT_FLOAT_EQ(r, c.out) << c.t << " mod " << c.length;
        // With a length of 0 or less the range is empty and r < length could not hold for the
        // expected 0.
        if (c.length > 0.0f) {
            EXPECT_GE(r, 0.0f);
            EXPECT_LT(r, c.length);
        }
    }
}

TEST(Mathf, PingPongBouncesAtBothEnds) {
    struct Case {
        float t, length, out;
    };
    // The pattern repeats every two lengths. With length 3, t = 4 is one past the far end and
    // folds back to 2, while t = -1 matches t = 5 in the period of 6 and gives 1.
    const Case cases[] = {{0.0f, 3.0f, 0.0f},  {1.0f, 3.0f, 1.0f}, {3.0f, 3.0f, 3.0f},
                          {4.0f, 3.0f, 2.0f},  {6.0f, 3.0f, 0.0f}, {7.0f, 3.0f, 1.0f},
                          {-1.0f, 3.0f, 1.0f}, {5.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.out) << c.t << " in " << c.length;
    }
}

TEST(Mathf, DeltaAngleIsTheShortWayInHalfOpenRange) {
    struct Case {
        float from, to, out;
    };
    // Results lie in (-180, 180]. From 0 to 270 the raw 270 exceeds 180, so 360 comes off and -90
    // is left; a half turn is reported as +180 whichever way it was asked for.
    const Case cases[] = {{0.0f, 90.0f, 90.0f},    {0.0f, 270.0f, -90.0f}, {350.0f, 10.0f, 20.0f},
                          {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
                          {180.0f, 0.0f, 180.0f},  {0.0f, 540.0f, 180.0f}, {-720.0f, 720.0f, 0.0f},
                          {45.0f, 45.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.out) << c.from << " -> " << c.to;
    }
}

TEST(Mathf, AnglesInterpolateAcrossZero) {
    // The result is not wrapped back: 350 plus half of the 20 degree delta is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 exceeds the remaining 20, so the target is returned as given, 10 rather than
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, InterpolationClampsAndGuardsEmptyRanges) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // The unclamped ratio is (5 - 4) / (2 - 4) = -0.5, which clamps to 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 5.0f), 0.0f);
    // Equal ends would otherwise divide 0 by 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 1.2f, 0.5f), 1.2f);
    // An inverted range does not assert the way std::clamp would.
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 3.0f, 1.0f), 1.0f);
    // The lower bound is tested first: 0 is below 3, so 3 comes back even though it exceeds the
    // maximum of 1.
    EXPECT_EQ(Mathf::Clamp(0, 3, 1), 3);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, maxSpeed, deltaTime, velocity;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f, 0.0f},
        {10.0f, -5.0f, 0.1f, Mathf::Infinity, 0.5f, 0.0f},  // steps longer than the smooth time
        {0.0f, 100.0f, 0.5f, 20.0f, 1.0f / 30.0f, 0.0f},    // speed-limited
        {3.0f, 3.0f, 0.2f, Mathf::Infinity, 0.02f, 0.0f},
        // Arriving fast: the spring alone would overshoot, after landing exactly on the target.
        {0.0f, 1.0f, 0.25f, Mathf::Infinity, 1.0f / 60.0f, 20.0f},
    };
    for (const Case& c : cases) {
        float value = c.start;
        float velocity = c.velocity;
        // Multiplying by the direction lets one pair of assertions serve rising and falling cases.
        // When start equals target, Sign(0) is 1, so the checks still bite.
        float direction = Mathf::Sign(c.target - c.start);
        float previous = value;
        for (int i = 0; i < 2000; ++i) {
            value =
                Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            ASSERT_LE((value - c.target) * direction, 1e-4f) << "overshoot at step " << i;
            ASSERT_GE((value - previous) * direction, -1e-6f) << "turned back at step " << i;
            if (c.maxSpeed < Mathf::Infinity) {
                // The limited case may move 20 / 30, about 0.67, per step; the extra 1% absorbs
                // float rounding.
                ASSERT_LE(std::fabs(value - previous), c.maxSpeed * c.deltaTime * 1.01f);
            }
            previous = value;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
    // A zero time step must leave both value and velocity alone; deriving velocity as change over
    // time would give 0 / 0 here.
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0f + 5e-6f));
    // The gap of 0.5 is far larger than the one rejected above, but relative to 1e6 it is just
    // 5e-7.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e-3f, 1.1e-3f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int in, next;
        bool isPower;
    };
    // Zero stands for "no answer": it is returned for inputs of 0 or less, and for (1 << 30) + 1,
    // whose next power, 2^31, does not fit in an int.
    const Case cases[] = {
        {-4, 0, false},          {0, 0, false},  {1, 1, true},     {2, 2, true},
        {3, 4, false},           {64, 64, true}, {65, 128, false}, {(1 << 30) + 1, 0, false},
        {1 << 30, 1 << 30, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    }
}

TEST(Mathf, FloatBitsRoundTrip) {
    EXPECT_EQ(Mathf::FloatToIntBits(1.0f), 0x3F800000);
    EXPECT_EQ(Mathf::FloatToIntBits(-2.0f), static_cast<std::int32_t>(0xC0000000));
    EXPECT_EQ(Mathf::IntBitsToFloat(0x3F800000), 1.0f);
    // The bits are compared because a NaN never equals itself as a float.
    EXPECT_EQ(Mathf::FloatToIntBits(Mathf::IntBitsToFloat(0x7F800001)), 0x7F800001);  // NaN kept
}

}  // namespace
}  // namespace Engine
