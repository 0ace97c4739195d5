/*
 * Runs smooth moves as awaited routines at a fixed frame length and compares the values they
 * report with hand-computed ones. A Runner component awaits the shared instruction, and each
 * harness step advances it and calls back into the test's local records. Loops, direction, clock
 * and completion callback are set before the routine starts. The harness is created first in each
 * case, because the runner's entity and the frame time depend on it.
 */
#include "framework/core/DoSmoothInstruction.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace {

using Vorn::DoSmoothInstruction;

// The shared pointer is taken by value, so the suspended coroutine holds its own share of the
// instruction across frames.
struct Runner : Engine::Behaviour {
    Engine::Routine Run(std::shared_ptr<DoSmoothInstruction> instruction) { co_await instruction; }
};

// The values a run reports at 0.25 s frames and 5 units per second: from (exclusive) to to.
std::vector<float> Ramp(std::initializer_list<std::pair<float, float>> runs) {
    std::vector<float> out;
    // Eight values a run, because 2 s at 0.25 s a frame is 8 frames: {0, 10} gives 1.25, 2.5 and
    // so on up to 10, and {10, 0} gives 8.75 down to 0.
    for (auto [from, to] : runs)
        for (int i = 1; i <= 8; ++i) out.push_back(from + (to - from) * static_cast<float>(i) / 8.0f);
    return out;
}

// RunToEnd watches completions, so the instruction's OnComplete has to raise it; otherwise the run
// goes on to the frame limit.
struct Recorded {
    std::vector<float> values;
    int completions = 0;
};

// Steps frames until the instruction completes (or 40 frames pass).
void RunToEnd(Engine::Testing::Harness& harness, const std::shared_ptr<DoSmoothInstruction>& instruction,
              Recorded& recorded) {
    auto& runner = Engine::Entity::Create("Runner").AddComponent<Runner>();
    runner.StartRoutine(runner.Run(instruction));
    // Two runs of 8 frames need 16, well inside the limit. A move that never completes ends the
    // loop and fails the caller's check instead of hanging.
    for (int i = 0; i < 40 && recorded.completions == 0; ++i) harness.Step();
}

TEST(DoSmoothInstruction, MovesAtConstantSpeedThroughItsRuns) {
    struct Case {
        const char* what;
        int loops;
        bool yoyo;
        bool from;
        std::vector<float> expected;
    };
    // The loop count is the total number of runs: 0 still gives one, and 2 gives two, not three.
    // From() swaps the ends of each run.
    const std::vector<Case> cases = {
        {"one run", 0, false, false, Ramp({{0, 10}})},
        {"two runs there and back", 2, true, false, Ramp({{0, 10}, {10, 0}})},
        {"two runs restarting", 2, false, false, Ramp({{0, 10}, {0, 10}})},
        {"two runs from the target", 2, false, true, Ramp({{10, 0}, {10, 0}})},
    };
    for (const auto& c : cases) {
        Engine::Testing::Harness harness(0.25f);
        Recorded recorded;
        auto move = std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 2.0f, [&](float v) { recorded.values.push_back(v); });
        move->SetLoop(c.loops, c.yoyo).OnComplete([&] { ++recorded.completions; });
        if (c.from) move->From();
        RunToEnd(harness, move, recorded);
        EXPECT_EQ(recorded.completions, 1) << c.what;
        // Fatal on a mismatch, since the loop below indexes both lists by the expected size.
        ASSERT_EQ(recorded.values.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(recorded.values[i], c.expected[i], 1e-4f) << c.what << " step " << i;
    }
}

TEST(DoSmoothInstruction, ZeroDurationReportsTheTargetAndCompletesInTheFirstStep) {
    Engine::Testing::Harness harness(0.5f);
    Recorded recorded;
    std::vector<Engine::Vector3> seen;
    auto jump = std::make_shared<DoSmoothInstruction>(Engine::Vector3(1, 2, 3), Engine::Vector3(4, 5, 6), 0.0f,
                                                      [&](Engine::Vector3 v) { seen.push_back(v); });
    // Looping still counts at zero duration: the three runs report one value each and are not
    // merged into a single jump.
    jump->SetLoop(3, true).OnComplete([&] { ++recorded.completions; });
    RunToEnd(harness, jump, recorded);
    EXPECT_EQ(recorded.completions, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), Engine::Vector3(4, 5, 6));
    ASSERT_EQ(seen.size(), 3u);  // there, back and there again, one run per step
    EXPECT_EQ(seen[1], Engine::Vector3(1, 2, 3));
    EXPECT_EQ(seen[2], Engine::Vector3(4, 5, 6));
}

TEST(DoSmoothInstruction, ScaledMovesHoldAtTimeScaleZeroAndUnscaledOnesDoNot) {
    for (bool unscaled : {false, true}) {
        Engine::Testing::Harness harness(0.25f);
        Recorded recorded;
        auto move = std::make_shared<DoSmoothInstruction>(0.0f, 10.0f, 2.0f, [&](float v) { recorded.values.push_back(v); });
        move->SetUnscaleTime(unscaled);
        // Set before the routine starts, so the scaled move never sees a frame with time in it.
        Engine::Time::SetTimeScale(0.0f);
        auto& runner = Engine::Entity::Create("Runner").AddComponent<Runner>();
        runner.StartRoutine(runner.Run(move));
        // Three frames are 0.75 s of real time, and at 5 units per second that is 3.75. The scaled
        // move is still called each time it is stepped with no time passed, and reports its start
        // value 0.
        harness.Step(3);
        ASSERT_FALSE(recorded.values.empty());
        EXPECT_FLOAT_EQ(recorded.values.back(), unscaled ? 3.75f : 0.0f) << (unscaled ? "unscaled" : "scaled");
    }
}

}  // namespace
