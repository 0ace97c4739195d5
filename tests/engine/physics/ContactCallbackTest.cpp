// Trigger and collision callbacks: counts and order over a scripted overlap, the ways a
// contact can end, and callbacks that change the world under the dispatcher's feet.
#include <stdexcept>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// The ways to bring the same path about: writing the transform, MovePosition, a velocity, and a
// collider on a child whose parent is moved.
enum class Mover { KinematicTransform, KinematicMovePosition, DynamicVelocity, ChildOfKinematic };

struct MoverCase {
    const char* name;
    Mover mover;
};

class ScriptedOverlap : public PhysicsTest, public ::testing::WithParamInterface<MoverCase> {};

// A 1x1 box slides along x through a 1x1 trigger at the origin, 0.1 per step, from x = -3 to
// x = 3. It overlaps the trigger while |x| < 1: steps 21..39 of the 60.
TEST_P(ScriptedOverlap, EnterOnceStayEveryStepExitOnce) {
    Physics2D::SetGravity({0, 0});
    Entity& zone = Box("Zone", {0, 0}, {1, 1}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();

    // The body and the mover's log live on root, while shape is the entity that carries the
    // collider. They are the same entity except in the child case.
    Entity* root = &Entity::Create("Mover");
    root->GetTransform().SetPosition({-3, 0, 0});
    Entity* shape = root;
    if (GetParam().mover == Mover::ChildOfKinematic) {
        shape = &Entity::Create("Tip", root);
    }
    shape->AddComponent<BoxCollider2D>();
    auto& body = root->AddComponent<Rigidbody2D>();
    body.SetBodyType(GetParam().mover == Mover::DynamicVelocity ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
    if (GetParam().mover == Mover::DynamicVelocity) body.SetVelocity({5, 0});  // 0.1 per 0.02 s step
    auto& moverLog = root->AddComponent<ContactLog>();

    std::vector<int> enterSteps, exitSteps;
    int stays = 0;
    for (int step = 1; step <= 60; ++step) {
        // Step 21 puts the box at x = -0.9, the first real overlap, and step 39 at 0.9, the last.
        // At steps 20 and 40 the edges just touch.
        float x = -3.0f + 0.1f * static_cast<float>(step);
        // The kinematic movers are repositioned before every step. The dynamic one is left alone
        // here because its velocity carries it.
        if (GetParam().mover == Mover::KinematicTransform || GetParam().mover == Mover::ChildOfKinematic)
            root->GetTransform().SetPosition({x, 0, 0});
        else if (GetParam().mover == Mover::KinematicMovePosition)
            body.MovePosition({x, 0});
        // Remembering the log's size lets the loop below credit each new event to the step that
        // raised it.
        size_t before = zoneLog.events.size();
        StepOnce();
        for (size_t i = before; i < zoneLog.events.size(); ++i) {
            const std::string& e = zoneLog.events[i];
            // rfind with position 0 tests for a prefix, so "collision-enter" would not count as
            // "enter".
            if (e.rfind("enter", 0) == 0) enterSteps.push_back(step);
            if (e.rfind("exit", 0) == 0) exitSteps.push_back(step);
            if (e.rfind("stay", 0) == 0) ++stays;
        }
        EXPECT_NEAR(Position(*root).x, x, 1e-3f) << "step " << step;
    }
    // Exactly one of each is required before element 0 is read below.
    ASSERT_EQ(enterSteps.size(), 1u);
    ASSERT_EQ(exitSteps.size(), 1u);
    // Box2D updates contacts at the start of a step, so a body moved by its velocity is
    // reported one step after it got there.
    int lag = GetParam().mover == Mover::DynamicVelocity ? 1 : 0;
    // The tolerance of one step covers the edge-to-edge steps, where rounding decides whether
    // touching counts as overlap.
    EXPECT_NEAR(enterSteps[0], 20 + lag, 1);
    EXPECT_NEAR(exitSteps[0], 40 + lag, 1);
    // For example, entering at step 21 and leaving at step 40 gives stays at steps 22 to 39, which
    // is 40 - 21 - 1 = 18.
    EXPECT_EQ(stays, exitSteps[0] - enterSteps[0] - 1) << "one stay per step between enter and exit";

    // The mover's side hears the same story, with the zone as the other collider.
    ASSERT_EQ(moverLog.Count("enter"), 1);
    EXPECT_EQ(moverLog.events.front(), "enter Zone");
    EXPECT_EQ(moverLog.events.back(), "exit Zone");
    EXPECT_EQ(moverLog.Count("stay"), stays);
    // The zone is told of the entity that carries the collider, so the child case reports "Tip"
    // although the body is on "Mover".
    EXPECT_EQ(zoneLog.events.front(), "enter " + shape->GetName());
}

INSTANTIATE_TEST_SUITE_P(Movers, ScriptedOverlap,
                         ::testing::Values(MoverCase{"KinematicTransform", Mover::KinematicTransform},
                                           MoverCase{"KinematicMovePosition", Mover::KinematicMovePosition},
                                           MoverCase{"DynamicVelocity", Mover::DynamicVelocity},
                                           MoverCase{"ChildOfKinematic", Mover::ChildOfKinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways to take the moving box out of a touching pair.
enum class Ending { DisableCollider, DeactivateEntity, DestroyEntity, DestroyColliderNow, DisableBody };

// Each row ends the same overlap in a different way, and all of them must look alike to the zone.
struct EndingCase {
    const char* name;
    Ending ending;
};

class ContactEnding : public PhysicsTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ContactEnding, RaisesExitOnceAndNothingAfter) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& item = Box("Item", {0, 0});
    auto& body = item.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    Steps(3);
    // The first step enters and the next two stay. This fixes the starting log at three events, on
    // which the size limit below relies.
    ASSERT_EQ(zoneLog.events, (std::vector<std::string>{"enter Item", "stay Item", "stay Item"}));

    switch (GetParam().ending) {
        case Ending::DisableCollider: item.GetComponent<BoxCollider2D>()->SetEnabled(false); break;
        case Ending::DeactivateEntity: item.SetActive(false); break;
        // Destroy waits for the end of the frame, so the item may still take part in one more
        // step, unlike with DestroyImmediate below.
        case Ending::DestroyEntity: Destroy(&item); break;
        case Ending::DestroyColliderNow: DestroyImmediate(item.GetComponent<BoxCollider2D>()); break;
        // The collider stays enabled here; taking its body out of the simulation must end the
        // contact by itself.
        case Ending::DisableBody: body.SetSimulated(false); break;
    }
    Steps(3);
    EXPECT_EQ(zoneLog.Count("exit"), 1);
    EXPECT_EQ(zoneLog.events.back(), "exit Item");
    // Three events from before, at most one late stay and the exit make 5.
    EXPECT_LE(zoneLog.events.size(), 5u) << "at most the stay of the frame a deferred destruction waits for";
}

INSTANTIATE_TEST_SUITE_P(Endings, ContactEnding,
                         ::testing::Values(EndingCase{"DisableCollider", Ending::DisableCollider},
                                           EndingCase{"DeactivateEntity", Ending::DeactivateEntity},
                                           EndingCase{"DestroyEntity", Ending::DestroyEntity},
                                           EndingCase{"DestroyColliderNow", Ending::DestroyColliderNow},
                                           EndingCase{"DisableBody", Ending::DisableBody}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ReenablingAColliderEntersAgain) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& item = Box("Item", {0, 0});
    item.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    StepOnce();
    // A step follows each switch, so the exit and the new enter are each raised by a step of their
    // own instead of cancelling out.
    item.GetComponent<BoxCollider2D>()->SetEnabled(false);
    StepOnce();
    item.GetComponent<BoxCollider2D>()->SetEnabled(true);
    StepOnce();
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Item", "exit Item", "enter Item"}));
}

TEST_F(PhysicsTest, CallbacksThatDestroyOrDisableAreSafe) {
    // Three items start inside one zone. The first destroys itself at once when it enters, the
    // zone disables the second's collider when it hears of it, and a throwing handler on the
    // third is logged without stopping anyone else.
    Entity& zone = Box("Zone", {0, 0}, {4, 4}, true);
    // The zone hears of all three items, so its counts show whether one item's misbehaviour cost
    // another its callbacks.
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& self = Box("SelfDestroyer", {-1, 0});
    self.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    std::vector<std::string> selfEvents;  // outlives the destroyed log
    // The handler is stored in the log that it destroys. It therefore records the event first and
    // uses nothing of its own after DestroyImmediate.
    self.AddComponent<ContactLog>().onEvent = [&](const std::string& e, Collider2D* other) {
        selfEvents.push_back(e + " " + other->GetEntity().GetName());
        if (e == "enter") DestroyImmediate(&self);
    };
    Entity& second = Box("Second", {0, 0});
    second.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // Disabling the other collider from within its own enter callback ends a contact that is still
    // being reported.
    zoneLog.onEvent = [&](const std::string& e, Collider2D* other) {
        if (e == "enter" && other->GetEntity().GetName() == "Second") other->SetEnabled(false);
    };
    Entity& thrower = Box("Thrower", {1, 0});
    thrower.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // This throws on every callback, the stays included, so the dispatcher has to catch repeatedly
    // and not just on entry.
    thrower.AddComponent<ContactLog>().onEvent = [](const std::string&, Collider2D*) { throw std::runtime_error("boom"); };

    Steps(3);
    EXPECT_EQ(selfEvents, (std::vector<std::string>{"enter Zone"})) << "nothing reaches a destroyed behaviour";
    EXPECT_EQ(zoneLog.Count("enter"), 3);
    // The exits must reach the zone even though one of the items no longer exists by then.
    EXPECT_EQ(zoneLog.Count("exit"), 2) << "the destroyed and the disabled item leave";
    // The thrower enters on step 1 and stays on steps 2 and 3; the other two are gone before they
    // can stay.
    EXPECT_EQ(zoneLog.Count("stay"), 2) << "only the thrower stays";
    // The logged error names both the callback and the entity, besides the exception's own text.
    EXPECT_TRUE(harness.GetLog().Contains("OnTriggerEnter2D of 'Thrower'"));
    EXPECT_TRUE(harness.GetLog().Contains("boom"));
}

TEST_F(PhysicsTest, ExitForAColliderDestroyedWhileTimeStandsStillComesAtTheEndOfThatFrame) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& item = Box("Item", {0, 0});
    item.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    StepOnce();
    // From here frames pass without a physics step, so the exit cannot come from an ordinary
    // contact update.
    Time::SetTimeScale(0.0f);
    Destroy(&item);
    StepOnce();
    // There is no stay in between, which confirms that the second frame ran no physics step.
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Item", "exit Item"}));
}

TEST_F(PhysicsTest, CallbacksReachTheRigidbodyEntityAndOnlyEnabledBehaviours) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& disabledLog = zone.AddComponent<ContactLog>();
    // Disabled before the first step, so this log must miss the enter as well as later events.
    disabledLog.SetEnabled(false);
    Entity& tool = Entity::Create("Tool");
    tool.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& toolLog = tool.AddComponent<ContactLog>();
    // The tool itself has a body but no collider. The contact belongs to the tip, and the body's
    // entity is told of it as well.
    Entity& tip = Entity::Create("Tip", &tool);
    tip.AddComponent<CircleCollider2D>();
    auto& tipLog = tip.AddComponent<ContactLog>();
    StepOnce();
    // One contact reaches both logs, each exactly once.
    EXPECT_EQ(toolLog.events, (std::vector<std::string>{"enter Zone"}));
    EXPECT_EQ(tipLog.events, (std::vector<std::string>{"enter Zone"}));
    EXPECT_TRUE(disabledLog.events.empty());
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverMeetButTriggersMeetTriggersUnlessSwitchedOff) {
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // The wall lies inside the zone, but neither has a rigidbody, so the pair must raise nothing.
    Box("StaticWall", {0, 0});
    Entity& item = Box("TriggerItem", {0, 0}, {1, 1}, true);
    // The body on this trigger is what lets it meet the static zone.
    item.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    StepOnce();
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter TriggerItem"}));

    // The switch must also act on a contact that already exists: the pair ends with an exit on the
    // next step.
    Physics2D::SetTriggersDetectTriggers(false);
    StepOnce();
    EXPECT_EQ(zoneLog.events.back(), "exit TriggerItem");
}

TEST_F(PhysicsTest, ChangingIsTriggerSwitchesTheKindOfCallback) {
    Physics2D::SetGravity({0, 0});
    Entity& wall = Box("Wall", {0, 0}, {2, 2});
    auto& wallLog = wall.AddComponent<ContactLog>();
    Entity& ball = Ball("Ball", {0, 0});
    ball.AddComponent<Rigidbody2D>();
    // One trigger in the pair is enough, so the solid wall hears a trigger enter first.
    ball.GetComponent<CircleCollider2D>()->SetTrigger(true);
    StepOnce();
    ball.GetComponent<CircleCollider2D>()->SetTrigger(false);
    StepOnce();
    // Three entries are needed because the indices 0 to 2 are read; anything later is left open.
    ASSERT_GE(wallLog.events.size(), 3u);
    EXPECT_EQ(wallLog.events[0], "enter Ball");
    // The old trigger contact has to be closed before the collision is opened, or the wall would
    // keep an enter without its exit.
    EXPECT_EQ(wallLog.events[1], "exit Ball");
    EXPECT_EQ(wallLog.events[2], "collision-enter Ball");
}

}  // namespace
}  // namespace PhysicsTest

