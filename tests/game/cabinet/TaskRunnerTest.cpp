// The cabinet's runner playing visits through stand-in treatments, and the win at the end.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/DentistCabinetController.h"
#include "game/scripting/LevelObject.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/cabinet/CabinetFixture.h"

namespace {

using namespace CabinetTests;
using Velmora::DentistCabinetController;
using Velmora::DentistCabinet::DentistTasksController;

// Runs whole visits without real treatments: fake tasks stand for the instruments, and finishing
// one by hand moves the runner on. A visit goes into the global buffer through Buffer(), and the
// runner picks it up when Cabinet() activates it, so the buffer has to be filled first. The first
// frame then starts the visit, unless a zoom delays it. The end shows in the allTasksFinished
// event, the level record and the buffered keys, which are removed after the test because they
// would outlive its scene.
class TaskRunnerTest : public SceneTests::SceneFixture {
protected:
    void TearDown() override {
        for (auto key : {Constants::taskKey, Constants::levelObjectKey, Constants::nextSceneKey, Constants::careFinishedKey})
            Vorn::BufferManager::RemoveVar(key);
        SceneFixture::TearDown();
    }

    FakeTask& Task(DentistTaskType type) {
        auto& task = Engine::Entity::Create("Task").AddComponent<FakeTask>();
        task.type = type;
        return task;
    }

    // The cabinet (without camera or start line, so gameplay starts on the first frame) and the
    // runner over `tasks`, built in scene order.
    DentistTasksController& Cabinet(std::vector<Velmora::DentistCabinet::DentistTaskController*> tasks, bool withCabinet = true) {
        // With false the member is left as it is: null, or a cabinet that the test has built
        // itself.
        if (withCabinet) cabinet = &Engine::Entity::Create("Cabinet").AddComponent<DentistCabinetController>();
        Engine::Entity& e = Engine::Entity::Create("Runner");
        // The runner reads its visit as soon as it is activated, so the controllers and the
        // default visit must be in place before that.
        e.SetActive(false);
        auto& runner = e.AddComponent<DentistTasksController>();
        for (auto* task : tasks) runner.m_taskControllers.push_back(task);
        runner.m_defaultTask = defaultVisit.get();
        e.SetActive(true);
        return runner;
    }

    // Played when nothing usable is buffered. The fixture owns it because the runner gets a raw
    // pointer.
    std::shared_ptr<DentistTask> defaultVisit = Visit({{DentistTaskType::Garbage, 1}});
    DentistCabinetController* cabinet = nullptr;
};

TEST_F(TaskRunnerTest, EntriesRunInOrderOneSecondApartSkippingUnhandledAndRepeatedTypes) {
    // Of the four entries, Paste has no controller here and drops out. The second BrokenTeeth maps
    // to the same controller as the first, which leaves a list of three.
    Buffer(Visit({{DentistTaskType::BrokenTeeth, 2}, {DentistTaskType::Paste, 1}, {DentistTaskType::BlackTeeth, 3},
                  {DentistTaskType::BrokenTeeth, 1}}));
    FakeTask& broken = Task(DentistTaskType::BrokenTeeth);
    FakeTask& black = Task(DentistTaskType::BlackTeeth);
    FakeTask& spare = Task(DentistTaskType::BrokenTeeth);  // only the first of a type is used
    // Black is registered first, yet broken runs first: the visit sets the order, not the
    // controller list.
    auto& runner = Cabinet({&black, &broken, &spare});
    int finished = 0;
    runner.allTasksFinished().Add(Engine::Delegate<void()>::Lambda([&] { ++finished; }));
    harness->Step();
    EXPECT_TRUE(broken.isActive());
    EXPECT_EQ(runner.currentControllers().size(), 3u) << "broken, black, broken again";
    broken.FinishTask();
    // 0.9 s and then 1.1 s after the finish, either side of the one-second gap.
    harness->Advance(0.9);
    EXPECT_FALSE(black.isActive());
    harness->Advance(0.2);
    EXPECT_TRUE(black.isActive());
    black.FinishTask();
    // Checked with no time passed since FinishTask: the completed entry is skipped without another
    // second's wait.
    EXPECT_EQ(finished, 1) << "the second listing of the completed broken task is skipped";
    EXPECT_EQ(broken.starts, 1);
    EXPECT_EQ(spare.starts, 0);
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>(Constants::careFinishedKey, false));
}

