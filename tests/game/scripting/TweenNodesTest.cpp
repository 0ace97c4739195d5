// The tween nodes: each node, operation and mask against the value it ends at and the axes it
// must leave alone; cancelling, disabling and starting again.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/scripting/CameraOrthoNode.h"
#include "game/scripting/ColorTweenNodes.h"
#include "game/scripting/RectTweenNodes.h"
#include "game/scripting/TransformTweenNodes.h"
#include "game/scripting/WaitNode.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using namespace Doable;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Values = std::array<float, 4>;

// Checks tween nodes by the value they end at, the components they must not touch and the number
// of times they complete. Most of it is a table: each row builds an object with one node, the test
// starts that node and steps past its end, and the row's reader turns the animated value into four
// floats to compare. The later tests cover what a table of end values can't show: the delay,
// another tween running on the free axis, and a node that is cancelled, disabled or started again
// midway. Nodes in the table are set up on an inactive entity and begin only when the test calls
// Do.
class TweenNodes : public ::testing::Test, public NodeTests::NodeFixture {
protected:
    Engine::Testing::Harness harness;
};

// A node on a fresh object: `build` adds what the node needs and the node itself (asleep, with
// time 1 and awake type None), `read` gives the animated value.
struct Case {
    const char* name;
    std::function<DoableTweenNode&(Engine::Entity&)> build;
    std::function<Values(Engine::Entity&)> read;
    // Components the value doesn't have are 0 here, matching the padding that Of adds.
    Values end;
    // The text that must be in the error log. When null, the case must log no error at all.
    const char* error = nullptr;
    bool atOnce = false;  // completes inside Do, without a tween
};

// Adds the node and gives it the table's common settings before `setup` runs, so a row needs to
// name only what differs and can still overrule a default.
template <class T>
T& Node(Engine::Entity& e, std::function<void(T&)> setup) {
    T& node = e.AddComponent<T>();
    // With None, activating the entity doesn't start the node, so the test's own Do is the only
    // start and a count of 1 means one completion.
    node.m_awakeType = AwakeType::None;
    node.m_time = 1;
    setup(node);
    return node;
}

