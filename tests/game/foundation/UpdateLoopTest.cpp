// The shared update loop, the game state that gates it, and the per-frame touch snapshot.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "game/foundation/GameStateManager.h"
#include "game/foundation/TouchesCache.h"
#include "game/foundation/UpdateCaller.h"

namespace {

using Engine::Entity;
using Velmora::GameState;
using Velmora::GameStateManager;
using Velmora::UpdateCaller;
using Action = UpdateCaller::UpdateAction;

// Steps frames by hand through a harness and checks which subscribers of UpdateCaller ran, in what
// order and how often. Subscribers count their own calls and also write their label to one static
// journal, so a test can compare both the counts of single objects and the order across objects.
// The later tests cover what gates or replaces the loop: the game state, a change of scene, and a
// touch lookup that follows the injected finger from frame to frame. The journal and the injected
// input outlive a test, so SetUp clears both before the body runs.
struct Journal {
    static inline std::vector<std::string> lines;
};

class Subscriber : public Engine::Behaviour {
public:
    std::string label = "s";
    int calls = 0;
    void Tick() {
        ++calls;
        Journal::lines.push_back(label);
    }
    void Throw() { throw std::runtime_error("boom from " + label); }
    // Builds a new action on each call. Removing with a second call still works because actions
    // are matched by target and method, not by identity, so no test has to keep the action it
    // added.
    Action TickAction() { return Action::Bind(this, &Subscriber::Tick); }
};

class UpdateLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order test reads the first two entries of the journal, which would be another test's
        // labels if the list were not emptied here.
        Journal::lines.clear();
        Engine::Input::Reset();
    }
    Subscriber& Make(const std::string& label) {
        auto& s = Entity::Create(label).AddComponent<Subscriber>();
        s.label = label;
        return s;
    }
    Engine::Testing::Harness h;
};

TEST_F(UpdateLoopTest, TheCheckedFormKeepsOneSubscriptionPerMethodAndTargetTheUnsafeFormDoesNot) {
    Subscriber& checked = Make("checked");
    Subscriber& unsafe = Make("unsafe");
    UpdateCaller::update.Add(checked.TickAction());
    // The second equal Add is dropped by update but kept by updateUnsafe below, so one step gives
    // 1 call against 2.
    UpdateCaller::update.Add(checked.TickAction());
    UpdateCaller::updateUnsafe.Add(unsafe.TickAction());
    UpdateCaller::updateUnsafe.Add(unsafe.TickAction());
    h.Step();
    EXPECT_EQ(checked.calls, 1);
    EXPECT_EQ(unsafe.calls, 2);
    UpdateCaller::updateUnsafe.Remove(unsafe.TickAction());
    // One of the two unsafe subscriptions is left, so this step brings the count from 2 to 3. It
    // would stay 2 if the removal took both.
    h.Step();
    EXPECT_EQ(unsafe.calls, 3) << "a removal takes one subscription";
}

TEST_F(UpdateLoopTest, EachLoopRunsItsSubscribersInOrderOnItsOwnBeat) {
    Subscriber& a = Make("a");
    Subscriber& b = Make("b");
    Subscriber& late = Make("late");
    Subscriber& fixed = Make("fixed");
    UpdateCaller::update.Add(a.TickAction());
    UpdateCaller::update.Add(b.TickAction());
    UpdateCaller::lateUpdate.Add(late.TickAction());
    UpdateCaller::fixedUpdate.Add(fixed.TickAction());
    h.Advance(0.1);
    // The number of frames in 0.1 s is left open, so the update count is compared with the late
    // count and not with a number.
    EXPECT_EQ(a.calls, late.calls);
    EXPECT_EQ(fixed.calls, 5) << "0.1 s of 0.02 s fixed steps";
    // Neither a late nor a fixed tick may come before the first two updates, and these run in the
    // order they were added.
    EXPECT_EQ(std::vector<std::string>(Journal::lines.begin(), Journal::lines.begin() + 2),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(UpdateLoopTest, AThrowingSubscriberIsLoggedAndTheOthersStillRun) {
    Subscriber& thrower = Make("thrower");
    Subscriber& after = Make("after");
    UpdateCaller::update.Add(Action::Bind(&thrower, &Subscriber::Throw));
    UpdateCaller::update.Add(after.TickAction());
    h.Step(2);
    EXPECT_EQ(after.calls, 2);
    // Two steps give two log entries, so a subscriber that throws stays subscribed and is called
    // again on the next tick.
    EXPECT_EQ(h.GetLog().Count("UpdateCaller"), 2u);
    EXPECT_TRUE(h.GetLog().Contains("boom from thrower"));
}

TEST_F(UpdateLoopTest, ChangesMadeDuringATickTakeEffectFromTheNextTick) {
    Subscriber& a = Make("a");
    Subscriber& b = Make("b");
    Subscriber& c = Make("c");
    // Sits between a and b in the list, so it removes b before b has had its turn in the same
    // tick. It writes nothing to the journal and so does not show up in the expected lists.
    class Changer : public Engine::Behaviour {
    public:
        Subscriber* remove = nullptr;
        Subscriber* add = nullptr;
        void Tick() {
            UpdateCaller::update.Remove(remove->TickAction());
            UpdateCaller::update.Add(add->TickAction());
            // Takes itself out while it is being called, so the second step runs without it.
            UpdateCaller::update.Remove(Action::Bind(this, &Changer::Tick));
        }
    };
    auto& changer = Entity::Create("changer").AddComponent<Changer>();
    changer.remove = &b;
    changer.add = &c;
    UpdateCaller::update.Add(a.TickAction());
    UpdateCaller::update.Add(Action::Bind(&changer, &Changer::Tick));
    UpdateCaller::update.Add(b.TickAction());
    h.Step();
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"a", "b"})) << "the tick walks the list it began with";
    Journal::lines.clear();
    h.Step();
    // Now the changes count: b and the changer are gone, and c stands at the end of the list.
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"a", "c"}));
}

