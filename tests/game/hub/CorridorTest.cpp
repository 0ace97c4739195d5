// The corridor runner on a fixture scene (the game's corridor without its screen widgets) on a
// virtual clock: examinations and the clock, the run's single end, hits refused on the way to
// the lift, crutch patients without a door, draws that avoid the last value, one lane per
// swipe, meetings of two passers-by, and the parallax backdrop in both directions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "game/hub/corridor/Corridor.h"
#include "game/hub/corridor/CorridorHero.h"
#include "game/hub/corridor/CorridorObstacles.h"
#include "game/hub/corridor/CorridorScrolling.h"
#include "game/hub/corridor/RegisterCorridor.h"
#include "game/hub/corridor/TargetSearch.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

// Loads a corridor scene from the source tree, puts passers-by, doors and touches where a test
// needs them, and steps the clock to see how the run reacts. Corridor holds the run's clock, lanes
// and reserve, the hero reports contacts, and TargetSearchController tells when the wanted
// patients are done. Most outcomes are read from the log or from whether scrolling has stopped.
// Both main objects are reached through static instances that are set only after the scene has
// loaded and run. Two tests stand apart from the fixture: the random draw and the parallax
// backdrop.
const std::string kSource = DENTIST_SOURCE_DIR;

class CorridorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Types come first because the scene file names its components by type. The resource root
        // and the random seed are also set before the load, so that loading finds its content and
        // its draws repeat from run to run.
        HubTests::RegisterTypesOnce();
        Engine::Input::Reset();
        Engine::Prefs::SetStore(store);
        Engine::DisplayOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 180;
        options.iconPath.clear();
        display = Engine::Display::Open(options);
        // The root is global to the process, so the old value is kept for TearDown. It is stored
        // before the assertions below because gtest runs TearDown even after one of them fails.
        before = Engine::Resources::Root();
        Engine::Resources::SetRoot(kSource + "/content/Resources");
        Engine::Random::SetSeed(11);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneFile(kSource + "/tests/data/scenes/CorridorFixture.scene.json"));
        // Lets the loaded objects start up before their instances are read in the next lines.
        h.Step(2);
        corridor = Corridor::Instance;
        hero = MimsysControllerCorridor::Instance;
        ASSERT_NE(corridor, nullptr);
        ASSERT_NE(hero, nullptr);
    }
    void TearDown() override {
        Engine::Resources::SetRoot(before);
        display.reset();
        Engine::Input::Reset();
    }

    // A passer-by of the reserve (not on crutches) put into the corridor at `x` in `lane`.
    Obstacle* Walker(float x, int lane, bool facingRight = false) {
        for (const auto& ref : corridor->ReserveObstacles()) {
            Obstacle* o = ref.Get();
            // Active ones are skipped so that a second call in the same test hands out a different
            // passer-by.
            if (o == nullptr || o->type == ObsType::Crutch || o->GetEntity().IsActiveSelf()) continue;
            // The place is set while the passer-by is still inactive, so it does not appear at its
            // old position first and touch something there.
            o->GetTransform().SetPosition({x, o->LaneY(lane), 0});
            o->GetEntity().SetActive(true);
            o->SetCurrentLineNumber(lane);
            // The facing is set before ChooseSpeedAndDirection, which takes the direction from it.
            o->isFacingRight = facingRight;
            o->ChooseSpeedAndDirection();
            o->canMove = false;  // stands where it was put
            return o;
        }
        // No free passer-by is left. The callers assert on the result before they use it.
        return nullptr;
    }
    // Stops the spawner's own draws so that a test sees only what it put in.
    void Quiet() { corridor->SpawningRate = 1000.0f; }

    std::shared_ptr<Engine::MemoryPrefsStore> store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Testing::Harness h;
    std::unique_ptr<Engine::Display> display;
    std::string before;
    Corridor* corridor = nullptr;
    MimsysControllerCorridor* hero = nullptr;
};

