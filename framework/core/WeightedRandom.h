#pragma once
// Weighted choice of an index: lookups are the running sums of the weights divided by their
// total, and a uniform draw in [0, 1] is searched among them. Kept for older callers; new
// code can draw directly with Engine::Random.
#include <vector>

namespace Vorn {

class WeightedRandom {
public:
    // Running sums divided by the total; the last entry is exactly 1. Weights that sum to
    // nothing (all zero, negative or not finite) give every index the same chance, with a
    // warning, instead of dividing by zero.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    // -1 for empty lookups, otherwise an index into them.
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
    static int RandomW(const std::vector<float>& weights);
    // The index of the first lookup not below the needle, clamped to the last index.
    static int BinarySearch(float needle, const std::vector<float>& lookups);
};

}  // namespace Vorn