namespace PhysicsTest {
namespace {

// Stay calls are skipped only for types known to leave that Stay callback alone.
struct EntersOnly : Behaviour, ITriggerHandler2D {
    // Counts enters and leaves the stay callback alone, so the mask may mark this type as
    // skippable.
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};
struct StaysAsBase : Behaviour, ITriggerHandler2D {
    int stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};
// Overrides nothing itself. The mask has to find the override in the base class, or the inherited
// stays would be lost.
struct StaysInherited : StaysAsBase {};
struct CollisionStays : Behaviour, ICollisionHandler2D {
    void OnCollisionStay2D(const Collision2D&) override {}
};
// A private override still runs through the interface's virtual call, but code outside the class
// may not name it, so the mask cannot inspect it.
struct HiddenStay : Behaviour, ITriggerHandler2D {
private:
    void OnTriggerStay2D(Collider2D&) override {}
};
// The bit means that the callback is not overridden. Setting it wrongly would drop stay calls
// silently, whereas leaving it clear merely costs a call that does nothing, so doubtful types must
// leave it clear.
static_assert(detail::CallbackMaskOf<EntersOnly>() & kCallbackNoTriggerStay);
static_assert(!(detail::CallbackMaskOf<StaysAsBase>() & kCallbackNoTriggerStay));
static_assert(!(detail::CallbackMaskOf<StaysInherited>() & kCallbackNoTriggerStay));
static_assert(!(detail::CallbackMaskOf<CollisionStays>() & kCallbackNoCollisionStay));
static_assert(!(detail::CallbackMaskOf<HiddenStay>() & kCallbackNoTriggerStay), "unreadable counts as overridden");

TEST_F(PhysicsTest, StayReachesAnInheritedOverrideBesideAHandlerWithoutOne) {
    Physics2D::SetGravity({0, 0});
    Entity& zone = Box("Zone", {0, 0}, {2, 2}, true);
    // Both handlers sit on one entity, so skipping stays for this one must not skip them for its
    // neighbour.
    auto& enters = zone.AddComponent<EntersOnly>();
    auto& inherited = zone.AddComponent<StaysInherited>();
    Entity& visitor = Box("Visitor", {0.5f, 0});
    visitor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Steps(5);
    EXPECT_EQ(enters.enters, 1);
    EXPECT_EQ(inherited.stays, 4);  // every step after the one it entered on
}

}  // namespace
}  // namespace PhysicsTest
