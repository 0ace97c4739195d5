// The waiting room's pieces built in code and run on the virtual clock: where a patient sits
// and when its cloud opens, the cloud's draws, the place buttons' answers, and the three-star
// counter that stops the patients at the last task.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hub/WaitingRoom.h"
#include "game/scripting/SoundNodes.h"
#include "game/scripting/TransformTweenNodes.h"

namespace {

// Components added to an inactive entity do not wake up yet, so their fields can be filled before
// SetActive(true) starts them.
Engine::Entity& Inactive(const std::string& name) {
    Engine::Entity& entity = Engine::Entity::Create(name);
    entity.SetActive(false);
    return entity;
}

class WaitingRoom : public testing::Test {
protected:
    // A cloud with three task pictures, on an inactive patient entity.
    SettingsPatient& Cloud(Engine::Entity& patient) {
        // The cloud component sits on the patient's own entity, while the picture it shows and
        // hides is a separate one. The three list slots stay empty; their number sets the range of
        // tasks, 0 to 2.
        auto& cloud = patient.AddComponent<SettingsPatient>();
        cloud._cloud = Engine::Ref<Engine::Entity>(&Inactive("Cloud"));
        cloud._listTaskCloud.resize(3);
        return cloud;
    }
    // A patient heading for chairs with the given flags; seats at x = 1, 2, 3 ... and y = 2.
    MovePatients& Patient(std::vector<bool> flags) {
        Engine::Entity& chairs = Engine::Entity::Create("Chairs");
        auto& seats = chairs.AddComponent<ChairPatients>();
        for (size_t i = 0; i < flags.size(); ++i) {
            Engine::Entity& seat = Engine::Entity::Create("Seat");
            seat.GetTransform().SetPosition({static_cast<float>(i + 1), 2.0f, 0.0f});
            seats._patientPosition.emplace_back(&seat);
        }
        // Moved after the loop above, which still needs flags.size(); a moved-from vector may be
        // empty and would give no seats.
        seats._listActiveChairs = std::move(flags);
        Engine::Entity& entity = Inactive("Patient");
        auto& patient = entity.AddComponent<MovePatients>();
        patient._chairPatients = Engine::Ref<ChairPatients>(&seats);
        patient._settingsPatient = Engine::Ref<SettingsPatient>(&Cloud(entity));
        auto& wrong = Engine::Entity::Create("WrongPlace").AddComponent<Doable::Custom::PlayLocalizedSoundNode>();
        // Keeps the sound from starting by itself, so a used node proves that a wrong place was
        // pressed.
        wrong.m_awakeType = Doable::AwakeType::None;
        patient._localizedSoundList = Engine::Ref<Doable::Custom::PlayLocalizedSoundNode>(&wrong);
        return patient;
    }
    PatientPlace& Place(int number) {
        Engine::Entity& entity = Inactive("Place" + std::to_string(number));
        entity.AddComponent<Engine::Image>();
        entity.AddComponent<Engine::Button>();
        auto& place = entity.AddComponent<PatientPlace>();
        // The place is right when this number equals the cloud's numberTask.
        place._numberPlace = number;
        Engine::Entity& point = Engine::Entity::Create("Way");
        point.GetTransform().SetPosition({5.0f + number, 0.0f, 0.0f});
        place._wayPoints.emplace_back(&point);
        // Activated last, so the place wakes with its button, image, number and way point all set.
        entity.SetActive(true);
        return place;
    }

    Engine::Testing::Harness h;
};

TEST_F(WaitingRoom, APatientSitsOnTheLastActiveChairAndOpensItsCloudButStaysWithoutOneOfTheFirstThree) {
    // The last active chair among the first three wins: flags on chairs 1 and 3 lead to x = 3. An
    // active fourth chair does not count, and a list of just two chairs seats nobody even with
    // both active.
    struct Case {
        std::vector<bool> flags;
        bool moves;
        float seatX;
    } cases[] = {{{true, false, true}, true, 3.0f}, {{false, true, false, false}, true, 2.0f},
                 {{false, false, false, true}, false, 0.0f}, {{true, true}, false, 0.0f}};
    for (const Case& c : cases) {
        // Gives each row its own label: 33, 42, 40 and 20.
        SCOPED_TRACE(c.flags.size() * 10 + c.seatX);
        MovePatients& patient = Patient(c.flags);
        patient.GetEntity().SetActive(true);
        // The walk ends between 4.5 s and 5.0 s. Checking on both sides shows that the cloud waits
        // for the seat and does not open on the way.
        h.Advance(4.5);
        EXPECT_FALSE(patient._settingsPatient->isActive) << "the cloud opens only once seated";
        h.Advance(0.5);
        EXPECT_EQ(patient.IsSeated(), c.moves);
        EXPECT_EQ(patient._settingsPatient->isActive, c.moves);
        const Engine::Vector3 at = patient.GetTransform().Position();
        if (c.moves) {
            EXPECT_NEAR(at.x, c.seatX, 1e-3);
            // A seated patient rests kSeatDrop below the seat's point at y = 2.
            EXPECT_NEAR(at.y, 2.0f - MovePatients::kSeatDrop, 1e-3);
        } else {
            EXPECT_EQ(at.x, 0.0f);
        }
        Engine::DestroyImmediate(&patient.GetEntity());
    }
}

TEST_F(WaitingRoom, ACloudRarelyRepeatsItsTaskAShownTestTaskAlwaysAndTheLastTaskCallsNobodyIn) {
    Engine::Random::SetSeed(20261229);
    Engine::Entity& entity = Inactive("Patient");
    SettingsPatient& cloud = Cloud(entity);
    entity.SetActive(true);
    int repeats = 0;
    // No task has the number -1, so the first draw cannot count as a repeat.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        cloud.ShowCloud();
        if (cloud.numberTask == previous) ++repeats;
        previous = cloud.numberTask;
    }
    // One draw in three repeats; drawing once more on a repeat leaves one in nine.
    EXPECT_GT(repeats, 10);
    EXPECT_LT(repeats, 60);

