// The scene-start zoom with its nodes, and the level record stored for the next scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/SceneStartComponents.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using Velmora::DB::LevelObject;

// Runs the scene's start and end zooms, the level record setter and the completion controller
// against a stepped clock and checks what each leaves behind. The zoom tests put a camera and
// nodes straight into the component's fields, start the zoom, then advance the clock first to just
// before the delay ends and then past the end of the tween. The record test needs no clock, but it
// works on the process-wide BufferManager, so its key is removed before each case and after the
// last. The completion test raises a runner's event by hand and then lets the scene change it
// causes run out.
class SceneStartTest : public ::testing::Test, public NodeTests::NodeFixture {
protected:
    Engine::Testing::Harness h;
};

TEST_F(SceneStartTest, TheStartZoomsOutStartsTheNodesWithTheZoomAndTheInitActionAtOnce) {
    auto& camera = Engine::Entity::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5);
    auto& node = Make<Doable::ActionNode>("Hint");
    auto& init = Make<Doable::ActionNode>("Init");
    auto& script = Engine::Entity::Create("Script").AddComponent<Velmora::StartSceneScript>();
    script.m_camera = &camera;
    // The null entry has to be skipped: the zoom still starts the real node beside it.
    script.m_nodes = {&node, nullptr};
    script._initAction = &init;
    script.m_orthoParams.delay = 0.5f;  // applied last: this delay is the one that counts
    script.StartScene();
    EXPECT_TRUE(init.wasUsed());
    h.Advance(0.4);
    EXPECT_FALSE(node.wasUsed()) << "the nodes start with the zoom";
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
    h.Advance(0.2);
    EXPECT_TRUE(node.wasUsed());
    // The clock is now at 0.4 + 0.2 + 1.0 = 1.6 s, past the 0.5 s delay and the tween itself, so
    // the size has gone from 5 to 5.5.
    h.Advance(1.0);
    EXPECT_NEAR(camera.OrthographicSize(), 5.5f, 1e-4f);
    EXPECT_FALSE(script.cameraTween().IsActive());

    // The end zoom goes back from 5.5 to 5. The node's count staying at 1 shows that only the
    // start zoom runs the nodes.
    script.EndScene();
    h.Advance(1.6);
    EXPECT_NEAR(camera.OrthographicSize(), 5.0f, 1e-4f);
    EXPECT_EQ(node.useCount(), 1) << "the end zoom starts no nodes";
}

TEST_F(SceneStartTest, TheLevelRecordIsStoredUnlessOneIsKept) {
    const auto key = Vorn::BufferKey(Constants::levelObjectKey);
    auto first = std::make_shared<LevelObject>();
    auto second = std::make_shared<LevelObject>();
    auto& setter = Engine::Entity::Create("Setter").AddComponent<Velmora::SetBufferedLevelObject>();
    struct Case {
        LevelObject* stored;
        LevelObject* given;
        bool override_;
        LevelObject* expected;
    };
    // In order: an empty buffer takes the record, a stored one is kept without the override, the
    // override replaces it, and a null record never replaces a stored one, even with the override.
    for (const Case& c : {Case{nullptr, first.get(), false, first.get()}, Case{first.get(), second.get(), false, first.get()},
                          Case{first.get(), second.get(), true, second.get()}, Case{first.get(), nullptr, true, first.get()}}) {
        Vorn::BufferManager::RemoveVar(key);
        // A null `stored` leaves the key absent instead of storing an empty reference under it.
        if (c.stored) Vorn::BufferManager::SetVar(key, Engine::Ref<LevelObject>(c.stored));
        setter.m_levelObject = c.given;
        setter.m_override = c.override_;
        setter.Execute();
        EXPECT_EQ(Vorn::BufferManager::GetVar<Engine::Ref<LevelObject>>(key).Get(), c.expected);
    }
    Vorn::BufferManager::RemoveVar(key);
}

// A stand-in for the cabinet's runner of the visit's tasks.
class Runner : public Engine::Behaviour, public Velmora::IVisitTaskRunner {
public:
    Engine::Event<>& allTasksFinished() override { return finished; }
    Engine::Event<> finished;
};

class SceneCompletionTest : public SceneTests::SceneFixture, public NodeTests::NodeFixture {};

TEST_F(SceneCompletionTest, AllTasksDoneSavesTheStarsAndTheWindowsActionLeadsOn) {
    auto level = std::make_shared<LevelObject>();
    level->m_levelIndex = 4;
    auto& runner = Engine::Entity::Create("Tasks").AddComponent<Runner>();
    Engine::Entity& e = Engine::Entity::Create("Completion");
    // Inactive until its fields are filled, so the controller finds its runner when it wakes.
    e.SetActive(false);
    auto& controller = e.AddComponent<Velmora::SceneCompletionController>();
    controller._dentistTasksController = &runner;
    controller._levelObject = level.get();
    controller.m_nextScene = "Map";
    e.SetActive(true);
    runner.finished.Invoke();
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_EQ(level->StarsCount(), 3);
    EXPECT_EQ(SceneTests::SceneLoaderBase::GetTargetSceneName(), "Map") << "with no win window in the scene the action runs at once";
    // The target name is set at once, but the change of scene takes frames; it has to end before
    // the idle controller is tried in Map.
    ASSERT_TRUE(RunUntilIdle());

    auto& idle = Engine::Entity::Create("Idle").AddComponent<Velmora::SceneCompletionController>();
    idle.m_nextScene = "MainMenu";
    harness->Advance(3.0);
    EXPECT_EQ(Active(), "Map") << "a controller without a runner never finishes its scene by itself";
}

TEST_F(SceneCompletionTest, TheEndZoomClosesInAndStartsTheNodesAsItBegins) {
    auto& camera = Engine::Entity::Create("Main Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5.5f);
    auto& node = Make<Doable::ActionNode>("Confetti");
    auto& controller = Engine::Entity::Create("Completion").AddComponent<Velmora::SceneCompletionController>();
    controller.m_camera = &camera;
    controller.m_nodes = {nullptr, &node};
    controller.m_orthoParams.delay = 0.5f;
    controller.ZoomCamera();
    harness->Advance(0.4);
    EXPECT_FALSE(node.wasUsed());
    // At 0.4 + 1.3 = 1.7 s the delay and the zoom are both over, and the size has closed in from
    // 5.5 to 5.0.
    harness->Advance(1.3);
    EXPECT_TRUE(node.wasUsed());
    EXPECT_NEAR(camera.OrthographicSize(), 5.0f, 1e-4f);
    // Called directly, without a zoom, it runs the node a second time.
    controller.StartNodes();
    harness->Step();
    EXPECT_EQ(node.useCount(), 2);
}

}  // namespace
