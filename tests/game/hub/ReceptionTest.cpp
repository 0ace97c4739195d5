// The patients reception and the older desk under a child's finger: who is seated where with
// which visit, look and lock, and what a tap stores before the scene moves on.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PauseManager.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/hub/reception/PatientsReception.h"
#include "game/hub/reception/ReceptionController.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using Velmora::DentistTask;
using Velmora::Reception::ItemLockType;
using Velmora::Reception::NewReceptionPatients;
using Velmora::Reception::PatientsReceptionSpawnController;
using Velmora::Reception::ReceptionController;
using Velmora::Reception::ReceptionPatient;

// Each test opens a reception in code, taps through real screen input and reads back what landed
// in the buffer. The buffer, the pause flag and the preferences store are process-wide, so SetUp
// and TearDown put them into a known state around each test.
class Reception : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        // With 1 here patients are seated. The first-run test writes 0 over it before it opens the
        // reception.
        prefs->SetInt(std::string(Constants::firstTimeMap), 1);
        Engine::Prefs::SetStore(prefs);
        // Buffer entries outlive a test. A visit left by an earlier tap would otherwise make
        // StoredVisit report a choice that this test never made.
        for (std::string_view key : {Constants::taskKey, Constants::personKey, Constants::ignoreNextSceneProgressKey,
                                     Constants::numberPatients, Constants::nextSceneKey})
            Vorn::BufferManager::RemoveVar(key);
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) visits.push_back(HubTests::Visit(name));
    }
    void TearDown() override {
        // A test that ends early while paused must not leave the next one paused, since a paused
        // reception ignores taps.
        Vorn::PauseManager::SetPause(false);
        FoundationTests::DragFixture::TearDown();
    }

    // Hands out the first n visits in name order, so Visits(4) is A, B, C, D. There are six visits
    // and the index is not checked, so n must stay at 6 or below.
    std::vector<Engine::Ref<DentistTask>> Visits(size_t n) {
        std::vector<Engine::Ref<DentistTask>> list;
        for (size_t i = 0; i < n; ++i) list.emplace_back(visits[i].get());
        return list;
    }
    // A reception with seats one after another along x, built as its scene would be.
    PatientsReceptionSpawnController& Open(int seats, size_t visitCount, int count, bool withHub, bool allUnlocked = false) {
        Engine::Entity& root = Engine::Entity::Create("Reception");
        // The controller spawns as it wakes. Keeping the entity inactive lets all fields be filled
        // first; on an active entity the spawn would run with no template, visits or seats.
        root.SetActive(false);
        auto& controller = root.AddComponent<PatientsReceptionSpawnController>();
        controller.m_spawnOnAwake = true;
        controller.m_defaultCount = count;
        controller.m_allUnlocked = allUnlocked;
        controller.m_nextScene = "NewDentistCabinet";
        controller.m_patientTemplate = patientTemplate.get();
        controller.m_avaliableTasks = Visits(visitCount);
        for (int i = 0; i < seats; ++i) {
            Engine::Entity& seat = Engine::Entity::Create("Seat" + std::to_string(i + 1));
            // Five seats land at x = -4.5, -2.5, -0.5, 1.5 and 3.5. The spacing of 2 is wider than
            // a patient's collider of 1.5, so neighbours do not overlap and a tap on a patient's
            // centre meets that patient alone.
            seat.GetTransform().SetPosition({-4.5f + 2.0f * static_cast<float>(i), 0, 0});
            controller.m_pointsOne.emplace_back(&seat.GetTransform());
        }
        // The hub is optional because it changes the result: with one, a look is kept back for its
        // errands and so one patient fewer may be seated. The pointer is kept for tests that raise
        // the hub's events.
        if (withHub) {
            hub = &Engine::Entity::Create("ErrandHub").AddComponent<Velmora::Reception::MiniGameReceptionController>();
            controller.m_miniGameController = hub;
        }
        // Activation starts the spawn, and the single step afterwards lets the first frame run, so
        // callers get a reception that is already seated.
        root.SetActive(true);
        h.Step();
        return controller;
    }
    // The input driver takes screen points, so the patient's world position goes through the main
    // camera. The tap then travels the same path as a finger and must hit the collider.
    void TapOn(const Engine::Component& patient) {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(patient.GetTransform().Position());
        input.Tap({p.x, p.y});
    }
    // Returns the name of the chosen visit, or "none" when no visit is stored, so that a failed
    // comparison prints something readable.
    static std::string StoredVisit() {
        const auto visit = Vorn::BufferManager::GetVar<Engine::Ref<DentistTask>>(Constants::taskKey);
        return visit ? visit->GetName() : "none";
    }

    // The comma expression runs the registration and yields true. It must stay above
    // patientTemplate, which is parsed by a later initialiser.
    bool registered = (HubTests::RegisterTypesOnce(), true);
    std::shared_ptr<Engine::MemoryPrefsStore> prefs = std::make_shared<Engine::MemoryPrefsStore>();
    // Owns the visits for the whole test; the lists given to controllers are made from raw
    // pointers to these objects.
    std::vector<std::shared_ptr<DentistTask>> visits;
    // The smallest patient that can be tapped: a square collider and the patient component, whose
    // m_collider points back to the collider on the same entity, id 1.
    std::shared_ptr<Engine::EntityTemplate> patientTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Patient", "components": [
          {"type": "BoxCollider2D", "fields": {"size": [1.5, 1.5]}},
          {"type": "NewReceptionPatients", "fields": {"m_collider": {"ref": 1, "component": "BoxCollider2D"}}}]}]})");
    // Set by Open when a hub is asked for. It stays null otherwise, and a test that destroys the
    // hub must clear it.
    Velmora::Reception::MiniGameReceptionController* hub = nullptr;
    Engine::Testing::LogCapture log;
    Engine::Testing::InputDriver input{h};
};

