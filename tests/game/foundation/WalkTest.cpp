// Walking characters: speed, facing, queued points, and step sounds that stop alone.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/foundation/Character.h"
#include "tests/framework/media/MediaTestSupport.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Vector3;
using MediaTests::StreamGroup;

// Moves characters along the harness clock and checks where they stand, which way they face and
// what the FX group plays. A walk starts from an offset, a point or the name of a scene object,
// and further names can be queued behind it. SetUp adds two step clips to those of the media
// fixture, and Steps looks for the same two names. The scene objects a test names must exist
// before the walk that uses them.
class WalkTest : public MediaTests::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        clips["Shagi 1+zvuk"] = MediaTests::Clip("Shagi 1+zvuk", 0.3f);
        clips["Shagi 2+zvuk"] = MediaTests::Clip("Shagi 2+zvuk", 0.3f);
    }
    Character& MakeWalker(Vector3 at) {
        Engine::Entity& e = Engine::Entity::Create("Walker");
        e.GetTransform().SetPosition(at);
        return e.AddComponent<Character>();
    }
    static float Yaw(const Character& c) { return c.GetTransform().EulerAngles().y; }
    // Either clip counts, because a walk may be playing the first or the second at the moment of
    // the check.
    bool Steps() const { return Group(StreamGroup::FX).IsCurrentClip("Shagi 1+zvuk") || Group(StreamGroup::FX).IsCurrentClip("Shagi 2+zvuk"); }
};

TEST_F(WalkTest, AWalkByAnOffsetTakesItsDistanceOverTheSpeedAndFacesItsWay) {
    Character& walker = MakeWalker({1, 0, 0});
    walker.Walk(3.0f);
    EXPECT_NEAR(Yaw(walker), 0.0f, 1e-3f);
    harness->Advance(0.5);
    EXPECT_TRUE(walker.IsWalkingNow());
    // At 4.5 units a second, half a second covers 2.25, so x is about 3.25. The whole 3 units take
    // about 0.67 s, which is why the walk is over at 0.8 s.
    EXPECT_NEAR(walker.GetTransform().Position().x, 1 + 4.5f * 0.5f, 0.1f);
    harness->Advance(0.3);
    EXPECT_FALSE(walker.IsWalkingNow());
    FoundationTests::ExpectNear(walker.GetTransform().Position(), {4, 0, 0});
    walker.Walk(-3.0f);
    // A half turn can read as 180 or as -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(Yaw(walker)), 180.0f, 1e-3f);
}

TEST_F(WalkTest, QueuedPointsAreWalkedInOrderAndANewWalkEmptiesTheQueue) {
    Engine::Entity::Create("Door").GetTransform().SetPosition({2, 0, 0});
    Engine::Entity::Create("Chair").GetTransform().SetPosition({2, 2, 0});
    Engine::Entity::Create("Window").GetTransform().SetPosition({-1, 2, 0});
    Character& walker = MakeWalker({0, 0, 0});
    walker.Walk("Door");
    walker.WalkAddQueue("Chair");
    walker.WalkAddQueue("Window");
    bool passedChair = false;
    // The limit of 200 frames ends the loop even if the walk does not, and the checks below then
    // fail instead of the test hanging.
    for (int i = 0; i < 200 && walker.IsWalkingNow(); ++i) {
        harness->Step();
        // The tolerance is far smaller than a frame's stride, so this holds only if the walker
        // lands on the queued point itself before it turns to the next.
        if ((walker.GetTransform().Position() - Vector3(2, 2, 0)).Magnitude() < 1e-4f) passedChair = true;
    }
    EXPECT_TRUE(passedChair);
    FoundationTests::ExpectNear(walker.GetTransform().Position(), {-1, 2, 0});

    walker.Walk("Door");
    walker.WalkAddQueue("Chair");
    walker.Walk(Engine::Vector2(5, 5));
    // Chair was still waiting when the new walk began. Left in the queue, it would pull the walker
    // away from (5, 5) afterwards.
    EXPECT_TRUE(walker.list_WalkQueue.empty());

    walker.Walk("Nowhere");
    EXPECT_TRUE(Log().Contains("no scene object named 'Nowhere'"));
    // The target still holds the point of the walk before, so the failed lookup has changed
    // nothing.
    EXPECT_EQ(walker.targetPosition, Engine::Vector2(5, 5)) << "an unknown point starts no walk";
}

TEST_F(WalkTest, TheEndOfAWalkAndAStopSilenceOnlyTheSteps) {
    Character& walker = MakeWalker({0, 0, 0});
    walker.Walk(2.0f);
    harness->Step(2);
    EXPECT_TRUE(Steps());
    // Shares the FX group with the steps, so stopping the whole group would silence this clip too
    // and fail the checks below.
    Vorn::AudioController::PlaySound("tune", StreamGroup::FX, 1.0f, true);
    // The 2 units take about 0.44 s, so the walk ends well within this second.
    harness->Advance(1.0);
    EXPECT_FALSE(walker.IsWalkingNow());
    harness->Step();
    EXPECT_FALSE(Steps());
    EXPECT_TRUE(Group(StreamGroup::FX).IsCurrentClip("tune"));

    walker.Walk(5.0f);
    harness->Step(2);
    EXPECT_TRUE(Steps());
    walker.WalkStop(Character::WalkDirection::inverse);
    harness->Step();
    EXPECT_FALSE(Steps());
    // The walk to the right faced 0 degrees, so the half turn comes from the direction given to
    // WalkStop.
    EXPECT_NEAR(std::abs(Yaw(walker)), 180.0f, 1e-3f);
    EXPECT_TRUE(Group(StreamGroup::FX).IsCurrentClip("tune"));
}

}  // namespace
