/*
 * Checks the values that animation curves and colour gradients give between, on and beyond their
 * keys. Curves are sampled from a table of cases and then under the wrap modes, gradients in
 * blended and in fixed mode.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"

using namespace Engine;

namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsStepsAndEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Keys read time, value, in tangent, out tangent. Two results by hand: ease in-out at 0.25 is
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the hump at 0.5 is 0.125 * 2 + 0.125 * 2 = 0.5.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 3.0f, 0.0f},
        {"one key", AnimationCurve({{2.0f, 7.0f, 0, 0}}), -5.0f, 7.0f},
        {"linear inside", AnimationCurve::Linear(0, 0, 2, 4), 1.0f, 2.0f},
        {"clamped before", AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
        {"clamped after", AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 1, 3.0f), 0.7f, 3.0f},
        {"tangents shape a hump", AnimationCurve({{0, 0, 0, 2}, {1, 0, -2, 0}}), 0.5f, 0.5f},
        {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1.0f},
        {"keys sorted on the way in", AnimationCurve({{2, 4, 2, 0}, {0, 0, 0, 2}}), 1.0f, 2.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPostWrap(CurveWrap::Loop);
    curve.SetPreWrap(CurveWrap::PingPong);
    // Loop keeps the fraction of the range, so 1.25 reads 0.25. Ping-pong runs every second pass
    // backwards, so 1.25 reads 0.75.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f) << "ping-pong mirrors at the start";
    EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
    curve.SetPostWrap(CurveWrap::PingPong);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsTheEnds) {
    Gradient g({{0.0f, Color::Black()}, {1.0f, Color::Red()}}, {{0.0f, 1.0f}, {0.5f, 0.0f}});
    // Each list is blended on its own: 0.25 is a quarter of the way to red, but halfway to the
    // alpha key at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.25f, 0, 0, 0.5f}));
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0.75f, 0, 0, 0.0f})) << "after the last alpha key its value holds";
    EXPECT_EQ(g.Evaluate(-1.0f), (Color{0, 0, 0, 1}));
    g.SetMode(GradientMode::Fixed);
    // The next colour key is the red one at 1.0 and the next alpha key is the 0 at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{1, 0, 0, 0})) << "fixed: the later key's value";
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
