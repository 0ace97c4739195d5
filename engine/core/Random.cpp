#include "engine/core/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace Engine {
namespace {

struct RandomState {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform in [0, 1] with both ends reachable, in double so float ranges keep their precision.
double UnitDouble() { return Random::NextUInt32() / 4294967295.0; }

// A uniform draw in [0, bound) for bound >= 1 by rejection, so no value is favoured.
std::uint32_t Below32(std::uint32_t bound) {
    std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
    for (;;) {
        std::uint32_t r = Random::NextUInt32();
        if (r >= threshold) return r % bound;
    }
}

std::uint64_t Below64(std::uint64_t bound) {
    std::uint64_t threshold = static_cast<std::uint64_t>(-bound) % bound;
    for (;;) {
        std::uint64_t r = (static_cast<std::uint64_t>(Random::NextUInt32()) << 32) | Random::NextUInt32();
        if (r >= threshold) return r % bound;
    }
}

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.engine.seed(seed);
}

std::uint32_t Random::NextUInt32() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<std::uint32_t>(s.engine());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The span of two ints can exceed INT_MAX; it always fits in 32 unsigned bits.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below32(span));
}

float Random::Range(float min, float max) {
    if (min == max) return min;
    double lo = std::fmin(min, max);
    double hi = std::fmax(min, max);
    double r = min + (static_cast<double>(max) - min) * UnitDouble();
    // Guard the ends against rounding so the result never leaves [lo, hi].
    if (r < lo) r = lo;
    if (r > hi) r = hi;
    return static_cast<float>(r);
}

float Random::Value() { return static_cast<float>(UnitDouble()); }

std::size_t Random::Index(std::size_t count) {
    if (count <= 1) return 0;
    if (count <= 0xFFFFFFFFull) return Below32(static_cast<std::uint32_t>(count));
    return static_cast<std::size_t>(Below64(count));
}

bool Random::CoinFlip() { return (NextUInt32() >> 31) != 0; }

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        // A uniform point of the ball, pushed out to the surface, is a uniform direction;
        // points too near the centre would amplify rounding, so they are drawn again.
        double x = Range(-1.0f, 1.0f);
        double y = Range(-1.0f, 1.0f);
        double z = Range(-1.0f, 1.0f);
        double sqr = x * x + y * y + z * z;
        if (sqr > 1.0 || sqr < 1e-6) continue;
        double length = std::sqrt(sqr);
        return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length)};
    }
}

}  // namespace Engine
