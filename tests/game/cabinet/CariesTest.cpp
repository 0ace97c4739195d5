// Hit points, the drill on caries zones and the painting instruments, by injected drags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/Caries.h"
#include "game/cabinet/Drill.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/SealingTasks.h"
#include "game/cabinet/VisitContentChecks.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Health;

// Turns events into short strings so that order and values compare in one step. Four characters
// are kept: 1.5 reads "1.50", but -0.5 reads "-0.5", as the sign takes a place. The listeners hold
// `this`, so the log must outlive the Health it is attached to.
struct HealthLog {
    std::vector<std::string> events;
    void Attach(Health& h) {
        h.valueChanged().AddListener([this](float v) { events.push_back("changed " + std::to_string(v).substr(0, 4)); });
        h.damaged().AddListener([this](float v) { events.push_back("damaged " + std::to_string(v).substr(0, 4)); });
        h.healed().AddListener([this](float v) { events.push_back("healed " + std::to_string(v).substr(0, 4)); });
        h.killed().AddListener([this] { events.push_back("killed"); });
    }
};

TEST(HealthTest, EachOperationRaisesItsEventsInOrder) {
    struct Case {
        const char* what;
        float max, current;
        void (*act)(Health&);
        float health;
        bool alive;
        std::vector<std::string> events;
    };
    // The events do not all carry the resulting health. Damage of 1.5 on 1 reports a change to
    // -0.5 while health() gives 0, and healing 0.5 from 0.9 reports the full 0.5 although 0.1
    // fits. Cure and Kill raise no change event, unlike Heal and Damage. Lowering the maximum from
    // 2 to 1.5 counts as damage of 0.5, and lowering it to 0 kills.
    const std::vector<Case> cases = {
        {"damage 0", 1, 1, [](Health& h) { h.Damage(0); }, 1, true, {}},
        {"damage -1", 1, 1, [](Health& h) { h.Damage(-1); }, 1, true, {}},
        {"damage to death", 1, 1, [](Health& h) { h.Damage(1.5f); }, 0, false, {"damaged 1.50", "changed -0.5", "killed"}},
        {"heal nearly full", 1, 0.9f, [](Health& h) { h.Heal(0.5f); }, 1, true, {"healed 0.50", "changed 1.00"}},
        {"cure", 2, 0.5f, [](Health& h) { h.Cure(); }, 2, true, {"healed 1.50"}},
        {"kill", 1, 0.4f, [](Health& h) { h.Kill(); }, 0, false, {"damaged 0.40", "killed"}},
        {"max below current", 2, 2, [](Health& h) { h.SetMaxHealth(1.5f); }, 1.5f, true, {"damaged 0.50", "changed 1.50"}},
        {"max 0 kills", 1, 1, [](Health& h) { h.SetMaxHealth(0); }, 0, false, {"damaged 1.00", "changed 0.00", "killed"}},
        {"revive", 1, 1, [](Health& h) { h.Kill(); h.Revive(0.25f); }, 0.25f, true,
         {"damaged 1.00", "killed", "healed 0.25", "changed 0.25"}},
    };
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Entity& e = Engine::Entity::Create("Zone");
        auto& health = e.AddComponent<Health>();
        // The fields are written directly because SetMaxHealth can raise events and change the
        // current health.
        health.m_maxHealth = c.max;
        health.m_currentHealth = c.current;
        HealthLog log;
        log.Attach(health);
        c.act(health);
        EXPECT_NEAR(health.health(), c.health, 1e-5f);
        EXPECT_EQ(health.isAlive(), c.alive);
        EXPECT_EQ(log.events, c.events);
        if (health.maxHealth() == 0.0f) EXPECT_EQ(health.oneOverMaxHealth(), 0.0f) << "no division by zero";
        // The entity goes first, while the log its listeners point to is still in scope.
        Engine::DestroyImmediate(&e);
    }
}

class InstrumentTest : public FoundationTests::DragFixture {
protected:
    // An instrument at (-3, 0): a 1 x 1 handle with a small head at its middle.
    template <class T>
    T& Instrument(const std::string& name) {
        Engine::Entity& root = Box(name, {-3, 0, 0}, false);
        root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(40);
        Engine::Entity& head = Box(name + "Head", {-3, 0, 0});
        head.GetTransform().SetParent(&root.GetTransform());
        head.GetComponent<Engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        head.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        relay = &head.AddComponent<Velmora::Physics2DCallbackProvider>();
        // The instrument is added and filled in while its root is inactive, so the head collider
        // is already set when the component is enabled.
        root.SetActive(false);
        T& instrument = root.AddComponent<T>();
        instrument.m_smoothing = 0.0f;
        instrument.m_headCollider = relay;
        root.SetActive(true);
        h.Step();
        return instrument;
    }
    // Presses at x0 and moves in equal steps along y = 0: from -3 to 2 in 10 frames is 0.5 a step,
    // ending exactly on 2. The finger stays down, so the caller has to lift it.
    void DragTo(float x0, float x1, int frames) {
        Down(Px(x0, 0));
        for (int i = 1; i <= frames; ++i) MoveTo(Px(x0 + (x1 - x0) * i / frames, 0));
    }

