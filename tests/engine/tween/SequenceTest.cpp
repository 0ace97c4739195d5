/*
 * Checks how a sequence places, controls and replays the tweens, callbacks and intervals put into
 * it. The tweens mostly drive plain floats with linear easing, and a frame lasts a quarter of a
 * second, so each expected value can be worked out from the frame number. The tests build a
 * sequence, step the harness or move the playhead by hand, and compare the floats and the callback
 * counts. Content has to be added before the sequence starts; one test checks that late additions
 * are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

struct Channel {
    float v = 0.0f;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacksKeepTheirPlaces) {
    Testing::Harness h(0.25f);
    Channel a, b, c, d;
    std::vector<std::string> events;
    // Builds a callback that writes its label and the frame on which it runs, not the frame on
    // which it was made. The vector is held by reference and must outlive the sequence.
    auto note = [&](const char* what) { return [&events, what] { events.push_back(what + std::string("@") + std::to_string(Time::FrameCount())); }; };
    // The interval prepended near the end of the chain moves everything placed before it by 0.5 s.
    // The insert at 0.25 therefore starts at 0.75, and the callback inserted at 1.0 runs at 1.5,
    // which is frame 6.
    Sequence s = Tweens::NewSequence()
                     .Append(a.To(1.0f, 1.0f).OnStart(note("a starts")))
                     .Join(b.To(1.0f, 0.5f))
                     .AppendInterval(0.5f)
                     .Append(c.To(1.0f, 1.0f))
                     .Insert(0.25f, d.To(1.0f, 0.5f))
                     .AppendCallback(note("end callback"))
                     .InsertCallback(1.0f, note("inserted callback"))
                     .PrependInterval(0.5f)
                     .OnComplete(note("done"));
    // a and b 0.5..1.5 and 0.5..1.0, d 0.75..1.25, c 2.0..3.0; callbacks at 1.5 and 3.0.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    struct Expect {
        int frame;
        float a, b, c, d;
    };
    const Expect expected[] = {
        {2, 0.0f, 0.0f, 0.0f, 0.0f}, {3, 0.25f, 0.5f, 0.0f, 0.0f}, {4, 0.5f, 1.0f, 0.0f, 0.5f},
        {5, 0.75f, 1.0f, 0.0f, 1.0f}, {6, 1.0f, 1.0f, 0.0f, 1.0f}, {10, 1.0f, 1.0f, 0.5f, 1.0f},
        {12, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    int frame = 0;
    for (const Expect& e : expected) {
        // Steps only as far as the next row, so the rows must be in rising frame order.
        while (frame < e.frame) {
            h.Step();
            ++frame;
        }
        EXPECT_FLOAT_EQ(a.v, e.a) << "frame " << frame;
        EXPECT_FLOAT_EQ(b.v, e.b) << "frame " << frame;
        EXPECT_FLOAT_EQ(c.v, e.c) << "frame " << frame;
        EXPECT_FLOAT_EQ(d.v, e.d) << "frame " << frame;
    }
    // Also fixes the order within frame 12: the callback at the very end runs before completion is
    // reported.
    EXPECT_EQ(events, (std::vector<std::string>{"a starts@2", "inserted callback@6", "end callback@12", "done@12"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ControlsItsTweens) {
    Testing::Harness h(0.25f);
    Testing::LogCapture& log = h.GetLog();
    Channel a, b;
    Tween first = a.To(1.0f, 1.0f);
    Tween second = b.To(1.0f, 1.0f);
    bool secondKilled = false;
    second.OnKill([&] { secondKilled = true; });
    Sequence s = Tweens::NewSequence().Append(first).Append(second);
    EXPECT_TRUE(first.IsNested());
    // Both calls are refused with a warning each, and the tween plays on under its sequence.
    first.Pause();
    first.Kill();
    EXPECT_EQ(log.Count("controlled by its sequence", LogKind::Warning), 2u);
    h.Step(2);
    EXPECT_FLOAT_EQ(a.v, 0.5f) << "plays as the sequence says";
    Tween late = b.To(2.0f, 1.0f);
    s.Append(late);
    EXPECT_TRUE(log.Contains("the sequence has already started", LogKind::Error));
    EXPECT_FALSE(late.IsNested());
    // The refused tween is still independent and would go on driving b by itself, upsetting the
    // checks below.
    late.Kill();
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    s.Pause();
    h.Step();
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    s.Play();
    s.Complete();
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FLOAT_EQ(b.v, 1.0f) << "completing the sequence completes what it holds";
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(secondKilled) << "nested tweens die quietly with their sequence";

    Tween started = a.To(0.0f, 1.0f);
    // One frame is enough to start the tween, after which a sequence no longer accepts it.
    h.Step();
    Tweens::NewSequence().Append(started);
    EXPECT_TRUE(log.Contains("the tween has already started", LogKind::Error));
    EXPECT_FALSE(started.IsNested());
}

TEST(Sequence, LoopsReplayContentAndCallbacks) {
    struct Case {
        LoopType type;
        // Frame 4 falls on the loop boundary: Restart already shows the start of the second loop,
        // 0, while Yoyo shows its turning point, 1.
        std::vector<float> values;  // after frames 1..8 of 0.25 s
        // Restart passes time 0 at the start of each loop; Yoyo passes it on setting out and again
        // on coming back.
        int zeroCallbacks;          // runs of the callback at time 0
    };
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 2},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        Testing::Harness h(0.25f);
        Channel a;
        int atZero = 0, steps = 0;
        Tweens::NewSequence()
            .AppendCallback([&] { ++atZero; })
            .Append(a.To(1.0f, 1.0f))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        for (size_t frame = 0; frame < c.values.size(); ++frame) {
            h.Step();
            EXPECT_FLOAT_EQ(a.v, c.values[frame]) << static_cast<int>(c.type) << " frame " << frame + 1;
        }
        EXPECT_EQ(atZero, c.zeroCallbacks) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST(Sequence, NestedSequencesPlayForwardsAndBackInYoyoLoops) {
    Testing::Harness h(0.25f);
    Channel a, b;
    int innerCallbacks = 0, done = 0;
    Sequence inner = Tweens::NewSequence().Append(a.To(1.0f, 1.0f)).AppendCallback([&] { ++innerCallbacks; });
    Sequence outer =
        Tweens::NewSequence().Append(inner).Append(b.To(1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    // The length of a single pass. Two loops make 3 s, which the steps below cover in 2 + 4 + 2 +
    // 4 = 12 frames.
    EXPECT_FLOAT_EQ(outer.Duration(false), 1.5f);
    h.Step(2);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    h.Step(4);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    EXPECT_EQ(innerCallbacks, 1);
    // Now 0.5 s into the way back, at 1.0 on the timeline: b is fully undone and the inner
    // sequence is about to be.
    h.Step(2);
    EXPECT_FLOAT_EQ(b.v, 0.0f) << "the second loop plays the timeline backwards";
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    h.Step(4);
    EXPECT_FLOAT_EQ(a.v, 0.0f);
    EXPECT_EQ(done, 1);
}

TEST(Sequence, GotoRewindRestartAndFlip) {
    Testing::Harness h(0.25f);
    Channel a;
    int calls = 0;
    // Lasts 2 s, or 8 frames, with the callback at 1.0. Auto-kill is off because the sequence is
    // restarted and flipped after it has completed.
    Sequence s = Tweens::NewSequence()
                     .Append(a.To(1.0f, 1.0f))
                     .AppendCallback([&] { ++calls; })
                     .AppendInterval(1.0f)
                     .SetAutoKill(false);
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_EQ(calls, 1) << "Goto passes the callback";
    // Moves back across 1.0, so this is the call that raises the count to 2.
    s.Goto(0.5f);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    s.Rewind();
    EXPECT_FLOAT_EQ(a.v, 0.0f);
    EXPECT_EQ(calls, 2) << "playing back over it runs it again; rewinding does not";
    s.Restart();
    h.Step(8);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(calls, 3);
    // Turns the direction round at the end, so the next 8 frames run back to 0 and playback stops
    // there.
    s.Flip();
    s.Play();
    h.Step(8);
    EXPECT_FLOAT_EQ(a.v, 0.0f);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(Sequence, NestedTweenWithDestroyedTargetDropsOutAndTheRestPlays) {
    Testing::Harness h(0.25f);
    auto& cap = Entity::Create("cap");
    Channel a;
    bool done = false;
    Tween move = Tweens::MoveX(cap.GetTransform(), 5.0f, 1.0f);
    Tweens::NewSequence().Append(move).Join(a.To(1.0f, 1.0f)).OnComplete([&] { done = true; });
    h.Step();
    // Removes the target after one of the four frames. The move is dropped, but the sequence keeps
    // its length and completes on time with a at its end value.
    DestroyImmediate(&cap);
    h.Step(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
}

}  // namespace