// Runs one reception per row and compares its patients with the row's locks, whose number is also
// the expected number of patients. The smallest of seats, visits, requested count and free looks
// decides how many sit down.
TEST_F(Reception, SeatsNoMoreThanSeatsVisitsAndLooksAllowAndLocksTheSecondAndFifth) {
    struct Case {
        int seats;
        size_t visits;
        int count;
        bool hub;
        bool allUnlocked;
        const char* logged;  // the clamp's line, or empty
        std::vector<ItemLockType> locks;
        size_t looksLeft;
    };
    const ItemLockType U = ItemLockType::Unlocked, R = ItemLockType::Rewarded;
    // There are four looks. Without a hub, five seats, visits and requests give four patients and
    // no look left; with a hub the same numbers give three patients and one look left for the
    // errands. In the first row three seats cut five requests to three. The last row shows
    // allUnlocked turning the second patient's rewarded lock into an open one.
    const std::vector<Case> cases = {
        {3, 5, 5, true, false, "more patients than there are points", {U, R, U}, 1},
        {4, 2, 4, false, false, "more patients than there are tasks", {U, R}, 2},
        {5, 5, 5, false, false, "more patients than there are looks", {U, R, U, U}, 0},
        {5, 5, 5, true, false, "more patients than there are looks", {U, R, U}, 1},
        {3, 3, 3, true, true, "", {U, U, U}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, " + std::to_string(c.visits) + " visits, " + std::to_string(c.count));
        // The log is counted for each row, so lines from the previous row have to go first.
        log.Clear();
        // The buffer outlives the destroyed reception, so the patient count is removed to let each
        // row start from its own m_defaultCount.
        Vorn::BufferManager::RemoveVar(Constants::numberPatients);
        PatientsReceptionSpawnController& reception = Open(c.seats, c.visits, c.count, c.hub, c.allUnlocked);
        const auto& seated = reception.PatientsInstances();
        // This check is fatal because the loop below indexes c.locks by the number of seated
        // patients.
        ASSERT_EQ(seated.size(), c.locks.size());
        std::set<PersonType> looks;
        std::set<const Engine::Transform*> seats;
        for (size_t i = 0; i < seated.size(); ++i) {
            EXPECT_EQ(seated[i]->lockType(), c.locks[i]);
            EXPECT_EQ(seated[i]->number(), static_cast<int>(i)) << "running numbers in seating order";
            looks.insert(seated[i]->personType());
            // A patient is made a child of its seat, so different parents prove different seats.
            seats.insert(seated[i]->GetTransform().GetParent());
        }
        EXPECT_EQ(looks.size(), seated.size()) << "every patient has a look of its own";
        EXPECT_EQ(seats.size(), seated.size()) << "every patient has a seat of its own";
        // An empty string means that no clamp line is expected, and the log is then left
        // unchecked.
        if (*c.logged) EXPECT_EQ(log.Count(c.logged), 1u);
        if (c.hub) {
            EXPECT_EQ(hub->personTypes().size(), c.looksLeft);
            // The looks left to the hub must not be worn by anyone seated, or an errand could
            // bring in a double of a waiting patient.
            for (PersonType left : hub->personTypes()) EXPECT_EQ(looks.count(left), 0u);
        }
        Engine::Destroy(&reception.GetEntity());
        // The hub is an entity of its own and does not go with the reception. Clearing the pointer
        // keeps a following row without a hub from destroying it again, and the step lets the
        // destruction finish before the next row opens.
        if (hub) Engine::Destroy(&hub->GetEntity());
        hub = nullptr;
        h.Step();
    }
}

TEST_F(Reception, VisitsFollowTheCircularListFromTheDrawnOffset) {
    // A seed whose first draw over four visits is the offset 3.
    std::uint32_t seed = 0;
    // Searching for a seed, instead of writing one down, keeps the test valid if the generator's
    // sequence changes.
    for (;; ++seed) {
        Engine::Random::SetSeed(seed);
        if (Engine::Random::Range(0, 4) == 3) break;
    }
    // The search has already used up the first draw, so the seed is set again. The reception's
    // first draw is then the 3 that was found; another draw made before the offset would break
    // this test.
    Engine::Random::SetSeed(seed);
    PatientsReceptionSpawnController& reception = Open(3, 4, 3, true);
    std::vector<std::string> names;
    for (const auto& patient : reception.PatientsInstances()) names.push_back(patient->task()->GetName());
    // From offset 3 in a list of four, the seats take indices 3, 0 and 1: the list wraps round
    // after D.
    EXPECT_EQ(names, (std::vector<std::string>{"D", "A", "B"}));
}

TEST_F(Reception, OnTheFirstRunNobodyIsSeatedAndTheKeysStay) {
    prefs->SetInt(std::string(Constants::firstTimeMap), 0);
    // A probe value: an ordinary start clears this key, so finding "Map" afterwards shows that the
    // first run leaves the buffer alone.
    Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("Map"));
    PatientsReceptionSpawnController& reception = Open(3, 4, 3, true);
    EXPECT_TRUE(reception.PatientsInstances().empty());
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>(Constants::nextSceneKey), "Map");
}

