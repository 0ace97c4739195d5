// The contact relay, the older mouse drag, the borders, the drag-delta mover, the force
// follower and the camera-anchor formula.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/DragableObject.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/Movers.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Entity;
using Engine::Vector3;
using FoundationTests::ExpectNear;
using Velmora::CameraSpacePosition;

// Drives components that react to contacts, pointer input or frame updates, and checks where their
// objects end up. The shared fixture supplies the harness, boxes with colliders and pointer
// helpers that work in screen pixels. Input is injected first and takes effect when the harness
// steps, so each test alternates between changing something and letting frames run. The last test
// needs no pointer and opens its own headless display, because the anchor formula depends on the
// aspect ratio.
class RelaysAndMoversTest : public FoundationTests::DragFixture {
protected:
    // Plays a complete press, drag and release, with a frame after each event so that the
    // component sees them one at a time. Both points are in screen pixels, as Px returns them.
    void Mouse(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::Input::InjectMouseMove(from);
        h.Step();
        Engine::Input::InjectMouseDown(0, from);
        h.Step();
        Engine::Input::InjectMouseMove(to);
        h.Step();
        Engine::Input::InjectMouseUp(0, to);
        h.Step();
    }
};

TEST_F(RelaysAndMoversTest, TheContactRelayPassesTriggerContactsOn) {
    Entity& tip = Box("Tip", {-3, 0, 0});
    // The moving box is the trigger and carries the relay, so the events report the other
    // collider, Tooth.
    tip.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
    auto& relay = tip.AddComponent<Velmora::Physics2DCallbackProvider>();
    std::vector<std::string> seen;
    relay.triggerEnter.Add(Engine::Delegate<void(Engine::Collider2D&)>::Lambda(
        [&](Engine::Collider2D& other) { seen.push_back("enter " + other.GetEntity().GetName()); }));
    relay.triggerExit.Add(Engine::Delegate<void(Engine::Collider2D&)>::Lambda(
        [&](Engine::Collider2D& other) { seen.push_back("exit " + other.GetEntity().GetName()); }));
    Box("Tooth", {0, 0, 0}, false);
    // Moving the transform alone reports nothing; the steps that follow give physics the frames to
    // notice the overlap, and later its end.
    tip.GetTransform().SetPosition({0, 0, 0});
    h.Step(3);
    tip.GetTransform().SetPosition({-3, 0, 0});
    h.Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Tooth", "exit Tooth"}));
    EXPECT_EQ(relay.collider(), tip.GetComponent<Engine::Collider2D>());
}

