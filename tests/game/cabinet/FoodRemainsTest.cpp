// The probe scrubbing bits of food by injected drags, its flip, and which bits a visit draws.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/GarbageTaskController.h"
#include "tests/game/cabinet/CabinetFixture.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace CabinetTests;
using Velmora::Health;
using Velmora::PatientTooth;
using Velmora::DentistCabinet::GarbageItem;
using Velmora::DentistCabinet::GarbageTaskController;
using Velmora::DentistCabinet::Probe;

// Builds bits of food and a two-headed probe, feeds the probe injected pointer moves, and reads
// the result from the bits' health, the probe's touched count and its flip state. Each bit carries
// its own health and its own tooth, so one bit can be worn away or ruled out without touching
// another. The scrubbing tests depend on where the pointer grabs the probe, because the working
// head is moved by that grip. The last test uses no probe: it buffers a visit, activates a task
// controller and counts the bits still showing.
class FoodRemainsTest : public FoundationTests::DragFixture {
protected:
    // The buffered visit is cleared before the base fixture goes down, so a later test does not
    // begin with this one's tasks.
    void TearDown() override {
        Buffer(nullptr);
        DragFixture::TearDown();
    }

    // A bit of food with `hitPoints` on its own tooth at `at`.
    GarbageItem& Bit(const std::string& name, Engine::Vector3 at, ToothState toothState = ToothState::Normal, float hitPoints = 1.0f) {
        Engine::Entity& toothEntity = Engine::Entity::Create("Tooth-" + name);
        auto& tooth = toothEntity.AddComponent<PatientTooth>();
        tooth.SetToothState(toothState);
        Engine::Entity& e = Box(name, at, false);
        e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        // The entity stays inactive while its parts are wired, so the bit first becomes active
        // with its health and tooth already assigned.
        e.SetActive(false);
        auto& health = e.AddComponent<Health>();
        health.m_maxHealth = health.m_currentHealth = hitPoints;
        auto& bit = e.AddComponent<GarbageItem>();
        bit.m_health = &health;
        bit.m_bindedTooth = &tooth;
        e.SetActive(true);
        return bit;
    }

    // The probe standing at `at`, its top head there and its bottom head 2 units below.
    Probe& MakeProbe(Engine::Vector3 at) {
        Engine::Entity& root = Box("Probe", at, false);
        // With the offset of -1 the body reaches from 0.3 above `at` to 2.3 below it. That covers
        // both heads, which span 0.15 to either side of 0 and -2, and leaves the handle between
        // them free to be pressed.
        root.GetComponent<Engine::BoxCollider2D>()->SetSize({0.6f, 2.6f});
        root.GetComponent<Engine::BoxCollider2D>()->SetOffset({0.0f, -1.0f});
        root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(12);
        auto head = [&](const char* name, Engine::Vector3 offset) -> Velmora::Physics2DCallbackProvider& {
            Engine::Entity& e = Box(name, at + offset);
            e.GetTransform().SetParent(&root.GetTransform());
            e.GetComponent<Engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
            e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
            return e.AddComponent<Velmora::Physics2DCallbackProvider>();
        };
        auto& top = head("Top", {0, 0, 0});
        auto& bottom = head("Bottom", {0, -2, 0});
        root.SetActive(false);
        Probe& probe = root.AddComponent<Probe>();
        probe.m_smoothing = 0.0f;
        // The flip test advances 0.2 s after its tap, twice this time, so the turn is over when it
        // looks.
        probe.m_flipTime = 0.1f;
        probe.m_topHeadProvider = &top;
        probe.m_bottomHeadProvider = &bottom;
        root.SetActive(true);
        h.Step();
        return probe;
    }

    // Up and down across the point, `strokes` times, `step` units a frame.
    void Scrub(Engine::Vector2 centre, int strokes, float step) {
        for (int i = 0; i < strokes; ++i) {
            // The direction alternates so that a stroke starts where the previous one ended: the
            // first runs from -0.3 to 0.3, the second from 0.3 back to -0.3. If rounding drops the
            // last y, the join is one step long, so no move between strokes is larger than `step`.
            const float dir = (i % 2 == 0) ? 1.0f : -1.0f;
            for (float y = -0.3f; y <= 0.3f; y += step) MoveTo(Px(centre.x, centre.y + dir * y));
        }
    }
};

