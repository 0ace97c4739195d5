/*
 * Checks a list that deals its elements in shuffled rounds, index draws by weight, and ranged
 * draws of either sign. The draws share the state of Engine::Random, so tests that depend on them
 * set a seed first. Weights become a table of running shares, and a needle is looked up in that
 * table; both steps are checked with fixed numbers, without a seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "framework/core/AdvancedRandom.h"
#include "framework/core/RandomList.h"
#include "framework/core/WeightedRandom.h"

namespace {

using Vorn::WeightedRandom;
using Vorn::Utility::RandomList;

TEST(RandomList, HandsOutEveryElementOnceBeforeRepeating) {
    Engine::Random::SetSeed(11);
    RandomList<int> list{1, 2, 3, 4, 5};
    for (int round = 0; round < 3; ++round) {
        std::set<int> seen;
        // A set drops repeats, so five draws give a size of 5 only if no element came twice.
        for (int i = 0; i < 5; ++i) seen.insert(list.Get());
        EXPECT_EQ(seen.size(), 5u) << "round " << round;
    }
    // An empty list returns a default value, 0 for int.
    EXPECT_EQ(RandomList<int>().Get(), 0);
}

TEST(RandomList, ReshufflesOnlyWhenTheCountChangedByMoreThanOne) {
    Engine::Random::SetSeed(5);
    RandomList<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    list.Get();
    // Copied after the first draw, because that draw does the shuffling.
    const std::vector<int> order(list.begin(), list.end());

    list.push_back(9);  // one more: the running order stays
    list.Get();
    EXPECT_TRUE(std::equal(order.begin(), order.end(), list.begin()));
    EXPECT_EQ(list.index, 2);

    list.push_back(10);
    list.push_back(11);  // two more than at the last shuffle: reshuffled
    list.Get();
    // The list had 9 elements at the previous draw and has 11 now. An index of 1 shows that the
    // walk began again with this draw.
    EXPECT_EQ(list.index, 1);

    list.ForceShuffle();
    list.index = -7;  // written from outside; the next draw still picks a valid element
    const int drawn = list.Get();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 11);
}

TEST(WeightedRandom, LookupsAreRunningSharesEndingInOne) {
    Engine::Testing::LogCapture log;
    // The weights add up to 4, so the running shares are 1/4, 2/4 and 4/4. The last is compared
    // exactly, as a needle of 1 must still find an entry.
    const auto lookups = WeightedRandom::CalcLookups({1, 1, 2});
    ASSERT_EQ(lookups.size(), 3u);
    EXPECT_FLOAT_EQ(lookups[0], 0.25f);
    EXPECT_FLOAT_EQ(lookups[1], 0.5f);
    EXPECT_EQ(lookups[2], 1.0f);

    // All-zero weights would divide by zero: every index gets the same chance instead.
    const auto uniform = WeightedRandom::CalcLookups({0, 0, 0, 0});
    EXPECT_EQ(uniform, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(log.Contains("WeightedRandom", Engine::LogKind::Warning));
    EXPECT_TRUE(WeightedRandom::CalcLookups({}).empty());
    // With no weights there is no index to draw, and -1 says so.
    EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
}

// The result is the first index whose share is not below the needle: 0.25 gives 0, 0.3 gives 1. A
// needle past the end, such as 1.5, gives the last index.
TEST(WeightedRandom, BinarySearchFindsTheShareOfTheNeedle) {
    const std::vector<float> lookups{0.25f, 0.5f, 0.75f, 1.0f};
    struct Case {
        float needle;
        int index;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.25f, 0}, Case{0.3f, 1}, Case{0.5f, 1}, Case{0.6f, 2},
                         Case{0.8f, 3}, Case{1.0f, 3}, Case{1.5f, 3}})
        EXPECT_EQ(WeightedRandom::BinarySearch(c.needle, lookups), c.index) << c.needle;
    EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, {1.0f}), 0);
}

TEST(WeightedRandom, DrawsFollowTheWeights) {
    Engine::Random::SetSeed(3);
    std::vector<int> counts(3);
    for (int i = 0; i < 4000; ++i) {
        const int index = WeightedRandom::RandomW({1, 0, 3});
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++counts[static_cast<size_t>(index)];
    }
    EXPECT_EQ(counts[1], 0);
    // Weight 3 of 4 should come up in about 3000 of 4000 draws; the tolerance allows 200 either
    // way.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.05);
}

TEST(AdvancedRandom, LiesBetweenTheBoundsWithEitherSignAndRepeatsWithTheSeed) {
    Engine::Random::SetSeed(42);
    std::vector<float> first;
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The larger bound comes first on purpose. The bounds limit the magnitude, and the sign
        // varies.
        const float v = AdvancedRandom::Range(3.0f, 1.0f);
        first.push_back(v);
        EXPECT_GE(std::fabs(v), 1.0f);
        EXPECT_LE(std::fabs(v), 3.0f);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);

    Engine::Random::SetSeed(42);
    for (float expected : first) EXPECT_EQ(AdvancedRandom::Range(3.0f, 1.0f), expected);
}

}  // namespace
