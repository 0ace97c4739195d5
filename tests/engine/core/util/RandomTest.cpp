/*
 * Checks the static random generator: repeatability from a seed, the bounds of its draws, and a
 * rough evenness of their spread. The generator's state is shared by the whole process, so each
 * test sets its own seed first and does not depend on which tests ran before it. With the seed
 * fixed, the statistical checks give the same result on every run. Loops use ASSERT so that one
 * bad draw ends the test instead of printing thousands of failures.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace Engine {
namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
    // Mixes five kinds of draw, so the comparison also covers how many numbers each kind takes
    // from the shared sequence.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::Value());
            out.push_back(Random::CoinFlip() ? 1.0f : 0.0f);
            out.push_back(Random::InsideUnitCircle().x);
        }
        return out;
    };
    Random::SetSeed(1234);
    auto first = draw();
    Random::SetSeed(1234);
    EXPECT_EQ(first, draw());
    Random::SetSeed(4321);
    EXPECT_NE(first, draw());
}

// The numbers a seed gives are part of the replay format: they must not change with the
// standard library or a refactoring.
TEST(RandomTest, SeedGivesKnownNumbers) {
    Random::SetSeed(5489);  // std::mt19937's own default seed, whose first output is documented
    EXPECT_EQ(Random::NextUInt32(), 3499211612u);
    Random::SetSeed(5489);
    // The first output for this seed ends in 2, so the result is 2: an int range is the minimum
    // plus the raw draw modulo the span.
    EXPECT_EQ(Random::Range(0, 10), static_cast<int>(3499211612u % 10));
}

TEST(RandomTest, IntRangeExcludesUpperBoundAndReachesEveryOtherValue) {
    Random::SetSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // From -3 up to and including 3 there are seven values.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, IntRangeEdgeCases) {
    Random::SetSeed(11);
    struct Case {
        int min, max;
    };
    // Empty and inverted ranges give min; the full int range must not overflow.
    for (Case c : {Case{5, 5}, Case{5, 4}, Case{INT_MAX, INT_MIN}, Case{0, 1}}) {
        // For 0..1 the span is one, so min is also the only legal value there.
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, which does not fit an int; subtracting the ends as signed ints
        // would be undefined behaviour.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::SetSeed(3);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        // Unlike the int version, swapped float ends still draw from between them.
        float inverted = Random::Range(1.0f, -1.0f);
        ASSERT_GE(inverted, -1.0f);
        ASSERT_LE(inverted, 1.0f);
        // 1e-38 lies below the smallest normal float, so this checks rounding among subnormal
        // numbers.
        float tiny = Random::Range(0.0f, 1e-38f);
        ASSERT_GE(tiny, 0.0f);
        ASSERT_LE(tiny, 1e-38f);
    }
    // A range whose ends are neighbouring floats: both ends come up.
    float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(lo, hi));
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));
}

TEST(RandomTest, ValueStaysInUnitIntervalAndSpreads) {
    Random::SetSeed(99);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 10000 uniform draws has a standard deviation near 0.003, so 0.02 leaves wide
    // room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomTest, CoinFlipGivesBoth) {
    Random::SetSeed(5);
    int heads = 0;
    for (int i = 0; i < 1000; ++i) heads += Random::CoinFlip() ? 1 : 0;
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);
}

TEST(RandomTest, GeometricDrawsStayInShape) {
    Random::SetSeed(17);
    // The length checks alone would pass for points that all sit near the centre; these flags
    // require some far out.
    bool outerHalfX = false, negativeZ = false;
    for (int i = 0; i < 2000; ++i) {
        Vector2 c = Random::InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        outerHalfX = outerHalfX || c.x > 0.5f;
        Vector3 s = Random::InsideUnitSphere();
        ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
        negativeZ = negativeZ || s.z < -0.5f;
        Vector3 on = Random::OnUnitSphere();
        // Needs a tolerance because scaling a vector to length one rounds; the two checks above
        // are strict upper bounds.
        ASSERT_NEAR(on.x * on.x + on.y * on.y + on.z * on.z, 1.0f, 1e-5f);
    }
    EXPECT_TRUE(outerHalfX);
    EXPECT_TRUE(negativeZ);
}

TEST(RandomTest, IndexCoversCountAndHandlesEmpty) {
    Random::SetSeed(8);
    // An empty count gives 0, which is not a usable index, so callers must test for emptiness
    // themselves.
    EXPECT_EQ(Random::Index(0), 0u);
    EXPECT_EQ(Random::Index(1), 0u);
    std::set<std::size_t> seen;
    for (int i = 0; i < 500; ++i) {
        std::size_t v = Random::Index(5);
        ASSERT_LT(v, 5u);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    std::size_t huge = std::size_t{1} << 40;  // beyond one 32-bit draw
    bool highBits = false;
    for (int i = 0; i < 100; ++i) {
        std::size_t v = Random::Index(huge);
        ASSERT_LT(v, huge);
        // Only 1 in 256 values below 2^40 lies under 2^32, so 100 draws reach the high bits unless
        // they are never filled.
        highBits = highBits || v >= (std::size_t{1} << 32);
    }
    EXPECT_TRUE(highBits);
}

TEST(RandomTest, ShuffleIsAPermutationAndEveryOrderOccurs) {
    Random::SetSeed(21);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    auto shuffled = items;
    Random::Shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

    // Three elements have six orders; a biased shuffle (e.g. swapping with any position)
    // skews their counts far beyond this tolerance.
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three{1, 2, 3};
        Random::Shuffle(three);
        ++counts[three];
    }
    // Checked before the loop because an order that never came up has no map entry and would go
    // unnoticed there.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 150);

    std::vector<int> empty, one{42};
    Random::Shuffle(empty);
    Random::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
}

}  // namespace
}  // namespace Engine
