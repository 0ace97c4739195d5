/*
 * Exercises the self-creating services of the framework against a real engine runtime driven by
 * the test harness. A service type asks for its agent through CheckAgent, which makes one on a
 * persistent container entity if none is live, while Instance just reports the current one or
 * null. The tests follow that single instance through duplicates, scene changes and destruction,
 * then do the same for the container and its canvas. The last two load agents from templates,
 * which needs the core types and the resource root set up beforehand.
 */
#include "framework/core/ServiceContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "framework/core/AgentObject.h"

namespace {

using Engine::Entity;
using Engine::LogKind;
using Vorn::ServiceContainer;

// Tallies of how often the agent's own hooks ran, as opposed to how many components were added: a
// duplicate that is turned away must leave both numbers alone.
struct Counters {
    int awakened = 0;
    int destroyed = 0;
};
// Kept at namespace scope because the framework constructs the probe itself, so a test has no
// chance to hand it a counter.
Counters probeCounters;

// Passes itself as the template argument, so that Instance and CheckAgent deal in this type. The
// hooks do nothing but count.
class ProbeAgent : public Vorn::AgentObject<ProbeAgent> {
protected:
    void OnAgentAwake() override { ++probeCounters.awakened; }
    void OnAgentDestroy() override { ++probeCounters.destroyed; }
};

// The scene-helper counterpart of the probe agent; it needs no hooks because its test looks at
// instances alone.
class ProbeHelper : public Vorn::SceneHelper<ProbeHelper> {};

class ServiceContainerTest : public ::testing::Test {
protected:
    // The counters outlive each test, so without this reset the exact counts expected below would
    // include runs from earlier tests.
    void SetUp() override { probeCounters = {}; }
    Engine::Testing::Harness harness;
};

TEST_F(ServiceContainerTest, AgentIsCreatedOnFirstRequestOnThePersistentContainer) {
    EXPECT_FALSE(ServiceContainer::Exists());
    EXPECT_EQ(ProbeAgent::Instance(), nullptr);

    ProbeAgent::CheckAgent();
    ProbeAgent* agent = ProbeAgent::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetEntity().GetName(), "ServiceContainer");
    EXPECT_TRUE(agent->GetEntity().GetScene()->IsPersistent());
    ProbeAgent::CheckAgent();
    EXPECT_EQ(ProbeAgent::Instance(), agent) << "an existing agent is kept";
    // Two CheckAgent calls, one component: the second call found the first agent and added
    // nothing.
    EXPECT_EQ(ServiceContainer::container().GetComponents<ProbeAgent>().size(), 1u);

    // A scene change leaves the container and its services alone.
    auto& runtime = harness.GetRuntime();
    // Taken before the switch, since ActiveScene would name the new scene afterwards and the wrong
    // one would be destroyed.
    Engine::Scene& old = runtime.ActiveScene();
    runtime.SetActiveScene(runtime.CreateScene("Next"));
    runtime.DestroyScene(old);
    harness.Step();
    EXPECT_EQ(ProbeAgent::Instance(), agent);
    EXPECT_EQ(probeCounters.awakened, 1);
}

TEST_F(ServiceContainerTest, LaterInstancesRemoveTheirComponentAndKeepTheirEntity) {
    Entity& placed = Entity::Create("Placed");
    ProbeAgent& first = placed.AddComponent<ProbeAgent>();
    Entity& other = Entity::Create("Other");
    other.AddComponent<ProbeAgent>();
    ProbeAgent::CheckAgent();  // an agent exists: nothing is added to the container

    EXPECT_EQ(ProbeAgent::Instance(), &first);
    EXPECT_EQ(other.GetComponent<ProbeAgent>(), nullptr);
    EXPECT_TRUE(other.IsAlive());
    EXPECT_FALSE(ServiceContainer::Exists());
    // Two components were added, on "Placed" and "Other", yet the count is 1 because the second
    // was rejected before its OnAgentAwake.
    EXPECT_EQ(probeCounters.awakened, 1) << "only the agent runs its own creation step";
    EXPECT_EQ(probeCounters.destroyed, 0) << "nor does a duplicate run the agent's destruction step";

    // An inactive duplicate removes itself when it first becomes active.
    Entity& dormant = Entity::Create("Dormant");
    dormant.SetActive(false);
    dormant.AddComponent<ProbeAgent>();
    dormant.SetActive(true);
    EXPECT_EQ(dormant.GetComponent<ProbeAgent>(), nullptr);
    EXPECT_EQ(ProbeAgent::Instance(), &first);
}

