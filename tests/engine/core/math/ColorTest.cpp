/*
 * Checks the Color value type against worked values: hex text, conversion to and from the
 * byte-based Color32, HSV, and arithmetic. Most cases are tables of input and expected result,
 * with the awkward inputs, such as out-of-range channels and values halfway between two bytes,
 * placed next to the plain ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math/Color.h"

namespace Engine {
namespace {

TEST(Color, DefaultIsTransparentBlackAndNamedColoursAreOpaque) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::Clear(), Color());
    // Clear is left out of this list because its alpha is 0; the named colours here have alpha 1,
    // as does a colour built from three numbers.
    for (const Color& c : {Color::White(), Color::Black(), Color::Red(), Color::Green(),
                           Color::Blue(), Color::Yellow(), Color::Gray()}) {
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
}

TEST(Color, ParsesHex) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Six digits mean an opaque colour, while eight carry alpha in the last pair: 0x80 is 128, so
    // 128 / 255. Either letter case is accepted.
    const Case cases[] = {
        {"#FF0000", Color::Red()},
        {"#00ff00", Color::Green()},
        {"#0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"#aBcDeF", Color(0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1)},
        {"#00000000", Color::Clear()},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::FromHex(c.text);
        // Stops the test here on a failed parse, since reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(Color, RefusesMalformedHex) {
    // Covers a missing or lone '#', wrong digit counts, spaces inside and around, and letters past
    // F. "#-F0000" has the right length but holds a sign, which a general number parser might
    // accept.
    const char* bad[] = {"",           "#",       "FF0000",  "#FF000",    "#FF00000",
                         "#FF0000000", "#GG0000", "#FF 000", " #FF0000",  "#FF0000 ",
                         "0xFF0000",   "#-F0000", "red",     "#FF00zz80", "#FFFFFZ"};
    for (const char* text : bad) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
    // The string keeps its length of 7 with the NUL inside, a case the literals above cannot
    // express.
    std::string withNul = "#FF0000";
    withNul[3] = '\0';
    EXPECT_FALSE(Color::FromHex(withNul).has_value());
}

TEST(Color, HexRoundTripsThroughBytes) {
    EXPECT_EQ(Color(1, 0.5f, 0).ToHex(), "#FF8000");
    // Passing true adds the alpha pair: 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToHex(true), "#FF800040");
    EXPECT_EQ(Color(2, -1, 0.5f).ToHex(), "#FF0080");  // clamped
    for (const char* text : {"#12AB9F", "#000000", "#FFFFFF"}) {
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
    EXPECT_EQ(Color::FromHex("#12AB9F3C")->ToHex(true), "#12AB9F3C");
}

TEST(Color, Color32ConversionRoundsAndClamps) {
    struct Case {
        Color in;
        Color32 out;
    };
    // Channels are scaled by 255, rounded and clamped: 0.999 gives 254.745 and so 255, 0.002 gives
    // 0.51 and so 1, and 0.998 gives 254.49 and so 254.
    const Case cases[] = {
        {Color(1, 0, 0.5f, 1), Color32(255, 0, 128, 255)},  // 127.5 rounds to even
        {Color(2, -1, 0.1f, 0.999f), Color32(255, 0, 26, 255)},
        {Color(0.002f, 0.998f, 1.0f / 255, 0), Color32(1, 254, 1, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(Color32(c.in), c.out) << c.in;
    // A byte turned into a float and back must be the same byte, at both ends and around the
    // middle.
    for (int value : {0, 1, 127, 128, 200, 255}) {
        auto byte = static_cast<std::uint8_t>(value);
        Color32 original(byte, byte, byte, byte);
        EXPECT_EQ(Color32(Color(original)), original) << value;
    }
    Color back = Color32(51, 102, 153, 255);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST(Color, HsvRoundTrips) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue is a fraction of the full circle, so 1/3 is green and 2/3 is blue. For (0.5, 0.5, 0.8)
    // the largest channel is 0.8 and the smallest 0.8 * (1 - 0.5) = 0.4. Grey has no hue of its
    // own and reports 0.
    const Case cases[] = {{0, 1, 1, Color::Red()},
                          {1.0f / 3, 1, 1, Color::Green()},
                          {2.0f / 3, 1, 1, Color::Blue()},
                          {1.0f / 6, 1, 1, Color(1, 1, 0)},
                          {0.5f, 0.5f, 0.8f, Color(0.4f, 0.8f, 0.8f)},
                          {0, 0, 0.5f, Color::Gray()}};
    for (const Case& c : cases) {
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.h;
        // Starts outside the valid range, so an output that is never written fails the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
    // A negative hue wraps upwards: -1/3 becomes 2/3, which is blue.
    EXPECT_EQ(Color::HSVToRGB(-1.0f / 3, 1, 1), Color::Blue());
}

TEST(Color, ArithmeticLerpAndClamp) {
    EXPECT_EQ(Color::White() * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    // Without the clamp, 0 + 2 * (1 - 0) gives 2 for each colour channel, while alpha stays 1
    // because both ends are opaque.
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::White(), 2), Color(2, 2, 2, 1));
    EXPECT_EQ(Color(2, -1, 0.5f, 3).Clamped01(), Color(1, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
    // Red alone shows its own weight in the sum; white above shows that the three weights add up
    // to 1.
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
}

}  // namespace
}  // namespace Engine
