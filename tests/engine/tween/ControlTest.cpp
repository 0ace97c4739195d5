/*
 * Tests control of running tweens: killing, completing, pausing, seeking, reversing, and what
 * happens to callbacks when a target dies or a callback throws. Most tests build a harness with a
 * fixed frame of 0.25 seconds, so a one-second tween takes four steps and values can be worked out
 * by hand. Handles stay usable after their tween has ended, and even after the harness is gone.
 * Global calls pick tweens by target, by id or by state, and several return how many they
 * affected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Counts how often each callback of a tween runs. The callbacks capture this, so the object must
// not move or go away while the tween can still call them.
struct Counts {
    int updates = 0, completes = 0, kills = 0, pauses = 0, plays = 0;
    // Takes up all five callback slots. Setting one of them again later replaces the counter, as
    // the "Kill without OnKill" case does with nullptr.
    Tween Watch(Tween t) {
        return t.OnUpdate([this] { ++updates; })
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; })
            .OnPause([this] { ++pauses; })
            .OnPlay([this] { ++plays; });
    }
};

TEST(TweenControl, KillAndCompleteRunTheirCallbacks) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> act;
        bool autoKill;
        float value;
        int completes, kills;
        bool active;
    };
    // Each action runs after one linear step, at 0.25. A plain Kill leaves the value there, while
    // Kill(true) and Complete jump to 1 and run OnComplete. Completing also kills the tween, and
    // so runs OnKill, unless auto-kill is off.
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, true, 0.25f, 0, 1, false},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }, true, 1.0f, 1, 1, false},
        {"Complete", [](Tween& t) { t.Complete(); }, true, 1.0f, 1, 1, false},
        {"Complete, kept", [](Tween& t) { t.Complete(); }, false, 1.0f, 1, 0, true},
        {"Kill without OnKill", [](Tween& t) { t.OnKill(nullptr).Kill(); }, true, 0.25f, 0, 0, false},
    };
    for (const Case& c : cases) {
        Testing::Harness h(0.25f);
        float v = 0.0f;
        Counts counts;
        Tween t = counts.Watch(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f))
                      .SetEase(Ease::Linear)
                      .SetAutoKill(c.autoKill);
        h.Step();
        c.act(t);
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
        EXPECT_EQ(counts.completes, c.completes) << c.name;
        EXPECT_EQ(counts.kills, c.kills) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
        // Four more frames would be enough to finish the tween, so a tween that was still running
        // would show here.
        h.Step(4);
        EXPECT_EQ(counts.completes, c.completes) << c.name << ": nothing runs after";
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
    }
}

TEST(TweenControl, DestroyedTargetKillsTheTweenWithoutCallbacks) {
    Testing::Harness h(0.25f);
    auto& tooth = Entity::Create("tooth");
    Counts counts;
    Tween move = counts.Watch(Tweens::Move(tooth.GetTransform(), {4, 0, 0}, 1.0f));
    bool called = false;
    // Bound to the tooth and due on the third frame. The tooth dies at the end of the second, so
    // the call must never run.
    Tween call = Tweens::DelayedCall(&tooth, 0.75f, [&] { called = true; });
    h.Step();
    EXPECT_EQ(counts.updates, 1);
    Destroy(&tooth);
    h.Step();  // the tooth lives through this frame's tweens and dies at its end
    EXPECT_EQ(counts.updates, 2);
    h.Step(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(counts.updates, 2);
    EXPECT_EQ(counts.completes + counts.kills, 0) << "no callback for a dead target";
    // Tweens of a dead target are removed and not just skipped, so none is counted as playing.
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST(TweenControl, ThrowingCallbackIsLoggedAndTheTweenCompletes) {
    Testing::Harness h(0.25f);
    float v = 0.0f;
    bool completed = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
        .OnUpdate([] { throw std::runtime_error("broken update"); })
        .OnComplete([&] { completed = true; });
    // Half a second is two frames, and OnUpdate throws on both, hence two log entries. The
    // exception stops neither the value from reaching 1 nor OnComplete from running.
    h.Step(2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(h.GetLog().Count("Tween callback"), 2u);
    EXPECT_TRUE(h.GetLog().Contains("broken update"));
}

TEST(TweenControl, KillingAndDestroyingFromInsideCallbacksIsSafe) {
    Testing::Harness h(0.25f);
    float v = 0.0f;
    Tween self;
    bool madeLater = false;
    // The lambda holds self by reference, and self is assigned before the first step, so the
    // callback can kill the tween it is running in. KillAll then runs during the same update, and
    // the delayed call is made after it, so it must survive.
    self = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] {
        self.Kill();
        Tweens::KillAll();
        Tweens::DelayedCall(0.25f, [&] { madeLater = true; });
    });
    h.Step();
    EXPECT_FALSE(self.IsActive());
    auto& e = Entity::Create("e");
    int callbacks = 0;
    // Destroys the target in the middle of its own tween's update. That ends the tween as a dead
    // target does, so neither OnComplete nor OnKill may run.
    Tweens::Move(e.GetTransform(), {1, 1, 1}, 1.0f)
        .OnUpdate([&] { DestroyImmediate(&e); })
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    h.Step(3);
    EXPECT_TRUE(madeLater) << "made in a callback, after KillAll";
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(TweenControl, RelativeAndFromEnds) {
    struct Case {
        const char* name;
        std::function<Tween(Tween)> set;
        float now;  // right after making the tween
        float end;
    };
    // The entity starts at x = 5 and the tween is given 3. Relative adds the two, ending at 8.
    // From swaps the ends, so the tween runs from 3 back to 5, and relative From runs from 8 back
    // to 5.
    const Case cases[] = {
        {"absolute", [](Tween t) { return t; }, 5.0f, 3.0f},
        {"relative", [](Tween t) { return t.SetRelative(); }, 5.0f, 8.0f},
        {"From", [](Tween t) { return t.From(); }, 3.0f, 5.0f},
        {"relative From", [](Tween t) { return t.From(true); }, 8.0f, 5.0f},
    };
    for (const Case& c : cases) {
        Testing::Harness h(0.25f);
        auto& e = Entity::Create("e");
        e.GetTransform().SetPosition({5, 1, 0});
        c.set(Tweens::MoveX(e.GetTransform(), 3.0f, 1.0f));
        // No frame has been stepped yet: From moves the target as soon as it is set.
        EXPECT_FLOAT_EQ(e.GetTransform().Position().x, c.now) << c.name;
        h.Step(4);
        EXPECT_FLOAT_EQ(e.GetTransform().Position().x, c.end) << c.name;
        EXPECT_FLOAT_EQ(e.GetTransform().Position().y, 1.0f) << c.name << ": the other axes stay";
    }
}

TEST(TweenControl, PausePlayGotoFlipRewindRestart) {
    Testing::Harness h(0.25f);
    float v = 0.0f;
    Counts counts;
    Tween t = counts.Watch(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f))
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false);
    h.Step();
    EXPECT_EQ(counts.plays, 1) << "OnPlay when it starts";
    t.Pause();
    // A paused tween gains no time, so the value stays at 0.25.
    h.Step();
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    // Resuming counts as a play, so OnPlay has now run twice.
    t.TogglePause();
    EXPECT_EQ(counts.pauses, 1);
    EXPECT_EQ(counts.plays, 2);
    h.Step();
    EXPECT_FLOAT_EQ(v, 0.5f);

    t.Goto(0.9f);
    EXPECT_FLOAT_EQ(v, 0.9f);
    EXPECT_FALSE(t.IsPlaying()) << "Goto without andPlay pauses";
    // Flip reverses the direction and Play undoes the pause left by Goto. Three frames take 0.75
    // off 0.9 and leave 0.15, compared with a tolerance because of rounding.
    t.Flip();
    t.Play();
    h.Step(3);
    EXPECT_NEAR(v, 0.15f, 1e-5f) << "plays backwards";
    // A full frame would go to -0.1, so the value is held at 0. Reaching the start in reverse does
    // not count as completing.
    h.Step();
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(t.IsPlaying()) << "a reversed tween stops at its start";
    EXPECT_EQ(counts.completes, 0);

    // Runs forwards from the start again, although the tween had been flipped.
    t.Restart();
    h.Step(4);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(counts.completes, 1);
    EXPECT_TRUE(t.IsActive()) << "kept: auto-kill is off";
    t.Rewind();
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(t.IsComplete());
    EXPECT_EQ(t.CompletedLoops(), 0);
    // Two seconds lies past the one-second end, so the tween completes inside the call, without a
    // step.
    t.Goto(2.0f, true);
    EXPECT_EQ(counts.completes, 2) << "Goto past the end completes";
    EXPECT_EQ(counts.kills, 0);
}

TEST(TweenControl, GlobalControlByTargetIdAndState) {
    Testing::Harness h(0.25f);
    auto& a = Entity::Create("a");
    auto& b = Entity::Create("b");
    Tween a1 = Tweens::MoveX(a.GetTransform(), 1.0f, 1.0f);
    Tween a2 = Tweens::ScaleX(a.GetTransform(), 2.0f, 1.0f);
    Tween b1 = Tweens::MoveX(b.GetTransform(), 1.0f, 1.0f).SetId("bee");
    EXPECT_EQ(Tweens::TotalPlaying(), 3);
    // The target is the transform, so this catches both the move and the scale of a, and leaves b
    // alone.
    EXPECT_EQ(Tweens::Pause(&a.GetTransform()), 2);
    EXPECT_EQ(Tweens::PausedTweens().size(), 2u);
    EXPECT_EQ(Tweens::PlayingTweens(), (std::vector<Tween>{b1}));
    EXPECT_EQ(Tweens::Play(&a.GetTransform()), 2);
    Tweens::PauseAll();
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    Tweens::PlayAll();
    EXPECT_EQ(Tweens::TotalPlaying(), 3);
    EXPECT_EQ(Tweens::KillById("bee"), 1);
    EXPECT_FALSE(b1.IsActive());
    EXPECT_EQ(Tweens::Kill(&a.GetTransform(), true), 2);
    // No frame was ever stepped, so the scale can only have reached 2 by being completed.
    EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 2.0f) << "completed before it was killed";
    // The kills by id and by target have already removed all three tweens.
    EXPECT_EQ(Tweens::KillAll(), 0);
    Tweens::SetCapacity(200, 10);
    EXPECT_THROW(Tweens::SetCapacity(-1, 10), std::invalid_argument);
}

TEST(TweenControl, DefaultEaseAppliesToUnsetAndNewTweens) {
    Testing::Harness h(0.25f);
    // After two frames each tween is halfway. OutQuad gives 1 - 0.5 * 0.5 = 0.75 and linear gives
    // 0.5. The last one would read 0.25 if InQuad still applied, so 0.5 shows that Unset falls
    // back to the default.
    float quad = 0.0f, linear = 0.0f, unset = 0.0f;
    Tweens::To([&] { return quad; }, [&](float x) { quad = x; }, 1.0f, 1.0f);
    Tweens::SetDefaultEase(Ease::Linear);
    Tweens::To([&] { return linear; }, [&](float x) { linear = x; }, 1.0f, 1.0f);
    Tweens::To([&] { return unset; }, [&](float x) { unset = x; }, 1.0f, 1.0f).SetEase(Ease::InQuad).SetEase(Ease::Unset);
    h.Step(2);
    EXPECT_FLOAT_EQ(quad, 0.75f) << "made under the first default, OutQuad";
    EXPECT_FLOAT_EQ(linear, 0.5f);
    EXPECT_FLOAT_EQ(unset, 0.5f);
}

TEST(TweenControl, HandlesOutliveKillsAndTheRuntime) {
    // Declared outside the inner scope so that the handle outlives the harness that ran its tween.
    Tween kept;
    {
        Testing::Harness h(0.25f);
        // Shared with both lambdas by value, so the float lives as long as anything still holds
        // them.
        auto value = std::make_shared<float>(0.0f);
        kept = Tweens::To([value] { return *value; }, [value](float x) { *value = x; }, 1.0f, 1.0f);
        h.Step();
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // On a handle whose tween is gone these calls do nothing and do not throw, and Elapsed gives
    // 0.
    kept.Play();
    kept.Complete();
    kept.Kill(true);
    EXPECT_EQ(kept.Elapsed(), 0.0f);
    EXPECT_THROW(Tweens::DelayedCall(1.0f, [] {}), std::logic_error) << "no runtime to run it";
}

// Bad arguments throw from the call that receives them and not on a later frame: a negative
// duration or delay, a missing setter, a loop count of -2, a path without points and a jump with
// zero hops.
TEST(TweenControl, WrongArgumentsThrow) {
    Testing::Harness h;
    float v = 0.0f;
    auto get = [&] { return v; };
    auto set = [&](float x) { v = x; };
    EXPECT_THROW(Tweens::To(get, set, 1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::To(get, nullptr, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::To(get, set, 1.0f, 1.0f).SetLoops(-2), std::invalid_argument);
    EXPECT_THROW(Tweens::To(get, set, 1.0f, 1.0f).SetDelay(-0.5f), std::invalid_argument);
    auto& e = Entity::Create("e");
    EXPECT_THROW(Tweens::Path(e.GetTransform(), {}, 1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::Jump(e.GetTransform(), {1, 0, 0}, 1.0f, 0, 1.0f), std::invalid_argument);
}

}  // namespace
