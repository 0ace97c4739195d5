// Finger hints and tutorials on the authored finger, with animation lengths fixed by the fixture
// so that every timing below is known.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Register.h"
#include "engine/testing/InputDriver.h"
#include "game/scripting/FingerDemo.h"
#include "game/scripting/FingerHints.h"
#include "game/scripting/FingerManager.h"
#include "game/scripting/FingerTutorial.h"
#include "game/scripting/Register.h"
#include "game/scripting/SceneTutorial.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/scripting/ScriptingTestSupport.h"

namespace {

using namespace Vorn_Tutorials;
using Engine::Vector3;

// Gives every test the game types, the authored finger and fixed animation lengths, so expected
// times can be worked out by hand. Tests build hints, hand them to a FingerTutorial as shared
// pointers and move time through the harness, while callbacks record what ran. The finger template
// and the lengths are static state shared by all tests, which is why SetUp writes them again each
// time.
class Fingers : public SceneTests::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The type registry outlives a single test while SetUp runs before each one, so the flag
        // keeps the animation types from being registered twice.
        static bool animRegistered = false;
        if (!animRegistered) Engine::RegisterAnimTypes(Engine::TypeRegistry::Get());
        animRegistered = true;
        ScriptingTests::RegisterGameTypesOnce();
        // Must come before the assignments below: UseTemplate sets the lengths from the skeleton
        // and would overwrite the fixed values.
        FingerManager::UseTemplate(Engine::Resources::LoadTemplate(FingerManager::kFingerTemplate));
        FingerUtils::TAP_ANIM_LENGTH = 0.5f;
        FingerUtils::SWIPE_ANIM_LEENGTH = 1.0f;
        FingerUtils::TAP_DOWN_ANIM_LENGTH = 0.25f;
        FingerUtils::DOUBLE_TAP_ANIM_LENGTH = 0.7f;
        FingerUtils::POINT_ANIM_LENGTH = 0.8f;
        FingerUtils::SHAKE_ANIM_LENGTH = 0.6f;
        FingerUtils::TWIST_ANIM_LENGTH = 1.0f;
        FingerUtils::WIPE_ANIM_LENGTH = 1.0f;
        FingerUtils::ZOOM_ANIM_LENGTH = 1.0f;
    }

    // Seconds until the callback ran (in 0.05 s frames), or -1 within `limit`.
    double TimeUntil(const bool& flag, double limit = 5.0) {
        // The flag is read before each advance, so the result is the time already run. A callback
        // due at 1.5 s is seen at about 1.5, or one 0.05 s frame later, which is why callers allow
        // slightly more than a frame.
        for (double t = 0; t <= limit; t += 0.05) {
            if (flag) return t;
            harness->Advance(0.05);
        }
        return -1;
    }
    // Gives an empty name when there is no animation state or nothing plays on track 0, so a
    // missing animation fails as a plain text mismatch.
    static std::string Animation(Finger& finger) {
        auto* state = finger.skeleton->GetAnimationState();
        auto* entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->GetAnimationName() : "";
    }
};

TEST_F(Fingers, LengthsComeFromTheAuthoredSkeletonWithAFallback) {
    // Loading the template again replaces the fixture's fixed lengths with those measured from the
    // skeleton.
    FingerManager::UseTemplate(Engine::Resources::LoadTemplate(FingerManager::kFingerTemplate));
    EXPECT_GT(FingerUtils::TAP_ANIM_LENGTH, 0.3f);
    EXPECT_GT(FingerUtils::TWIST_ANIM_LENGTH, 0.5f);
    EXPECT_FLOAT_EQ(FingerUtils::GetAnimLength(nullptr, "Tap"), 0.1f);
    // Without a template the lengths drop to the same 0.1 s fallback that a null skeleton gets.
    // The next SetUp restores both the template and the fixed lengths.
    FingerManager::UseTemplate(nullptr);
    EXPECT_FLOAT_EQ(FingerUtils::SWIPE_ANIM_LEENGTH, 0.1f);
}