TEST_F(CorridorFixture, AnExaminationAtTwentyNineSecondsLeavesElevenAndFreezesTheClockUntilItEnds) {
    EXPECT_EQ(store->GetInt("CoridorUsedOnce", 0), 1);
    // The timer counts up and a bonus takes time off it, so a negative bonus moves it forward.
    // With the timer at 0.5 this passes -28.5 and the timer lands on 29.
    Corridor::BonusTime(-(29.0f - corridor->timer()));
    // Same x and same lane as the hero, so the two touch within the next frames and the
    // examination starts by itself.
    Obstacle* patient = Walker(hero->GetTransform().Position().x, hero->CurrentLine);
    ASSERT_NE(patient, nullptr);
    h.Step(3);
    ASSERT_TRUE(h.GetLog().Contains("Corridor: examining " + patient->GetEntity().GetName()));
    // The examination gives 10 seconds back: 29 becomes 19, which leaves 11 of the 30 seconds.
    EXPECT_NEAR(corridor->timer(), 19.0f, 0.05f);
    EXPECT_TRUE(hero->IsHearing);
    EXPECT_TRUE(corridor->stopScrollingNow());

    // A hit animation that ends now must not set the corridor going under the examination.
    corridor->MimsyRepair();
    EXPECT_TRUE(corridor->stopScrollingNow());
    const int lane = corridor->CurrentLineNumber();
    corridor->LineControll(true);
    EXPECT_EQ(corridor->CurrentLineNumber(), lane) << "no lane change while the corridor stands";

    h.Advance(4.0);
    EXPECT_NEAR(corridor->timer(), 19.0f, 0.05f) << "the clock stands during an examination";
    // Together 8 s have passed, and the examination with its return takes about 7.5 s. The clock
    // has run for only the last part, hence a timer just above 19.
    h.Advance(4.0);  // 5 s, the camera's second back, 1.5 s more
    EXPECT_FALSE(corridor->stopScrollingNow());
    EXPECT_FALSE(hero->IsHearing);
    EXPECT_GT(corridor->timer(), 19.0f);
    EXPECT_FALSE(patient->isUnderRewiew);

    // Examined once per spawn: touching it again starts nothing.
    patient->GetTransform().SetPosition(hero->GetTransform().Position());
    // The log still holds the first examination, which would make the check below fail.
    h.GetLog().Clear();
    h.Step(3);
    EXPECT_FALSE(h.GetLog().Contains("Corridor: examining"));
}

TEST_F(CorridorFixture, TheLastWantedPatientEndsTheRunOnceAndNothingIsExaminedAfterIt) {
    Quiet();
    auto* search = corridor->GetEntity().GetScene() ? Engine::Entity::Find("TargetSearch") : nullptr;
    ASSERT_NE(search, nullptr);
    // Held as a copy, so the loops below do not depend on what the controller does with its own
    // list while patients are ticked off.
    const auto wanted = search->GetComponent<TargetSearchController>()->Wanted();
    ASSERT_EQ(wanted.size(), 3u);
    // A set drops duplicates, so its size is 3 only if no passer-by is wanted twice.
    std::set<Obstacle*> different;
    for (const auto& w : wanted) different.insert(w.Get());
    EXPECT_EQ(different.size(), 3u) << "three different passers-by are wanted";

    int completed = 0;
    auto counter = Engine::Delegate<void()>::Lambda([&completed] { ++completed; });
    TargetSearchController::OnAllObstaclesCompleted.Add(counter);
    // Starts the examinations directly, without contact or waiting. The signal must come once for
    // the three of them.
    for (const auto& w : wanted) corridor->StartHearing(w.Get());
    // The delegate is static and the counter refers to a local variable, so it must be removed
    // before the test returns.
    TargetSearchController::OnAllObstaclesCompleted.Remove(counter);
    EXPECT_EQ(completed, 1);
    // Set after a win as well, so this flag alone says that the run has ended, and isWin is needed
    // to tell how.
    EXPECT_TRUE(corridor->isLoose);
    EXPECT_TRUE(corridor->isWin);

    // Pushes the timer 100 s forward, far past its end. This second reason to end must not log the
    // end of the run again.
    Corridor::BonusTime(-100.0f);  // the clock runs out as well
    h.Advance(0.5);
    EXPECT_EQ(h.GetLog().Count("Corridor: the run is over"), 1u);

    Obstacle* late = Walker(hero->GetTransform().Position().x, hero->CurrentLine);
    // The examinations above may have left the hero hearing, which would also refuse a contact.
    // Cleared here, the end of the run is the reason left.
    hero->IsHearing = false;
    ASSERT_NE(late, nullptr);
    h.GetLog().Clear();
    h.Step(3);
    EXPECT_FALSE(h.GetLog().Contains("Corridor: examining")) << "the run is over";
}

