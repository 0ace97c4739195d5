/*
 * Tests the memory pool directly through its allocate and free calls, then indirectly by making
 * and killing many tweens. The first test holds 2400 blocks at once, since overlaps and double
 * hand-outs only show among blocks that are held together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using namespace Engine::TweenInternal;

namespace {

TEST(TweenPool, BlocksAreLineAlignedDistinctWhileHeldAndReusedOnceFreed) {
    // Sizes across the pooled classes and beyond them, held together.
    const std::size_t sizes[] = {1, 64, 65, 128, 200, 512, 513, 4096};
    std::vector<std::pair<void*, std::size_t>> held;
    for (int round = 0; round < 300; ++round)
        for (std::size_t bytes : sizes) held.emplace_back(PoolAllocate(bytes), bytes);
    std::set<std::uintptr_t> starts;
    for (auto [block, bytes] : held) {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(at % 64, 0u);
        EXPECT_TRUE(starts.insert(at).second) << "a block was handed out twice";
        // Every byte belongs to the holder: a neighbour's block never overlaps it.
        std::fill_n(static_cast<unsigned char*>(block), bytes, static_cast<unsigned char>(bytes));
    }
    // Reads back in a second pass, after all blocks are filled, because a block can be overwritten
    // by one that is filled later.
    for (auto [block, bytes] : held)
        for (std::size_t i = 0; i < bytes; ++i)
            ASSERT_EQ(static_cast<unsigned char*>(block)[i], static_cast<unsigned char>(bytes));
    void* freed = held[3].first;  // a 128-byte block
    PoolFree(freed, 128);
    void* again = PoolAllocate(100);  // the same class of size
    EXPECT_EQ(again, freed);
    // The block goes back into the list under its recorded size of 128, so the final loop frees it
    // exactly once.
    held[3].first = again;
    for (auto [block, bytes] : held) PoolFree(block, bytes);
}

TEST(TweenPool, TweensMadeAndKilledOverAndOverKeepPlaying) {
    Testing::Harness harness;
    float value = 0.0f;
    for (int round = 0; round < 50; ++round) {
        std::vector<Tween> tweens;
        for (int i = 0; i < 100; ++i) tweens.push_back(Tweens::To(std::function<float()>([&] { return value; }), [&](float v) { value = v; }, 1.0f, 1.0f));
        harness.Step(2);
        // Kills the tweens after only two frames, well before most of a normal run, then lets a
        // frame pass before the next hundred are made.
        for (auto& t : tweens) t.Kill();
        harness.Step(1);
    }
    auto last = Tweens::To(std::function<float()>([&] { return value; }), [&](float v) { value = v; }, 10.0f, 0.5f).SetEase(Ease::Linear);
    value = 0.0f;
    harness.Step(60);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(last.IsActive());
}

}  // namespace
