// The small 3D side: a body integrated under gravity and continuous forces, and camera rays.
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace PhysicsTest {
namespace {

class Hover final : public Behaviour {
public:
    Rigidbody* body = nullptr;
    // Mass times the negated gravity cancels the weight: for the body of mass 4 below it is about
    // 39.24 upward against 39.24 downward. The force is added again in each fixed step. `body` is
    // used without a check, so it has to be set before the first step.
    void FixedUpdate() override { body->AddForce(-Physics::GetGravity() * body->GetMass()); }
};

TEST_F(PhysicsTest, RigidbodyFallsAndAContinuousForceCanHoldItUp) {
    Entity& faller = Entity::Create("Faller");
    auto& falling = faller.AddComponent<Rigidbody>();
    Entity& hoverer = Entity::Create("Hoverer");
    auto& held = hoverer.AddComponent<Rigidbody>();
    held.SetMass(4.0f);
    hoverer.AddComponent<Hover>().body = &held;

    Steps(50);  // one second
    EXPECT_NEAR(falling.GetVelocity().y, -9.81f, 1e-3f);
    // The exact fall after one second is 4.905. Integrating in steps of 0.02 shifts that by about
    // 0.098, for instance to 5.003 when velocity is advanced before position, hence the wide
    // tolerance.
    EXPECT_NEAR(faller.GetTransform().Position().y, -9.81f / 2.0f, 0.15f);
    EXPECT_NEAR(held.GetVelocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(hoverer.GetTransform().Position().y, 0.0f, 1e-4f);

    falling.AddForce({2, 0, 0}, ForceMode::VelocityChange);
    falling.SetUseGravity(false);
    // Drops the fall speed gathered so far but keeps x, so 50 steps at speed 2 cover 2 units
    // sideways.
    falling.SetVelocity({falling.GetVelocity().x, 0, 0});
    Vector3 before = faller.GetTransform().Position();
    Steps(50);
    EXPECT_NEAR(faller.GetTransform().Position().x - before.x, 2.0f, 1e-3f);
    EXPECT_NEAR(faller.GetTransform().Position().y, before.y, 1e-4f);

    falling.SetEnabled(false);
    Steps(5);
    // Five more steps at speed 2 would have added 0.2 units.
    EXPECT_NEAR(faller.GetTransform().Position().x - before.x, 2.0f, 1e-3f) << "a disabled body stays put";
}

TEST_F(PhysicsTest, CameraRaysHitPlanesButNoColliders) {
    RaycastHit hit;
    Ray down({0, 10, 0}, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(down, hit, 100.0f));
    Plane ground({0, 1, 0}, Vector3{0, 2, 0});
    ASSERT_TRUE(Physics::Raycast(down, ground, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast(down, ground, hit, 5.0f)) << "beyond the distance";
    Ray up({0, 10, 0}, {0, 1, 0});
    EXPECT_FALSE(Physics::Raycast(up, ground, hit)) << "behind the origin";
}

}  // namespace
}  // namespace PhysicsTest