TEST_F(UpdateLoopTest, PausedStopsEverySubscriberAndGameplayResumesThem) {
    Subscriber& s = Make("s");
    UpdateCaller::update.Add(s.TickAction());
    h.Step();
    GameStateManager::Instance()->SetState(GameState::Paused);
    h.Step(3);
    // The three paused steps add nothing. The subscription itself is kept, so the return to
    // Gameplay brings the count to 2 without a new Add.
    EXPECT_EQ(s.calls, 1);
    GameStateManager::Instance()->SetState(GameState::Gameplay);
    h.Step();
    EXPECT_EQ(s.calls, 2);
}

TEST_F(UpdateLoopTest, AStateChangeTellsEachListenerOnceAndAnEqualStateNobody) {
    std::vector<GameState> seen;
    auto listener = GameStateManager::GameStateChangedAction::Lambda([&](GameState s) { seen.push_back(s); });
    GameStateManager& manager = *GameStateManager::Instance();
    manager.AddGameStateChanged(listener);
    manager.AddGameStateChanged(listener);
    manager.SetState(GameState::Gameplay);
    manager.SetState(GameState::Paused);
    manager.setCurrentGameState(GameState::Gameplay);
    // One entry for three calls: Gameplay equals the starting state and is not reported, Paused
    // reaches the doubly added listener once, and setCurrentGameState changes the state without
    // telling anyone.
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Paused}));
}

TEST_F(UpdateLoopTest, ANewSceneStartsWithoutTheOldScenesSubscribers) {
    Subscriber& old = Make("old");
    UpdateCaller::update.Add(old.TickAction());
    Engine::KeepAcrossSceneLoads(old.GetEntity());  // the subscriber lives on; its loop does not
    h.Step();
    Engine::Scene& previous = h.GetRuntime().ActiveScene();
    Engine::Scene& next = h.GetRuntime().CreateScene("Next");
    // The new scene is made active before the old one is destroyed, and the loop object created
    // later belongs to the active scene.
    h.GetRuntime().SetActiveScene(next);
    h.GetRuntime().DestroyScene(previous);
    EXPECT_EQ(UpdateCaller::UnsafeInstance(), nullptr);
    // UnsafeInstance looks without creating, so it can show that a removal with no loop object
    // present leaves things that way.
    UpdateCaller::update.Remove(old.TickAction());
    EXPECT_EQ(UpdateCaller::UnsafeInstance(), nullptr) << "an unsubscribe created a loop object";
    h.Step();
    EXPECT_EQ(old.calls, 1);
    UpdateCaller::update.Add(old.TickAction());
    h.Step();
    // The kept subscriber has to add itself again: the step before this Add left its count at 1.
    EXPECT_EQ(old.calls, 2);
    EXPECT_EQ(UpdateCaller::UnsafeInstance()->GetEntity().GetScene(), &next);
}

TEST_F(UpdateLoopTest, TheTouchSnapshotFollowsTheFingerFrameByFrame) {
    Engine::Touch touch;
    EXPECT_FALSE(Velmora::TouchesCache::GetTouchByFingerId(-1, touch));
    EXPECT_EQ(Velmora::TouchesCache::UnsafeInstance(), nullptr) << "a negative id needs no cache";
    Engine::Input::InjectTouchBegin(0, {100, 200});
    h.Step();
    ASSERT_TRUE(Velmora::TouchesCache::GetTouchByFingerId(0, touch));
    EXPECT_FLOAT_EQ(touch.position.x, 100);
    // A failed lookup also resets the output. The touch still held x = 100 from the lookup above,
    // and afterwards it reads 0, so no stale position is left for the caller.
    EXPECT_FALSE(Velmora::TouchesCache::GetTouchByFingerId(4, touch));
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_FLOAT_EQ(touch.position.x, 0);

    // Looked up inside a frame, before and after the finger moved: the snapshot of that frame.
    std::vector<float> seen;
    class Reader : public Engine::Behaviour {
    public:
        // A local class cannot capture the test's variables, so the list comes in through this
        // pointer. It has to be set before the first frame calls Update.
        std::vector<float>* out;
        void Update() override {
            Engine::Touch t;
            if (Velmora::TouchesCache::GetTouchByFingerId(0, t)) out->push_back(t.position.x);
        }
    };
    Entity::Create("reader").AddComponent<Reader>().out = &seen;
    Engine::Input::InjectTouchMove(0, {150, 200});
    h.Step();
    Engine::Input::InjectTouchMove(0, {180, 200});
    h.Step();
    // One reading per frame, with the position of that same frame and not of the one before. The
    // comparison stands ahead of the touch end because the reader goes on reading in later steps.
    EXPECT_EQ(seen, (std::vector<float>{150, 180}));
    Engine::Input::InjectTouchEnd(0, {180, 200});
    h.Step(2);
    EXPECT_FALSE(Velmora::TouchesCache::GetTouchByFingerId(0, touch));
}

}  // namespace
