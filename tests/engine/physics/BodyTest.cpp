// Bodies in motion: gravity, bounces and their collision records, the exchange of poses with
// transforms, and the stepping rules.
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace PhysicsTest {
namespace {

// One row per material; bounces selects which set of final checks applies.
struct BounceCase {
    const char* name;
    float bounciness;
    bool bounces;
};

class Bounce : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// A ball dropped from y = 3 onto a static floor whose top is at y = 0.
TEST_P(Bounce, BallFallsAndBouncesPerItsMaterial) {
    Entity& floor = Box("Floor", {0, -0.5f}, {10, 1});
    auto& floorLog = floor.AddComponent<ContactLog>();
    Entity& ball = Ball("Ball", {0, 3});
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.GetComponent<CircleCollider2D>()->SetSharedMaterial(
        std::make_shared<PhysicsMaterial2D>("Rubber", 0.4f, GetParam().bounciness));
    auto& ballLog = ball.AddComponent<ContactLog>();

    // Free fall first: after 0.2 s the ball has fallen g t^2 / 2 and moves at g t.
    Steps(10);
    // Ten steps of 0.02 s make 0.2 s, so the speed is about 1.96 and the drop about 0.196.
    // Stepwise integration falls slightly further, 9.81 * 0.0004 * 55 = 0.216, which the tolerance
    // of 0.05 covers.
    EXPECT_NEAR(body.GetVelocity().y, -9.81f * 0.2f, 0.05f);
    EXPECT_NEAR(Position(ball).y, 3.0f - 0.5f * 9.81f * 0.04f, 0.05f);
    EXPECT_TRUE(ballLog.events.empty());

    // Heights count from the first contact event on. Otherwise the fall from above would already
    // exceed the limits checked below and hide whether the ball rebounded.
    float highestAfterImpact = -1.0f;
    bool touched = false;
    for (int i = 0; i < 150; ++i) {
        StepOnce();
        touched = touched || !ballLog.events.empty();
        if (touched) highestAfterImpact = std::max(highestAfterImpact, Position(ball).y);
    }
    // These are assertions that stop the test, since calling front() on an empty log would be
    // undefined.
    ASSERT_TRUE(touched);
    ASSERT_FALSE(ballLog.collisions.empty());
    // This refers into the log's own vector, so it holds only while no further step can append a
    // collision.
    const Collision2D& hit = ballLog.collisions.front();
    EXPECT_EQ(ballLog.events.front(), "collision-enter Floor");
    EXPECT_EQ(hit.GetName(), "Floor");
    EXPECT_TRUE(hit.collider == floor.GetComponent<BoxCollider2D>());
    EXPECT_TRUE(hit.rigidbody == nullptr) << "the floor is static";
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the floor towards the ball";
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f) << "between the surfaces, which a fast ball has not closed yet";
    // Falling 2.5 units until the surfaces meet gives a speed of about sqrt(2 * 9.81 * 2.5) = 7,
    // well over the limit of 5.
    EXPECT_GT(hit.relativeVelocity.y, 5.0f) << "the floor rushes up at the falling ball";
    // Both sides get a record of the same impact, each seen from its own side, so the normal and
    // the relative velocity change sign here.
    const Collision2D& floorSide = floorLog.collisions.front();
    EXPECT_NEAR(floorSide.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(floorSide.relativeVelocity.y, -5.0f);

    if (GetParam().bounces) {
        // A rebound at 0.8 of the impact speed regains 0.64 of the 2.5 unit drop, about 1.6 above
        // the resting height of 0.5, so a limit of 1 leaves room for losses.
        EXPECT_GT(highestAfterImpact, 1.0f) << "a bouncy ball rises well above the floor again";
        EXPECT_GE(ballLog.Count("collision-exit"), 1);
    } else {
        EXPECT_LT(highestAfterImpact, 0.6f);
        EXPECT_NEAR(Position(ball).y, 0.5f, 0.02f) << "rests on the floor";
        EXPECT_EQ(ballLog.Count("collision-enter"), 1);
        EXPECT_EQ(ballLog.Count("collision-exit"), 0);
        // Impact comes roughly 36 steps after the drop, which leaves over 100 of the 160 steps for
        // stays even while the body sleeps.
        EXPECT_GT(ballLog.Count("collision-stay"), 50) << "resting keeps raising stay, asleep or not";
        EXPECT_TRUE(body.IsSleeping());
    }
}

INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{"Dead", 0.0f, false}, BounceCase{"Bouncy", 0.8f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TimeScaleZeroStopsTheWorld) {
    Entity& ball = Ball("Ball", {0, 0});
    auto& body = ball.AddComponent<Rigidbody2D>();
    Steps(5);
    Vector2 before = Position(ball);
    Time::SetTimeScale(0.0f);
    Steps(20);
    // Exact equality is intended: with time stopped the pose must not be touched at all, not
    // merely change very little.
    EXPECT_EQ(Position(ball).y, before.y);
    // The speed is still that of the first five steps, 5 * 0.02 * 9.81 = 0.98. Had the 20 stopped
    // frames counted, it would be about 4.9.
    EXPECT_NEAR(body.GetVelocity().y, -9.81f * 0.1f, 0.05f);
    Time::SetTimeScale(1.0f);
    // Time has to run again before this step, which shows that the body resumes falling from where
    // it stopped.
    StepOnce();
    EXPECT_LT(Position(ball).y, before.y);
}

TEST_F(PhysicsTest, TransformsAndBodiesExchangePoses) {
    Physics2D::SetGravity({0, 0});
    Entity& ball = Ball("Ball", {0, 0});
    auto& body = ball.AddComponent<Rigidbody2D>();
    // Drag would slow the spin, and one second at 90 degrees per second would then end short of
    // 90.
    body.SetAngularDrag(0.0f);
    body.SetVelocity({1, 0});
    body.SetAngularVelocity(90.0f);
    Steps(50);  // one second
    EXPECT_NEAR(Position(ball).x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball.GetTransform().EulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(body.GetRotation(), 90.0f, 0.5f);

    // Set by code: the body jumps there and keeps its velocity.
    ball.GetTransform().SetPosition({5, 5, 2});
    StepOnce();
    // The new pose is taken over before the step moves the body, so one step at speed 1 adds 0.02
    // to the 5 set by code.
    EXPECT_NEAR(Position(ball).x, 5.02f, 1e-3f);
    EXPECT_NEAR(Position(ball).y, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().z, 2.0f) << "depth is the entity's own";
    EXPECT_NEAR(body.GetPosition().x, 5.02f, 1e-3f);

    // No step follows: the transform and the queries must both see a position set on the body at
    // once.
    body.SetPosition({-1, -1});
    EXPECT_NEAR(Position(ball).x, -1.0f, 1e-5f);
    EXPECT_TRUE(Physics2D::OverlapPoint({-1, -1}) == ball.GetComponent<CircleCollider2D>());
}

TEST_F(PhysicsTest, CollidersOnChildrenBelongToTheBodyAndFollowScale) {
    Physics2D::SetGravity({0, 0});
    Entity& root = Entity::Create("Root");
    root.GetTransform().SetLocalScale({2, 2, 1});
    auto& body = root.AddComponent<Rigidbody2D>();
    Entity& child = Entity::Create("Child", &root);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider2D>();
    // The collider sits on the child, yet it attaches to the body found on its parent.
    EXPECT_EQ(box.GetAttachedRigidbody(), &body);
    Bounds bounds = box.GetBounds();
    // The child's local offset of 1 is doubled by the root's scale, which puts the centre at x =
    // 2.
    EXPECT_NEAR(bounds.center.x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-4f) << "the 1x1 box at the parent's scale 2";

    body.SetVelocity({0, 1});
    Steps(50);
    EXPECT_NEAR(child.GetTransform().Position().y, 1.0f, 1e-3f);
    // The body has carried the child up by 1 in a second, so its box is now centred on (2, 1).
    EXPECT_TRUE(box.OverlapPoint({2, 1}));

    // Taking the body away leaves the collider static where it is.
    DestroyImmediate(&body);
    // The body reference dangles from here on, so the remaining checks go through the collider and
    // the world query.
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPoint({2, 1}) == &box);
}

TEST_F(PhysicsTest, StaticColliderFollowsItsTransform) {
    Entity& wall = Box("Wall", {0, 0});
    auto* box = wall.GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->OverlapPoint({0, 0}));
    wall.GetTransform().SetPosition({10, 0, 0});
    wall.GetTransform().SetEulerAngles({0, 0, 45});
    // There is no step between the move and the query, so the collider has to pick up its
    // transform when asked.
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    // Unrotated, the box would end at y = 0.5 and miss this point, so the hit proves that the
    // rotation was applied as well as the move.
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0.65f}) == box) << "the rotated corner reaches 0.707";
}