    // The head's callback relay, set by Instrument(); tests reach the head entity through it, so
    // it is null until an instrument is built.
    Velmora::Physics2DCallbackProvider* relay = nullptr;
};

TEST_F(InstrumentTest, TheDrillBoresUntilEveryZoneUnderItsHeadIsDrilledAway) {
    using Velmora::DentistCabinet::CariesZone;
    std::vector<CariesZone*> zones;
    // Both zones lie in the same place and differ in health alone, so the head enters both but
    // drains them at different times.
    for (float life : {0.5f, 1.0f}) {
        Engine::Entity& e = Box("Zone", {2, 0, 0}, false);
        e.SetTag("CariesZone");
        e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        e.SetActive(false);
        auto& health = e.AddComponent<Health>();
        health.m_maxHealth = health.m_currentHealth = life;
        auto& zone = e.AddComponent<CariesZone>();
        zone.m_health = &health;
        e.SetActive(true);
        zones.push_back(&zone);
    }
    auto& drill = Instrument<Velmora::DentistCabinet::Drill>("Drill");
    Engine::Entity& head = relay->GetEntity();
    // The damage component needs its tag before it is enabled, so the whole instrument is switched
    // off while it is added to the head. The tag must match the one given to the zones.
    drill.GetEntity().SetActive(false);
    head.AddComponent<Velmora::DamageOnTrigger2D>().m_otherTag = "CariesZone";
    drill.GetEntity().SetActive(true);
    DragTo(-3, 2, 10);
    // Lifting the finger does not end the boring; the drill works on where it was left.
    Up(Px(2, 0));
    ASSERT_EQ(drill.zonesUnderHead(), 2);
    EXPECT_TRUE(drill.isBoring());
    h.Advance(0.8);  // the weaker zone is gone, the other still has some left
    EXPECT_EQ(drill.zonesUnderHead(), 1);
    EXPECT_TRUE(drill.isBoring()) << "one zone is left under the head";
    h.Advance(0.6);
    EXPECT_EQ(drill.zonesUnderHead(), 0);
    EXPECT_FALSE(drill.isBoring());
}

TEST_F(InstrumentTest, ADecayBitBesideItsZoneShrinksAwayOnceWhenTheDrillDrainsIt) {
    using Velmora::DentistCabinet::CariesItem;
    using Velmora::DentistCabinet::CariesZone;
    Engine::Entity& e = Box("Zone", {2, 0, 0}, false);
    e.SetTag("CariesZone");
    e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
    e.SetActive(false);
    // The zone and the decay bit share this one Health, so damage done to the zone is also what
    // removes the bit.
    auto& health = e.AddComponent<Health>();
    health.m_maxHealth = health.m_currentHealth = 0.5f;
    auto& zone = e.AddComponent<CariesZone>();
    zone.m_health = &health;
    auto& shrink = e.AddComponent<Doable::ScaleNode>();
    // The animation must not start by itself; the bit plays it once its health is gone.
    shrink.m_awakeType = Doable::AwakeType::None;
    shrink.m_time = 0.15f;
    shrink.m_value = {0.2f, 0.2f, 1};
    auto& bit = e.AddComponent<CariesItem>();
    bit.m_health = &health;
    bit.m_finishAnimationNode = &shrink;
    EXPECT_FLOAT_EQ(bit.m_requiredSpeed, 0.1f);
    e.SetActive(true);
    int removed = 0, finished = 0;
    bit.removed.Add(Engine::Delegate<void()>::Lambda([&] { ++removed; }));
    zone.finished.Add(Engine::Delegate<void()>::Lambda([&] { ++finished; }));

    auto& drill = Instrument<Velmora::DentistCabinet::Drill>("Drill");
    drill.GetEntity().SetActive(false);
    relay->GetEntity().AddComponent<Velmora::DamageOnTrigger2D>().m_otherTag = "CariesZone";
    drill.GetEntity().SetActive(true);
    DragTo(-3, 2, 10);
    ASSERT_TRUE(drill.isBoring());
    // Removal must come in the very step in which the health runs out. If the zone died without
    // it, the next pass would find it dead and fail. 120 frames is the limit for a drill that does
    // no damage.
    for (int frame = 0; frame < 120 && removed == 0; ++frame) {
        EXPECT_TRUE(health.isAlive());
        h.Step();
    }
    ASSERT_EQ(removed, 1) << "drained by the drill head";
    EXPECT_TRUE(bit.isFinished());
    EXPECT_TRUE(e.IsActiveSelf()) << "it shrinks first";
    EXPECT_EQ(finished, 0);
    h.Advance(0.1);
    EXPECT_LT(e.GetTransform().LocalScale().x, 0.9f);
    // Together with the 0.1 above this is well past the 0.15 of the shrinking, after which the
    // zone reports its end and the drill stops.
    h.Advance(0.3);  // the zone is gone and the drill is told
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drill.isBoring());
    Up(Px(2, 0));
    // Leaves time for a second removal event to turn up, which would make the count 2.
    h.Advance(0.5);
    EXPECT_EQ(removed, 1) << "once";
}

