// Contacts that go on while what takes part in them changes: a trigger that grows and shrinks
// with its entity's scale, and handlers added to or taken from an entity mid-contact.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

struct GrowingCase {
    const char* name;
    bool onKinematicBody;  // else the trigger is static (moved only through its transform)
};

class GrowingTrigger : public PhysicsTest, public ::testing::WithParamInterface<GrowingCase> {};

// A trigger circle of radius 0.5 grows with its scale from 1 to 5 over 40 steps, then shrinks
// back over 40. Ball "Near" touches it all along; ball "Far" (at 2.47, radius 0.5, long asleep
// when the zone reaches it) is met once the radius passes 1.97, at scale 3.94.
TEST_P(GrowingTrigger, MeetsWhatItReachesAndKeepsWhatItTouches) {
    Physics2D::SetGravity({0, 0});
    Entity& zone = Entity::Create("Zone");
    if (GetParam().onKinematicBody) zone.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& circle = zone.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.5f);
    circle.SetTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    for (auto [name, x] : {std::pair{"Near", 0.8f}, std::pair{"Far", 2.47f}}) {
        Entity& ball = Ball(name, {x, 0});
        ball.AddComponent<Rigidbody2D>();
    }

    std::vector<std::pair<int, std::string>> changes;  // (step, event) other than stays
    int nearStays = 0;
    for (int step = 1; step <= 80; ++step) {
        const float scale = step <= 40 ? 1.0f + 0.1f * static_cast<float>(step) : 5.0f - 0.1f * static_cast<float>(step - 40);
        zone.GetTransform().SetLocalScale({scale, scale, 1});
        const size_t before = log.events.size();
        StepOnce();
        for (size_t i = before; i < log.events.size(); ++i) {
            if (log.events[i] == "stay Near") ++nearStays;
            else if (log.events[i].rfind("stay", 0) != 0) changes.emplace_back(step, log.events[i]);
        }
    }
    // Far is reached at scale 4.0 (step 30) on the way out and left below 3.9 (step 51) on the
    // way back.
    EXPECT_EQ(changes, (std::vector<std::pair<int, std::string>>{{1, "enter Near"}, {30, "enter Far"}, {51, "exit Far"}}));
    EXPECT_EQ(nearStays, 79);
}

INSTANTIATE_TEST_SUITE_P(Owners, GrowingTrigger,
                         ::testing::Values(GrowingCase{"Static", false}, GrowingCase{"OnKinematicBody", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Handlers are looked up as the entity has them on each step: one added mid-contact hears the
// next step's Stay, a disabled or destroyed one hears nothing more, a re-enabled one hears again.
TEST_F(PhysicsTest, HandlersChangedMidContactAreHeardAsTheEntityNowHasThem) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& first = zone.AddComponent<ContactLog>();
    Entity& tool = Entity::Create("Tool");
    tool.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    tool.AddComponent<CircleCollider2D>();
    StepOnce();
    ASSERT_EQ(first.events, (std::vector<std::string>{"enter Tool"}));

    auto& second = zone.AddComponent<ContactLog>();
    StepOnce();
    EXPECT_EQ(second.events, (std::vector<std::string>{"stay Tool"}));

    first.SetEnabled(false);
    StepOnce();
    EXPECT_EQ(first.events, (std::vector<std::string>{"enter Tool", "stay Tool"}));
    first.SetEnabled(true);
    size_t heard = 0;
    second.onEvent = [&heard](const std::string&, Collider2D*) { ++heard; };
    DestroyImmediate(&second);
    StepOnce();
    EXPECT_EQ(heard, 0u);
    EXPECT_EQ(first.events, (std::vector<std::string>{"enter Tool", "stay Tool", "stay Tool"}));

    auto& third = zone.AddComponent<ContactLog>();
    tool.GetTransform().SetPosition({5, 0, 0});
    StepOnce();
    EXPECT_EQ(third.events, (std::vector<std::string>{"exit Tool"}));
    EXPECT_EQ(first.events.back(), "exit Tool");
}

}  // namespace
}  // namespace PhysicsTest