TEST_F(ServiceContainerTest, AFreshAgentReplacesADestroyedOne) {
    ProbeAgent::CheckAgent();
    // A Ref rather than a raw pointer: it compares equal to null once its target is destroyed,
    // which a plain pointer could not show.
    Engine::Ref<ProbeAgent> old = ProbeAgent::Instance();
    ProbeAgent::Destroy(old.Get());
    // The frame step comes before the checks; where DestroyImmediate is used in these tests, the
    // result is checked without one.
    harness.Step();
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(ProbeAgent::Instance(), nullptr);
    EXPECT_EQ(probeCounters.destroyed, 1);

    ProbeAgent::CheckAgent();
    ASSERT_NE(ProbeAgent::Instance(), nullptr);
    EXPECT_EQ(&ProbeAgent::Instance()->GetEntity(), &ServiceContainer::container());
    // One awakening for the destroyed agent and one for its replacement, with no reset in between.
    EXPECT_EQ(probeCounters.awakened, 2);
}

TEST_F(ServiceContainerTest, TheContainerRefusesTheFrameworksDestroyAndComesBackAfterTheEngines) {
    Entity& first = ServiceContainer::container();
    ProbeAgent::Destroy(&first);
    // The delayed form is refused too. Advancing 1.0 s goes well past the 0.5 s delay, so a
    // destruction that was merely postponed would show, and each of the two calls logs its own
    // error.
    ServiceContainer::Destroy(&first, 0.5f);
    harness.Advance(1.0);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(harness.GetLog().Count("It is impossible to destroy a service container!", LogKind::Error), 2u);

    // Puts an agent on the container first, so that destroying the container can be seen to take
    // the agent with it.
    ProbeAgent::CheckAgent();
    Engine::Ref<Entity> old = &first;
    Engine::DestroyImmediate(&first);
    EXPECT_FALSE(ServiceContainer::Exists());
    EXPECT_EQ(ProbeAgent::Instance(), nullptr) << "the agent died with its container";

    Entity& second = ServiceContainer::container();
    EXPECT_NE(old, &second);
    EXPECT_EQ(second.GetName(), "ServiceContainer");
    EXPECT_TRUE(second.GetScene()->IsPersistent());
}

TEST_F(ServiceContainerTest, CanvasUseCreatesContainerAndOverlayCanvas) {
    Engine::RectTransform& canvas = ServiceContainer::canvas();
    Entity& canvasEntity = canvas.GetEntity();
    EXPECT_EQ(canvasEntity.GetName(), "ServiceCanvas");
    EXPECT_EQ(canvasEntity.GetParent(), &ServiceContainer::container());
    auto* info = canvasEntity.GetComponent<Vorn::ServiceCanvasInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sortingOrder, 32766);
    EXPECT_TRUE(info->screenOverlay);
    EXPECT_EQ(&ServiceContainer::canvas(), &canvas) << "one canvas";

    // Removes the canvas but not its container. The next canvas() call must build a new one under
    // the same parent, and a child count of 1 shows that nothing of the old one stayed behind.
    Engine::DestroyImmediate(&canvasEntity);
    Entity& again = ServiceContainer::canvas().GetEntity();
    EXPECT_EQ(again.GetName(), "ServiceCanvas");
    EXPECT_EQ(ServiceContainer::container().ChildCount(), 1u);
}