// The three overloads bring positions, sizes and colours to one shape, so a single loop can
// compare them; the missing components are filled with 0.
Values Of(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Values Of(Vector2 v) { return {v.x, v.y, 0, 0}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }

// The cast is unchecked, so it is valid only for an entity created with a RectTransform, as the
// table test does by passing true to Create.
Engine::RectTransform& Rect(Engine::Entity& e) { return static_cast<Engine::RectTransform&>(e.GetTransform()); }

// Builds the table. The rows' lambdas capture by value because they run after this function has
// returned; a reference to `placed` or `sprite` would dangle by then.
std::vector<Case> Cases() {
    auto position = [](Engine::Entity& e) { return Of(e.GetTransform().Position()); };
    auto local = [](Engine::Entity& e) { return Of(e.GetTransform().LocalPosition()); };
    auto scale = [](Engine::Entity& e) { return Of(e.GetTransform().LocalScale()); };
    auto localAngles = [](Engine::Entity& e) { return Of(e.GetTransform().LocalEulerAngles()); };
    auto anchored = [](Engine::Entity& e) { return Of(Rect(e).AnchoredPosition3D()); };
    auto size = [](Engine::Entity& e) { return Of(Rect(e).SizeDelta()); };
    auto spriteColor = [](Engine::Entity& e) { return Of(e.GetComponent<Engine::SpriteRenderer>()->GetColor()); };
    auto graphicColor = [](Engine::Entity& e) { return Of(e.GetComponent<Engine::Image>()->GetColor()); };
    auto spriteSize = [](Engine::Entity& e) { return Of(e.GetComponent<Engine::SpriteRenderer>()->Size()); };
    auto placed = [](Engine::Entity& e, Vector3 p) { e.GetTransform().SetLocalPosition(p); };
    auto sprite = [](Engine::Entity& e) {
        auto& r = e.AddComponent<Engine::SpriteRenderer>();
        // Four different channel values, so a channel that is wrongly changed or swapped shows up
        // in the comparison.
        r.SetColor({0.2f, 0.4f, 0.6f, 1});
        r.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        r.SetSize({2, 1});
    };
    return {
        {"move add X in world space", [=](Engine::Entity& e) -> DoableTweenNode& {
             placed(e, {0, 2, 3});
             // Only x moves, 0 + 1 = 1; y and z must still be 2 and 3 at the end.
             return Node<MoveNode>(e, [](MoveNode& n) { n.m_operationType = OperationType::Add; n.m_axis = Axis::X; n.m_value = {1, 0, 0}; });
         }, position, {1, 2, 3, 0}},
        {"move set YZ locally keeps x", [=](Engine::Entity& e) -> DoableTweenNode& {
             placed(e, {7, 2, 3});
             // The value's x is 0, so an ignored mask would pull x from 7 to 0.
             return Node<MoveNode>(e, [](MoveNode& n) { n.m_axis = Axis::YZ; n.m_value = {0, 5, 6}; n.m_space = Engine::Space::Self; });
         }, local, {7, 5, 6, 0}},
        {"move multiply all", [=](Engine::Entity& e) -> DoableTweenNode& {
             placed(e, {1, 2, 3});
             // Multiplied component by component: 1 x 2, 2 x 3 and 3 x 4 give 2, 6 and 12.
             return Node<MoveNode>(e, [](MoveNode& n) { n.m_operationType = OperationType::Multiply; n.m_value = {2, 3, 4}; });
         }, position, {2, 6, 12, 0}},
        {"scale multiply all doubles x and y", [=](Engine::Entity& e) -> DoableTweenNode& {
             return Node<ScaleNode>(e, [](ScaleNode& n) { n.m_operationType = OperationType::Multiply; n.m_value = {2, 2, 1}; });
         }, scale, {2, 2, 1, 0}},
        {"scale set Y alone", [=](Engine::Entity& e) -> DoableTweenNode& {
             // All three values are 3, but only y may take it; x and z keep the scale of 1.
             return Node<ScaleNode>(e, [](ScaleNode& n) { n.m_axis = Axis::Y; n.m_value = {3, 3, 3}; });
         }, scale, {1, 3, 1, 0}},
        {"rotate multiply falls back to set", [=](Engine::Entity& e) -> DoableTweenNode& {
             // Rotation has no multiply: the node logs the error and turns to the 45 degrees as
             // Set would.
             return Node<RotateNode>(e, [](RotateNode& n) { n.m_operationType = OperationType::Multiply; n.m_value = {0, 0, 45}; n.m_space = Engine::Space::Self; });
         }, localAngles, {0, 0, 45, 0}, "Unexpected operation provided. Doing default 'Set' operation."},
        {"rotate add Z locally under a turned parent", [=](Engine::Entity& e) -> DoableTweenNode& {
             Engine::Entity& parent = Engine::Entity::Create("Parent");
             // The turned parent makes local and world angles differ by 45 degrees, so adding in
             // the wrong space would not end at the local 10 + 90 = 100.
             parent.GetTransform().SetEulerAngles({0, 0, 45});
             e.SetParent(&parent, false);
             e.GetTransform().SetLocalEulerAngles({0, 30, 10});
             // The 50s lie outside the Z mask and must not reach the 0 and 30 already on x and y.
             return Node<RotateNode>(e, [](RotateNode& n) { n.m_operationType = OperationType::Add; n.m_axis = Axis::Z; n.m_value = {50, 50, 90}; n.m_space = Engine::Space::Self; });
         }, localAngles, {0, 30, 100, 0}},
        {"rect move add XY keeps z", [=](Engine::Entity& e) -> DoableTweenNode& {
             Rect(e).SetAnchoredPosition3D({1, 2, 3});
             // No axis is set, and z stays at 3 although the value holds 30: this node's default
             // mask is XY. The sums are 1 + 10 and 2 + 20.
             return Node<RectMoveNode>(e, [](RectMoveNode& n) { n.m_operationType = OperationType::Add; n.m_value = {10, 20, 30}; });
         }, anchored, {11, 22, 3, 0}},
        {"rect move set XZ keeps y", [=](Engine::Entity& e) -> DoableTweenNode& {
             Rect(e).SetAnchoredPosition3D({1, 2, 3});
             return Node<RectMoveNode>(e, [](RectMoveNode& n) { n.m_axis = Axis::XZ; n.m_value = {10, 20, 30}; });
         }, anchored, {10, 2, 30, 0}},
        {"rect size X sets the width only, whatever the operation", [=](Engine::Entity& e) -> DoableTweenNode& {
             Rect(e).SetSizeDelta({100, 50});
             // If Add were obeyed the width would be 100 + 30 = 130. The expected 30 shows that
             // the operation is ignored, and the height of 50 that the mask isn't.
             return Node<RectSizeNode>(e, [](RectSizeNode& n) { n.m_operationType = OperationType::Add; n.m_axis = Axis::X; n.m_value = {30, 70}; });
         }, size, {30, 50, 0, 0}},
        {"rect size Z says so and completes untouched", [=](Engine::Entity& e) -> DoableTweenNode& {
             Rect(e).SetSizeDelta({100, 50});
             // The logged message carries the entity's name, which is the row's own name because
             // the test creates the entity with it. No tween is made, hence the completion inside
             // Do.
             return Node<RectSizeNode>(e, [](RectSizeNode& n) { n.m_axis = Axis::Z; n.m_value = {30, 70}; });
         }, size, {100, 50, 0, 0}, "RectSizeNode 'rect size Z says so and completes untouched': a size has no Z axis", true},
        {"sprite size multiply YZ is the height", [=](Engine::Entity& e) -> DoableTweenNode& {
             sprite(e);
             // A size has only x and y, so YZ comes down to y: the height becomes 1 x 3 = 3 and
             // the width stays 2 in spite of the 5.
             return Node<SpriteSizeNode>(e, [](SpriteSizeNode& n) { n.m_operationType = OperationType::Multiply; n.m_axis = Axis::YZ; n.m_value = {5, 3}; });
         }, spriteSize, {2, 3, 0, 0}},
        {"sprite alpha alone fades and keeps the colour", [=](Engine::Entity& e) -> DoableTweenNode& {
             sprite(e);
             // The 1s for red, green and blue must be ignored; only the alpha goes to 0.
             return Node<SpriteColorNode>(e, [](SpriteColorNode& n) { n.m_channel = ColorChannel::Alpha; n.m_color = {1, 1, 1, 0}; });
         }, spriteColor, {0.2f, 0.4f, 0.6f, 0}},
        {"sprite red-green-alpha tweens the whole colour", [=](Engine::Entity& e) -> DoableTweenNode& {
             sprite(e);
             // The channels are bits: red 1, green 2, blue 4, alpha 8, and 1 + 2 + 8 = 11. Blue
             // isn't in this mask, yet it ends at 0 too, because this combination tweens the whole
             // colour.
             return Node<SpriteColorNode>(e, [](SpriteColorNode& n) { n.m_channel = static_cast<ColorChannel>(11); n.m_color = {0, 0, 0, 0}; });
         }, spriteColor, {0, 0, 0, 0}},
        {"sprite green-blue keeps red and alpha", [=](Engine::Entity& e) -> DoableTweenNode& {
             sprite(e);
             // 2 + 4 = 6, green and blue. Here the mask is kept to, so red stays 0.2 and alpha 1.
             return Node<SpriteColorNode>(e, [](SpriteColorNode& n) { n.m_channel = static_cast<ColorChannel>(6); n.m_color = {0, 0, 0, 0}; });
         }, spriteColor, {0.2f, 0, 0, 1}},
        {"graphic add goes beyond white", [=](Engine::Entity& e) -> DoableTweenNode& {
             e.AddComponent<Engine::Image>();
             // The image starts white, so each colour channel ends at 1 + 0.5 = 1.5, without being
             // clamped to 1; alpha gains 0.
             return Node<GraphicColorNode>(e, [](GraphicColorNode& n) { n.m_operationType = OperationType::Add; n.m_color = {0.5f, 0.5f, 0.5f, 0}; });
         }, graphicColor, {1.5f, 1.5f, 1.5f, 1}},
        {"graphic red-green-blue keeps alpha", [=](Engine::Entity& e) -> DoableTweenNode& {
             e.AddComponent<Engine::Image>();
             // 1 + 2 + 4 = 7, every channel but alpha, which stays 1 although the value's alpha is
             // 0.
             return Node<GraphicColorNode>(e, [](GraphicColorNode& n) { n.m_channel = static_cast<ColorChannel>(7); n.m_color = {0, 0, 0, 0}; });
         }, graphicColor, {0, 0, 0, 1}},
        {"camera size multiply", [=](Engine::Entity& e) -> DoableTweenNode& {
             e.AddComponent<Engine::Camera>().SetOrthographicSize(5);
             return Node<CameraOrthoNode>(e, [](CameraOrthoNode& n) { n.m_operationType = OperationType::Multiply; n.m_value = 2; });
         }, [](Engine::Entity& e) { return Values{e.GetComponent<Engine::Camera>()->OrthographicSize(), 0, 0, 0}; }, {10, 0, 0, 0}},
    };
}

TEST_F(TweenNodes, EachNodeEndsAtItsTargetOnTheAxesOfItsMaskAndCompletesOnce) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Each case judges the log by itself: an error left by an earlier row would fail the rows
        // that expect none.
        harness.GetLog().Clear();
        Engine::Entity& e = Engine::Entity::Create(c.name, nullptr, true);
        // Inactive while `build` adds and fills the node, so the node wakes with its settings
        // complete.
        e.SetActive(false);
        DoableTweenNode& node = c.build(e);
        e.SetActive(true);
        node.Do();
        // Halfway through the 1 s tween only a node that completes inside Do may have counted. The
        // next step ends at 1.1 s, just past the end.
        harness.Advance(0.5);
        EXPECT_EQ(node.useCount(), c.atOnce ? 1 : 0);
        harness.Advance(0.6);
        const Values got = c.read(e);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.end[i], 1e-3) << "component " << i;
        EXPECT_EQ(node.useCount(), 1);
        // A completed node must also be free again, not just counted.
        EXPECT_FALSE(node.isUsed());
        if (c.error) {
            EXPECT_TRUE(harness.GetLog().Contains(c.error, Engine::LogKind::Error));
        } else {
            EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
        }
    }
}

