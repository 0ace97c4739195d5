// Scene controllers leave for the buffered or their own next scene after the transition
// delay, once; tasks step Idle -> Active -> Completed; SetBufferedScene writes the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/SetBufferedScene.h"
#include "game/foundation/TaskController.h"
#include "tests/framework/scenes/SceneTestSupport.h"

namespace {

using SceneTests::SceneLoaderBase;
using Vorn::BufferManager;
using Velmora::TaskState;

// Follows a scene controller from its finish call, through the delay, to the scene switch, and
// checks tasks and the component that fills the buffer. The controller under test records its
// hooks in a list, and listeners add to the same list, so one comparison proves both the calls and
// their order. The next scene's name may come from a static buffer shared by all tests, which is
// why the fixture clears that key on both sides of a test. Switches run over several frames, so
// tests wait for the request and, where the outcome matters, for the loader to become idle.
class Controller : public Velmora::BaseSceneController {
public:
    std::vector<std::string> steps;

protected:
    void OnSceneStarted() override { steps.push_back("started"); }
    // The entry is written before the base version runs, so anything the base call sets off comes
    // later in the list.
    void OnSceneFinished() override {
        steps.push_back("finished");
        BaseSceneController::OnSceneFinished();
    }
};

class SceneControllerTest : public SceneTests::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The buffer outlives a single test; a name left there would win over the controller's own
        // RateMeScene.
        BufferManager::RemoveVar(Constants::nextSceneKey);
        controller = &Engine::Entity::Create("Controller").AddComponent<Controller>();
        controller->m_nextScene = "RateMeScene";
    }
    void TearDown() override {
        BufferManager::RemoveVar(Constants::nextSceneKey);
        SceneFixture::TearDown();
    }
    // Frames until a switch has been asked for; the seconds of scaled time that took.
    double SecondsUntilSwitch(double limit = 3.0) {
        const double start = Engine::Time::GameTime();
        RunUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, limit);
        // When the limit runs out first, no error is raised here; the result is then about the
        // limit, so a caller expecting 1 second fails on the number.
        return Engine::Time::GameTime() - start;
    }
    Controller* controller = nullptr;
};

TEST_F(SceneControllerTest, StartAndFinishRunTheHookThenTheWiredEvent) {
    // Hook and listener write to one list, which makes their relative order visible.
    controller->m_gameplayStarted.AddListener([this] { controller->steps.push_back("started event"); });
    controller->gameplayFinished().AddListener([this] { controller->steps.push_back("finished event"); });
    controller->StartScene();
    controller->FinishScene();
    EXPECT_EQ(controller->steps, (std::vector<std::string>{"started", "started event", "finished", "finished event"}));
}

TEST_F(SceneControllerTest, TheBufferedNextSceneWinsOnceThenTheControllersOwn) {
    BufferManager::SetVar(Constants::nextSceneKey, std::string("Map"));
    controller->FinishScene();
    // The tolerance is one and a half frames at 60 per second, 0.025 s, because the switch can
    // only be noticed on a frame.
    EXPECT_NEAR(SecondsUntilSwitch(), 1.0, 1.5 / 60) << "one second of scaled time";
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Map");
    // Using the buffered name also removes it, so the read falls back to its default. That is what
    // lets the next controller use its own scene.
    EXPECT_EQ(BufferManager::GetVar<std::string>(Constants::nextSceneKey, "gone"), "gone");
    // The first switch must be complete before another is asked for.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");

    auto& next = Engine::Entity::Create("Next").AddComponent<Controller>();
    // Despite its name this is a call that sets the next scene, separate from the field
    // m_nextScene.
    next.m_NextScene("RateMeScene");
    next.FinishScene();
    SecondsUntilSwitch();
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "RateMeScene");
}

TEST_F(SceneControllerTest, ABufferedValueOfAnotherTypeCountsAsAbsent) {
    BufferManager::SetVar(Constants::nextSceneKey, 7);
    // Called directly, this skips the delay: the target is set on return. The stored integer
    // cannot be read as a string, so the controller's own scene is taken.
    controller->LoadNextScene();
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "RateMeScene");
}

