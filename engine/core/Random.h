#pragma once
// The process-wide random engine. Every random draw of the engine and the game goes through
// it, so seeding it once makes a whole run repeatable (tests, replays). The draws are computed
// here from the raw 32-bit stream rather than through <random> distributions, whose results
// differ between standard libraries; a seed gives the same numbers on every platform.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Random {
public:
    // Restarts the sequence. Until called, the engine is seeded from std::random_device.
    static void SetSeed(std::uint32_t seed);

    // Upper bound excluded; an empty or inverted range (max <= min) gives min.
    static int Range(int min, int max);
    // Both ends included; min == max gives min. An inverted range draws from [max, min].
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float Value();
    // A uniform index in [0, count); 0 when count is 0.
    static std::size_t Index(std::size_t count);
    static bool CoinFlip();

    // Uniform over the disc / ball of radius 1 (border included).
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    // A uniform direction of length 1.
    static Vector3 OnUnitSphere();

    // Fisher-Yates through the shared engine: every order equally likely.
    template <typename T>
    static void Shuffle(std::vector<T>& items);

    // The raw stream every draw above is built from.
    static std::uint32_t NextUInt32();
};

template <typename T>
void Random::Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::size_t j = Index(i);
        using std::swap;
        swap(items[i - 1], items[j]);
    }
}

}  // namespace Engine
