#pragma once
// Scalar helpers every part of the engine shares: clamping, interpolation, angles in degrees,
// rounding the way the game's data expects (half to even) and float bit reinterpretation.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The smallest positive float (a subnormal), not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp these accept min > max (min wins on the low side, max on the high side).
inline float Clamp(float value, float min, float max);
inline int Clamp(int value, int min, int max);
inline float Clamp01(float value);

inline float Lerp(float a, float b, float t);             // t clamped to 0..1
inline float LerpUnclamped(float a, float b, float t);
inline float InverseLerp(float a, float b, float value);  // clamped to 0..1; 0 when a == b
inline float LerpAngle(float a, float b, float t);        // degrees, the short way round

inline float MoveTowards(float current, float target, float maxDelta);
inline float MoveTowardsAngle(float current, float target, float maxDelta);
inline float DeltaAngle(float current, float target);     // shortest difference, in (-180, 180]

// t wrapped into [0, length); 0 when length <= 0 and when t is not finite.
inline float Repeat(float t, float length);
// t bounced between 0 and length; 0 when length <= 0.
inline float PingPong(float t, float length);
inline float SmoothStep(float from, float to, float t);

// Critically damped spring towards target; never overshoots it. velocity is carried between
// calls by the caller. A deltaTime <= 0 leaves current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Relative comparison: |a - b| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
inline bool Approximately(float a, float b);
// 0 counts as positive.
inline float Sign(float f);

// Half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
inline float Round(float f);
// The int forms saturate at the int range; NaN gives 0.
inline int RoundToInt(float f);
inline int FloorToInt(float f);
inline int CeilToInt(float f);

// Smallest power of two >= value; 0 for value <= 0 and for values above 2^30.
inline int NextPowerOfTwo(int value);
inline bool IsPowerOfTwo(int value);  // false for 0 and negatives

inline std::int32_t FloatToIntBits(float f) { return std::bit_cast<std::int32_t>(f); }
inline float IntBitsToFloat(std::int32_t bits) { return std::bit_cast<float>(bits); }

// ---- inline definitions ----

namespace Detail {

// A float-to-int cast outside the int range is undefined behaviour; saturate instead.
inline int ToIntSaturated(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace Detail

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

inline float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = t - std::floor(t / length) * length;
    // Rounding can land a hair below zero or exactly on length (Repeat(-1e-8, 360)); both
    // belong at the start of the range, as does the NaN of an infinite or NaN t.
    if (!(r >= 0.0f && r < length)) r = 0.0f;
    return r;
}

inline float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

inline bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Round(float f) {
    if (!std::isfinite(f)) return f;
    float whole = std::floor(f);
    float fraction = f - whole;  // exact for floats
    if (fraction > 0.5f) return whole + 1.0f;
    if (fraction < 0.5f) return whole;
    return std::fmod(whole, 2.0f) == 0.0f ? whole : whole + 1.0f;
}

inline int RoundToInt(float f) { return Detail::ToIntSaturated(Round(f)); }
inline int FloorToInt(float f) { return Detail::ToIntSaturated(std::floor(f)); }
inline int CeilToInt(float f) { return Detail::ToIntSaturated(std::ceil(f)); }

inline int NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

inline bool IsPowerOfTwo(int value) {
    return value > 0 && std::has_single_bit(static_cast<unsigned>(value));
}

}  // namespace Engine::Mathf