TEST_F(CorridorFixture, AnOpenDoorHitsTheHeroExceptOnItsWayIntoTheLift) {
    Quiet();
    struct Case {
        bool toLift;
        bool hit;
    };
    // The two cases share one hero and one corridor, so the first hit has to be over before the
    // second case starts. The last check in the loop makes sure of that.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        hero->IsGoingToLift = c.toLift;
        Engine::Entity& leaf = Engine::Entity::Create("OpenLeaf");
        leaf.SetTag("Door");
        // Placed right on the hero, so the trigger overlaps without either of them having to move.
        leaf.GetTransform().SetPosition(hero->GetTransform().Position());
        leaf.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
        leaf.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        h.GetLog().Clear();
        h.Step(3);
        EXPECT_EQ(h.GetLog().Contains("Corridor: the hero bumps into OpenLeaf"), c.hit) << "to the lift: " << c.toLift;
        EXPECT_EQ(corridor->stopScrollingNow(), c.hit);
        // Removed before the clock goes on, otherwise the leaf would still lie on the hero when
        // the hit ends and could hit again.
        Engine::Destroy(&leaf);
        h.Advance(1.5);  // the hit ends
        EXPECT_FALSE(corridor->stopScrollingNow()) << "to the lift: " << c.toLift;
    }
}

TEST_F(CorridorFixture, ACrutchPatientWithNoDoorInViewStaysInTheReserve) {
    Quiet();
    size_t crutches = 0;
    for (const auto& o : corridor->ReserveObstacles())
        if (o && o->type == ObsType::Crutch) ++crutches;
    ASSERT_GT(crutches, 0u);
    // What is spawned is drawn at random, so many draws are made to give a crutch patient ample
    // chance to come up.
    for (int i = 0; i < 40; ++i) {
        // The list shrinks with each removal, so the front is read anew each time instead of
        // walking the list while it changes.
        while (!corridor->GetAvailableSpawningPoints().empty())
            corridor->RemoveSpawningPoint(corridor->GetAvailableSpawningPoints().front().Get());
        corridor->SpawnObstacle();
    }
    size_t reserved = 0;
    for (const auto& o : corridor->ReserveObstacles())
        if (o && o->type == ObsType::Crutch) ++reserved;
    EXPECT_EQ(reserved, crutches);
    // The count of the reserve alone could hide an exchange, so the active list is searched for
    // crutch patients as well.
    for (const auto& o : corridor->ActiveObstacles()) EXPECT_NE(o->type, ObsType::Crutch);
}

