// Characters: skeleton animation callbacks in real time, the sorting group of a person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/foundation/PersonBase.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "tests/game/foundation/PersonTestSupport.h"

namespace {

// Plays named animations on a test skeleton and records the callbacks they fire as labels in one
// list. Each test advances the clock to just before and just after the moment a callback is due,
// so both an early and a late call fail. MakeHost has to run before Current or any use of the
// skeleton pointer. The last test needs no skeleton and checks how a person passes its order and
// layer on to a sorting group.
class CharacterTest : public ::testing::Test {
protected:
    // The time scale is global, so the pause set by one test would otherwise carry over into the
    // next.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }
    // The skeleton gets its data while the host is inactive, so the animator finds the animations
    // when it wakes.
    PersonSkeletonAnimator& MakeHost() {
        Engine::Entity& host = Engine::Entity::Create("Host");
        host.SetActive(false);
        skeleton = &host.AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetData(FoundationTests::HostSkeleton());
        auto& animator = host.AddComponent<PersonSkeletonAnimator>();
        host.SetActive(true);
        return animator;
    }
    std::string Current() const {
        Engine::TrackEntry* entry = skeleton->GetAnimationState()->GetCurrent(0);
        // An empty track has no entry; it reads as an empty name instead of dereferencing null.
        return entry ? entry->GetAnimationName() : "";
    }
    Engine::Testing::Harness h;
    Engine::SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> calls;
    // The label is captured by value, because the callback runs frames after the argument is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(CharacterTest, KeysAndTheEndRunInRealTimeAlsoWhileTheGameIsPaused) {
    PersonSkeletonAnimator& animator = MakeHost();
    Engine::Time::SetTimeScale(0.0f);
    animator.SwitchAnimation(AnimatorState::pain, false, Note("end"), {{0.5f, Note("key")}});
    EXPECT_EQ(Current(), "pain");
    EXPECT_FALSE(skeleton->GetAnimationState()->GetCurrent(0)->GetLoop());
    EXPECT_EQ(animator.GetState(), AnimatorState::pain);
    // The clock is read at 0.4, 0.6 and 1.1 seconds: before the key at 0.5, after it, and after
    // the end.
    h.Advance(0.4);
    EXPECT_TRUE(calls.empty());
    h.Advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"key"}));
    h.Advance(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"key", "end"}));
}

TEST_F(CharacterTest, ARepeatEndsAfterItsCountOfDurations) {
    PersonSkeletonAnimator& animator = MakeHost();
    animator.PlayRepeatAnimation(AnimatorState::fear, 3, Note("done"));
    EXPECT_TRUE(skeleton->GetAnimationState()->GetCurrent(0)->GetLoop());
    // Three plays of half a second end at 1.5, so nothing may be reported at 1.4 and the callback
    // is due by 1.6.
    h.Advance(1.4);
    EXPECT_TRUE(calls.empty());
    h.Advance(0.2);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(animator.GetSpecificAnimationDuration(AnimatorState::idel), 2.0f);
}

TEST_F(CharacterTest, AMissingAnimationLogsAndStillCallsBack) {
    PersonSkeletonAnimator& animator = MakeHost();
    animator.SwitchAnimation(AnimatorState::pain, true);
    animator.SwitchAnimation(AnimatorState::pain_start, false, Note("end"), {{0.5f, Note("key")}});
    EXPECT_EQ(Current(), "pain");  // the shown animation stays
    h.Step(2);
    // An animation that doesn't exist has no length to wait for, so both callbacks come within two
    // frames, long before the key's 0.5 seconds, and the end comes before the key. A caller
    // waiting for the end is not left hanging.
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "key"}));
    EXPECT_THROW(animator.SwitchAnimation(true, false, false, false), std::logic_error);
}

TEST_F(CharacterTest, TheRandomTrackTimeStaysWithinThreeSeconds) {
    PersonSkeletonAnimator& animator = MakeHost();
    animator.SwitchAnimation(AnimatorState::idel, true);
    // One random draw could fall into the range by luck, so twenty are checked. The limit of 3
    // does not follow the animation's length, which is 2 for this state.
    for (int i = 0; i < 20; ++i) {
        animator.SetTrackRandomTime();
        const float t = skeleton->GetAnimationState()->GetCurrent(0)->GetTrackTime();
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 3.0f);
    }
}

TEST_F(CharacterTest, APersonSetsItsSortingGroupOnlyWhenItHasOne) {
    Engine::Entity& patient = Engine::Entity::Create("Patient");
    auto& group = patient.AddComponent<Engine::SortingGroup>();
    auto& person = patient.AddComponent<PersonBase>();
    person.SetOrder(12);
    person.SetLayer("Patient");
    EXPECT_EQ(group.SortingOrder(), 12);
    EXPECT_EQ(group.SortingLayerName(), "Patient");
    auto& alone = Engine::Entity::Create("Alone").AddComponent<PersonBase>();
    // Without a sorting group on the entity the order has nowhere to go, and the call must simply
    // do nothing.
    alone.SetOrder(3);
    EXPECT_EQ(alone.GetPersonAnimator(), nullptr);
}

}  // namespace
