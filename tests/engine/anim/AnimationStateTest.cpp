/*
 * Steps animation tracks by hand and checks when entries start, mix, end and raise events, then
 * runs the skeleton components frame by frame in a harness. The tests of the first group share a
 * fixture that pairs a skeleton with a state and writes the callbacks it hears into a journal, so
 * their order can be compared as a list of strings. Update moves time and raises callbacks; the
 * pose follows only on Apply, which the fixture calls whenever the arm is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "tests/engine/anim/AnimFixtures.h"

using namespace Engine;

namespace {

// Sixteenths of a second add up exactly, so times land on frames without rounding doubt.
constexpr float kStep = 1.0f / 16.0f;

// Rest and raise hold one angle for their whole second, so the arm's angle depends on the mix
// alone and not on the time. The setup rotation of 5 makes a pose that leaves it out show up as 5
// degrees off. Tap lasts 8 steps, with its events on steps 2 and 6.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 5}],
  "slots": [{"name": "face", "bone": "root"}],
  "animations": {
    "rest":  {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}}},
    "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 90}]}}},
    "tap":   {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 0.5, "angle": 10}]}},
              "events": [{"time": 0.125, "name": "tick"}, {"time": 0.375, "name": "tock", "int": 2}]}
  }
})";

// Data comes first because the two members after it are built from it, in declaration order. The
// listeners capture this, so a fixture must stay where it was made.
struct Fixture {
    std::shared_ptr<SkeletonData> data = AnimTest::Skeleton(kArm);
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> journal;

    Fixture() {
        // Builds a listener that writes its label and the entry's animation name, such as "start
        // rest".
        auto note = [this](const char* what) {
            return Delegate<void(TrackEntry&)>::Lambda(
                [this, what](TrackEntry& e) { journal.push_back(std::string(what) + " " + e.GetAnimationName()); });
        };
        state.Started().Add(note("start"));
        state.Interrupted().Add(note("interrupt"));
        state.Ended().Add(note("end"));
        state.Completed().Add(note("complete"));
        state.EventRaised().Add(Delegate<void(TrackEntry&, const SkeletonEvent&)>::Lambda(
            [this](TrackEntry&, const SkeletonEvent& e) { journal.push_back("event " + e.name); }));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) state.Update(kStep);
    }
    // The arm's rotation on top of its setup rotation, once the tracks are applied.
    float Arm() {
        state.Apply(skeleton);
        // The 5 has to match the setup rotation in kArm: under raise the bone itself stands at 95,
        // read here as 90.
        return skeleton.FindBone("arm")->rotation - 5.0f;
    }
};

TEST(AnimationState, QueuedAnimationStartsAtTheEndOfTheCurrentMinusTheMixOrAfterItsDelay) {
    struct Case {
        float delay, mix;
        int startStep;  // the Update in which the queued entry becomes current
    };
    // Rest lasts 16 steps. With delay 0 the start is its end minus the mix: 1 - 0.25 = 0.75 s,
    // step 12. A negative delay counts back from the end, so -0.25 without a mix gives 12 as well.
    // A positive delay counts from the start of rest and the mix no longer matters: 0.5 s is step
    // 8 both times.
    const Case cases[] = {{0, 0, 16}, {0, 0.25f, 12}, {-0.25f, 0, 12}, {0.5f, 0, 8}, {0.5f, 0.25f, 8}};
    for (const Case& c : cases) {
        Fixture f;
        f.state.SetAnimation(0, "rest", false);
        f.state.SetDefaultMix(c.mix);
        TrackEntry* queued = f.state.AddAnimation(0, "raise", false, c.delay);
        ASSERT_NE(queued, nullptr);
        int started = 0;
        // Stops at the first Update that makes the entry current. If none of the 20 does, started
        // stays 0 and the check below fails.
        for (int step = 1; step <= 20 && !started; ++step) {
            f.state.Update(kStep);
            if (f.state.GetCurrent(0) == queued) started = step;
        }
        EXPECT_EQ(started, c.startStep) << "delay " << c.delay << ", mix " << c.mix;
    }

    // After a looping entry: at the end of the loop it is in.
    Fixture f;
    f.state.SetAnimation(0, "rest", true);
    f.Steps(20);  // 1.25 s: in the second loop
    TrackEntry* queued = f.state.AddAnimation(0, "raise", false, 0);
    // 20 + 11 = 31 steps are 1.9375 s, one step short of the loop's end.
    f.Steps(11);
    EXPECT_NE(f.state.GetCurrent(0), queued);
    f.Steps(1);
    EXPECT_EQ(f.state.GetCurrent(0), queued) << "2 s: the end of the second loop";
}

TEST(AnimationState, MixingWeighsBothAnimationsLinearlyOverTheMix) {
    Fixture f;
    f.state.SetAnimation(0, "rest", false);
    f.Steps(1);
    EXPECT_FLOAT_EQ(f.Arm(), 0.0f);
    f.state.SetDefaultMix(0.5f);
    f.state.SetAnimation(0, "raise", false);
    f.Steps(4);  // half the mix
    // Rest at 0 and raise at 90, each with weight 0.25 / 0.5 = 0.5.
    EXPECT_NEAR(f.Arm(), 45.0f, 1e-3f);
    f.Steps(4);
    EXPECT_NEAR(f.Arm(), 90.0f, 1e-3f);
    f.Steps(1);  // the mixed-out entry ends on the Update after the mix is complete
    // The interrupt comes as soon as raise takes the track; the end waits until rest has no more
    // part in the pose.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"start rest", "interrupt rest", "start raise", "end rest"}));

    // Track 1 over track 0: only what it keys, fully.
    f.state.SetAnimation(1, "tap", true);
    f.Steps(1);
    // The default mix is still 0.5 s, yet tap counts in full after one step, as track 1 held
    // nothing to mix from. It replaces track 0's 90 rather than adding to it, which would give
    // 100.
    EXPECT_NEAR(f.Arm(), 10.0f, 1e-3f);
}

TEST(AnimationState, EmptyAnimationMixesOutToTheSetupPoseAndEmptiesTheTrack) {
    Fixture f;
    // Held as a Ref, which reads as null once the entry is gone; the last check on this fixture
    // depends on that.
    Ref<TrackEntry> raise = f.state.SetAnimation(0, "raise", true);
    f.Steps(2);
    TrackEntry* empty = f.state.SetEmptyAnimation(0, 0.5f);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    f.Steps(4);
    EXPECT_NEAR(f.Arm(), 45.0f, 1e-3f);
    f.Steps(4);
    EXPECT_NEAR(f.Arm(), 0.0f, 1e-3f);
    // The ninth step goes past the 8 that the mix lasts. It ends the empty entry and leaves the
    // track without a current one.
    f.Steps(1);
    EXPECT_EQ(f.state.GetCurrent(0), nullptr);
    EXPECT_EQ(f.journal.back(), "end <empty>");
    EXPECT_NEAR(f.Arm(), 0.0f, 1e-3f) << "an empty track leaves the pose alone";
    f.Steps(1);
    EXPECT_EQ(raise, nullptr) << "an ended entry reads as none from the next Update";

    // Also queued: after the current one, mixing out over its last half second.
    Fixture g;
    g.state.SetAnimation(0, "raise", false);
    // With delay 0 the mix begins its own length before the end of raise, at 1 - 0.5 = 0.5 s.
    g.state.AddEmptyAnimation(0, 0.5f, 0);
    g.Steps(12);  // 0.75 s: half-way through the mix that began at 0.5 s
    EXPECT_NEAR(g.Arm(), 45.0f, 1e-3f);
    // 17 steps in all, one past the end of the mix at 1 s.
    g.Steps(5);
    EXPECT_EQ(g.state.GetCurrent(0), nullptr);
}

TEST(AnimationState, EventsAndCompletionFireOncePerPassEvenInOneLongUpdate) {
    Fixture f;
    f.state.SetAnimation(0, "tap", true);
    // The Update has to walk through both loops in order; a jump straight to the end time would
    // lose the first pass's events.
    f.state.Update(1.0f);  // two whole loops of 0.5 s
    EXPECT_EQ(f.journal, (std::vector<std::string>{"start tap", "event tick", "event tock", "complete tap", "event tick",
                                                   "event tock", "complete tap"}));

    // A listener may change the track from inside a callback.
    Fixture g;
    TrackEntry* tap = g.state.SetAnimation(0, "tap", false);
    // Listens on the entry, not on the state. It runs inside the Update that reaches 0.5 s, so the
    // current entry is replaced while that Update is still raising callbacks.
    tap->Completed().Add(Delegate<void(TrackEntry&)>::Lambda(
        [&g](TrackEntry&) { g.state.SetAnimation(0, "rest", true); }));
    g.Steps(8);
    ASSERT_NE(g.state.GetCurrent(0), nullptr);
    EXPECT_EQ(g.state.GetCurrent(0)->GetAnimationName(), "rest");
    // Another 0.5 s, so that a second completion from the replaced entry would show in the count.
    g.Steps(8);
    EXPECT_EQ(std::count(g.journal.begin(), g.journal.end(), "complete tap"), 1);
}

TEST(AnimationState, BadArgumentsThrowAndUnknownNamesWarn) {
    Testing::LogCapture log;
    Fixture f;
    EXPECT_THROW(f.state.SetAnimation(-1, "rest", false), std::out_of_range);
    EXPECT_THROW(f.state.SetEmptyAnimation(0, -1.0f), std::invalid_argument);
    EXPECT_THROW(f.state.Update(NAN), std::invalid_argument);
    // A name the data lacks does not throw: the result is null with a warning, so a caller has to
    // check it before use.
    EXPECT_EQ(f.state.SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(log.Contains("no animation \"dance\"", LogKind::Warning));
}

TEST(SkeletonAnimation, SampleWaveRaisesEventsAndCompletesOnTheFrameTheClockPassesThem) {
    Testing::Harness harness;  // 60 frames a second
    Entity& host = Entity::Create("Host");
    auto& skeleton = host.AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton.SetDataPath("Characters/Sample/Sample"));
    skeleton.SetInitialAnimation("wave");
    std::vector<long long> events, completes;
    // Taken before the first frame, so the listeners are in place for everything the wave raises.
    AnimationState* state = skeleton.GetAnimationState();
    ASSERT_NE(state, nullptr);
    state->EventRaised().Add(Delegate<void(TrackEntry&, const SkeletonEvent&)>::Lambda(
        [&](TrackEntry&, const SkeletonEvent&) { events.push_back(Time::FrameCount()); }));
    state->Completed().Add(Delegate<void(TrackEntry&)>::Lambda([&](TrackEntry&) { completes.push_back(Time::FrameCount()); }));
    harness.Step(180);
    // Events at 0.47 s and 0.89 s of a 1.465 s loop: frames 29 and 54, then 117 and 142.
    EXPECT_EQ(events, (std::vector<long long>{29, 54, 117, 142}));
    // One loop is 1.465 * 60 = 87.9 frames and two are 175.8; each completes on the next whole
    // frame.
    EXPECT_EQ(completes, (std::vector<long long>{88, 176}));
}

TEST(SkeletonAnimation, BoneFollowerStandsOnItsBoneThroughTheEntityTransform) {
    Testing::Harness harness;
    Entity& host = Entity::Create("Host");
    host.GetTransform().SetPosition({2, 1, 0});
    host.GetTransform().SetLocalScale({2, 2, 1});
    auto& skeleton = host.AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton.SetDataPath("Characters/Sample/Sample"));
    skeleton.SetInitialAnimation("wave");
    Entity& balloon = Entity::Create("Balloon", &host);
    auto& follower = balloon.AddComponent<BoneFollower>();
    follower.SetBoneName("armRight");
    follower.SetFollowScale(true);
    harness.Step(20);
    const Bone& arm = *skeleton.GetSkeleton()->FindBone("armRight");
    // 0.01 world units per skeleton unit, doubled by the host's scale, from (2, 1).
    const Vector3 at = balloon.GetTransform().Position();
    EXPECT_NEAR(at.x, 2 + arm.worldX * 0.02f, 1e-4f);
    EXPECT_NEAR(at.y, 1 + arm.worldY * 0.02f, 1e-4f);
    // EulerAngles is compared within 0 to 360, while a bone's rotation can be negative: -30 has to
    // match 330.
    EXPECT_NEAR(balloon.GetTransform().EulerAngles().z, std::fmod(arm.WorldRotation() + 360.0f, 360.0f), 1e-2f);
    EXPECT_NEAR(balloon.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "world scale 2 under a parent of scale 2";

    // The bone may be changed while running; an unknown name has given its warning by the end of
    // the next frame.
    follower.SetBoneName("tail");
    harness.Step();
    EXPECT_TRUE(harness.GetLog().Contains("no bone \"tail\"", LogKind::Warning));
}

}  // namespace