    // With the test flag on, the cloud takes _numberTask as it is and draws nothing.
    cloud._testActive = true;
    cloud._numberTask = 2;
    for (int i = 0; i < 3; ++i) {
        cloud.ShowCloud();
        EXPECT_EQ(cloud.numberTask, 2);
    }

    Engine::Entity& next = Inactive("NextPatient");
    auto& counter = Engine::Entity::Create("Counter").AddComponent<TaskPanelCounter>();
    cloud._taskPanel = Engine::Ref<TaskPanelCounter>(&counter);
    cloud._nextPatient = Engine::Ref<Engine::Entity>(&next);
    // With two tasks to go the next patient stays assigned. With one to go, showing the cloud and
    // then calling for the next patient must leave that patient inactive.
    counter.countTask = 2;
    cloud.ShowCloud();
    EXPECT_TRUE(cloud._nextPatient);
    counter.countTask = 1;
    cloud.ShowCloud();
    cloud.ActiveNextPatient();
    EXPECT_FALSE(next.IsActiveSelf()) << "the last task's patient calls nobody in";
}

TEST_F(WaitingRoom, AWrongPlaceOnlySpeaksAndWaitsForTheNextCloudTheRightOneSendsThePatientAndTurnsTheButtonsOff) {
    // Places are made in number order, so the vector index equals the place number and numberTask
    // can be used to look one up.
    std::vector<PatientPlace*> places = {&Place(0), &Place(1), &Place(2)};
    MovePatients& patient = Patient({false, true, false});
    patient.GetEntity().SetActive(true);
    h.Advance(5.0);
    ASSERT_TRUE(patient.IsSeated());
    SettingsPatient& cloud = *patient._settingsPatient;
    PatientPlace& right = *places[static_cast<size_t>(cloud.numberTask)];
    // The next number, wrapping round: for task 2 the wrong place is 0.
    PatientPlace& wrong = *places[static_cast<size_t>((cloud.numberTask + 1) % 3)];

    wrong.GetEntity().GetComponent<Engine::Button>()->Press();
    // The sound may still be running or already have ended, so either state proves that it was
    // started.
    EXPECT_TRUE(patient._localizedSoundList->isUsed() || patient._localizedSoundList->wasUsed());
    EXPECT_TRUE(patient.IsSeated());
    // The wrong press switches off that place alone; the right one still answers while the patient
    // sits.
    EXPECT_FALSE(wrong.IsActive()) << "that place waits for the next cloud";
    EXPECT_TRUE(right.IsActive());

    right.GetEntity().GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(patient.IsSeated());
    // The right press closes all three places and their buttons, so a second press cannot send the
    // patient off again.
    for (PatientPlace* place : places) {
        EXPECT_FALSE(place->IsActive());
        EXPECT_FALSE(place->GetEntity().GetComponent<Engine::Button>()->Interactable());
    }
    h.Advance(1.0);
    EXPECT_FALSE(cloud._cloud->IsActiveSelf()) << "the cloud hides as the patient gets up";
}

TEST_F(WaitingRoom, TheCounterLightsItsStarsFromTheRightAndStopsThePatientsOnceAtTheLastTask) {
    Engine::Entity& panel = Inactive("Counter");
    auto& counter = panel.AddComponent<TaskPanelCounter>();
    auto& done = panel.AddComponent<Doable::MoveNode>();
    // The node must not start on waking, or the check at the end would pass without the counter
    // having done anything.
    done.m_awakeType = Doable::AwakeType::None;
    counter._completionNode = Engine::Ref<Doable::MoveNode>(&done);
    std::vector<Engine::Entity*> stars;
    for (int i = 0; i < 3; ++i) {
        stars.push_back(&Inactive("Star" + std::to_string(i)));
        counter._starsList.emplace_back(stars.back());
    }
    panel.SetActive(true);
    int stops = 0;
    // OnStopPatients is static and the callback refers to a local counter, so the same callback
    // object is subscribed here and removed at the end.
    auto stop = Vorn::SafeEvent<void()>::Callback::Lambda([&stops] { ++stops; });
    TaskPanelCounter::OnStopPatients += stop;
    // One row per finished task, one column per star slot. The first task lights slot 2, the
    // second slot 1 and the third slot 0; a fourth finds all stars lit and changes nothing.
    const bool expected[4][3] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, true, true}};
    for (int task = 0; task < 4; ++task) {
        SCOPED_TRACE(task);
        // Raises the patients' own static event, so no patient is needed and the counter is
        // reached through its subscription.
        MovePatients::OnTaskComplite.Invoke();
        h.Advance(1.1);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(stars[static_cast<size_t>(slot)]->IsActiveSelf(), expected[task][slot]) << slot;
        // The stop comes with the third task, index 2, and the fourth must not raise it again.
        EXPECT_EQ(stops, task >= 2 ? 1 : 0);
    }
    EXPECT_TRUE(done.isUsed() || done.wasUsed());
    TaskPanelCounter::OnStopPatients -= stop;
}

}  // namespace