TEST_F(ServiceContainerTest, SceneHelpersKeepOneLiveInstance) {
    ProbeHelper::CheckAgent();
    ProbeHelper* first = ProbeHelper::Instance();
    ASSERT_NE(first, nullptr);
    Entity& other = Entity::Create("Other");
    other.AddComponent<ProbeHelper>();
    EXPECT_EQ(other.GetComponent<ProbeHelper>(), nullptr);

    Engine::DestroyImmediate(first);
    EXPECT_EQ(ProbeHelper::Instance(), nullptr);
    ProbeHelper::CheckAgent();
    EXPECT_NE(ProbeHelper::Instance(), nullptr);
}

class TemplatedAgentTest : public ServiceContainerTest {
protected:
    void SetUp() override {
        // The base version has to be called by hand because this override replaces it; otherwise
        // the counters would not be reset.
        ServiceContainerTest::SetUp();
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        Engine::TypeRegistry::Get().Component<ProbeAgent>("ProbeAgent").Base("Behaviour");
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-core/Agents");
    }
    // The root is set through a static call and so outlasts the fixture; putting it back keeps
    // later tests from loading out of this folder.
    void TearDown() override { Engine::Resources::SetRoot(""); }
};

TEST_F(TemplatedAgentTest, AgentsFromTemplatesLandInTheContainerOrTheCanvas) {
    EXPECT_TRUE(ProbeAgent::CheckAgent("ProbePanel"));
    ProbeAgent* agent = ProbeAgent::Instance();
    ASSERT_NE(agent, nullptr);
    // An agent from a template has an entity of its own below the container, unlike a plain
    // CheckAgent, which puts the component on the container itself.
    EXPECT_EQ(agent->GetEntity().GetParent(), &ServiceContainer::container());
    EXPECT_TRUE(ProbeAgent::CheckUIAgent("ProbePanel")) << "an agent exists: nothing more is made";
    EXPECT_EQ(ServiceContainer::container().ChildCount(), 1u);

    // The live agent has to go first: while it exists, CheckUIAgent returns true without loading
    // anything.
    Engine::DestroyImmediate(&agent->GetEntity());
    // Alone on the canvas this view would be at index 0, so finding it at 1 later proves that the
    // new view was put in front of it.
    Engine::Entity& existing = Engine::Entity::Create("ExistingView", &ServiceContainer::canvas().GetEntity(), true);
    EXPECT_TRUE(ProbeAgent::CheckUIAgent("ProbePanel", true));
    Engine::Entity& view = ProbeAgent::Instance()->GetEntity();
    EXPECT_EQ(view.GetParent(), &ServiceContainer::canvas().GetEntity());
    EXPECT_EQ(view.GetSiblingIndex(), 0) << "added at the beginning, beneath the other views";
    EXPECT_EQ(existing.GetSiblingIndex(), 1);
    // Nothing here sets a position, so these values come with the template and must survive the
    // move to the canvas.
    EXPECT_EQ(view.GetRectTransform()->AnchoredPosition(), (Engine::Vector2{12, -30}));
}

TEST_F(TemplatedAgentTest, MissingOrUnfitTemplatesLeaveNoAgentAndSaySo) {
    // The two failures differ: the first path has no template at all, while the second has one
    // without the wanted component. Both return false, leave Instance null and log one warning of
    // their own.
    EXPECT_FALSE(ProbeAgent::CheckAgent("NoSuchPanel"));
    EXPECT_FALSE(ProbeAgent::CheckUIAgent("PlainPanel"));
    EXPECT_EQ(ProbeAgent::Instance(), nullptr);
    auto& log = harness.GetLog();
    EXPECT_EQ(log.Count("ProbeAgent: Prefab not found to path NoSuchPanel", LogKind::Warning), 1u);
    EXPECT_EQ(log.Count("ProbeAgent: the prefab at path PlainPanel carries no ProbeAgent", LogKind::Warning), 1u);
}

}  // namespace