TEST_F(CorridorFixture, TheContentCheckerRefusesWhatTheCorridorWouldIndexOrNeverRecycle) {
    Quiet();
    const std::vector<Engine::Entity*> roots = corridor->GetEntity().GetScene()->RootEntities();
    // Runs the checker anew on each call, so it sees the scene as the current case has left it.
    auto problems = [&roots] {
        std::vector<Engine::DataError> found;
        CheckCorridorScenes("Corridor.scene.json", roots, found);
        return found;
    };
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(problems().empty()) << problems().front().message;
    Obstacle* walker = corridor->ReserveObstacles().front().Get();
    struct Case {
        const char* breaks;
        std::function<void()> apply, undo;
        const char* message;
    };
    // Kept so that each case can be undone. The lambdas refer to these variables, which therefore
    // have to outlive the loop below.
    const std::vector<float> lanes = corridor->LineCoordinates;
    const float floor = corridor->ScrollingSpeed;
    Engine::Entity* pool = corridor->MovingObstaclesContainer.Get();
    // Each case breaks one thing. Three coordinates have indices 0 to 2, so lane 3 is missing, and
    // two leave lanes 2 and 3 without one. A floor exactly as fast as the passer-by is refused
    // too, so equal speeds do not pass.
    const Case cases[] = {
        {"lane coordinates", [&] { corridor->LineCoordinates.resize(3); }, [&] { corridor->LineCoordinates = lanes; },
         "LineCoordinates need lanes 1 to 3"},
        {"a floor as slow as a passer-by", [&] { corridor->ScrollingSpeed = walker->speed; },
         [&] { corridor->ScrollingSpeed = floor; }, "not slower than the floor"},
        {"a passer-by's lanes", [&] { walker->StartYCoordinates.resize(2); }, [&] { walker->StartYCoordinates = lanes; },
         "needs StartYCoordinates for lanes 1 to 3"},
        {"the reserve", [&] { corridor->MovingObstaclesContainer = nullptr; }, [&] { corridor->MovingObstaclesContainer = pool; },
         "at least three passers-by"},
    };
    for (const Case& c : cases) {
        c.apply();
        const auto found = problems();
        bool named = false;
        // One broken value may bring up several problems, so it is enough that one of them carries
        // the expected text.
        for (const auto& p : found) named = named || p.message.find(c.message) != std::string::npos;
        EXPECT_TRUE(named) << c.breaks;
        // The next case must start from a valid scene, or its message could come from this one.
        c.undo();
    }
    Corridor::Instance = nullptr;
    Corridor::BonusTime(5.0f);  // no corridor: logged, nothing happens
    EXPECT_TRUE(h.GetLog().Contains("no corridor to give time to"));
    // Put back because the instance is static and the scene still holds the corridor.
    Corridor::Instance = corridor;
}

TEST(CorridorDraws, ADrawAvoidsTheLastValueAndReachesEveryOther) {
    struct Case {
        int low, high, other;
    };
    // Both ranges are tried with the last value at their edges, and 1 to 3 also with 0, which lies
    // outside and so must not cost a value.
    for (const Case c : {Case{0, 2, 0}, Case{0, 2, 1}, Case{0, 2, 2}, Case{1, 3, 0}, Case{1, 3, 2}, Case{1, 3, 3}}) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            // A new seed for each draw makes it the first of its own sequence, and the same 200
            // results come up on each run.
            Engine::Random::SetSeed(seed);
            const int v = DrawOther(c.low, c.high, c.other);
            EXPECT_NE(v, c.other);
            EXPECT_GE(v, c.low);
            EXPECT_LE(v, c.high);
            seen.insert(v);
        }
        // For 0 to 2 without 1 this is 3 - 1 = 2 values. For 1 to 3 without 0 nothing is taken off
        // and all 3 must turn up.
        const size_t others = static_cast<size_t>(c.high - c.low + 1) - (c.other >= c.low && c.other <= c.high ? 1 : 0);
        EXPECT_EQ(seen.size(), others) << c.low << ".." << c.high << " without " << c.other;
    }
}