TEST_F(TweenNodes, TotalTimeCountsTheDelayAndAPairLeavesTheThirdAxisToOthers) {
    auto& move = Make<MoveNode>("Mover", 2, [](MoveNode& n) {
        n.m_axis = Axis::XY;
        n.m_value = {4, 4, 4};
        n.m_params.delay = 0.5f;
    });
    // The 0.5 s delay plus the 2 s tween.
    EXPECT_FLOAT_EQ(move.totalTime(), 2.5f);
    Engine::Entity& mover = move.GetEntity();
    move.Do();
    // A separate tween drives z on the same transform. The node's value has a 4 for z as well, so
    // a node that wrote the whole vector would drag z away from 9.
    Engine::Tweens::MoveZ(mover.GetTransform(), 9, 1);
    // At 1.1 s the z tween is over while the node is still moving, as its tween runs from 0.5 s to
    // 2.5 s. The last check, at 2.7 s, comes after both.
    harness.Advance(1.1);
    EXPECT_NEAR(mover.GetTransform().Position().z, 9, 1e-3);
    harness.Advance(1.6);
    EXPECT_NEAR(mover.GetTransform().Position().x, 4, 1e-3);
    EXPECT_NEAR(mover.GetTransform().Position().z, 9, 1e-3);
    EXPECT_EQ(move.useCount(), 1);
}

