/*
 * Pins down which callbacks a behaviour gets, in which order and in which frame. Recorders write
 * into a journal while the harness steps frames, and the tests compare that journal with a literal
 * list or count its entries. Clearing the journal between steps leaves only the callbacks of the
 * phase under test. The last two tests turn to the clock: fixed steps, time scale and the frame
 * counter.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;

namespace {

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartUpdateLateInOrder) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("a");
    Attach(e, j, "a");
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));  // creation callbacks run at once
    h.Step();
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ExecutionOrderAppliesToCreationStartAndUpdates) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& parent = Entity::Create("p");
    // While the parent is inactive the attachments trigger nothing, so all three Awake calls wait
    // for one activation and can be sorted together.
    parent.SetActive(false);
    auto& child = Entity::Create("c", &parent);
    // Attached as 50, -50, 0 across parent and child, so neither attachment order nor the
    // hierarchy would give the expected result. Lower values run first: -50, 0, 50.
    Attach<OrderedRecorder<50>>(parent, j, "late");
    Attach<OrderedRecorder<-50>>(child, j, "early");
    Attach<OrderedRecorder<0>>(parent, j, "mid");
    EXPECT_TRUE(j.empty()) << "inactive entities receive nothing";
    parent.SetActive(true);
    h.Step();
    EXPECT_EQ(Only(j, "Awake"), (Journal{"early:Awake", "mid:Awake", "late:Awake"}));
    EXPECT_EQ(Only(j, "Start"), (Journal{"early:Start", "mid:Start", "late:Start"}));
    EXPECT_EQ(Only(j, "Update"), (Journal{"early:Update", "mid:Update", "late:Update"}));
}

TEST(Lifecycle, DisabledAndInactiveReceiveNothingAndAwakeRunsOnce) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& r = Attach(e, j, "r");
    // Disabled before the first frame, so Start has not run yet. It comes in the last step, after
    // the second OnEnable, while Awake does not repeat.
    r.SetEnabled(false);
    h.Step();
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    j.clear();
    e.SetActive(false);
    r.SetEnabled(true);  // enabling on an inactive entity waits for its activation
    h.Step();
    EXPECT_TRUE(j.empty());
    e.SetActive(true);
    h.Step();
    EXPECT_EQ(j, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrameAndIsNotUpdatedBefore) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& spawner = Attach(e, j, "s");
    spawner.onUpdate = [&](Recorder& self) {
        // The frame counter is 1 during the first step, so the newcomer is attached once, in the
        // middle of the Update walk. It waits for frame 2, where its Start comes before its first
        // Update.
        if (Time::FrameCount() == 1) Attach(self.GetEntity(), j, "new");
    };
    h.Step();
    EXPECT_EQ(Only(j, "Update"), (Journal{"s:Update"}));
    EXPECT_TRUE(Only(j, "LateUpdate").size() == 1) << "the newcomer gets no LateUpdate before its Start";
    j.clear();
    h.Step();
    EXPECT_EQ(Only(j, "Start"), (Journal{"new:Start"}));
    EXPECT_EQ(Only(j, "Update"), (Journal{"s:Update", "new:Update"}));
}

TEST(Lifecycle, DisablingALaterBehaviourDuringTheWalkSkipsIt) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& first = Attach(e, j, "first");
    auto& second = Attach(e, j, "second");
    // One full frame first, so that both behaviours are past Start and second would certainly have
    // been due for an Update.
    h.Step();
    j.clear();
    first.onUpdate = [&](Recorder&) { second.SetEnabled(false); };
    h.Step();
    EXPECT_EQ(Only(j, "Update"), (Journal{"first:Update"}));
}

TEST(Lifecycle, ActivationCascadesThroughChildrenAndRespectsActiveSelf) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& root = Entity::Create("root");
    auto& a = Entity::Create("a", &root);
    auto& b = Entity::Create("b", &root);
    Attach(a, j, "a");
    Attach(b, j, "b");
    // b is now off by its own flag. Switching root off therefore reports only a, and switching it
    // on again must not wake b.
    b.SetActive(false);
    j.clear();
    root.SetActive(false);
    EXPECT_EQ(j, (Journal{"a:OnDisable"}));
    // Switching an ancestor off changes the effective state of a but leaves its own flag set,
    // which is how it comes back later.
    EXPECT_FALSE(a.IsActiveInHierarchy());
    EXPECT_TRUE(a.IsActiveSelf());
    j.clear();
    root.SetActive(true);
    EXPECT_EQ(j, (Journal{"a:OnEnable"})) << "b stays inactive by its own flag";
}

TEST(Lifecycle, ApplicationPauseReachesActiveEnabledBehaviours) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& a = Entity::Create("a");
    auto& b = Entity::Create("b");
    Attach(a, j, "a");
    // The recorder is enabled when attached and then disabled. Clearing the journal below drops
    // the callbacks this causes.
    Attach(b, j, "b").SetEnabled(false);
    j.clear();
    h.GetRuntime().SendApplicationPause(true);
    h.GetRuntime().SendApplicationPause(false);
    EXPECT_EQ(j, (Journal{"a:Pause", "a:Resume"}));
}

TEST(Lifecycle, ThrowingCallbackIsLoggedAndOthersStillRun) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("thrower");
    Attach(e, j, "t").onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Attach(e, j, "ok");
    h.Step();
    // The thrower's own line is present because Recorder writes to the journal before it runs the
    // hook.
    EXPECT_EQ(Only(j, "Update"), (Journal{"t:Update", "ok:Update"}));
    // The log entry names the callback, the entity and the exception text.
    EXPECT_TRUE(h.GetLog().Contains("Update of 'thrower': boom", LogKind::Exception));
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Journal j;
    Testing::Harness h(0.05f);  // 20 Hz frames: 2.5 fixed steps a frame on average
    Attach<FixedRecorder>(Entity::Create("e"), j, "f");
    h.Step(4);  // 0.2 s
    // Four frames of 0.05 s make 0.2 s, and ten fixed steps in that time are 0.02 s each. A single
    // frame gets two or three, so only the total is checked.
    EXPECT_EQ(Only(j, "FixedUpdate").size(), 10u);
    j.clear();
    Time::SetTimeScale(0.0f);
    h.Step(10);
    EXPECT_TRUE(Only(j, "FixedUpdate").empty());
    EXPECT_EQ(Only(j, "Update").size(), 10u) << "frames go on at time scale 0";
    Time::SetTimeScale(1.0f);
    j.clear();
    h.SetFrameDelta(5.0f);  // a long stall: the catch-up is capped
    h.Step();
    // Uncapped, 5 s at 0.02 s a step would need 250 fixed steps. The frame's delta is cut to the
    // maximum, which bounds the catch-up.
    EXPECT_LE(Only(j, "FixedUpdate").size(), 17u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
}

TEST(Lifecycle, TimeAnswersScaledUnscaledAndFrameCount) {
    Testing::Harness h;
    Time::SetTimeScale(0.5f);
    // Sixty default frames add up to one unscaled second, so a frame is 1/60 s. At scale 0.5 game
    // time reaches 0.5 s and each delta is 1/120 s.
    h.Step(60);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::DeltaTime(), 0.5f / 60.0f, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 60);
    // Zero is a valid scale, used above to freeze time; a negative one throws.
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
}

}  // namespace
