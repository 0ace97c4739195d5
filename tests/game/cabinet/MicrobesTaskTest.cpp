// The bacteria task counting kills through its stages, and ending on an empty mouth.
#include <gtest/gtest.h>

#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "game/cabinet/MicrobesTaskController.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/cabinet/CabinetFixture.h"

namespace {

using namespace CabinetTests;
using Velmora::Microbe;
using Velmora::MicrobeSpawner;
using Velmora::MicrobeTaskStage;
using Velmora::DentistCabinet::MicrobesTaskController;

class CountingSpawner : public MicrobeSpawner {
public:
    int activeCount() const override { return alive; }
    void Spawn() override { ++spawned; }
    void StartSpawning() override { ++restarts; }
    int alive = 1;
    int spawned = 0;
    int restarts = 0;
};

class MicrobesTaskTest : public SceneTests::SceneFixture {
protected:
    void TearDown() override {
        Buffer(nullptr);
        SceneFixture::TearDown();
    }

    MicrobesTaskController& Task(int stages) {
        Engine::Entity& e = Engine::Entity::Create("Bacteria");
        e.SetActive(false);
        auto& task = e.AddComponent<MicrobesTaskController>();
        spawner = &e.AddComponent<CountingSpawner>();
        task.m_spawner = spawner;
        for (int i = 0; i < stages; ++i) {
            stageAssets.push_back(std::make_shared<MicrobeTaskStage>("Stage"));
            task.m_stages.emplace_back(stageAssets.back().get());
        }
        e.SetActive(true);
        harness->Step();
        return task;
    }

    void Kill(int n) {
        for (int i = 0; i < n; ++i) Microbe::Killed().Invoke(nullptr);
    }

    CountingSpawner* spawner = nullptr;
    std::vector<std::shared_ptr<MicrobeTaskStage>> stageAssets;
};

TEST_F(MicrobesTaskTest, ThreeKillsPerStageOverTwoStagesFinishAtTheSixthAndALateDeathCountsForTheNextStage) {
    Buffer(Visit({{DentistTaskType::Bacteries, 3}}));
    MicrobesTaskController& task = Task(2);
    ASSERT_FALSE(task.isCompleted());
    task.StartTask();
    EXPECT_EQ(spawner->spawned, 1) << "one microbe at once";
    EXPECT_EQ(spawner->totalMicrobesToSpawn, 6);
    EXPECT_EQ(task.requiredAmount() - task.currentlyKilled(), 6);
    Kill(2);
    EXPECT_EQ(task.currentStageIndex(), 0);
    Kill(1);
    EXPECT_EQ(task.currentStageIndex(), 1) << "the third kill ends the first stage";
    Kill(1);  // a microbe still dying when its stage ended
    EXPECT_EQ(task.currentStageIndex(), 1);
    Kill(1);
    EXPECT_TRUE(task.isActive());
    Kill(1);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(task.requiredAmount() - task.currentlyKilled(), 0);
    const int restarts = spawner->restarts;
    Kill(1);
    EXPECT_EQ(spawner->restarts, restarts) << "a finished task no longer counts";
}

TEST_F(MicrobesTaskTest, AnEmptyMouthAtThreeChecksInARowFinishesTheTask) {
    Buffer(Visit({{DentistTaskType::Bacteries, 3}}));
    MicrobesTaskController& task = Task(1);
    task.StartTask();
    spawner->alive = 0;
    harness->Advance(10.1);  // two empty checks
    spawner->alive = 2;
    harness->Advance(5.0);  // a microbe is back: the run starts again
    spawner->alive = 0;
    harness->Advance(10.0);
    EXPECT_TRUE(task.isActive());
    harness->Advance(5.0);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(MicrobesTaskTest, WithoutABacteriaEntryOrWithZeroTheTaskIsCompletedBeforeItsFirstFrame) {
    for (const auto& tasks : {std::vector<DentistTaskData>{{DentistTaskType::Garbage, 2}},
                              std::vector<DentistTaskData>{{DentistTaskType::Bacteries, 0}}}) {
        Buffer(Visit(tasks));
        EXPECT_TRUE(Task(2).isCompleted());
    }
}

}  // namespace
