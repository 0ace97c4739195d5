// The cabinet's microbe spawner keeping its limits, and the gum spots task healing its count.
#include <gtest/gtest.h>

#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/AnestesiaTaskController.h"
#include "game/cabinet/Gingivitis.h"
#include "game/cabinet/MicrobeSpawner.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/cabinet/CabinetFixture.h"

namespace {

using namespace CabinetTests;
using Velmora::Microbe;
using Velmora::MicrobeSpawner;
using Velmora::DentistCabinet::GingivitisTaskController;

// Runs the microbe spawner, a health bar, the gum spots task and the anaesthesia task on entities
// built partly in code and partly from JSON templates. Controllers are mostly assembled on an
// inactive entity, activated, stepped once and then started, because a task with nothing to do
// must already be completed after that first step. Time is then advanced to points just before or
// after an expected event, and the state is read there. The template helper turns parse errors
// into test failures but still returns a template, so the first error message is the one to look
// at.
std::shared_ptr<Engine::EntityTemplate> Template(const char* json, const char* name) {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(json, name, Engine::DocumentKind::Template, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    return std::make_shared<Engine::EntityTemplate>(document);
}

class CabinetMicrobesTest : public SceneTests::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterCabinetTypesOnce();
        // The type registry is shared by the tests of one run, so the static flag lets the physics
        // types be registered once while `SetUp` runs for each test.
        static bool physics = false;
        if (!physics) Engine::RegisterPhysicsTypes(Engine::TypeRegistry::Get());
        physics = true;
        // The template names its components by type, so it is made after the types are registered.
        microbe = Template(kMicrobe, "test/Microbe.template.json");
    }
    void TearDown() override {
        Buffer(nullptr);
        SceneFixture::TearDown();
    }

    // A microbe with one hit point and no animations: a kill ends it at once.
    static constexpr const char* kMicrobe = R"({"entities": [{"id": 1, "name": "Microbe", "components": [
        {"type": "CircleCollider2D", "fields": {"isTrigger": true}},
        {"type": "Health", "fields": {"m_maxHealth": 1, "m_currentHealth": 1}},
        {"type": "Microbe", "fields": {"m_health": {"ref": 1, "component": "Health"},
                                       "m_collider": {"ref": 1, "component": "CircleCollider2D"}}}]}]})";
    // The spawner is given the bare pointer from `get()`, so the fixture holds the template for as
    // long as the test runs.
    std::shared_ptr<Engine::EntityTemplate> microbe;
};

// A hit-point bar as content gives it: filled by the health, coloured from its gradient, hidden a
// while after the last change; Kill and Cure raise no change, so the bar stays as it was.
TEST_F(CabinetMicrobesTest, AHealthBarFromDataTakesItsColourFromTheGradientAndHidesAfterTheLastChange) {
    auto bar = Template(R"({"entities": [{"id": 1, "name": "Bar", "rect": true, "components": [
        {"type": "Image", "fields": {"type": "Filled"}},
        {"type": "Health", "fields": {"m_maxHealth": 2, "m_currentHealth": 2}},
        {"type": "HealthView", "fields": {"m_health": {"ref": 1, "component": "Health"}, "m_renderer": {"ref": 1, "component": "Image"},
          "m_gradient": {"colors": [[0, "#FF0000"], [1, "#00FF00"]], "alphas": [[0, 1], [1, 1]]},
          "m_animationDuration": 0.2, "m_hideDelay": 1, "m_hideDuration": 0.5}}]}]})",
                        "test/HealthBar.template.json");
    Engine::Entity* e = Engine::Instantiate(*bar);
    ASSERT_NE(e, nullptr);
    auto* image = e->GetComponent<Engine::Image>();
    auto* health = e->GetComponent<Velmora::Health>();
    // One step lets the bar take its starting state, in which it is transparent even though the
    // health is full.
    harness->Step();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f) << "hidden until the health changes";
    // Health falls from 2 to 1, so the fill goes to 0.5 and the colour to the middle of red and
    // green, (0.5, 0.5, 0).
    health->Damage(1.0f);
    // 0.3 s is past the 0.2 s animation and well short of the 1 s hide delay, so the bar is
    // settled and fully visible.
    harness->Advance(0.3);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 0.02f);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 0.02f);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 1e-3f);
    health->Kill();
    harness->Advance(0.3);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f) << "no change raised";
    // By now 0.3 + 0.3 + 1.5 = 2.1 s have passed since the damage. Animation, delay and fade
    // together take 0.2 + 1 + 0.5 = 1.7 s, so the bar is gone.
    harness->Advance(1.5);
    EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-3f) << "faded out after the delay";
}