TEST_F(PhysicsTest, MassIsSetOrDerivedFromTheColliders) {
    Entity& e = Box("Crate", {0, 0}, {2, 2});
    auto& body = e.AddComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body.GetMass(), 1.0f);
    body.SetMass(3.0f);
    EXPECT_FLOAT_EQ(body.GetMass(), 3.0f);
    // From here the mass comes from the collider's area and density and replaces the 3 set above.
    body.SetUseAutoMass(true);
    e.GetComponent<BoxCollider2D>()->SetDensity(2.0f);
    StepOnce();
    EXPECT_NEAR(body.GetMass(), 8.0f, 1e-3f) << "area 4 at density 2";

    // An impulse changes the velocity by impulse / mass.
    Physics2D::SetGravity({0, 0});
    // The step above let gravity accelerate the crate, so the velocity is cleared to measure the
    // impulse alone: 8 / 8 = 1.
    body.SetVelocity({0, 0});
    body.AddForce({8, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.GetVelocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodiesPushDynamicOnesAndAreNotPushedBack) {
    Physics2D::SetGravity({0, 0});
    Entity& pusher = Box("Pusher", {-2, 0});
    auto& pusherBody = pusher.AddComponent<Rigidbody2D>();
    pusherBody.SetBodyType(RigidbodyType2D::Kinematic);
    Entity& crate = Box("Crate", {0, 0});
    crate.AddComponent<Rigidbody2D>();
    for (int i = 1; i <= 40; ++i) {
        // The target advances 0.05 per step and must be given anew before each one. Step 20 brings
        // the pusher to x = -1, where its face meets the crate, and step 40 ends at x = 0.
        pusherBody.MovePosition({-2.0f + 0.05f * static_cast<float>(i), 0});
        StepOnce();
    }
    EXPECT_NEAR(Position(pusher).x, 0.0f, 1e-3f);
    EXPECT_NEAR(pusherBody.GetVelocity().x, 0.0f, 1e-5f) << "MovePosition's velocity lasts one step";
    // With the pusher at 0 the crate's centre belongs at x = 1, half a box from each; the limit
    // allows for a little overlap.
    EXPECT_GT(Position(crate).x, 0.9f) << "pushed ahead of the pusher";
}

TEST_F(PhysicsTest, ASecondRigidbodyOnAnEntityIsRefused) {
    Entity& e = Ball("Ball", {0, 0});
    auto& first = e.AddComponent<Rigidbody2D>();
    e.AddComponent<Rigidbody2D>();
    EXPECT_TRUE(harness.GetLog().Contains("already has a Rigidbody2D"));
    // The collider must stay with the first body, not move over to the refused one.
    EXPECT_EQ(e.GetComponent<CircleCollider2D>()->GetAttachedRigidbody(), &first);
    // Nothing is compared after this step; it passes if the world can still be stepped after the
    // refusal.
    StepOnce();
}

TEST_F(PhysicsTest, WrongArgumentsThrow) {
    Entity& e = Ball("Ball", {0, 0});
    auto& body = e.AddComponent<Rigidbody2D>();
    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(body.SetDrag(-1.0f), std::invalid_argument);
    EXPECT_THROW(body.SetVelocity({NAN, 0}), std::invalid_argument);
    EXPECT_THROW(e.GetComponent<CircleCollider2D>()->SetRadius(-1.0f), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {1, 0}, -1.0f), std::invalid_argument);
    EXPECT_THROW(Physics2D::OverlapCircle({0, 0}, -1.0f), std::invalid_argument);
    // A layer index outside the range raises out_of_range, unlike the other bad arguments here.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(0, 32), std::out_of_range);
    EXPECT_THROW(PhysicsMaterial2D("m", -1.0f), std::invalid_argument);
    // The values in these last three calls are finite floats (3e38 is just below the float
    // maximum), so testing for NaN and infinity would not catch them. An upper bound has to.
    EXPECT_THROW(body.SetMass(1e30f), std::invalid_argument);
    EXPECT_THROW(body.SetPosition({3e38f, 0}), std::invalid_argument);
    EXPECT_THROW(e.GetComponent<CircleCollider2D>()->SetDensity(1e30f), std::invalid_argument);
}