TEST_F(TweenNodes, CancelDisableAndASecondDoLeaveOneTweenAtMost) {
    struct Case {
        const char* name;
        std::function<void(MoveNode&)> act;  // run halfway through a 1 s move from 0 to 10
        int completions;
        bool stoppedHalfway;
    };
    // The third case is the strict one: if the second Do left the first tween running, a single
    // Cancel could not stop the movement.
    const std::vector<Case> cases = {
        {"cancel", [](MoveNode& n) { EXPECT_TRUE(n.Cancel()); EXPECT_FALSE(n.Cancel()); }, 0, true},
        {"disable", [](MoveNode& n) { n.SetEnabled(false); }, 0, true},
        {"a second Do then cancel", [](MoveNode& n) { n.Do(); EXPECT_TRUE(n.Cancel()); }, 0, true},
        {"a second Do", [](MoveNode& n) { n.Do(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The follower shows whether completion is passed on: it must run exactly as often as the
        // mover completes, so a cancelled or disabled move starts nothing.
        auto& next = Make<Doable::WaitNode>("next");
        auto& move = Make<MoveNode>(c.name, 1, [&](MoveNode& n) {
            n.m_axis = Axis::X;
            n.m_value = {10, 0, 0};
            n.m_nextNodes = {Engine::Ref<DoableNode>(&next)};
        });
        move.Do();
        harness.Advance(0.5);
        c.act(move);
        // Read after the act and compared again 1.6 s later, so a tween that survived the stop
        // would show as movement.
        const float halfway = move.GetTransform().Position().x;
        // The second Do at 0.5 s starts a new 1 s move that ends at about 1.5 s; the clock is at
        // 2.1 s when the counts are read, late enough to catch a second completion as well.
        harness.Advance(1.6);
        EXPECT_EQ(move.useCount(), c.completions);
        EXPECT_EQ(next.useCount(), c.completions);
        if (c.stoppedHalfway) {
            EXPECT_FLOAT_EQ(move.GetTransform().Position().x, halfway);
        } else {
            EXPECT_NEAR(move.GetTransform().Position().x, 10, 1e-3);
        }
        EXPECT_FALSE(move.isUsed());
    }
}

}  // namespace