// Spawns are counted across the whole test: one direct and four timed fill the screen, four more
// after the restart reach nine, and a last direct one makes ten. Kills lower the active count but
// never the total.
TEST_F(CabinetMicrobesTest, TheSpawnerKeepsFiveOnScreenAndNineInAllAndAKillMakesRoomWhenRestarted) {
    Engine::Entity& e = Engine::Entity::Create("Spawner");
    e.SetActive(false);
    auto& spawner = e.AddComponent<MicrobeSpawner>();
    spawner.m_initializeOnCreate = true;
    spawner.m_parent = &e;
    spawner.m_spawnBounds = {2.0f, 1.0f};
    spawner.m_microbeTemplates = {microbe.get()};
    e.SetActive(true);
    harness->Step();
    spawner.Spawn();
    EXPECT_EQ(spawner.activeCount(), 1) << "a direct spawn does not wait";
    spawner.StartSpawning();
    // 2.4 s is just short of the 2.5 s interval and the next 0.2 s crosses it, so the two checks
    // pin the interval from both sides.
    harness->Advance(2.4);
    EXPECT_EQ(spawner.activeCount(), 1);
    harness->Advance(0.2);
    EXPECT_EQ(spawner.activeCount(), 2) << "one more every 2.5 s";
    // Timed spawns at 2.5, 5, 7.5 and 10 s bring the count from one to five; the remaining time
    // shows that no sixth follows.
    harness->Advance(20.0);
    EXPECT_EQ(spawner.activeCount(), 5) << "never more than five on screen";
    EXPECT_FALSE(spawner.isSpawning()) << "a full screen ends the routine";

    std::vector<Microbe*> alive;
    // The living microbes are collected before any is killed, and inactive ones are skipped
    // because the pool may keep them under the same parent.
    for (auto* m : e.GetComponentsInChildren<Microbe>())
        if (m->GetEntity().IsActiveSelf()) alive.push_back(m);
    ASSERT_EQ(alive.size(), 5u);
    for (auto* m : alive)
        if (auto* inside = m->GetEntity().GetComponent<Microbe>()) {
            // The bounds are measured from the centre to each side, so x may lie anywhere from -2
            // to 2 and y from -1 to 1.
            EXPECT_LE(std::abs(inside->GetTransform().LocalPosition().x), 2.0f);
            EXPECT_LE(std::abs(inside->GetTransform().LocalPosition().y), 1.0f);
        }
    alive[0]->Damage(1.0f);
    EXPECT_EQ(spawner.activeCount(), 4) << "a dead microbe goes back to the pool";
    // Two whole intervals pass here. A routine still running would have refilled the free place.
    harness->Advance(5.0);
    EXPECT_EQ(spawner.activeCount(), 4) << "the routine waits for a restart";
    // `alive[0]` is already dead, so the loop starts at 1 and empties the screen.
    for (int i = 1; i < 5; ++i) alive[static_cast<size_t>(i)]->Kill();
    spawner.StartSpawning();
    // Five spawns are used up, so only four remain of the nine. They need about 10 s; the rest of
    // the minute shows that the total limit holds although there is room on screen.
    harness->Advance(60.0);
    EXPECT_EQ(spawner.timesSpawned(), 9) << "nine spawns in all";
    EXPECT_EQ(spawner.activeCount(), 4);
    spawner.Spawn();
    EXPECT_EQ(spawner.timesSpawned(), 10) << "a direct spawn ignores the limits";
}