TEST_F(SceneControllerTest, ASecondFinishWhileTheSwitchIsPendingDoesNothing) {
    controller->FinishScene();
    // Half of the one second delay, so the second finish arrives while the first switch is still
    // pending.
    harness->Advance(0.5);
    controller->FinishScene();
    EXPECT_EQ(controller->steps, (std::vector<std::string>{"finished"}));
    SecondsUntilSwitch();
    ASSERT_TRUE(RunUntilIdle());
    // Long enough for a second delayed switch, had one been queued, to fire and leave an error in
    // the log.
    harness->Advance(2.0);
    EXPECT_EQ(Active(), "RateMeScene");
    EXPECT_EQ(Log().ErrorCount(), 0u) << "a second switch was asked for while the first ran";
}

TEST_F(SceneControllerTest, AControllerDestroyedWithinItsDelaySwitchesNothing) {
    controller->FinishScene();
    harness->Advance(0.5);
    // The controller goes at 0.5 s, before its switch is due at 1 s; the pending switch has to go
    // with it.
    Engine::Destroy(&controller->GetEntity());
    harness->Advance(2.0);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneControllerTest, SetBufferedSceneWritesUnlessEmptyOrAskedToKeep) {
    auto& setter = Engine::Entity::Create("Setter").AddComponent<Velmora::SetBufferedScene>();
    struct Case {
        std::string stored, name;
        bool override_;
        std::string expected;
    };
    // The name is written when it is not empty and either overriding is on or nothing is stored.
    // Thus Map replaces Reception with override, leaves it without, and still fills an absent
    // entry without.
    for (const Case& c : std::vector<Case>{{"", "Map", true, "Map"},
                                           {"Reception", "Map", true, "Map"},
                                           {"Reception", "Map", false, "Reception"},
                                           {"", "Map", false, "Map"},
                                           {"Reception", "", true, "Reception"}}) {
        SCOPED_TRACE(c.stored + " <- " + c.name + (c.override_ ? " (override)" : ""));
        BufferManager::RemoveVar(Constants::nextSceneKey);
        // An empty stored value in the table means that the key stays absent, not that an empty
        // string is buffered.
        if (!c.stored.empty()) BufferManager::SetVar(Constants::nextSceneKey, c.stored);
        setter.m_sceneName = c.name;
        setter.m_override = c.override_;
        setter.Execute();
        EXPECT_EQ(BufferManager::GetVar<std::string>(Constants::nextSceneKey), c.expected);
    }
}

class Task : public Velmora::TaskController {
public:
    // Sets the state directly, bypassing StartTask and FinishTask, to get a task that is completed
    // without ever having been active.
    void MarkNotNeeded() { m_state = TaskState::Completed; }
};

TEST(TaskController, StepsOnlyForwardRaisingEachEventOnce) {
    Engine::Testing::Harness h;
    auto& task = Engine::Entity::Create("Task").AddComponent<Task>();
    std::vector<std::string> events;
    task.started().AddListener([&] { events.push_back("started"); });
    task.completed().AddListener([&] { events.push_back("completed"); });
    task.FinishTask();
    EXPECT_EQ(task.state(), TaskState::Idle) << "an idle task cannot finish";
    task.StartTask();
    // Repeated calls are part of the test: a second start or finish must change nothing and raise
    // no second event.
    task.StartTask();
    EXPECT_TRUE(task.isActive());
    task.FinishTask();
    task.FinishTask();
    // Completed is final; starting again does not lead back to Active.
    task.StartTask();
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed"}));

    auto& skipped = Engine::Entity::Create("Skipped").AddComponent<Task>();
    skipped.MarkNotNeeded();
    // The same holds for a task that was completed without being started.
    skipped.StartTask();
    EXPECT_TRUE(skipped.isCompleted());
}

}  // namespace
