/*
 * Checks on which frame tweens start, advance, loop and complete, by stepping a harness with a
 * fixed frame length and comparing values and frame numbers. Most tests tween a Value, whose
 * linear ease makes the expected number the elapsed share of the distance. RunInUpdate lets a test
 * create a tween in the middle of a frame instead of between frames. Callbacks record frame
 * numbers or counts in locals, which the test reads after stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Runs an action inside Update of one chosen frame: tweens made there are made "during frame N".
class RunInUpdate : public Behaviour {
public:
    long long frame = 0;
    std::function<void()> action;
    void Update() override {
        // Calling an empty std::function throws, so a driver without an action does nothing.
        if (Time::FrameCount() == frame && action) action();
    }
};

// A float a tween writes into, with a linear ease so values are easy to predict.
struct Value {
    float v = 0.0f;
    Tween To(float end, float duration) {
        // Both functions hold this object's address, so a Value must stay in place for as long as
        // its tween runs.
        return Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST(TweenTiming, FirstAdvanceIsTheNextFrameAndOneSecondEndsOnItsFrame) {
    Testing::Harness h;  // 60 frames a second
    Value value;
    Tween tween;
    int completions = 0;
    auto& driver = Entity::Create("driver").AddComponent<RunInUpdate>();
    driver.frame = 5;
    // The handle is assigned to the outer variable so that the test can watch a tween that is born
    // inside a frame.
    driver.action = [&] { tween = value.To(1.0f, 1.0f).OnComplete([&] { ++completions; }); };

    h.Step(5);  // frame 5 makes the tween in its Update
    ASSERT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.Elapsed(), 0.0f) << "no advance in the frame that made it";
    EXPECT_EQ(value.v, 0.0f);
    h.Step();
    EXPECT_NEAR(tween.Elapsed(), 1.0f / 60.0f, 1e-6f) << "frame 6 brings the first delta";
    // One advance has happened already; 58 more make 59, or about 0.983 s.
    h.Step(58);
    EXPECT_EQ(completions, 0) << "59 frames are short of a second";
    EXPECT_LT(value.v, 1.0f);
    h.Step();
    EXPECT_EQ(completions, 1) << "the 60th frame after frame 5 completes it";
    // This is an exact comparison: sixty added deltas may miss 1 by a rounding error, but the
    // tween must still land on its end value.
    EXPECT_EQ(value.v, 1.0f);
    EXPECT_FALSE(tween.IsActive()) << "auto-killed";
}

TEST(TweenTiming, LoopKindsFrameByFrame) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // after frames 1..8 of 0.25 s
    };
    // Restart reads 0 at frame 4 because the second pass has begun there, and reaches 10 when the
    // last pass ends. Yoyo spends its second pass going back, so it finishes at 0. Incremental
    // begins the second pass at 10 and adds the same distance again, ending at 20.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 5.0f, 7.5f, 0.0f, 2.5f, 5.0f, 7.5f, 10.0f}},
        {LoopType::Yoyo, {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f}},
        {LoopType::Incremental, {2.5f, 5.0f, 7.5f, 10.0f, 12.5f, 15.0f, 17.5f, 20.0f}},
    };
    for (const Case& c : cases) {
        Testing::Harness h(0.25f);
        Value value;
        std::vector<long long> stepFrames;
        long long completedAt = 0;
        Tween tween = value.To(10.0f, 1.0f)
                          .SetLoops(2, c.type)
                          .OnStepComplete([&] { stepFrames.push_back(Time::FrameCount()); })
                          .OnComplete([&] { completedAt = Time::FrameCount(); });
        for (size_t frame = 0; frame < c.values.size(); ++frame) {
            h.Step();
            EXPECT_NEAR(value.v, c.values[frame], 1e-4f) << "loop type " << static_cast<int>(c.type) << ", frame " << frame + 1;
        }
        // The step callback runs for the last loop too, in the same frame as the completion.
        EXPECT_EQ(stepFrames, (std::vector<long long>{4, 8})) << static_cast<int>(c.type);
        EXPECT_EQ(completedAt, 8);
    }
}

TEST(TweenTiming, ZeroTimeScaleFreezesScaledTweensButNotUnscaledOnes) {
    Testing::Harness h(0.25f);
    Value scaled, unscaled;
    scaled.To(1.0f, 1.0f);
    Tween real = unscaled.To(1.0f, 1.0f).SetUpdate(true);
    // The scale changes before the first step, so the scaled tween gets no time at all from the
    // next four frames.
    Time::SetTimeScale(0.0f);
    h.Step(2);
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_NEAR(unscaled.v, 0.5f, 1e-5f);
    h.Step(2);
    EXPECT_FALSE(real.IsActive()) << "completed on real time";
    Time::SetTimeScale(1.0f);
    h.Step();
    EXPECT_NEAR(scaled.v, 0.25f, 1e-5f) << "scaled time goes on where it stopped";
}

TEST(TweenTiming, DelayedCallsRunOnScaledOrRealTime) {
    Testing::Harness h(0.25f);
    long long scaledAt = 0, realAt = 0;
    Tweens::DelayedCall(1.0f, [&] { scaledAt = Time::FrameCount(); });
    Tweens::DelayedCall(1.0f, [&] { realAt = Time::FrameCount(); }, true);
    // The scale is changed after both calls are scheduled and still counts: a frame now brings
    // 0.125 s of scaled time, and 1 / 0.125 is 8 frames.
    Time::SetTimeScale(0.5f);
    h.Step(8);
    EXPECT_EQ(realAt, 4) << "one real second";
    EXPECT_EQ(scaledAt, 8) << "two real seconds at half speed";
}

TEST(TweenTiming, SpeedBasedDurationComesFromTheDistance) {
    Testing::Harness h(0.25f);
    Vector3 position;
    bool done = false;
    // With SetSpeedBased the last argument is a speed in units per second, not a duration.
    Tween tween = Tweens::To([&] { return position; }, [&](Vector3 p) { position = p; }, Vector3(10, 0, 0), 5.0f)
                      .SetSpeedBased()
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { done = true; });
    h.Step();
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f) << "10 units at 5 a second";
    EXPECT_NEAR(position.x, 1.25f, 1e-5f);
    // Seven frames are 1.75 s of the 2 s; the eighth completes it.
    h.Step(6);
    EXPECT_FALSE(done);
    h.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(position, Vector3(10, 0, 0));
}

TEST(TweenTiming, DelayHoldsTheStartAndCanChangeOnlyBeforeIt) {
    Testing::Harness h(0.25f);
    Testing::LogCapture log;
    Value value;
    value.v = 3.0f;
    int starts = 0;
    // The second delay replaces the first: the wait is 0.5 s, or two frames, not 1.5 s.
    Tween tween = value.To(7.0f, 1.0f).SetDelay(1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    value.v = 5.0f;  // the start value is read when the delay is over
    h.Step();
    EXPECT_FALSE(tween.HasStarted());
    EXPECT_EQ(starts, 0);
    h.Step();
    EXPECT_TRUE(tween.HasStarted());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value.v, 5.0f);
    // The tween has started, so this call leaves its timing alone: two more frames still bring it
    // halfway from 5 to 7.
    tween.SetDelay(3.0f);
    EXPECT_TRUE(log.Contains("SetDelay ignored", LogKind::Warning));
    h.Step(2);
    EXPECT_NEAR(value.v, 6.0f, 1e-5f);
    h.Step(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value.v, 7.0f);
}

TEST(TweenTiming, TweensMadeInCallbacksStartNextFrameAndAdvanceOncePerFrame) {
    Testing::Harness h(0.25f);
    Value first, second, third;
    Tween made, madeInUpdate;
    int secondUpdates = 0;
    long long firstDone = 0;
    first.To(1.0f, 0.5f).OnComplete([&] {
        firstDone = Time::FrameCount();
        made = second.To(1.0f, 1.0f).OnUpdate([&] { ++secondUpdates; });
    });
    // A tween made in OnUpdate of a tween that runs after it in the same walk.
    Value trigger;
    trigger.To(1.0f, 0.25f).OnUpdate([&] {
        // The handle has no core until a tween is assigned to it, so a repeated update would not
        // make another one.
        if (!madeInUpdate.Core()) madeInUpdate = third.To(1.0f, 1.0f);
    });
    h.Step(2);
    ASSERT_EQ(firstDone, 2);
    EXPECT_EQ(made.Elapsed(), 0.0f);
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_NEAR(madeInUpdate.Elapsed(), 0.25f, 1e-6f) << "made in frame 1, advanced once in frame 2";
    // Frames 3, 4 and 5 each bring one update and 0.25 s.
    h.Step(3);
    EXPECT_EQ(secondUpdates, 3);
    EXPECT_NEAR(made.Elapsed(), 0.75f, 1e-6f);
}

}  // namespace
