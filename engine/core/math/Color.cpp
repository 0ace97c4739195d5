/*
 * Converts colours between float channels, bytes, HSV and hex text. ToHex goes through Color32, so
 * it shares the clamping and rounding of ToByte, while FromHex checks its text digit by digit and
 * divides by 255. The HSV pair treats hue as a position on a wheel of six sectors.
 */
#include "engine/core/math/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast within 0..255. A channel of 0.5 gives 127.5, which rounds half
    // to even to 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

bool operator==(const Color& x, const Color& y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    // Compares the squared distance with 1e-5 squared, saving a square root.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Hue 0.5 gives sector 3 and f 0; with s and v at 1, case 3 returns (0, 1, 1), cyan.
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    int index = std::min(5, static_cast<int>(sector));
    float f = sector - static_cast<float>(index);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue, and returning here avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == color.r) {
        sector = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sector = 2.0f + (color.b - color.r) / delta;
    } else {
        sector = 4.0f + (color.r - color.g) / delta;
    }
    // Red's branch can be negative: (1, 0, 0.5) gives sector -0.5, which wraps to a hue of about
    // 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters make three passes and leave alpha at its preset 1; nine make four.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = HexDigit(text[1 + i * 2]);
        int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Color32 bytes(*this);
    const std::uint8_t channels[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
    std::string text = "#";
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        text += kDigits[channels[i] >> 4];
        text += kDigits[channels[i] & 0x0F];
    }
    return text;
}

}  // namespace Engine
