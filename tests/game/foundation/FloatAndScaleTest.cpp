// The air floater's drift, the scaling handle of test scenes and the one-off scale pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/AirFloater2D.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/SpriteScaler.h"
#include "game/foundation/StaticParams.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Entity;

// Runs animated objects frame by frame and judges the motion by the extremes it reaches, not by
// exact positions at given frames. The floater is watched over many frames with and without a
// cycle time, then stopped and resumed. The scaling handle is dragged with injected mouse input
// that passes through a relay to the scaler. The scale pop is followed until it has settled.
class FloatAndScaleTest : public FoundationTests::DragFixture {};

TEST_F(FloatAndScaleTest, AFloaterDriftsWithinItsOffsetsAndAZeroCycleHoldsThatMotionStill) {
    // Fixes the random sequence so that each run sees the same drift.
    Engine::Random::SetSeed(3);
    struct Case {
        float xCycle, yCycle, rotationCycle;
    } cases[] = {{2.0f, 3.0f, 4.0f}, {0.0f, 3.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xCycle);
        Entity& cloud = Entity::Create("Cloud");
        cloud.GetTransform().SetLocalPosition({5, 7, 0});
        auto& floater = cloud.AddComponent<Velmora::AirFloater2D>();
        floater.m_floatingTime = {c.xCycle, c.yCycle};
        floater.m_rotationTime = c.rotationCycle;
        // The limits start far outside any reachable value, so the first frame replaces them.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, maxTilt = 0.0f;
        // At 60 frames a second this is about 6.7 seconds, more than the longest cycle of 4, so
        // each moving axis gets through a full sway.
        for (int frame = 0; frame < 400; ++frame) {
            h.Step();
            const auto p = cloud.GetTransform().LocalPosition();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            float tilt = cloud.GetTransform().LocalEulerAngles().z;
            // Angles are read from 0 to 360, so a tilt of -1 arrives as 359 and has to be brought
            // back to -1 before its size is compared.
            if (tilt > 180.0f) tilt -= 360.0f;
            maxTilt = std::max(maxTilt, std::abs(tilt));
        }
        EXPECT_GE(minY, 7 - 15 - 1e-3f);
        EXPECT_LE(maxY, 7 + 15 + 1e-3f);
        EXPECT_GT(maxY - minY, 5.0f) << "y sways";
        if (c.xCycle > 0) {
            EXPECT_GT(maxX - minX, 5.0f);
            EXPECT_LE(maxX, 15.0f + 1e-3f);
            EXPECT_GT(maxTilt, 0.5f);
            EXPECT_LE(maxTilt, 2.0f + 1e-3f);
        } else {
            // Minimum and maximum both equal the start, so an axis with a zero cycle keeps its
            // place exactly and is neither shifted nor turned into NaN.
            EXPECT_FLOAT_EQ(minX, 5.0f);
            EXPECT_FLOAT_EQ(maxX, 5.0f);
            EXPECT_FLOAT_EQ(maxTilt, 0.0f);
        }
        // Disabled, it holds still; enabled again, it goes on.
        cloud.SetActive(false);
        const auto held = cloud.GetTransform().LocalPosition();
        h.Step(30);
        // Compared exactly, since nothing may write the position while the entity is inactive.
        EXPECT_EQ(cloud.GetTransform().LocalPosition().y, held.y);
        cloud.SetActive(true);
        h.Step(30);
        EXPECT_NE(cloud.GetTransform().LocalPosition().y, held.y);
        Engine::Destroy(&cloud);
        h.Step();
    }
}

TEST_F(FloatAndScaleTest, DraggingTheHandleTwiceAsFarDoublesTheFrameAndTheHandleOffset) {
    Entity& frame = Entity::Create("Frame");
    frame.SetActive(false);  // wired before it wakes
    auto& bounds = frame.AddComponent<Engine::SpriteRenderer>();
    bounds.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    bounds.SetSize({2, 2});
    Entity& handle = Box("Handle", {1, 1, 0}, false);
    // The position is kept as the local one, so the handle sits one unit from the frame's centre
    // on each axis.
    handle.GetTransform().SetParent(&frame.GetTransform(), false);
    auto& relay = handle.AddComponent<Velmora::MouseCallbackProvider>();
    auto& scaler = frame.AddComponent<Velmora::Testing::SpriteScaler>();
    scaler.m_boundsRenderer = &bounds;
    scaler.m_buttonCallbackProvider = &relay;
    frame.SetActive(true);
    h.Step();

    Engine::Input::InjectMouseMove(Px(1, 1));
    // Each injected event gets its own frame, so that press, move and release arrive one after the
    // other.
    h.Step();
    Engine::Input::InjectMouseDown(0, Px(1, 1));
    h.Step();
    Engine::Input::InjectMouseMove(Px(2, 2));
    h.Step();
    Engine::Input::InjectMouseUp(0, Px(2, 2));
    h.Step();
    // The handle goes from 1 to 2 units from the centre, a factor of 2, and the frame's size
    // follows from 2 to 4.
    EXPECT_NEAR(handle.GetTransform().LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(bounds.Size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(bounds.Size().y, 4.0f, 1e-3f);
}

TEST_F(FloatAndScaleTest, TheScalePopGrowsToATenthAndAHalfMoreAndSettlesBack) {
    Entity& star = Entity::Create("Star");
    star.GetTransform().SetLocalScale({0.5f, 0.7f, 1.0f});
    auto& owner = star.AddComponent<Velmora::AirFloater2D>();
    // Zero cycles keep the floater still, so it serves only as the owner of the animation.
    owner.m_floatingTime = {0, 0};
    owner.m_rotationTime = 0;
    Dovrel::StaticParams::AnimScale(owner, star.GetTransform());
    float peak = 0.0f;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        peak = std::max(peak, star.GetTransform().LocalScale().x);
        // The scale starts uneven, 0.5 by 0.7, but y has to match x from the first frame on, so
        // the original 0.7 does not come back when the pop ends.
        EXPECT_EQ(star.GetTransform().LocalScale().y, star.GetTransform().LocalScale().x) << "all axes take x";
    }
    // The peak is the highest x seen on the way, 0.6 from a start of 0.5; by the last frame x is
    // back at 0.5.
    EXPECT_NEAR(peak, 0.6f, 1e-4f);
    EXPECT_NEAR(star.GetTransform().LocalScale().x, 0.5f, 1e-6f);

    EXPECT_TRUE(std::regex_match(Dovrel::StaticParams::GetDateFormatted(), std::regex(R"(\d\d_\d\d_\d{4}__\d\d_\d\d_\d\d)")));
}

}  // namespace
