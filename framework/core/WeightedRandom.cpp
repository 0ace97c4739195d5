/*
 * Turns weights into running sums that end at 1 and finds a uniform draw among them by binary
 * search, so an index with a larger weight covers a wider stretch. RandomW does both steps; a
 * caller whose weights stay fixed can keep the lookups and draw again without another summing. The
 * search relies on ascending lookups.
 */
#include "framework/core/WeightedRandom.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vorn {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    std::vector<float> lookups(weights.size());
    if (weights.empty()) return lookups;
    // Summed in double to lose less to rounding; weights 1 and 3 give the lookups 0.25 and 1.
    double total = 0.0;
    for (float w : weights) total += w;
    const bool usable = std::isfinite(total) && total > 0.0;
    if (!usable) Engine::Log::Warning("WeightedRandom: the weights sum to nothing; every index gets the same chance");
    double running = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += usable ? weights[i] : 1.0;
        lookups[i] = static_cast<float>(running / (usable ? total : static_cast<double>(weights.size())));
    }
    // Rounding must not leave a draw of 1 beyond the last entry.
    lookups.back() = 1.0f;
    return lookups;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    if (lookups.empty()) return -1;
    return BinarySearch(Engine::Random::Value(), lookups);
}

int WeightedRandom::RandomW(const std::vector<float>& weights) {
    return PrecalculatedRandomW(CalcLookups(weights));
}

int WeightedRandom::BinarySearch(float needle, const std::vector<float>& lookups) {
    if (lookups.size() < 2) return 0;
    const int last = static_cast<int>(lookups.size()) - 1;
    int lo = 0;
    int hi = last;
    int mid = 0;
    while (lo < hi) {
        mid = (lo + hi) / 2;
        const float entry = lookups[static_cast<size_t>(mid)];
        if (entry < needle) {
            lo = mid + 1;
        } else if (needle < entry) {
            hi = mid - 1;
        } else {
            return mid;
        }
    }
    int found = mid;
    // Bounds that meet leave one entry to compare: with lookups 0.25 and 1, needle 0.6 moves lo to
    // 1 and gives index 1. If they cross, mid already holds the answer.
    if (lo == hi) found = lo + (needle > lookups[static_cast<size_t>(lo)] ? 1 : 0);
    // A needle above the last entry (lookups not ending in 1) would point past the end.
    if (found > last) found = last;
    if (found < 0) found = 0;
    return found;
}

}  // namespace Vorn