TEST_F(TaskRunnerTest, AVisitWithNothingToRunFinishesTheSceneAtOnce) {
    struct Case {
        const char* name;
        std::vector<DentistTaskData> tasks;
        // Marks the task completed before the runner exists, so a matching entry has nothing left
        // to start.
        bool completedBefore;
    };
    for (const Case& c : {Case{"paste and food only", {{DentistTaskType::Paste, 1}, {DentistTaskType::FoodParts, 1}}, false},
                          Case{"every controller completed", {{DentistTaskType::Garbage, 1}}, true},
                          Case{"an empty visit", {}, false}}) {
        SCOPED_TRACE(c.name);
        Buffer(Visit(c.tasks));
        FakeTask& task = Task(DentistTaskType::Garbage);
        if (c.completedBefore) task.MarkCompleted();
        auto& runner = Cabinet({&task});
        int finished = 0;
        runner.allTasksFinished().Add(Engine::Delegate<void()>::Lambda([&] { ++finished; }));
        // Set before the step, because the visit starts and ends within that one frame. Without a
        // level record this value must be gone afterwards, in contrast to the test with a record
        // below.
        Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("Map"));
        harness->Step();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(task.starts, 0);
        EXPECT_FALSE(Vorn::BufferManager::GetVar<std::string>(Constants::nextSceneKey).size())
            << "without a level record the window follows the cabinet's own next scene";
        // Destroy is deferred, and the step below carries it out. Without it the next case would
        // begin beside an old cabinet and runner. The `cabinet` pointer is stale until Cabinet()
        // sets it again.
        Engine::Destroy(&runner.GetEntity());
        Engine::Destroy(&cabinet->GetEntity());
        Engine::Destroy(&task.GetEntity());
        harness->Step();
    }
}

TEST_F(TaskRunnerTest, WithoutAVisitTheDefaultIsPlayedAndStoredAndAnotherKindOfObjectCountsAsNone) {
    auto level = std::make_shared<Velmora::DB::LevelObject>();
    // The key of the visit holds a reference to another class, which must be treated like an empty
    // buffer.
    Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<Velmora::DB::LevelObject>(level.get()));
    FakeTask& task = Task(DentistTaskType::Garbage);
    auto& runner = Cabinet({&task});
    // Read before the first frame: the fallback is chosen on activation, and it also replaces the
    // wrong object in the buffer.
    EXPECT_EQ(runner.dentistTask(), defaultVisit.get());
    EXPECT_EQ(Velmora::BufferedVisit().Get(), defaultVisit.get());
    harness->Step();
    EXPECT_TRUE(task.isActive());
}

TEST_F(TaskRunnerTest, ALevelRecordGetsThreeStarsAndKeepsTheMapsNextScene) {
    auto level = std::make_shared<Velmora::DB::LevelObject>();
    level->m_levelIndex = 7;
    // The buffer gets a reference, while the local shared_ptr keeps the record alive for the
    // checks at the end.
    Vorn::BufferManager::SetVar(Constants::levelObjectKey, Engine::Ref<Velmora::DB::LevelObject>(level.get()));
    Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("Map"));
    FakeTask& task = Task(DentistTaskType::Garbage);
    Cabinet({&task});
    harness->Step();
    task.FinishTask();
    EXPECT_EQ(level->StarsCount(), 3);
    EXPECT_EQ(SceneTests::SceneLoaderBase::GetTargetSceneName(), "Map") << "the map's next scene is kept for the window's button";
    // The record is taken out of the buffer once its stars are given.
    EXPECT_FALSE(Vorn::BufferManager::GetVar<Engine::Ref<Velmora::DB::LevelObject>>(Constants::levelObjectKey));
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>(Constants::careFinishedKey, false));
}

TEST_F(TaskRunnerTest, WithoutACabinetTheTasksStartAtOnceAndTheEndIsWarned) {
    FakeTask& task = Task(DentistTaskType::Garbage);
    // With no cabinet there is no start of gameplay to wait for, and at the end nobody to receive
    // the finished visit, hence the warning.
    auto& runner = Cabinet({&task}, false);
    int finished = 0;
    runner.allTasksFinished().Add(Engine::Delegate<void()>::Lambda([&] { ++finished; }));
    harness->Step();
    EXPECT_TRUE(task.isActive());
    task.FinishTask();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Log().Contains("[DentistTaskController] Scene finished, but controller not found."));
}

TEST_F(TaskRunnerTest, TheCabinetZoomsBackInThenStartsTheVisit) {
    auto& camera = Engine::Entity::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5);
    FakeTask& task = Task(DentistTaskType::Garbage);
    Engine::Entity& e = Engine::Entity::Create("Cabinet");
    // Inactive until the camera and the delay are set, so that the zoom starts with them.
    e.SetActive(false);
    cabinet = &e.AddComponent<DentistCabinetController>();
    cabinet->m_camera = &camera;
    cabinet->m_orthoParams.delay = 0.0f;  // replaces m_orthoDelay: the zoom starts at once
    e.SetActive(true);
    // The cabinet above is used; passing true would add a second one.
    Cabinet({&task}, false);
    harness->Step();
    // The size was 5 before the cabinet woke. After one frame it lies above 5.4, so the zoom
    // begins further out and comes back to 5.
    EXPECT_GT(camera.OrthographicSize(), 5.4f);
    // Halfway through the zoom no task may run; after 1.1 s in total the size is back at 5.
    harness->Advance(0.5);
    EXPECT_FALSE(task.isActive());
    harness->Advance(0.6);
    EXPECT_NEAR(camera.OrthographicSize(), 5.0f, 1e-3f);
    harness->Step();
    EXPECT_TRUE(task.isActive()) << "a visit without a start line starts right after the zoom";
}

}  // namespace
