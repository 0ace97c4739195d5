// The node contract: completion order, starting and cancelling waits, joins, branches, the
// callback node, rings of nodes and the warning for children that start themselves.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/core/BufferManager.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/BranchNode.h"
#include "game/scripting/BufferManagerConditionProvider.h"
#include "game/scripting/WaitForNode.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using Doable::DoableNode;
using Doable::WaitForNode;
using Doable::WaitNode;
using Engine::Ref;

// Starts nodes by hand and checks the order in which they report, when their waits end and what
// stops them. Make builds each node with its fields set before it wakes, Do starts it, and the
// harness moves time forward for nodes that have to wait. Where order matters, Record feeds one
// shared list with both signals of a node, its broadcast and its own event. The other tests read
// useCount, isUsed and the log instead. The destructor puts the time scale back, because it is
// static and would carry over into later tests.
class NodeCore : public ::testing::Test, public NodeTests::NodeFixture {
protected:
    Engine::Testing::Harness harness;
    ~NodeCore() override { Engine::Time::SetTimeScale(1.0f); }
};

// A node runs its next nodes before it reports itself, so the deepest child comes first. Do on
// First reaches Middle, Middle first runs Leaf, and only after Last does First report. For each
// node the broadcast comes before its own event.
TEST_F(NodeCore, AZeroTimeChainRunsDepthFirstInsideTheFirstDoAndSkipsEmptyEntries) {
    auto& leaf = Make<WaitNode>("Leaf");
    auto& gone = Make<WaitNode>("Gone");
    auto& middle = Make<WaitNode>("Middle", 0, [&](WaitNode& n) { n.m_nextNodes = {Ref<DoableNode>(&leaf)}; });
    auto& last = Make<WaitNode>("Last");
    auto& first = Make<WaitNode>("First", 0, [&](WaitNode& n) {
        n.m_nextNodes = {nullptr, Ref<DoableNode>(&middle), Ref<DoableNode>(&gone), Ref<DoableNode>(&last)};
    });
    // Destroyed only after First has stored it, so the list holds both kinds of empty entry: a
    // null at index 0 and a dead node at index 2.
    Engine::DestroyImmediate(&gone.GetEntity());
    Record({&first, &middle, &leaf, &last});

    first.Do();

    EXPECT_EQ(order, (std::vector<std::string>{"Leaf", "Leaf!", "Middle", "Middle!", "Last", "Last!", "First", "First!"}));
    for (DoableNode* node : {&first, &middle, &leaf, &last}) EXPECT_EQ(node->useCount(), 1);
    // Indices count the raw list, so the null at 0 keeps its place and Middle stays at 1. With
    // four entries, 4 is one past the end; that and -1 give null.
    EXPECT_EQ(first.GetChild(1), &middle);
    EXPECT_EQ(first.GetChild(0), nullptr);
    EXPECT_EQ(first.GetChild(4), nullptr);
    EXPECT_EQ(first.GetChild(-1), nullptr);
}