TEST_F(Reception, ATapChoosesThePatientOnceAndIgnoresPausedErrandAndLockedTaps) {
    Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("stale"));
    PatientsReceptionSpawnController& reception = Open(3, 4, 3, true);
    // The default "gone" comes back when the key is absent, which tells a cleared key from one
    // still holding "stale".
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>(Constants::nextSceneKey, "gone"), "gone")
        << "the reception's start clears the per-visit keys";
    const auto& seated = reception.PatientsInstances();
    NewReceptionPatients& first = *seated[0];
    NewReceptionPatients& locked = *seated[1];
    NewReceptionPatients& third = *seated[2];

    Vorn::PauseManager::SetPause(true);
    TapOn(first);
    Vorn::PauseManager::SetPause(false);
    // The pause has been lifted by now, so the running errand alone must turn the next tap away.
    hub->OnStartedMiniGame.Invoke();
    TapOn(first);
    TapOn(locked);  // no advert can be shown here: the lock stays shut
    // One check covers the three taps above, because a visit stored by any of them would still be
    // in the buffer.
    EXPECT_EQ(StoredVisit(), "none");

    // Once the errand completes, the same patient that ignored two taps accepts the third.
    hub->OnCompletedMiniGame.Invoke();
    TapOn(first);
    EXPECT_EQ(StoredVisit(), first.task()->GetName());
    EXPECT_EQ(Vorn::BufferManager::GetVar<PersonType>(Constants::personKey, PersonType::ital), first.personType());
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false));
    // The scene change is delayed, not immediate, and that leaves the gap in which the next tap
    // arrives.
    EXPECT_TRUE(reception.IsSwitchPending());

    TapOn(third);  // in the finishing delay: the first choice holds
    EXPECT_EQ(StoredVisit(), first.task()->GetName());
    EXPECT_EQ(Vorn::BufferManager::GetVar<PersonType>(Constants::personKey, PersonType::ital), first.personType());
}

