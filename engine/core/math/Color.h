#pragma once
// Colours: Color holds float channels (any value; clamped where they are applied),
// Color32 holds bytes. Each converts to the other implicitly, rounding and clamping.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Mathf.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;  // (0, 0, 0, 0): transparent black
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow rather than (1, 1, 0): the shade the game's colours were chosen against.
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Perceived brightness of r, g, b (alpha ignored).
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Color Clamped01() const;

    static Color Lerp(const Color& a, const Color& b, float t);  // t clamped to 0..1
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    // h, s, v in 0..1 (h wraps around); alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    // h in [0, 1); alpha ignored.
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);

    // "#RRGGBB" (alpha 1) or "#RRGGBBAA", hex digits in either case; anything else, including
    // surrounding spaces, gives nullopt.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA", upper case, channels clamped and rounded to bytes.
    std::string ToHex(bool withAlpha = false) const;
    // "RGBA(r, g, b, a)" with three decimals, the same on every machine.
    std::string ToString() const;
};

inline Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel: tinting.
inline Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
inline Color operator*(float s, const Color& c) { return c * s; }
inline Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Approximate: equal when the channels are closer than 1e-5 (as a 4-vector).
bool operator==(const Color& x, const Color& y);
std::ostream& operator<<(std::ostream& out, const Color& c);

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to 0..1, then rounded to the nearest byte.
    Color32(const Color& c);
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(const Color32&, const Color32&) = default;
};

// ---- inline definitions ----

inline Color Color::Clamped01() const {
    return {Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), Mathf::Clamp01(a)};
}

inline Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace Engine