TEST_F(CabinetMicrobesTest, FourGumSpotsAskedOfThreeOnScreenBringOneMoreAfterTheFirstHealAndNoFifth) {
    // The 1 in the visit entry only makes the task needed. The number of spots comes from the
    // controller, whose minimum of 4 and four points give a required count of 4.
    Buffer(Visit({{DentistTaskType::Gingivitis, 1}}));
    auto spot = Template(R"({"entities": [{"id": 1, "name": "Spot", "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
        {"type": "Health", "fields": {"m_maxHealth": 1, "m_currentHealth": 1}},
        {"type": "Gingivitis", "fields": {"m_health": {"ref": 1, "component": "Health"}}}]}]})",
                         "test/Spot.template.json");
    auto tool = Template(R"({"entities": [{"id": 1, "name": "Gel", "components": [
        {"type": "BoxCollider2D"}, {"type": "DraggableItem2D"}]}]})",
                         "test/Gel.template.json");
    Engine::Entity& e = Engine::Entity::Create("Gums");
    e.SetActive(false);
    auto& task = e.AddComponent<GingivitisTaskController>();
    task.m_parent = &e;
    // One point for each spot the task requires, side by side at x = 0 to 3.
    for (int i = 0; i < 4; ++i)
        task.m_points.push_back(Velmora::TransformParams({static_cast<float>(i), 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    for (auto& point : task.m_points) point.overrides = Velmora::TransformOverrides::All;
    task.m_templates = {spot.get()};
    task.m_template = tool.get();
    task.m_minCountGingivitis = 4;
    task.m_maxCountGingivitis = 5;
    e.SetActive(true);
    harness->Step();
    ASSERT_FALSE(task.isCompleted());
    ASSERT_EQ(task.requiredCount(), 4);
    task.StartTask();
    // Spots appear at 0.25, 0.5 and 0.75 s. Two are there at 0.6 s and the third by 0.8 s, which
    // also shows that the first one does not come at time zero.
    harness->Advance(0.6);
    EXPECT_EQ(task.activeCount(), 2) << "the opening spots come 0.25 s apart";
    harness->Advance(0.2);
    ASSERT_EQ(task.activeCount(), 3);

    // Heals a single spot, the first active one, and returns at once. Finding none is a failure,
    // so a missing spot cannot pass as a heal.
    auto heal = [&] {
        for (auto* s : e.GetComponentsInChildren<Gingivitis>())
            if (s->GetEntity().IsActiveSelf()) {
                s->health()->Damage(1.0f);
                return;
            }
        ADD_FAILURE() << "no spot on the gums";
    };
    // Healed and visible spots together never exceed the required four: 1 + 3 after this heal, 2 +
    // 2 after the next. That is why only the first heal brings a replacement.
    heal();
    EXPECT_EQ(task.currentCount(), 1);
    EXPECT_EQ(task.activeCount(), 3) << "a fourth spot replaces the healed one";
    heal();
    EXPECT_EQ(task.activeCount(), 2) << "no fifth spot";
    heal();
    EXPECT_TRUE(task.isActive());
    heal();
    EXPECT_TRUE(task.isCompleted());
    // The instrument is checked a second after completion, which leaves it time to go away.
    harness->Advance(1.0);
    EXPECT_EQ(task.instrument(), nullptr);
}

TEST_F(CabinetMicrobesTest, GumSpotsWithoutAnEntryOrWithoutPointsAreCompletedBeforeTheFirstFrame) {
    // Without an entry the visit holds only a garbage task; with one, the controller has an empty
    // list of points. Either is enough to complete the task, and `StartTask` is not called.
    for (bool withEntry : {false, true}) {
        Buffer(Visit({{withEntry ? DentistTaskType::Gingivitis : DentistTaskType::Garbage, 1}}));
        Engine::Entity& e = Engine::Entity::Create("Gums");
        auto& task = e.AddComponent<GingivitisTaskController>();
        harness->Step();
        EXPECT_TRUE(task.isCompleted()) << (withEntry ? "no points" : "no entry");
    }
}

}  // namespace

namespace {

using Velmora::DentistCabinet::AnestesiaTaskController;
using Velmora::DentistCabinet::Injector;

TEST_F(CabinetMicrobesTest, AnaesthesiaSwellsTheBlackTeethsGumsAndAnInjectionHandsTheNextGumTheLastPlace) {
    Buffer(Visit({{DentistTaskType::AnalgesicInjection, 1}, {DentistTaskType::BlackTeeth, 3}}));
    Velmora::TeethLoader& teeth = MakeTeeth(6);
    Engine::Entity& dummy = Engine::Entity::Create("Nothing");
    // Each zone starts with an entry for this unrelated item. It gives the task something to
    // replace in the swollen gums, and proves that the other gums were left alone.
    auto& nothing = dummy.AddComponent<Velmora::ReceivableItem>();
    std::vector<Velmora::ReceiveZone2D*> zones;
    for (int i = 0; i < teeth.length(); ++i) {
        Engine::Entity& gum = Engine::Entity::Create("Gum", &teeth[i]->GetEntity());
        gum.AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
        auto& zone = gum.AddComponent<Velmora::ReceiveZone2D>();
        zone.AddItem(&nothing);
        teeth[i]->m_gumZone = &zone;
        zones.push_back(&zone);
    }
    // The black teeth are the odd indices, which is what `i % 2` relies on below. They are set
    // before the task is activated, because the gums must be swollen one step after that.
    for (int id : {1, 3, 5}) teeth[id]->SetToothState(ToothState::Black);
    auto injector = Template(R"({"entities": [{"id": 1, "name": "Injector", "components": [
        {"type": "BoxCollider2D"}, {"type": "ReceivableItem"},
        {"type": "Injector", "fields": {"m_receivable": {"ref": 1, "component": "ReceivableItem"}}}]}]})",
                             "test/Injector.template.json");
    Engine::Entity& e = Engine::Entity::Create("Anaesthesia");
    e.SetActive(false);
    auto& task = e.AddComponent<AnestesiaTaskController>();
    task.m_loader = &teeth;
    task.m_defaultInjectorTemplate = injector.get();
    task.m_injectorHolder = &e;
    e.SetActive(true);
    harness->Step();
    ASSERT_FALSE(task.isCompleted());
    for (int i = 0; i < teeth.length(); ++i)
        EXPECT_EQ(teeth[i]->gumState(), i % 2 ? Velmora::GumState::Swollen : Velmora::GumState::Normal) << i;
    task.StartTask();
    ASSERT_NE(task.injector(), nullptr);
    EXPECT_EQ(zones[1]->entries()[0].m_item.Get(), task.injector()->receivableItem()) << "every swollen gum takes it";
    EXPECT_EQ(zones[0]->entries()[0].m_item.Get(), &nothing);

    // The injection is delivered by calling the item's handler with the zone, so no drag is
    // needed. The gum is read 0.3 s later.
    task.injector()->receivableItem()->OnReceived(*zones[1]);
    harness->Advance(0.3);
    EXPECT_EQ(teeth[1]->gumState(), Velmora::GumState::Injected);
    // The list goes from [1, 3, 5] to [5, 3]: the last entry is moved into the gap instead of
    // shifting the rest. Code that walks the list while removing must not expect ascending order.
    ASSERT_EQ(task.activeTeeth().Count(), 2);
    EXPECT_EQ(task.activeTeeth()[0], 5) << "the last gum takes the first place";
    EXPECT_EQ(task.activeTeeth()[1], 3);
    // The order follows the list as it stands now. The injector is fetched again in each pass
    // because the previous one was used up.
    for (int id : {5, 3}) {
        ASSERT_NE(task.injector(), nullptr) << "a fresh injector for every gum left";
        task.injector()->receivableItem()->OnReceived(*zones[static_cast<size_t>(id)]);
        harness->Advance(0.3);
    }
    // The task is still active 0.3 s after the last injection and completes within the following
    // second, so completion is not immediate.
    EXPECT_TRUE(task.isActive());
    harness->Advance(1.0);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(CabinetMicrobesTest, AnaesthesiaWithoutABlackToothIsCompletedBeforeTheFirstFrame) {
    // The injection is asked for, but none of the three teeth is made black, so no gum needs it
    // and the task ends without `StartTask`.
    Buffer(Visit({{DentistTaskType::AnalgesicInjection, 1}}));
    Velmora::TeethLoader& teeth = MakeTeeth(3);
    Engine::Entity& e = Engine::Entity::Create("Anaesthesia");
    auto& task = e.AddComponent<AnestesiaTaskController>();
    task.m_loader = &teeth;
    harness->Step();
    EXPECT_TRUE(task.isCompleted());
}

}  // namespace