TEST_F(Reception, TheRewardedPathStoresTheChoiceWithoutTheProgressFlag) {
    PatientsReceptionSpawnController& reception = Open(3, 4, 3, true);
    // The patient at index 1 carries the rewarded lock. This tap stores nothing by itself but
    // tells the reception whom the reward is for.
    TapOn(*reception.PatientsInstances()[1]);
    // No advert can run in a test, so its success callback is called by hand. It must unlock and
    // choose the patient tapped last.
    reception.OnRewardedSucceded();
    EXPECT_EQ(StoredVisit(), reception.PatientsInstances()[1]->task()->GetName());
    // This differs from a tap on an unlocked patient, which sets the flag to true.
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false));
}

// ---- the older desk ----

class OlderDesk : public Reception {
protected:
    // Works like Open, but this desk takes its seats as poses and not as scene entities. The count
    // of 5 is fixed, so with three seats it is the seats that limit how many sit down.
    ReceptionController& OpenDesk(size_t visitCount, int seats) {
        Engine::Entity& root = Engine::Entity::Create("Desk");
        root.SetActive(false);
        auto& desk = root.AddComponent<ReceptionController>();
        desk.m_spawnOnAwake = true;
        desk.m_defaultCount = 5;
        desk.m_patientTemplate = deskTemplate.get();
        desk.m_avaliableTasks = Visits(visitCount);
        for (int i = 0; i < seats; ++i) {
            Velmora::Reception::ReceptionPoint point;
            // Three seats stand at x = -3, 0 and 3. These values are exact in floating point, so a
            // test may compare them without a tolerance.
            point.transform = Velmora::TransformParams(Engine::Vector3{-3.0f + 3.0f * static_cast<float>(i), 0, 0});
            // Only the position part of the pose is meant to apply; the patient's own rotation and
            // scale stay as the template has them.
            point.transform.overrides = Velmora::TransformOverrides::Position;
            point.order = {"Default", 10 + i};
            desk.m_points.push_back(point);
        }
        root.SetActive(true);
        h.Step();
        return desk;
    }
    std::shared_ptr<Engine::EntityTemplate> deskTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "DeskPatient", "components": [
          {"type": "BoxCollider2D", "fields": {"size": [1.5, 1.5]}},
          {"type": "ReceptionPatient", "fields": {"m_collider": {"ref": 1, "component": "BoxCollider2D"}}}]}]})");
};

TEST_F(OlderDesk, KeepsAPlacePerVisitSeatsAtTheSeatPosesAndFindsTheTappedPatientByIdentity) {
    ReceptionController& desk = OpenDesk(6, 3);
    const auto& places = desk.patientInstances();
    // The list has one place per visit, not per patient: six visits and three seats give six
    // places, three of them null. Code that walks this list must check each place before using it.
    ASSERT_EQ(places.size(), 6u);
    int seated = 0;
    std::set<float> xs;
    for (const auto& patient : places)
        if (patient) {
            ++seated;
            xs.insert(patient->GetTransform().LocalPosition().x);
        }
    EXPECT_EQ(seated, 3);
    // Three distinct positions also prove that no two patients share a seat.
    EXPECT_EQ(xs, (std::set<float>{-3.0f, 0.0f, 3.0f}));
    EXPECT_EQ(places[1]->lockType(), ItemLockType::Rewarded);

    ReceptionPatient& first = *places[0];
    TapOn(first);
    EXPECT_EQ(StoredVisit(), first.task()->GetName());
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false))
        << "the older desk stores no progress flag";
    EXPECT_TRUE(desk.IsSwitchPending());
}

TEST_F(OlderDesk, TodaysVisitsWaitADayForTheSecondDayOnes) {
    // Marks B, so a first-day list holds A and C, which is 2, and a later one holds all 3.
    visits[1]->m_isSecondDayTask = true;
    ReceptionController& desk = OpenDesk(3, 3);
    const std::string key(Constants::firstLaunchTimestampKey);
    struct Case {
        const char* what;
        std::string stamp;  // empty: absent
        size_t expected;
    };
    // An unreadable stamp counts as the first day, as an absent one does. Two days is well past
    // the one-day wait and an hour well short of it, so the time the test takes cannot change a
    // result.
    const std::vector<Case> cases = {
        {"absent: stamped now", "", 2},
        {"an hour ago", Engine::DateTime::Now().AddHours(-1).ToString(), 2},
        {"two days ago", Engine::DateTime::Now().AddDays(-2).ToString(), 3},
        {"not a date", "yesterday-ish", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stamp.empty())
            prefs->DeleteKey(key);
        else
            prefs->SetString(key, c.stamp);
        // The stamp is read again on each call, so one open desk can serve all rows.
        EXPECT_EQ(desk.GetAvaliableTasks().size(), c.expected);
        // In the first row the key was deleted just before, so its presence here shows that the
        // call itself wrote the stamp.
        EXPECT_TRUE(prefs->HasKey(key));
    }
}

}  // namespace