// Plays each row's steps on a fresh node, then compares how often it completed and when it last
// did so.
TEST_F(NodeCore, WaitsStartRestartAndCancelAsTheirClockSays) {
    struct Case {
        const char* name;
        float time;
        bool realtime;
        float timeScale;
        std::vector<std::pair<char, double>> steps;  // 'D' Do, 'C' Cancel (expect true), 'c' Cancel (expect false), 'w' wait
        int completions;
        // The same -1 that completedAt starts with, so a listener that never ran leaves it in
        // place.
        double lastCompletionAt;  // seconds since the start, -1 when none
    };
    // In the restart row Do comes at 0 and again at 1, so the 2 second wait ends at 3, and the
    // single completion shows that the first wait was dropped. In the row that cancels after
    // completion, the first Cancel still returns true and the second false, so true does not prove
    // that a completion was prevented.
    const std::vector<Case> cases = {
        {"completes after its time", 2, false, 1, {{'D', 0}, {'w', 2.1}}, 1, 2.0},
        {"a second Do restarts the wait", 2, false, 1, {{'D', 0}, {'w', 1}, {'D', 0}, {'w', 2.5}}, 1, 3.0},
        {"cancel before a start stops nothing", 2, false, 1, {{'c', 0}, {'w', 3}}, 0, -1},
        {"a cancelled wait never completes", 2, false, 1, {{'D', 0}, {'w', 1}, {'C', 0}, {'w', 3}}, 0, -1},
        {"cancel after completion still holds the wait", 1, false, 1, {{'D', 0}, {'w', 1.5}, {'C', 0}, {'c', 0}}, 1, 1.0},
        {"a negative time completes at once", -1, false, 1, {{'D', 0}}, 1, 0.0},
        {"scaled waits stand still at time scale 0", 1, false, 0, {{'D', 0}, {'w', 3}}, 0, -1},
        {"real-time waits go on at time scale 0", 1, true, 0, {{'D', 0}, {'w', 1.2}}, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Time::SetTimeScale(c.timeScale);
        auto& node = Make<WaitNode>(c.name, c.time, [&](WaitNode& n) { n.m_realtime = c.realtime; });
        // Unscaled time, because two rows run at time scale 0, where a scaled clock would stand
        // still.
        const double start = Engine::Time::UnscaledTime();
        double completedAt = -1;
        node.completed.Add(Engine::Event<>::Handler::Lambda([&] { completedAt = Engine::Time::UnscaledTime() - start; }, &node));
        // Both letters for Cancel make the same call and differ only in the result they expect.
        for (const auto& [step, seconds] : c.steps) {
            if (step == 'D') node.Do();
            if (step == 'C') {
                EXPECT_TRUE(node.Cancel());
            }
            if (step == 'c') {
                EXPECT_FALSE(node.Cancel());
            }
            if (step == 'w') harness.Advance(seconds);
        }
        EXPECT_EQ(node.useCount(), c.completions);
        if (c.lastCompletionAt < 0) {
            EXPECT_EQ(completedAt, -1);
        } else {
            // A wait is noticed on a frame, which can fall slightly after the exact moment, hence
            // the tolerance.
            EXPECT_NEAR(completedAt, c.lastCompletionAt, 0.05);
        }
        Engine::Time::SetTimeScale(1.0f);
        Engine::DestroyImmediate(&node.GetEntity());
    }
}

// Make activates the entity last, so an OnEnable node is already waiting when it returns.
// Switching the entity off at 0.5 s drops that wait for good: two more seconds bring no
// completion. Only the next enable starts the node again.
TEST_F(NodeCore, DisablingAWaitDropsItAndAFreshEnableStartsAnOnEnableNodeAgain) {
    auto& node = Make<WaitNode>("Node", 1, [](WaitNode& n) { n.m_awakeType = Doable::AwakeType::OnEnable; });
    EXPECT_TRUE(node.isUsed());
    harness.Advance(0.5);
    node.GetEntity().SetActive(false);
    EXPECT_FALSE(node.isUsed());
    harness.Advance(2);
    EXPECT_EQ(node.useCount(), 0);
    node.GetEntity().SetActive(true);
    harness.Advance(1.1);
    EXPECT_EQ(node.useCount(), 1);
}

// The start does not happen inside the activation: the count is still 0 after Make and becomes 1
// with the next frame. The time is 0, so a second start after the entity is switched off and on
// would soon show as a count of 2.
TEST_F(NodeCore, AOnceNodeStartsAtItsFirstStartOnly) {
    auto& node = Make<WaitNode>("Node", 0, [](WaitNode& n) { n.m_awakeType = Doable::AwakeType::Once; });
    EXPECT_EQ(node.useCount(), 0);
    harness.Step();
    EXPECT_EQ(node.useCount(), 1);
    node.GetEntity().SetActive(false);
    node.GetEntity().SetActive(true);
    harness.Step(2);
    EXPECT_EQ(node.useCount(), 1);
}

// Each row starts a join, completes some nodes by hand and then gives the join slightly more than
// its own 0.5 s.
TEST_F(NodeCore, JoinsCompleteTheirTimeAfterDistinctLiveNodesCompleted) {
    using Wait = WaitForNode::WaitType;
    struct Case {
        const char* name;
        Wait condition;
        std::vector<int> listed;  // indices of a, b, c; -1 an empty entry, 3 a destroyed node
        std::vector<int> completing;
        bool completes;
    };
    // Nodes are counted, not completions: with {0, 1, 0} a completes twice, c is still missing and
    // the join goes on waiting. Likewise {0, 0, 1} needs only a and b, and {-1, 0, 3} leaves a as
    // the one node to wait for.
    const std::vector<Case> cases = {
        {"all of three", Wait::All, {0, 1, 2}, {0, 1, 2}, true},
        {"all, one still missing", Wait::All, {0, 1, 2}, {0, 1, 0}, false},
        {"any, after the first", Wait::Any, {0, 1, 2}, {1}, true},
        {"a node listed twice counts once", Wait::All, {0, 0, 1}, {0, 1}, true},
        {"empty and destroyed entries count as none", Wait::All, {-1, 0, 3}, {0}, true},
        {"a node not waited for changes nothing", Wait::Any, {0}, {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WaitNode*> nodes = {&Make<WaitNode>("a"), &Make<WaitNode>("b"), &Make<WaitNode>("c"), &Make<WaitNode>("gone")};
        auto& join = Make<WaitForNode>("join", 0.5f, [&](WaitForNode& n) {
            n.m_waitCondition = c.condition;
            for (int i : c.listed) n.m_waitForNodes.push_back(i < 0 ? nullptr : Ref<DoableNode>(nodes[static_cast<size_t>(i)]));
        });
        // Destroyed after the join has stored its reference, so a row that lists 3 starts the join
        // with a dead entry.
        Engine::DestroyImmediate(&nodes[3]->GetEntity());
        join.Do();
        EXPECT_TRUE(join.isUsed());
        for (int i : c.completing) nodes[static_cast<size_t>(i)]->Do();
        EXPECT_EQ(join.useCount(), 0) << "a join waits its own time first";
        harness.Advance(0.6);
        EXPECT_EQ(join.useCount(), c.completes ? 1 : 0);
        // A join that lacks a node stays in use; one that completed is free again.
        EXPECT_EQ(join.isUsed(), !c.completes);
        // Stops before index 3, whose entity is already destroyed.
        for (size_t i = 0; i < 3; ++i) Engine::DestroyImmediate(&nodes[i]->GetEntity());
        Engine::DestroyImmediate(&join.GetEntity());
    }
}

// With only null entries there is nothing to listen for, so Do goes straight to the timed wait.
// isUsed is false while that half second still runs, so for a join false does not mean that it has
// completed.
TEST_F(NodeCore, AJoinWithNothingToWaitForIsAPlainWaitAndACompletedJoinStopsListening) {
    auto& only = Make<WaitForNode>("only empty", 0.5f, [](WaitForNode& n) { n.m_waitForNodes = {nullptr, nullptr}; });
    only.Do();
    EXPECT_FALSE(only.isUsed());
    harness.Advance(0.6);
    EXPECT_EQ(only.useCount(), 1);

    auto& a = Make<WaitNode>("a");
    auto& join = Make<WaitForNode>("join", 0, [&](WaitForNode& n) { n.m_waitForNodes = {Ref<DoableNode>(&a)}; });
    join.Do();
    a.Do();
    EXPECT_EQ(join.useCount(), 1);
    a.Do();
    EXPECT_EQ(join.useCount(), 1) << "until it is started again";
    join.Do();
    // The join was started again and is listening, so the first Cancel has something to stop and
    // the second has not. The completion of a that follows no longer counts.
    EXPECT_TRUE(join.Cancel());
    EXPECT_FALSE(join.Cancel());
    a.Do();
    EXPECT_EQ(join.useCount(), 1);
}

// a completes at 0 and would end the 1 s wait at 1.0, but b completes at 0.7 and moves the end to
// 1.7. So the count is still 0 at 1.4 and is 1 at 1.8.
TEST_F(NodeCore, AnAnyJoinRestartsItsWaitOnEachFurtherCompletion) {
    auto& a = Make<WaitNode>("a");
    auto& b = Make<WaitNode>("b");
    auto& join = Make<WaitForNode>("join", 1, [&](WaitForNode& n) {
        n.m_waitCondition = WaitForNode::WaitType::Any;
        n.m_waitForNodes = {Ref<DoableNode>(&a), Ref<DoableNode>(&b)};
    });
    join.Do();
    a.Do();
    harness.Advance(0.7);
    b.Do();
    harness.Advance(0.7);
    EXPECT_EQ(join.useCount(), 0);
    harness.Advance(0.4);
    EXPECT_EQ(join.useCount(), 1);
}

// Starting a runs b, and b leads back to a. That second start is put off to the next frame, since
// running it at once would recurse without end. Each count is therefore 1 after Do and grows by
// one a frame, to 4 after three frames.
TEST_F(NodeCore, ARingOfNodesThatFinishAtOnceLoopsOnceAFrame) {
    auto& b = Make<WaitNode>("b");
    auto& a = Make<WaitNode>("a", 0, [&](WaitNode& n) { n.m_nextNodes = {Ref<DoableNode>(&b)}; });
    // Set after both exist, because each node of the ring needs a reference to the other.
    b.m_nextNodes = {Ref<DoableNode>(&a)};
    a.Do();
    EXPECT_EQ(a.useCount(), 1);
    EXPECT_EQ(b.useCount(), 1);
    harness.Step(3);
    EXPECT_EQ(a.useCount(), 4);
    EXPECT_EQ(b.useCount(), 4);
    a.GetEntity().SetActive(false);
    harness.Step(2);
    EXPECT_EQ(a.useCount(), 4) << "the put-off start dies with its node";
}

// A missing key reads as false, and the inversion applies after that, so a missing key inverted
// takes the true side. An int 1 under the key does not count as true.
TEST_F(NodeCore, BranchesFollowTheBufferedFlag) {
    struct Case {
        const char* name;
        const char* stored;  // "true", "false", "int" (a value of another type) or "" for none
        bool invert;
        const char* taken;
    };
    const std::vector<Case> cases = {
        {"missing key", "", false, "false"},      {"missing key, inverted", "", true, "true"},
        {"true", "true", false, "true"},           {"false, inverted", "false", true, "true"},
        {"an int is not a flag", "int", false, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is static and keeps the value of the row before; without this the rows for a
        // missing key would find one.
        Vorn::BufferManager::RemoveVar("Flag");
        if (std::string(c.stored) == "true") Vorn::BufferManager::SetVar("Flag", true);
        if (std::string(c.stored) == "false") Vorn::BufferManager::SetVar("Flag", false);
        if (std::string(c.stored) == "int") Vorn::BufferManager::SetVar("Flag", 1);
        Engine::Entity& holder = Engine::Entity::Create("Provider");
        auto& provider = holder.AddComponent<Doable::Custom::BufferManagerConditionProvider>();
        provider.m_key = "Flag";
        provider.m_invertResult = c.invert;
        auto& yes = Make<WaitNode>("true");
        auto& no = Make<WaitNode>("false");
        auto& after = Make<WaitNode>("after");
        auto& branch = Make<Doable::Custom::BranchNode>("branch", 0, [&](Doable::Custom::BranchNode& n) {
            n.m_conditionProvider = &holder;
            n.m_trueNodes = {nullptr, Ref<DoableNode>(&yes)};
            n.m_falseNodes = {Ref<DoableNode>(&no)};
            n.m_nextNodes = {Ref<DoableNode>(&after)};
        });
        order.clear();
        Record({&yes, &no, &after, &branch});
        branch.Do();
        // The chosen side runs first, then the next nodes, then the branch reports itself. The
        // other side must not appear at all.
        EXPECT_EQ(order, (std::vector<std::string>{c.taken, std::string(c.taken) + "!", "after", "after!", "branch", "branch!"}));
        EXPECT_FALSE(branch.Cancel());
        EXPECT_FALSE(branch.isUsed());
    }
    Vorn::BufferManager::RemoveVar("Flag");
}

// Without a provider entity the branch neither completes nor logs. With an entity that carries no
// provider component it does not complete either, but logs an error naming both the branch and the
// entity. The error count is read before the second half, which adds one.
TEST_F(NodeCore, ABranchWithoutAProviderStaysAndOneWithoutAConditionSaysSo) {
    auto& plain = Make<Doable::Custom::BranchNode>("Lonely");
    plain.Do();
    EXPECT_EQ(plain.useCount(), 0);
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);

    Engine::Entity& holder = Engine::Entity::Create("Signpost");
    auto& branch = Make<Doable::Custom::BranchNode>("Fork", 0, [&](Doable::Custom::BranchNode& n) { n.m_conditionProvider = &holder; });
    branch.Do();
    EXPECT_EQ(branch.useCount(), 0);
    EXPECT_TRUE(harness.GetLog().Contains("BranchNode 'Fork': 'Signpost' has no condition provider", Engine::LogKind::Error));
}

TEST_F(NodeCore, TheCallbackNodesWiredEventRunsAfterItsNextNodesAndItsOwnListeners) {
    auto& next = Make<WaitNode>("next");
    auto& action = Make<Doable::ActionNode>("action", 0, [&](Doable::ActionNode& n) { n.m_nextNodes = {Ref<DoableNode>(&next)}; });
    Record({&next, &action});
    // m_action is a separate event from completed, and its listener is heard after the broadcast
    // and the own event.
    action.m_action.AddListener([this] { order.push_back("wired"); });
    action.Do();
    EXPECT_EQ(order, (std::vector<std::string>{"next", "next!", "action", "action!", "wired"}));
}

// The check runs when Run wakes with its list filled in. Jump is reported because its awake type
// is Once; Land, whose type is None, and the null entry are passed over.
TEST_F(NodeCore, AChildThatStartsItselfIsReportedOnceAtCreation) {
    auto& child = Make<WaitNode>("Jump", 1, [](WaitNode& n) { n.m_awakeType = Doable::AwakeType::Once; });
    auto& quiet = Make<WaitNode>("Land");
    Make<WaitNode>("Run", 1, [&](WaitNode& n) { n.m_nextNodes = {Ref<DoableNode>(&child), Ref<DoableNode>(&quiet), nullptr}; });
    EXPECT_EQ(harness.GetLog().Count("Jump node is child of Run node, but it's Awake Type is not set to None.", Engine::LogKind::Warning), 1u);
    // The shorter text would match a report about any child, so a count of one rules out a second
    // warning.
    EXPECT_EQ(harness.GetLog().Count("node is child of"), 1u);
}

}  // namespace