TEST_F(RelaysAndMoversTest, TheOlderDragSucceedsOnTheTargetEdgeAndReturnsBySpeedElsewhere) {
    // The box's left edge exactly where the pointer at Px(2, 0.5) lands in the world.
    const float edge = Engine::Camera::Main()->ScreenToWorldPoint(Vector3(Px(2, 0.5f).x, Px(2, 0.5f).y, 0)).x;
    Entity& target = Box("Target", {edge + 1, 0, 0}, false);
    // A width of 2 reaches 1 unit to each side, so a centre at edge + 1 puts the left side exactly
    // on the drop point. The drop must count although it only touches the boundary.
    target.GetComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
    target.SetLayer(2);
    Entity& glass = Box("Glass", {0, 0, 0}, false);
    auto& group = glass.AddComponent<Engine::SortingGroup>();
    group.SetSortingOrder(7);
    auto& drag = glass.AddComponent<Velmora::DragableObject>();
    drag._target = target.GetComponent<Engine::BoxCollider2D>();
    drag._group = &group;
    int successes = 0, returns = 0;
    drag.OnSuccesDragged.Add(Engine::Delegate<void()>::Lambda([&] { ++successes; }));
    drag.OnReturned.Add(Engine::Delegate<void()>::Lambda([&] { ++returns; }));

    int heldOrder = 0;
    Engine::Input::InjectMouseMove(Px(0, 0));
    h.Step();
    Engine::Input::InjectMouseDown(0, Px(0, 0));
    h.Step();
    // The order has to be read while the button is still down: it is raised to 32000 for the drag
    // and goes back to 7 on release.
    heldOrder = group.SortingOrder();
    Engine::Input::InjectMouseMove(Px(2, 0.5f));
    h.Step();
    Engine::Input::InjectMouseUp(0, Px(2, 0.5f));
    h.Step();
    EXPECT_EQ(heldOrder, 32000);
    EXPECT_EQ(group.SortingOrder(), 7);
    EXPECT_EQ(successes, 1);
    // A successful drop leaves the object where it was released instead of sending it back.
    ExpectNear(glass.GetTransform().Position(), {2, 0.5f, 0});
    EXPECT_FALSE(drag.IsDraging());

    // The successful drag left the glass at (2, 0.5), so it is moved back under the pointer before
    // the next press.
    glass.GetTransform().SetPosition({0, 0, 0});
    Mouse(Px(0, 0), Px(-3, 4));  // 5 units away
    EXPECT_TRUE(drag.IsReturning());
    // The offset (-3, 4) has length 5. The return is unfinished after 0.45 s and done by 0.55 s,
    // which fits a speed of about 10 units per second.
    h.Advance(0.45);
    EXPECT_EQ(returns, 0);
    h.Advance(0.1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(drag.IsDraging());
    ExpectNear(glass.GetTransform().Position(), {0, 0, 0});

    // With dragging switched off, the same kind of gesture must not move the glass at all.
    drag.SetDragable(false);
    Mouse(Px(0, 0), Px(-2, 0));
    ExpectNear(glass.GetTransform().Position(), {0, 0, 0});
}

TEST_F(RelaysAndMoversTest, BordersClampTheFlaggedAxesInTheirSpace) {
    using Space = Velmora::TransformBorders::BorderSpace;
    Entity& parent = Entity::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    struct Case {
        Space space;
        Vector3 start, expected;  // world positions
    };
    // The parent sits at x 10, so a local limit of 1 is world x 11 in Self space, while World
    // space clamps to 1 itself. Depth stays 3 although the limits are -1 and 1, since that axis is
    // not flagged here. For the camera, anchor 0.75 of a width from -6.67 to 6.67 is 3.33, and
    // 0.25 of the height is -2.5. The last start lies inside the limits and must not move.
    for (const Case& c : {Case{Space::Self, {20, -5, 3}, {11, -1, 3}}, Case{Space::World, {20, -5, 3}, {1, -1, 3}},
                          // the camera shows x -6.67 .. 6.67, y -5 .. 5; anchors 0.25 .. 0.75 and offsets 0
                          Case{Space::Camera, {20, -5, 3}, {10.0f / 3, -2.5f, 3}},
                          Case{Space::Camera, {0.5f, 0.5f, 3}, {0.5f, 0.5f, 3}}}) {
        SCOPED_TRACE(static_cast<int>(c.space));
        Entity& e = Entity::Create("Bounded", &parent);
        auto& borders = e.AddComponent<Velmora::TransformBorders>();
        borders.m_space = c.space;
        borders.m_minAnchor = {-1, -1, -1};
        borders.m_maxAnchor = {1, 1, 1};
        // In Camera space these two fields act as offsets added to the anchors, so they are zeroed
        // to leave the plain anchor positions.
        if (c.space == Space::Camera) borders.m_minAnchor = borders.m_maxAnchor = {};
        borders.SetMinAnchor2D({0.25f, 0.25f});
        borders.m_maxAnchor2D = {0.75f, 0.75f};
        e.GetTransform().SetPosition(c.start);
        // The clamp is applied during the frame, not by SetPosition, so a step has to pass before
        // the check.
        h.Step();
        ExpectNear(e.GetTransform().Position(), c.expected, 1e-3f);
        Engine::DestroyImmediate(&e);
    }
}

TEST_F(RelaysAndMoversTest, TheColliderMoverTakesDragDeltasWithinItsBounds) {
    // Without this, a drag as short as the first 3 pixel move could stay below the threshold and
    // send no delta.
    Engine::EventSystem::Current()->SetDragThreshold(0);
    Entity& chair = Box("Chair", {0, 0, 0}, false);
    auto& mover = chair.AddComponent<Velmora::ColliderMover>();
    Down(Px(0, 0));
    MoveTo(Px(0, 0) + Engine::Vector2(3, 1));
    EXPECT_NEAR(mover.m_expectedWorldPosition.x, 3, 1e-4f) << "one unit per pixel sideways";
    EXPECT_NEAR(mover.m_expectedWorldPosition.z, 1, 1e-4f) << "and one in depth per pixel upwards";
    // Unclamped, this would ask for x 40 and depth -40; the mover's bounds cut it to 5 and -2.
    MoveTo(Px(0, 0) + Engine::Vector2(40, -40));
    Up(Px(0, 0) + Engine::Vector2(40, -40));
    ExpectNear(mover.m_expectedWorldPosition, {5, 0, -2});
    // The expected position is set by the drag at once, but the chair itself needs frames to reach
    // it.
    h.Step(60);
    ExpectNear(chair.GetTransform().Position(), {5, 0, -2}, 1e-3f);
}

TEST_F(RelaysAndMoversTest, TheFollowerPullsItsBodyTowardsThePointBesideItsTarget) {
    Entity& target = Entity::Create("Target");
    target.GetTransform().SetPosition({4, 0, 0});
    Entity& body = Entity::Create("Body");
    auto& follower = body.AddComponent<Velmora::PhysicsFollower>();
    // The test adds no body itself, and the next line dereferences it, so a missing one has to end
    // the test here.
    ASSERT_NE(body.GetComponent<Engine::Rigidbody>(), nullptr) << "the body comes with the follower";
    // Gravity is off so that the follower's own force accounts for the movement.
    body.GetComponent<Engine::Rigidbody>()->SetUseGravity(false);
    follower.m_target = &target.GetTransform();
    follower.m_localOffset = {0, 0, 0};
    follower.m_smoothing = 0;
    h.Advance(1.0);
    // The bound is loose on purpose of range: from the origin the body must come more than 1 unit
    // towards x 4, with no exact path required.
    EXPECT_GT(body.GetTransform().Position().x, 1.0f);
}

TEST(CameraSpacePosition, AnchorsMapOntoTheOrthographicView) {
    Engine::Testing::Harness h;
    Engine::DisplayOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.iconPath.clear();
    auto display = Engine::Display::Open(options);
    Entity& e = Entity::Create("Camera");
    e.GetTransform().SetPosition({1, 2, -10});
    auto& camera = e.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5);
    // Half the height is 5 and half the width is 5 * 1920 / 1080 = 8.888889, so anchor (1, 0) is
    // the lower right corner. The camera's own position plays no part in the local result.
    ExpectNear(CameraSpacePosition::GetLocalPosition(&camera, {1, 0}, 0, {0, 0, 10}), {8.888889f, -5, 10});
    ExpectNear(CameraSpacePosition::GetPosition(&camera, {0.5f, 0.5f}, 0, {}), {1, 2, -10});
    // The upper left corner is worked out from the camera at (1, 2, -10): y is 2 + 5 = 7, and
    // distance 10 brings z to 0.
    ExpectNear(CameraSpacePosition::GetPosition(&camera, {0, 1}, 10, {0.5f, 0, 0}), {1 - 8.888889f + 0.5f, 7, 0});
    EXPECT_THROW(CameraSpacePosition::GetPosition(nullptr, {0, 0}, 0, {}), std::invalid_argument);
    camera.SetOrthographic(false);
    // A camera that is not orthographic gives the zero vector, ignoring anchor, distance and
    // offset, whereas a null camera throws.
    ExpectNear(CameraSpacePosition::GetPosition(&camera, {1, 1}, 3, {1, 1, 1}), {0, 0, 0});
}

}  // namespace