// ---- the desk's visit card ----

class DeskCard : public Reception {
protected:
    // Builds a hidden card at y = 3 with scale 1. The shown pose carries both a position and a
    // scale, and shownParts picks which of them take effect, so a test can show that the other is
    // ignored.
    Velmora::Reception::ReceptionTaskView& Card(Velmora::TransformOverrides shownParts) {
        Engine::Entity& entity = Box("Card", {0, 3, 0}, false);
        entity.SetActive(false);
        auto& card = entity.AddComponent<Velmora::Reception::ReceptionTaskView>();
        card.m_collider = entity.GetComponent<Engine::Collider2D>();
        card.m_hiddenParams.overrides = Velmora::TransformOverrides::Position | Velmora::TransformOverrides::Scale;
        card.m_hiddenParams.position = {0, 3, 0};
        card.m_hiddenParams.scale = {1, 1, 1};
        card.m_shownParams.overrides = shownParts;
        card.m_shownParams.position = {0, 0, 0};
        card.m_shownParams.scale = {2, 2, 1};
        entity.SetActive(true);
        // The listeners join after activation, so the counters hold just what the test itself sets
        // off.
        card.shown.AddListener([this] { ++shown; });
        card.hidden.AddListener([this] { ++hidden; });
        return card;
    }
    int shown = 0;
    int hidden = 0;
};

TEST_F(DeskCard, ShowsAndHidesOnceAtATimeAndTakesTapsOnlyWhenShown) {
    using Velmora::TransformOverrides;
    Velmora::Reception::ReceptionTaskView& card = Card(TransformOverrides::Position | TransformOverrides::Scale);
    int taps = 0;
    // The event is static and the lambda refers to the local counter, so the handler is kept in a
    // variable and removed at the end. Left in place, it would write to a dead variable when a
    // later test taps a card.
    auto tapped = Engine::Event<Velmora::Reception::ReceptionTaskView*>::Handler::Lambda([&](auto*) { ++taps; });
    Velmora::Reception::ReceptionTaskView::clicked.Add(tapped);

    EXPECT_FALSE(card.Hide(0.5f)) << "already hidden";
    EXPECT_TRUE(card.Show(0.5f));
    EXPECT_FALSE(card.Show(0.5f)) << "already showing";
    EXPECT_EQ(card.state(), Velmora::ToggleState::Showing);
    input.Tap(Px(0, 0));
    // The move takes 0.5 s; the extra 0.1 s makes sure that it has ended and that the shown event
    // has fired.
    h.Advance(0.6);
    EXPECT_EQ(card.state(), Velmora::ToggleState::Shown);
    EXPECT_EQ(shown, 1);
    FoundationTests::ExpectNear(card.GetTransform().LocalPosition(), {0, 0, 0});
    input.Tap(Px(0, 0));
    EXPECT_EQ(taps, 1) << "only the tap on the shown card counts";

    EXPECT_TRUE(card.Hide(0.5f));
    // A second Hide during the move is refused, and so hidden is still 1 when the move ends.
    EXPECT_FALSE(card.Hide(0.5f));
    h.Advance(0.6);
    EXPECT_EQ(card.state(), Velmora::ToggleState::Hidden);
    EXPECT_EQ(hidden, 1);
    FoundationTests::ExpectNear(card.GetTransform().LocalPosition(), {0, 3, 0});
    Velmora::Reception::ReceptionTaskView::clicked.Remove(tapped);
}

TEST_F(DeskCard, AShownPoseOfScaleAloneOnlyScales) {
    Velmora::Reception::ReceptionTaskView& card = Card(Velmora::TransformOverrides::Scale);
    card.Show(0.5f);
    h.Advance(0.6);
    // The shown pose names position 0, 0, 0, but its mask holds Scale alone, so the card grows to
    // 2 where it stands, at y = 3.
    FoundationTests::ExpectNear(card.GetTransform().LocalPosition(), {0, 3, 0});
    FoundationTests::ExpectNear(card.GetTransform().LocalScale(), {2, 2, 1});
}