TEST_F(FoodRemainsTest, OnlyMovesOfATenthOfAUnitAFrameWearABitAway) {
    GarbageItem& bit = Bit("Bit", {2, 0, 0}, ToothState::Normal, 2.0f);
    int removed = 0;
    bit.removed.Add(Engine::Delegate<void()>::Lambda([&] { ++removed; }));
    Probe& probe = MakeProbe({-2, 0, 0});
    // The press lands on the handle, 0.5 below the top head. Moving the pointer along y = -0.5
    // therefore carries the head along y = 0, and at x = 2 it meets the bit.
    Down(Px(-2, -0.5f));
    for (float x = -1.5f; x <= 2.01f; x += 0.5f) MoveTo(Px(x, -0.5f));
    ASSERT_EQ(probe.touchedCount(), 1);
    const float before = bit.m_health->health();
    // The centre of -0.2 makes the first point -0.2 - 0.3 = -0.5, exactly where the pointer
    // already is. A centre of 0 would open with a jump of 0.2, which is fast enough to scrub and
    // would spoil the slow case.
    Scrub({2, -0.2f}, 8, 0.05f);
    EXPECT_FLOAT_EQ(bit.m_health->health(), before) << "slow moves do not scrub";
    // An even number of slow strokes ended near -0.5 again, so this scrub also starts without a
    // jump. Its moves of 0.15 are above the tenth of a unit that counts.
    Scrub({2, -0.2f}, 6, 0.15f);
    EXPECT_TRUE(bit.isFinished());
    // The event is raised once for the bit, although it had two hit points and took many moves.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(bit.GetEntity().IsActiveSelf());
    Up(Px(2, 0));
}

TEST_F(FoodRemainsTest, ATapFlipsTheProbeAndTheOtherEndScrubsThen) {
    Probe& probe = MakeProbe({-2, 0, 0});
    EXPECT_FALSE(probe.isFlipped()) << "the end higher on screen works";
    // A press and release at the same point, with no move between them, is what counts as a tap.
    Down(Px(-2, -0.5f));
    Up(Px(-2, -0.5f));
    h.Advance(0.2);
    EXPECT_TRUE(probe.isFlipped());
    // Turned about its top: the bottom head now stands 2 units above.
    GarbageItem& bit = Bit("Bit", {-2, 2, 0});
    h.Step();
    h.Step();
    EXPECT_EQ(probe.touchedCount(), 1) << "the working end is the one on the bit now";
    // After the turn the body reaches from 0.3 below the top head to 2.3 above it, so y = 0.5 is
    // on the handle now; the earlier grip at -0.5 would miss it.
    Down(Px(-2, 0.5f));
    // The pointer swings between x = -2.4 and -1.6. The first move is 0.4 and the later ones 0.8,
    // all well above the scrubbing threshold.
    for (int i = 0; i < 6; ++i) MoveTo(Px(-2.0f + ((i % 2) ? 0.4f : -0.4f), 0.5f));
    Up(Px(-2, 0.5f));
    EXPECT_TRUE(bit.isFinished());
}

TEST_F(FoodRemainsTest, AVisitDrawsAtMostTheBitsThereAreAndSkipsBitsOnBrokenRoots) {
    struct Case {
        const char* name;
        int asked;
        std::vector<ToothState> teeth;
        int active;
        bool needed;
    };
    // The number drawn is the smaller of the number asked and the bits on usable teeth: 5 asked of
    // 3 gives 3, and 3 asked with one broken root gives 2. Where that comes to 0 the task is
    // completed without being started.
    for (const Case& c : {Case{"5 asked of 3", 5, {ToothState::Normal, ToothState::Normal, ToothState::Normal}, 3, true},
                          Case{"one on a broken root", 3, {ToothState::Normal, ToothState::Broken_Root, ToothState::Normal}, 2, true},
                          Case{"all on broken roots", 2, {ToothState::Broken_Root, ToothState::Broken_Root}, 0, false},
                          Case{"0 asked", 0, {ToothState::Normal}, 0, false}}) {
        SCOPED_TRACE(c.name);
        // The visit has to be buffered before the controller is activated below, since completion
        // is checked after a single step.
        Buffer(Visit({{DentistTaskType::Garbage, c.asked}}));
        Engine::Entity& e = Engine::Entity::Create("Food");
        e.SetActive(false);
        auto& task = e.AddComponent<GarbageTaskController>();
        std::vector<GarbageItem*> bits;
        for (size_t i = 0; i < c.teeth.size(); ++i) {
            bits.push_back(&Bit("Bit" + std::to_string(i), {static_cast<float>(i), 0, 0}, c.teeth[i]));
            task.m_garbageItems.emplace_back(bits.back());
        }
        e.SetActive(true);
        h.Step();
        EXPECT_EQ(task.activeItems().Count(), c.active);
        EXPECT_EQ(task.isCompleted(), !c.needed);
        int shown = 0;
        // `Bit` leaves each bit active, so a matching count here shows that the task switched off
        // the ones it did not draw.
        for (GarbageItem* bit : bits) shown += bit->GetEntity().IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.active);
        Engine::Destroy(&e);
        for (GarbageItem* bit : bits) Engine::Destroy(&bit->GetEntity());
        h.Step();
    }
}

}  // namespace