TEST_F(Fingers, HintTimingFollowsLoopsAndDelay) {
    auto tap3 = std::make_shared<Tap>(Vector3{}, false);
    tap3->SetLoops(3);
    auto tap3late = std::make_shared<Tap>(Vector3{}, false);
    tap3late->SetLoops(3).SetDelay(1.0f);
    auto swipe2 = std::make_shared<Swipe>(Vector3{}, Vector3{0, 5, 0});
    swipe2->SetLoops(2);
    auto hold = std::make_shared<TapNHold>(Vector3{}, 0.75f);
    // Three taps of 0.5 s take 1.5 s. The delay is added once and not per loop, giving 2.5 s and
    // not 4.5 s. Two swipes of 1.0 s take 2.0 s, and the hold lasts its own 0.75 s whatever the
    // animation lengths are.
    const std::pair<std::shared_ptr<TutorialPrimitiveBase>, double> table[] = {
        {tap3, 1.5}, {tap3late, 2.5}, {swipe2, 2.0}, {hold, 0.75}};
    for (const auto& [hint, expected] : table) {
        SCOPED_TRACE(expected);
        bool done = false;
        hint->OnComplete([&] { done = true; });
        FingerTutorial tutorial(hint);
        tutorial.Play();
        EXPECT_NEAR(TimeUntil(done), expected, 0.06);
    }
}

TEST_F(Fingers, NegativeHoldMeansAThousandSeconds) {
    auto hold = std::make_shared<TapNHold>(Vector3{}, -1.0f);
    FingerTutorial tutorial(hold);
    tutorial.Play();
    EXPECT_FLOAT_EQ(hold->duration, 1000.0f);
    EXPECT_NEAR(hold->tween.Duration(), 1000.0f, 1e-3);
}

TEST_F(Fingers, IntervalSwipeChoosesItsAnimationByTheLongerAxis) {
    // The vertical animations need y to be strictly longer than x. On a tie the horizontal axis
    // wins and the sign of x decides, so (3, 3) is right and (-3, -3) is left. A swipe of no
    // length has no negative x and also counts as right.
    const struct {
        Vector3 end;
        FingerAnimations expected;
    } cases[] = {
        {{0, 5, 0}, FingerAnimations::Swipe_Up_Stationary},     {{0, -5, 0}, FingerAnimations::Swipe_Down_Stationary},
        {{3, 3, 0}, FingerAnimations::Swipe_Right_Stationary},  {{-3, -3, 0}, FingerAnimations::Swipe_Left_Stationary},
        {{-4, 1, 0}, FingerAnimations::Swipe_Left_Stationary},  {{0, 0, 0}, FingerAnimations::Swipe_Right_Stationary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FingerAnimationName(c.expected));
        EXPECT_EQ(Swipe::IntervalAnimation({0, 0, 0}, c.end), c.expected);
    }
    auto swipe = std::make_shared<Swipe>(Vector3{0, 0, 0}, Vector3{0, 5, 0});
    FingerTutorial tutorial(swipe);
    tutorial.Play();
    EXPECT_EQ(Animation(*tutorial.finger()), "Swipe_Up_Stationary");
    harness->Advance(0.5);
    // Half of the 1.0 s swipe over 5 units is 2.5; the wide tolerance leaves room for frame
    // rounding and easing.
    EXPECT_NEAR(tutorial.finger()->GetTransform().Position().y, 2.5f, 0.6f) << "the finger travels between the points";
}

TEST_F(Fingers, PausingATapFreezesTheFingerOnlyAndASwipeStopsToo) {
    bool tapDone = false, swipeDone = false;
    auto tap = std::make_shared<Tap>(Vector3{}, false);
    tap->OnComplete([&] { tapDone = true; });
    auto swipe = std::make_shared<Swipe>(Vector3{}, Directions::Left);
    swipe->OnComplete([&] { swipeDone = true; });
    FingerTutorial a(tap), b(swipe);
    a.Play();
    b.Play();
    tap->Pause();
    swipe->Pause();
    EXPECT_FLOAT_EQ(a.finger()->skeleton->GetTimeScale(), 0.0f);
    // Longer than both the 0.5 s tap and the 1.0 s swipe, so the swipe's missing completion can
    // only come from its pause. The tap completes on time although its finger is frozen at time
    // scale 0.
    harness->Advance(1.2);
    EXPECT_TRUE(tapDone);
    EXPECT_FALSE(swipeDone);
}

