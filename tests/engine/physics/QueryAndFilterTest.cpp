// Ray casts and overlap queries, and what layers and ignore pairs filter out.
#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

TEST_F(PhysicsTest, RaycastAllHitsInOrderWithNormals) {
    // Along +x: a box at x = 2, a box turned 45 degrees at x = 6, a circle at x = 10.
    Entity& near = Box("Near", {2, 0});
    Entity& turned = Box("Turned", {6, 0});
    turned.GetTransform().SetEulerAngles({0, 0, 45});
    Entity& far = Ball("Far", {10, 0});

    auto hits = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].GetEntity(), &near);
    EXPECT_EQ(hits[1].GetEntity(), &turned);
    EXPECT_EQ(hits[2].GetEntity(), &far);
    // From x = -5 to the left face at 2 - 0.5 = 1.5.
    EXPECT_NEAR(hits[0].distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 11.0f - std::sqrt(0.5f), 1e-3f) << "the corner of the turned box";
    EXPECT_NEAR(hits[1].normal.x, -std::sqrt(0.5f), 1e-3f);
    // The ray meets the exact corner, where two faces join. Either face may be reported, so the
    // sign of y is left open.
    EXPECT_NEAR(std::fabs(hits[1].normal.y), std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hits[2].distance, 14.5f, 1e-3f) << "unbounded rays measure as precisely as short ones";
    // A ray without a given distance measures its fraction against a length of 10000, so this hit
    // is at about 0.00145.
    EXPECT_NEAR(hits[2].fraction * 10000.0f, 14.5f, 1e-2f);

    RaycastHit2D first = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GetEntity(), &near);

    // Twelve units from -5 end at x = 7, past the turned box but short of the circle, which starts
    // at 9.5. The fraction is now relative to 12.
    auto limited = Physics2D::RaycastAll({-5, 0}, {1, 0}, 12.0f);
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_NEAR(limited[0].fraction, 6.5f / 12.0f, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0})) << "nothing behind the origin";
}

TEST_F(PhysicsTest, RaycastFromInsideAColliderHitsItAtTheOrigin) {
    Box("Around", {0, 0}, {2, 2});
    Entity& beyond = Box("Beyond", {5, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetEntity()->GetName(), "Around");
    // No face is crossed on the way in, so the hit lies at the origin itself and its normal points
    // back against the ray.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].GetEntity(), &beyond);
}

TEST_F(PhysicsTest, QueriesFilterByLayerMaskAndTriggers) {
    Entity& solid = Box("Solid", {0, 0});
    Entity& trigger = Box("Trigger", {0, 0}, {1, 1}, true);
    trigger.GetTransform().SetPosition({0, 0, -1});
    Entity& hidden = Box("Hidden", {0, 0});
    hidden.SetLayer(2);  // "Ignore Raycast": left out unless a mask asks for it

    // All three boxes cover the origin, but the default mask drops the one on layer 2. Passing
    // kAllLayers brings it back, and a mask with bit 2 alone finds nothing else.
    auto at = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(&at[0]->GetEntity(), &trigger) << "lower z first";
    EXPECT_EQ(&at[1]->GetEntity(), &solid);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, Physics2D::kAllLayers).size(), 3u);
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10.0f, 1u << 2).size(), 1u);

    Physics2D::SetQueriesHitTriggers(false);
    // The trigger is now left out by the setting and the hidden box by its layer, so the solid box
    // remains. Once that is disabled too, the query returns null.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), solid.GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}).size(), 1u);

    solid.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, OverlapCircleAndBoxFindWhatTheyTouch) {
    Box("Left", {-3, 0});
    Ball("Right", {3, 0});
    Entity& edge = Entity::Create("Line");
    edge.AddComponent<EdgeCollider2D>();
    // The box ends at x = -2.5 and the ball starts at 2.5, so a radius of 2.4 stops short of both
    // and 2.6 touches both.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.4f).size(), 1u) << "only the line at the centre";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.6f).size(), 3u);
    // A width of 5.2 reaches 2.6 to each side, past both inner faces.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {5.2f, 0.1f}).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 2}, {5.2f, 0.1f}).size(), 0u);
    // Without the turn this box would reach from y = 4.5 down to -0.5 and touch the line. Turned
    // by 90 degrees it covers y from 1.95 to 2.05.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 2}, {0.1f, 5.0f}, 90.0f).size(), 0u) << "turned flat, above them";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "a line has no inside";
}

