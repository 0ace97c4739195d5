// Colliders answer the pointer's hit tests: through ShapeQuery directly, and end to end from a
// click on the screen to the collider's entity.
#include "PhysicsFixture.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ShapeQuery.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/InputDriver.h"

namespace PhysicsTest {
namespace {

std::vector<std::string> NamesOf(const std::vector<ShapeHit>& hits) {
    std::vector<std::string> names;
    for (const ShapeHit& hit : hits) names.push_back(hit.entity->GetName());
    return names;
}

TEST_F(PhysicsTest, CollidersAnswerRayIntersectionsAtTheirDepth) {
    Entity& front = Box("Front", {0, 0});
    Entity& back = Ball("Back", {0, 0}, 1.0f);
    back.GetTransform().SetPosition({0, 0, 5});
    Entity& hidden = Box("Hidden", {0, 0});
    hidden.SetLayer(3);

    std::vector<ShapeHit> hits;
    ShapeQuery::RayIntersectionAll(Ray({0.2f, 0.2f, -10}, {0, 0, 1}), 100.0f, ~(1u << 3), hits);
    ASSERT_EQ(NamesOf(hits), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_NEAR(hits[0].distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 15.0f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 0.2f, 1e-5f);

    hits.clear();
    ShapeQuery::RayIntersectionAll(Ray({0.2f, 0.2f, -10}, {0, 0, 1}), 12.0f, ~(1u << 3), hits);
    EXPECT_EQ(NamesOf(hits), (std::vector<std::string>{"Front"})) << "the far one is out of reach";

    // A slanted ray, as a perspective camera casts off its centre: it crosses z = 0 at x = 2
    // (outside the box) and z = 5 at x = 0.5 (inside the ball).
    hits.clear();
    ShapeQuery::RayIntersectionAll(Ray({5, 0, -10}, {-0.3f, 0, 1}), 100.0f, ~0u, hits);
    EXPECT_EQ(NamesOf(hits), (std::vector<std::string>{"Back"}));

    front.GetComponent<BoxCollider2D>()->SetEnabled(false);
    hits.clear();
    ShapeQuery::RayIntersectionAll(Ray({0.2f, 0.2f, -10}, {0, 0, 1}), 100.0f, ~0u, hits);
    EXPECT_EQ(NamesOf(hits), (std::vector<std::string>{"Hidden", "Back"}));
}

class Clicks final : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(PhysicsTest, AClickOnTheScreenReachesTheColliderUnderIt) {
    Input::Reset();
    DisplayOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    auto display = Display::Open(options);
    Entity& cameraEntity = Entity::Create("Main Camera");
    cameraEntity.GetTransform().SetPosition({0, 0, -10});
    cameraEntity.AddComponent<Camera>();
    cameraEntity.AddComponent<ColliderRaycaster>();
    EventSystem::EnsureExists();

    Entity& tooth = Box("Tooth", {2, 1});
    auto& clicks = tooth.AddComponent<Clicks>();
    Testing::InputDriver driver(harness);
    // The camera shows 10 units over 240 pixels, centred on the origin.
    driver.Click({160 + 2 * 24, 120 + 1 * 24});
    EXPECT_EQ(clicks.clicks, 1);
    driver.Click({160 - 2 * 24, 120 + 1 * 24});
    EXPECT_EQ(clicks.clicks, 1) << "a click beside it misses";

    display.reset();
    Input::Reset();
}

}  // namespace
}  // namespace PhysicsTest
