/*
 * Checks EvaluateEase against reference easing equations worked out in double precision. A table
 * pairs each ease with its equation, and the single test walks the table, samples both sides at
 * five times and allows a difference of 2e-5. The longer equations are named functions above the
 * table and the short ones are lambdas inside it. All take the same four arguments, so the loop
 * can call them alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

// Penner's equations in their original form: time t of duration d, from b changing by c.
// Evaluated with b = 0, c = 1, d = 1 they give the share the library should return.
constexpr double kPi = 3.14159265358979323846;
// Sets how far the back eases swing outside the range from b to b + c. With this value InBack at t
// = 0.25 gives 0.0625 * (2.70158 * 0.25 - 1.70158), about -0.064, so a negative share is expected
// there.
constexpr double kS = 1.70158;

double OutBounce(double t, double b, double c, double d) {
    t /= d;
    if (t < (1 / 2.75)) return c * (7.5625 * t * t) + b;
    if (t < (2 / 2.75)) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + .75) + b;
    }
    if (t < (2.5 / 2.75)) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + .9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + .984375) + b;
}
// Plays OutBounce backwards and upside down. The inner call gets 0 for b so that the offset is
// added just once, here. At t = 0.5 the result is 1 - 0.765625 = 0.234375.
double InBounce(double t, double b, double c, double d) { return c - OutBounce(d - t, 0, c, d) + b; }

double InElastic(double t, double b, double c, double d) {
    // The formula does not quite reach zero at the start: it would give about -0.0005 there, which
    // is outside the test's tolerance, so the start is returned directly.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    // Shifting by a quarter of the period puts the sine at -1 when the shifted t is 0, so the
    // curve ends on its full amplitude, b + c.
    double p = d * .3, a = c, s = p / 4;
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
double OutElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    t /= d;
    // Here the end needs the exact answer: 2 to the power -10 is still left of the swing at t = 1,
    // and the formula would give about 1.0005.
    if (t == 1) return b + c;
    double p = d * .3, a = c, s = p / 4;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
double InOutElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    // Time now runs from 0 to 2, which is why the end is tested as 2 and the halves split at 1.
    // Both halves give 0.5 at the split.
    t /= d / 2;
    if (t == 2) return b + c;
    double p = d * (.3 * 1.5), a = c, s = p / 4;
    if (t < 1) {
        t -= 1;
        return -.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
    }
    t -= 1;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * .5 + c + b;
}

using Equation = std::function<double(double, double, double, double)>;

// One row of the table. The name is there for the failure message.
struct EaseCase {
    Ease ease;
    const char* name;
    Equation equation;
};

const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double t, double b, double c, double d) { return c * t / d + b; }},
    {Ease::InSine, "InSine", [](double t, double b, double c, double d) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }},
    {Ease::OutSine, "OutSine", [](double t, double b, double c, double d) { return c * std::sin(t / d * (kPi / 2)) + b; }},
    {Ease::InOutSine, "InOutSine",
     [](double t, double b, double c, double d) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }},
    {Ease::InQuad, "InQuad", [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t + b;
     }},
    {Ease::OutQuad, "OutQuad", [](double t, double b, double c, double d) {
         t /= d;
         return -c * t * (t - 2) + b;
     }},
    {Ease::InOutQuad, "InOutQuad",
     [](double t, double b, double c, double d) {
         // The in-out rows rescale time to 0..2 so that each half spans one unit. At t = 0.75 this
         // gives 1.5, the second branch lowers it to 0.5, and the result is 0.875.
         t /= d / 2;
         if (t < 1) return c / 2 * t * t + b;
         --t;
         return -c / 2 * (t * (t - 2) - 1) + b;
     }},
    {Ease::InCubic, "InCubic", [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t + b;
     }},
    {Ease::OutCubic, "OutCubic",
     [](double t, double b, double c, double d) {
         // Moves time to -1..0, so the cube climbs from -1 to 0 and adding 1 gives the rising
         // curve. At t = 0.25 that is 1 - 0.421875 = 0.578125.
         t = t / d - 1;
         return c * (t * t * t + 1) + b;
     }},
    {Ease::InOutCubic, "InOutCubic",
     [](double t, double b, double c, double d) {
         t /= d / 2;
         if (t < 1) return c / 2 * t * t * t + b;
         t -= 2;
         return c / 2 * (t * t * t + 2) + b;
     }},
    {Ease::InQuart, "InQuart", [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t * t + b;
     }},
    {Ease::OutQuart, "OutQuart",
     [](double t, double b, double c, double d) {
         t = t / d - 1;
         // An even power loses the sign of t, so unlike the cubic this has to be negated to rise.
         return -c * (t * t * t * t - 1) + b;
     }},
    {Ease::InOutQuart, "InOutQuart",
     [](double t, double b, double c, double d) {
         t /= d / 2;
         if (t < 1) return c / 2 * t * t * t * t + b;
         t -= 2;
         return -c / 2 * (t * t * t * t - 2) + b;
     }},
    {Ease::InQuint, "InQuint", [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t * t * t + b;
     }},
    {Ease::OutQuint, "OutQuint",
     [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * (t * t * t * t * t + 1) + b;
     }},
    {Ease::InOutQuint, "InOutQuint",
     [](double t, double b, double c, double d) {
         t /= d / 2;
         if (t < 1) return c / 2 * t * t * t * t * t + b;
         t -= 2;
         return c / 2 * (t * t * t * t * t + 2) + b;
     }},
    {Ease::InExpo, "InExpo",
     [](double t, double b, double c, double d) { return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b; }},
    {Ease::OutExpo, "OutExpo",
     [](double t, double b, double c, double d) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }},
    {Ease::InOutExpo, "InOutExpo",
     [](double t, double b, double c, double d) {
         // Both ends must be tested before t is rescaled, since the second compares with d.
         // Without them the halved powers would leave the curve about 0.0005 short of each end.
         if (t == 0) return b;
         if (t == d) return b + c;
         t /= d / 2;
         if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
         --t;
         return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
     }},
    {Ease::InCirc, "InCirc",
     [](double t, double b, double c, double d) {
         t /= d;
         return -c * (std::sqrt(1 - t * t) - 1) + b;
     }},
    {Ease::OutCirc, "OutCirc",
     [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * std::sqrt(1 - t * t) + b;
     }},
    {Ease::InOutCirc, "InOutCirc",
     [](double t, double b, double c, double d) {
         t /= d / 2;
         if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
         // Brings the second half to -1..0. Without the shift t would exceed 1 and the square root
         // would get a negative number.
         t -= 2;
         return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
     }},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
    {Ease::InOutElastic, "InOutElastic", InOutElastic},
    {Ease::InBack, "InBack",
     [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * ((kS + 1) * t - kS) + b;
     }},
    {Ease::OutBack, "OutBack",
     [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * (t * t * ((kS + 1) * t + kS) + 1) + b;
     }},
    {Ease::InOutBack, "InOutBack",
     [](double t, double b, double c, double d) {
         // The in-out form uses a larger overshoot, about 2.595, because each half is scaled down
         // by two.
         double s = kS * 1.525;
         t /= d / 2;
         if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
         t -= 2;
         return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
     }},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce",
     [](double t, double b, double c, double d) {
         // Each half plays a whole bounce at double speed and half height, with b added outside.
         // At t = 0.75 that is 0.765625 * .5 + .5 = 0.8828125.
         if (t < d / 2) return InBounce(t * 2, 0, c, d) * .5 + b;
         return OutBounce(t * 2 - d, 0, c, d) * .5 + c * .5 + b;
     }},
};

TEST(Ease, EveryEaseFollowsPennersEquationsAtTheSamplePoints) {
    // The number behind InOutBounce has to equal the row count, so if it grows the build stops
    // until the table gets another row.
    static_assert(sizeof(kCases) / sizeof(kCases[0]) == static_cast<size_t>(Ease::InOutBounce),
                  "every named ease is in the table");
    for (const EaseCase& c : kCases) {
        // These times are exact in float as well as double, so the cast changes nothing and the
        // equations' comparisons with 0 and d do hit at the ends.
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double expected = c.equation(t, 0.0, 1.0, 1.0);
            EXPECT_NEAR(EvaluateEase(c.ease, static_cast<float>(t)), expected, 2e-5) << c.name << " at t = " << t;
        }
    }
}

}  // namespace