enum class Filter { Layers, Pair };

struct FilterCase {
    const char* name;
    Filter filter;
};

// Uses WithParamInterface because PhysicsTest already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class CollisionFilter : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CollisionFilter, IgnoredPairsPassThroughAndTouchingOnesEnd) {
    // The floor's top lies at y = 0 and the ball of radius 0.5 starts at 0.5, so they touch from
    // the beginning and one step is enough for the contact to be reported. The zone covers the
    // same spot, so the trigger contact starts in that step as well.
    Entity& floor = Box("Floor", {0, -0.5f}, {10, 1});
    floor.SetLayer(9);
    auto& floorLog = floor.AddComponent<ContactLog>();
    Entity& ball = Ball("Ball", {0, 0.5f});
    ball.SetLayer(8);
    ball.AddComponent<Rigidbody2D>();
    Entity& zone = Box("Zone", {0, 0.5f}, {1, 1}, true);
    zone.SetLayer(9);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    StepOnce();
    ASSERT_EQ(floorLog.Count("collision-enter"), 1);
    ASSERT_EQ(zoneLog.Count("enter"), 1);

    auto ignore = [&](bool on) {
        // Floor and zone share layer 9, so a single layer pair covers both, while the other
        // variant has to name each collider pair.
        if (GetParam().filter == Filter::Layers) {
            Physics2D::IgnoreLayerCollision(8, 9, on);
        } else {
            Physics2D::IgnoreCollision(*ball.GetComponent<CircleCollider2D>(), *floor.GetComponent<BoxCollider2D>(), on);
            Physics2D::IgnoreCollision(*ball.GetComponent<CircleCollider2D>(), *zone.GetComponent<BoxCollider2D>(), on);
        }
    };
    ignore(true);
    // Asks with the arguments swapped, since an ignored pair has to hold in both directions.
    EXPECT_TRUE(GetParam().filter == Filter::Layers ? Physics2D::GetIgnoreLayerCollision(9, 8)
                                                    : Physics2D::GetIgnoreCollision(*floor.GetComponent<BoxCollider2D>(),
                                                                                    *ball.GetComponent<CircleCollider2D>()));
    // 30 steps are 0.6 s. At a gravity of 9.81 that is a fall of about 1.8, from 0.5 to about
    // -1.3.
    Steps(30);
    EXPECT_EQ(floorLog.Count("collision-exit"), 1);
    EXPECT_EQ(zoneLog.Count("exit"), 1);
    EXPECT_LT(Position(ball).y, -1.0f) << "falls through the floor";

    ignore(false);
    // Puts the ball back where it touched both, so that a second enter shows the filter was lifted
    // again.
    ball.GetTransform().SetPosition({0, 0.5f, 0});
    StepOnce();
    EXPECT_EQ(floorLog.Count("collision-enter"), 2);
    EXPECT_EQ(zoneLog.Count("enter"), 2);
}

INSTANTIATE_TEST_SUITE_P(Filters, CollisionFilter,
                         ::testing::Values(FilterCase{"Layers", Filter::Layers}, FilterCase{"Pair", Filter::Pair}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChangingAnEntityLayerRefiltersItsContacts) {
    // Has no effect on the first step, when neither entity is on layer 9. It applies once the item
    // changes layer.
    Physics2D::IgnoreLayerCollision(0, 9);
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& item = Box("Item", {0, 0});
    // A kinematic body does not fall, so the item stays inside the zone and the exit can come from
    // the layer change alone.
    item.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    StepOnce();
    ASSERT_EQ(zoneLog.Count("enter"), 1);
    item.SetLayer(9);
    StepOnce();
    EXPECT_EQ(zoneLog.Count("exit"), 1);
}

}  // namespace
}  // namespace PhysicsTest