TEST_F(CorridorFixture, OneLongSwipeMovesTheHeroOneLaneAndTheOuterLanesHoldIt) {
    Quiet();
    ASSERT_EQ(corridor->CurrentLineNumber(), 1);
    // Down from lane 1 does nothing.
    corridor->LineControll(false);
    EXPECT_EQ(corridor->CurrentLineNumber(), 1);

    Engine::Input::InjectTouchBegin(0, {100, 20});
    h.Step();
    // The finger travels from 20 to 170, more than five swipe lengths within one touch, and still
    // counts as a single lane change.
    for (float y : {60.f, 100.f, 140.f, 170.f}) {  // far past two swipe lengths (27 px)
        Engine::Input::InjectTouchMove(0, {100, y});
        h.Step();
    }
    Engine::Input::InjectTouchEnd(0, {100, 170});
    h.Step();
    EXPECT_EQ(corridor->CurrentLineNumber(), 2);
    // The lane number changes at once, but the hero needs a moment to slide to its new height.
    h.Advance(0.3);
    // Coordinates are indexed by the lane number itself, so lane 2 is entry 2 and entry 0 belongs
    // to no lane.
    EXPECT_NEAR(hero->GetTransform().Position().y, corridor->LineCoordinates[2], 1e-3f);

    corridor->LineControll(true);
    // The first call goes from lane 2 to 3, and the second is held there.
    corridor->LineControll(true);  // lane 3 is the top
    EXPECT_EQ(corridor->CurrentLineNumber(), 3);
}

TEST_F(CorridorFixture, OfTwoPassersByMeetingInOneLaneOnlyOneTurns) {
    Quiet();
    Obstacle* a = Walker(2.0f, 2, false);
    ASSERT_NE(a, nullptr);
    Obstacle* b = Walker(2.3f, 2, true);
    ASSERT_NE(b, nullptr);
    // Both stand still, so the meeting comes from their being placed 0.3 apart in lane 2.
    h.Step(3);
    // a began facing left and b facing right, so each term is 1 if that one has turned. A sum of 2
    // would mean that both had turned, and 0 that neither gave way.
    const int turned = (a->isFacingRight ? 1 : 0) + (b->isFacingRight ? 0 : 1);
    EXPECT_EQ(turned, 1);
}

TEST(CorridorParallax, LayersRecycleToTheRightAndBackToTheLeft) {
    HubTests::RegisterTypesOnce();
    Engine::Testing::Harness h;
    Engine::Entity& camera = Engine::Entity::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({5, 0, -10});  // between the layers: nothing moves
    Engine::Entity& backdrop = Engine::Entity::Create("Backdrop");
    // Inactive until the layers exist and the fields are set, because the component needs both
    // when it starts.
    backdrop.SetActive(false);
    for (int i = 0; i < 3; ++i) Engine::Entity::Create("Layer", &backdrop).GetTransform().SetPosition({10.0f * i, 0, 0});
    auto& paralax = backdrop.AddComponent<ScrollAndParalax>();
    // Equals the spacing of the layers at 0, 10 and 20, so a recycled layer lands flush beside its
    // neighbour.
    paralax._spriteSize = 10.0f;
    paralax._paralax = false;
    paralax._placeAtStart = false;
    paralax._cameraTransform = &camera.GetTransform();
    backdrop.SetActive(true);
    h.Step();
    // Lists the layers in child order, not from left to right, so the result shows which layer has
    // moved.
    auto xs = [&] {
        std::vector<float> v;
        for (Engine::Entity* layer : backdrop.Children()) v.push_back(layer->GetTransform().Position().x);
        return v;
    };
    EXPECT_EQ(xs(), (std::vector<float>{0, 10, 20}));
    camera.GetTransform().SetPosition({20, 0, -10});  // past the right layer's view zone
    h.Step();
    // The leftmost layer goes one sprite size beyond the rightmost: 20 + 10 = 30. The second child
    // is now the left end and the first child the right end.
    EXPECT_EQ(xs(), (std::vector<float>{30, 10, 20}));
    EXPECT_EQ(paralax.LeftIndex(), 1);
    EXPECT_EQ(paralax.RightIndex(), 0);
    camera.GetTransform().SetPosition({10.2f, 0, -10});  // back near the left layer
    h.Step();
    // The same step backwards: the rightmost layer at 30 moves to one sprite size left of the
    // layer at 10, which is 0, and both indices return to their first values.
    EXPECT_EQ(xs(), (std::vector<float>{0, 10, 20}));
    EXPECT_EQ(paralax.LeftIndex(), 0);
    EXPECT_EQ(paralax.RightIndex(), 2);
}

}  // namespace