TEST_F(Fingers, CompleteOnAnEndlessHintRunsItsCallbacksOnce) {
    int completions = 0;
    auto tap = std::make_shared<Tap>(Vector3{}, false);
    // A loop count of -1 never finishes by itself: the 3.0 s below would hold six taps, yet no
    // completion is counted.
    tap->SetLoops(-1).OnComplete([&] { ++completions; });
    FingerTutorial tutorial(tap);
    tutorial.Play();
    harness->Advance(3.0);
    EXPECT_EQ(completions, 0);
    tap->Complete();
    // Time for two more taps, which would expose a hint that kept looping or completed again.
    harness->Advance(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Fingers, AFailingCallbackLeavesTheOthersOfItsList) {
    int ran = 0;
    auto tap = std::make_shared<Tap>(Vector3{}, false);
    // The throwing callback is registered first, so the second can run only if the exception is
    // caught around each callback and not around the whole list. The hint is completed without
    // ever being played.
    tap->OnComplete([] { throw std::runtime_error("broken"); }).OnComplete([&] { ++ran; });
    tap->Complete();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Log().Contains("broken"));
}

TEST_F(Fingers, OneStepTutorialEndsWithItsStepWhateverItsOwnLoops) {
    int completions = 0;
    auto tap = std::make_shared<Tap>(Vector3{}, false);
    tap->SetLoops(3);
    FingerTutorial tutorial(tap);
    // With a single step the tutorial's five loops have no effect: the step's own three taps of
    // 0.5 s end everything at 1.5 s. The checks below sit on both sides of that, at 1.45 s and
    // 1.55 s.
    tutorial.SetLoops(5).OnComplete([&] { ++completions; });
    tutorial.Play();
    Finger* finger = tutorial.finger();
    EXPECT_TRUE(finger->GetEntity().IsActiveSelf());
    harness->Advance(1.45);
    EXPECT_EQ(completions, 0);
    harness->Advance(0.1);
    EXPECT_EQ(completions, 1);
    // At the end the finger goes back to the pool, free and hidden, without a call to Stop().
    EXPECT_TRUE(finger->isAvaliable());
    EXPECT_FALSE(finger->GetEntity().IsActiveSelf());
    EXPECT_FALSE(tutorial.IsPlaying());
    harness->Advance(3.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Fingers, TwoStepsTwiceThenNextStepAndHideShowRestartTheActiveStep) {
    std::vector<std::string> order;
    auto first = std::make_shared<Tap>(Vector3{1, 0, 0}, false);
    first->OnStart([&] { order.push_back("tap"); });
    auto second = std::make_shared<Swipe>(Vector3{}, Directions::Up);
    second->OnStart([&] { order.push_back("swipe"); });
    bool done = false;
    FingerTutorial tutorial({first, second});
    tutorial.SetLoops(2).OnComplete([&] { done = true; });
    tutorial.Play();
    // One pass is a 0.5 s tap and a 1.0 s swipe, so two passes take 3.0 s. The tolerance allows
    // about two frames for the hand-over between steps.
    EXPECT_NEAR(TimeUntil(done), 3.0, 0.11);
    EXPECT_EQ(order, (std::vector<std::string>{"tap", "swipe", "tap", "swipe"}));

    // Endless steps: NextStep moves on at once and ends the last pass.
    first->SetLoops(-1);
    second->SetLoops(-1);
    done = false;
    tutorial.Play();
    harness->Advance(0.1);
    EXPECT_EQ(tutorial.activePrimitive(), first.get());
    // The step changes inside this call; no frame has to pass before the second hint is active.
    tutorial.NextStep();
    EXPECT_EQ(tutorial.activePrimitive(), second.get());
    // Puts the swipe well under way before it is hidden, so the elapsed time of zero after Show()
    // proves a restart and not a resume.
    harness->Advance(0.6);
    tutorial.Hide();
    EXPECT_FALSE(tutorial.finger()->GetEntity().IsActiveSelf());
    tutorial.Show();
    EXPECT_EQ(tutorial.activePrimitive(), second.get()) << "shown again on the step it hid on";
    EXPECT_NEAR(second->tween.Elapsed(), 0.0f, 1e-3);
    // The active step is the last one, so skipping it ends the pass and runs the completion inside
    // the call.
    tutorial.NextStep();
    EXPECT_TRUE(done) << "loops ran out after the first run, so one pass completes";
}

TEST_F(Fingers, UpdatesKeepComingWhileHidden) {
    int updates = 0;
    auto tap = std::make_shared<Tap>(Vector3{}, false);
    tap->SetLoops(-1);
    FingerTutorial tutorial(tap);
    tutorial.OnUpdate([&] { ++updates; });
    tutorial.Play();
    harness->Advance(0.2);
    tutorial.Hide();
    const int before = updates;
    harness->Advance(0.5);
    // The finger no longer plays at this point, so these updates come from the tutorial's own
    // ticking and not from a running hint.
    EXPECT_GT(updates, before + 5);
    EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(Fingers, StopOverEveryHintKindRunsNoCompletion) {
    const Vector3 a{0, 0, 0}, b{3, 1, 0}, c{5, 4, 0};
    // One hint of each kind, with the swipe in both its forms: by direction, and between two
    // points.
    std::vector<std::shared_ptr<TutorialPrimitiveBase>> hints = {
        std::make_shared<Tap>(a, true),
        std::make_shared<DoubleTap>(a, true),
        std::make_shared<TapNHold>(a, 2.0f),
        std::make_shared<Swipe>(a, Directions::Right),
        std::make_shared<Swipe>(a, b),
        std::make_shared<Drag>(std::vector<Vector3>{a, b, c}, 2.0f, Engine::PathType::Linear, PathMode::Full3D),
        std::make_shared<DragNDrop>(a, c, 2.0f),
        std::make_shared<Point>(a, Directions::Left),
        std::make_shared<Shake>(a),
        std::make_shared<Twist>(a, RotationType::CounterClockWise),
        std::make_shared<Wipe>(a),
        std::make_shared<Zoom>(a, ZoomType::Out),
    };
    for (size_t i = 0; i < hints.size(); ++i) {
        SCOPED_TRACE(i);
        int stepCompletions = 0, completions = 0;
        hints[i]->OnComplete([&] { ++stepCompletions; });
        // The extra tap gives Stop() a step still waiting. If stopping merely moved on to the next
        // step, the tap would finish during the later 3.0 s and complete the tutorial.
        FingerTutorial tutorial({hints[i], std::make_shared<Tap>(a, false)});
        tutorial.OnComplete([&] { ++completions; });
        tutorial.Play();
        // Shorter than the shortest hint in the list, the 0.5 s tap, so each one is interrupted
        // midway.
        harness->Advance(0.3);
        // Hiding and showing restarts the hint, so Stop() has to clear the restarted tween as well
        // as anything left from the first start.
        tutorial.Hide();
        tutorial.Show();
        tutorial.Stop();
        harness->Advance(3.0);
        EXPECT_EQ(stepCompletions, 0);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(tutorial.finger()->isAvaliable());
        // The count covers all tweens and not just this tutorial's, so one leaked by an earlier
        // hint would show up here too.
        EXPECT_EQ(Engine::Tweens::TotalPlaying(), 0);
    }
}

TEST_F(Fingers, DoubleTapIgnoresScalingAndATwistNamesItsSense) {
    auto tap = std::make_shared<DoubleTap>(Vector3{}, true);
    FingerTutorial doubled(tap);
    doubled.Play();
    EXPECT_EQ(Animation(*doubled.finger()), "Double_Tap");
    auto twist = std::make_shared<Twist>(Vector3{}, RotationType::CounterClockWise);
    FingerTutorial twisted(twist);
    twisted.Play();
    EXPECT_EQ(Animation(*twisted.finger()), "Twist_CounterClockWise");
    EXPECT_FALSE(Log().Contains("is missing", Engine::LogKind::Error));
}

TEST_F(Fingers, ThePoolReusesFreeFingersAndDropsDestroyedOnes) {
    Finger* first = FingerManager::GetAvaliableFinger();
    first->Release();
    // A released finger is handed out again before a new one is made, so the count stays at one.
    EXPECT_EQ(FingerManager::GetAvaliableFinger(), first);
    EXPECT_EQ(FingerManager::FingerCount(), 1u);
    // Destroys the finger while the pool still lists it. The next request must drop that entry and
    // create a new finger, leaving a count of one and not two. The old pointer dangles from here
    // on and must not be read.
    Engine::DestroyImmediate(&first->GetEntity());
    Finger* next = FingerManager::GetAvaliableFinger();
    ASSERT_TRUE(next);
    EXPECT_EQ(FingerManager::FingerCount(), 1u);
    EXPECT_FALSE(next->GetEntity().IsActiveSelf()) << "a new finger waits hidden for its hint";
}

TEST_F(Fingers, ATutorialOfNoStepsIsRefusedByName) {
    // The constructor throws, so no tutorial with an empty step list can exist. Spelling out the
    // vector type selects the constructor that takes a list.
    EXPECT_THROW(FingerTutorial(std::vector<FingerTutorial::Step>{}), std::invalid_argument);
}

}  // namespace

namespace {

TEST_F(Fingers, TheDemoHidesShowsAndSkipsOnRealTouches) {
    Engine::Entity& demo = Engine::Entity::Create("FingerDemo");
    // The demo builds its tutorial from the two arrays when it becomes active, so they have to be
    // filled first.
    demo.SetActive(false);
    auto& test = demo.AddComponent<Vorn_Tutorials::Test>();
    for (int i = 0; i < 3; ++i) {
        Engine::Entity& point = Engine::Entity::Create("Point");
        point.GetTransform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        test.array.emplace_back(&point.GetTransform());
    }
    test.array2.emplace_back(&Engine::Entity::Create("Side").GetTransform());
    demo.SetActive(true);
    FingerTutorial* tutorial = test.tutorial();
    ASSERT_TRUE(tutorial);
    ASSERT_EQ(tutorial->primitiveList().size(), 22u);
    harness->Advance(0.5);
    EXPECT_TRUE(tutorial->IsPlaying());
    const auto& steps = tutorial->primitiveList();
    Engine::Testing::InputDriver(*harness).Click({300, 300});
    harness->Advance(0.2);
    EXPECT_FALSE(tutorial->IsPlaying()) << "a left click hides the finger";
    EXPECT_EQ(tutorial->activePrimitive(), steps[0].get());
    Engine::Testing::InputDriver(*harness).Click({300, 300});
    harness->Advance(0.2);
    EXPECT_TRUE(tutorial->IsPlaying()) << "and the next shows it again";
    // A touch counts on every frame it lasts: it toggles and skips once per frame.
    Engine::Testing::InputDriver(*harness).Tap({300, 300});
    harness->Advance(0.2);
    // Finds the active step's position, or stops at the list's size if the active hint is not one
    // of the steps. The exact index is left open because it depends on how many frames the touch
    // lasted; the checks only ask that it moved on and is still in the list.
    size_t index = 0;
    while (index < steps.size() && steps[index].get() != tutorial->activePrimitive()) ++index;
    EXPECT_GT(index, 0u);
    EXPECT_LT(index, steps.size());
}

}  // namespace

namespace {

// Adds nothing to its base; it only gives the test a type to put on an entity.
class HelpedScene : public BaseSceneTutorial {};

TEST_F(Fingers, IdleHelpTapsAfterFiveScaledSecondsAndATouchHidesAndResetsIt) {
    Engine::Entity& scene = Engine::Entity::Create("Scene");
    auto& helped = scene.AddComponent<HelpedScene>();
    Engine::Entity& tooth = Engine::Entity::Create("Tooth");
    tooth.GetTransform().SetPosition({2, 1, 0});
    helped.AddObjectsToHelp(&tooth, true);
    helped.isAllowHelp = true;
    // The test never adds this component itself; it is expected on the scene's entity once
    // HelpedScene is there.
    auto* answer = scene.GetComponent<WhereToTap>();
    ASSERT_TRUE(answer);
    harness->Advance(3.0);
    Engine::Testing::InputDriver(*harness).Tap({10, 10});  // resets the count
    // 7.5 s have passed since the start but only 4.5 s since the touch, so no help yet shows that
    // the touch restarted the count. The next 0.7 s bring it to 5.2 s, just over the limit.
    harness->Advance(4.5);
    EXPECT_FALSE(answer->Finger());
    harness->Advance(0.7);
    ASSERT_TRUE(answer->Finger());
    EXPECT_TRUE(answer->Finger()->IsPlaying());
    EXPECT_NEAR(answer->Finger()->finger()->GetTransform().Position().x, 2.0f, 1e-3);
    harness->Advance(4.0);
    EXPECT_TRUE(answer->Finger()->IsPlaying()) << "one target, not once: the tap repeats";
    Engine::Testing::InputDriver(*harness).Tap({10, 10});
    // Checked with no further advance, so the hint must be gone by the time the touch has been
    // played through.
    EXPECT_FALSE(answer->Finger()->IsPlaying());
    // A type value that has no tip is refused with an exception and does not yield an empty tip.
    EXPECT_THROW(WhereToTap::CreateTip(static_cast<WhereToTapType>(7), tooth.GetTransform()), std::invalid_argument);
}

}  // namespace
