// The camera-space node moves its placement's anchor and offset together and keeps the object
// on them at every step; cancelling stops the tweens and the re-placing alike.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/scripting/CameraSpaceNode.h"

namespace {

using Doable::Custom::CameraSpaceNode;
using Engine::Vector2;
using Engine::Vector3;

// Runs a camera-space node against a real camera and placement, with time moved only by the
// harness. A test calls Node() for a configured holder, steps once, starts the node with Do() and
// then compares the placement's values and the object's position after each advance. Entities own
// the camera and the placement, so both members are borrowed pointers.
class CameraSpaceNodes : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DisplayOptions options;
        options.headless = true;
        options.width = 1920;
        options.height = 1080;
        options.iconPath.clear();
        display = Engine::Display::Open(options);
        Engine::Entity& e = Engine::Entity::Create("Main Camera");
        e.GetTransform().SetPosition({0, 0, -10});
        camera = &e.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
    }
    void TearDown() override { display.reset(); }

    // The holder stays inactive while its components get their fields, so activation already finds
    // the camera, anchors and awake type in place. Each call also points placement at the new
    // holder.
    CameraSpaceNode& Node() {
        Engine::Entity& e = Engine::Entity::Create("Holder");
        e.SetActive(false);
        auto& placed = e.AddComponent<Velmora::CameraSpacePosition>();
        placed.m_camera = camera;
        placed.m_anchor = {0.5f, 0.5f};
        auto& node = e.AddComponent<CameraSpaceNode>();
        // Leaves the start to the test's own Do() call, so the one second is counted from a known
        // moment.
        node.m_awakeType = Doable::AwakeType::None;
        node.m_time = 1;
        node.m_params.ease = Engine::Ease::Linear;
        node.m_anchor = {1.0f, 0.5f};
        node.m_offset = {0, 1, 0};
        e.SetActive(true);
        placement = &placed;
        return node;
    }
    // Where the placement puts its object now; the object must already stand there.
    void ExpectPlaced() {
        // Read before Reposition(), because that call moves the object itself and would hide a
        // step the node had left unplaced.
        const Vector3 before = placement->GetTransform().Position();
        placement->Reposition();
        const Vector3 placed = placement->GetTransform().Position();
        EXPECT_NEAR(before.x, placed.x, 1e-4);
        EXPECT_NEAR(before.y, placed.y, 1e-4);
    }

    Engine::Testing::Harness harness;
    std::unique_ptr<Engine::Display> display;
    Engine::Camera* camera = nullptr;
    Velmora::CameraSpacePosition* placement = nullptr;
};

TEST_F(CameraSpaceNodes, BothMoveTogetherAndTheObjectFollowsEveryStep) {
    CameraSpaceNode& node = Node();
    harness.Step();
    node.Do();
    harness.Advance(0.5);
    // With linear easing, half of the one second takes the anchor from 0.5 to 0.75 and the offset
    // from 0 to 0.5. The tolerance absorbs frame rounding.
    EXPECT_NEAR(placement->anchor().x, 0.75f, 0.03f);
    EXPECT_NEAR(placement->offset().y, 0.5f, 0.03f);
    ExpectPlaced();
    // Brings the total to 1.1 s, past the end of the tween, so the final values can be checked
    // tightly.
    harness.Advance(0.6);
    EXPECT_NEAR(placement->anchor().x, 1.0f, 1e-4);
    EXPECT_NEAR(placement->offset().y, 1.0f, 1e-4);
    ExpectPlaced();
    EXPECT_EQ(node.useCount(), 1);
    EXPECT_FALSE(node.isUsed());
}

TEST_F(CameraSpaceNodes, CancelStopsBothAndTheReplacing) {
    CameraSpaceNode& node = Node();
    harness.Step();
    node.Do();
    harness.Advance(0.5);
    EXPECT_TRUE(node.Cancel());
    // A second cancel finds nothing running and says so.
    EXPECT_FALSE(node.Cancel());
    const Vector2 anchor = placement->anchor();
    const Vector3 where = placement->GetTransform().Position();
    camera->SetOrthographicSize(3);  // a re-placing left running would move the object now
    harness.Advance(0.6);
    EXPECT_FLOAT_EQ(placement->anchor().x, anchor.x);
    EXPECT_FLOAT_EQ(placement->GetTransform().Position().x, where.x);
    // A cancelled run does not count as a use, while the completed run in the test above counts as
    // one.
    EXPECT_EQ(node.useCount(), 0);
}

}  // namespace