TEST_F(InstrumentTest, ALampRestingOnItsDrawingFinishesOnceAndPaintsNoOtherTag) {
    auto texture = std::make_shared<Engine::Texture>(10, 10);
    texture->Fill({255, 255, 255, 255});
    Engine::SpriteOptions options;
    // 10 texels at 10 a unit make a 1 x 1 picture, used both as drawing and as brush. The brush is
    // scaled to 1.5, so it covers the whole drawing even when the lamp is a little off its middle.
    options.pixelsPerUnit = 10.0f;
    auto sprite = Engine::Sprite::Create(texture, options);
    std::vector<Velmora::DrawingSprite*> drawings;
    // The two drawings lie on the same spot, so the tag is all that tells the lamp which one to
    // paint.
    for (const char* tag : {"Filling", "Seal"}) {
        Engine::Entity& e = Box(tag, {2, 0, 0}, false);
        e.SetTag(tag);
        e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        e.AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);
        e.SetActive(false);
        auto& drawing = e.AddComponent<Velmora::DrawingSprite>();
        drawing._brushSprite = sprite;
        drawing._brushSize = {1.5f, 1.5f, 1};
        e.SetActive(true);
        drawings.push_back(&drawing);
    }
    auto& lamp = Instrument<Velmora::DentistCabinet::UFLight>("Lamp");
    lamp.m_UFLightTag = "Seal";
    int finished = 0;
    lamp.OnFinishedTask.Add(Engine::Delegate<void()>::Lambda([&] { ++finished; }));
    DragTo(-3, 2, 10);
    // The finger alternates between y = 0 and y = 0.02, a movement too small to take the head off
    // either drawing.
    for (int i = 0; i < 30; ++i) MoveTo(Px(2, (i % 2) * 0.02f));  // many steps at rest on both
    EXPECT_TRUE(drawings[1]->isFinished());
    EXPECT_FALSE(drawings[0]->isFinished()) << "the lamp does not paint the filling";
    EXPECT_FLOAT_EQ(drawings[0]->lastProgress(), 0.0f);
    // Lets the finished drawing raise its event after the fade; the moves that follow must not
    // bring a second one.
    h.Advance(1.5);
    for (int i = 0; i < 30; ++i) MoveTo(Px(2, 0));
    Up(Px(2, 0));
    h.Advance(1.0);
    EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

TEST(VisitChecksTest, TheCariesChainMustComeInItsOrder) {
    using T = Velmora::DentistTaskType;
    struct Case {
        std::vector<T> types;
        bool fine;
    };
    // Sealing and the lamp need caries before them, and sealing may not follow the lamp. Steps can
    // be left out, so caries and then the lamp is fine, but the lamp alone is not. An empty answer
    // means no problem was found.
    const Case cases[] = {
        {{T::BrokenTeeth, T::Caries, T::SealingTool, T::UFLight}, true},
        {{T::Caries}, true},
        {{T::Caries, T::UFLight}, true},
        {{T::SealingTool, T::Caries}, false},
        {{T::Caries, T::UFLight, T::SealingTool}, false},
        {{T::UFLight}, false},
    };
    for (const Case& c : cases) {
        Velmora::DentistTask visit("Visit");
        for (T type : c.types) visit.m_tasks.push_back({type, 1});
        EXPECT_EQ(Velmora::DentistCabinet::CariesChainProblem(visit).empty(), c.fine) << c.types.size();
    }
}

}  // namespace