// Each once aborted the game in a Box2D assertion.
TEST_F(PhysicsTest, ShapesAndPosesBeyondTheBoundAreRefusedWithAnErrorAndTheWorldGoesOn) {
    struct Case {
        const char* name;
        std::function<void(Entity&)> make;  // on a fresh entity at the origin
        bool dynamic;
        // Part of the error message that identifies which limit was hit.
        const char* logged;
    };
    const Case cases[] = {
        {"huge circle", [](Entity& e) { e.AddComponent<CircleCollider2D>().SetRadius(1e20f); }, true, "a circle of radius"},
        {"huge box", [](Entity& e) { e.AddComponent<BoxCollider2D>().SetSize({1e19f, 1e19f}); }, true, "a corner at"},
        {"far static collider", [](Entity& e) {
             e.GetTransform().SetPosition({3e38f, 0, 0});
             e.AddComponent<BoxCollider2D>();
         }, false, "is beyond the physics bound"},
        {"far body", [](Entity& e) {
             e.GetTransform().SetPosition({0, -3e38f, 0});
             e.AddComponent<BoxCollider2D>();
         }, true, "its body starts at the nearest point within"},
        {"body moved far by code", [](Entity& e) { e.AddComponent<BoxCollider2D>(); }, true, "its body stays where it was"},
    };
    Entity& floor = Box("Floor", {0, -2}, {10, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged by an earlier case could satisfy the check of a later one.
        harness.GetLog().Clear();
        Entity& e = Entity::Create(c.name);
        c.make(e);
        // The body is added after the collider and the pose are in place, so it has to cope with
        // bad values that already exist.
        if (c.dynamic) e.AddComponent<Rigidbody2D>();
        Steps(2);
        // This case starts within bounds and is moved only once its body exists, which tests the
        // refusal of a later pose rather than of a starting one.
        if (std::string(c.name) == "body moved far by code") {
            e.GetTransform().SetPosition({1e30f, 1e30f, 0});
            Steps(2);
            EXPECT_LE(std::fabs(e.GetTransform().Position().x), Physics2D::kMaxCoordinate) << "the body keeps the entity within";
        }
        EXPECT_TRUE(harness.GetLog().Contains(c.logged, LogKind::Error));
        // Destroy is deferred, so a step follows to let the entity go before the next case begins.
        Destroy(&e);
        Steps(1);
    }
    // After all the refused shapes, an ordinary ball must still fall under gravity.
    Entity& ball = Ball("Ball", {0, 0});
    ball.AddComponent<Rigidbody2D>();
    Steps(30);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f) << "the world still steps";
    (void)floor;
}

}  // namespace
}  // namespace PhysicsTest
