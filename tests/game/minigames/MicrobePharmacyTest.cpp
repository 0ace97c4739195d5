// The anti-microbe instruments game: a microbe takes one hit per half second from the
// instrument's working end and dies at the first contact after its health is spent; one hit
// by the instant-kill tag sends it off to die, spot or none; the panel's stages follow the
// type last chosen and the end type's stage finishes the task once; the spray and swab panel
// stops an instrument at or past its quota, counts healed gum spots too and ends the game once
// every quota is met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/cabinet/Gingivitis.h"
#include "game/cabinet/Health.h"
#include "game/minigames/pharmacy/MicrobePharmacy.h"
#include "game/minigames/pharmacy/PharmacyContentCheck.h"
#include "game/scripting/WaitNode.h"

namespace {

using namespace Velmora::MicrobePharmacy;

// Plays the microbe games on entities built by hand, with a harness clock that each test moves
// forward itself. One fixture lays tagged colliders over a microbe and counts the static death
// event; the other raises that event directly, so the staged panel is tested with no microbe in
// the world. The spray and swab tests feed their panel through its count method or through the
// same events. The last two tests hand built scenes to the content checker and compare the number
// of problems it reports.
class Microbes : public ::testing::Test {
protected:
    Microbes() { Microbe::OnDeathMicrobe += died; }
    // The death event is static and outlives the fixture, and the callback captures this, so it
    // has to come off before the members it writes to are gone.
    ~Microbes() override { Microbe::OnDeathMicrobe -= died; }

    // The entity stays inactive until its body, trigger, fields and optional splash child are in
    // place, so activation finds a finished microbe.
    Microbe& Make(float health, bool spot) {
        Engine::Entity& e = Engine::Entity::Create("Microbe");
        e.SetActive(false);
        auto& body = e.AddComponent<Engine::Rigidbody2D>();
        // With no gravity the microbe stays under the instrument; a fall would break the contact
        // that the timed cases count on.
        body.SetGravityScale(0.0f);
        e.AddComponent<Engine::CircleCollider2D>().SetTrigger(true);
        Microbe& microbe = e.AddComponent<Microbe>();
        microbe._health = health;
        // Contact with the first tag takes health, contact with the second is the instant kill.
        microbe._tagTrigger = "InstrumentHead";
        microbe._otherTagTrigger = "Drop";
        if (spot) {
            Engine::Entity& splash = Engine::Entity::Create("Spot");
            splash.SetParent(&e);
            microbe._spot = Engine::Ref<Engine::SpriteRenderer>(&splash.AddComponent<Engine::SpriteRenderer>());
        }
        e.SetActive(true);
        return microbe;
    }
    // A working end (or a drop) with the tag, put over the microbe.
    Engine::Entity& Touch(const std::string& tag) {
        // No position is set here or in Make, so the two colliders overlap from the start.
        Engine::Entity& e = Engine::Entity::Create(tag);
        e.SetTag(tag);
        e.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        e.AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
        return e;
    }

    Engine::Testing::Harness h;
    int deaths = 0;
    Vorn::SafeEvent<void()>::Callback died = Vorn::SafeEvent<void()>::Callback::Lambda([this] { ++deaths; });
};

TEST_F(Microbes, AWorkingEndHitsOncePerHalfSecondAndTheFirstContactAfterTheHealthIsSpentKills) {
    struct Case {
        float health;
        double seconds;  // of contact
        bool dies;
        float healthLeft;
    };
    // Each hit takes 0.25 and the next comes half a second later. From 0.6 the hits at about 0,
    // 0.5 and 1.0 s leave 0.35, 0.1 and -0.15, and the contact at 1.5 s kills, so 1.2 s is too
    // short and 1.7 s is enough.
    const Case cases[] = {
        {0.5f, 0.4, false, 0.25f},  // one hit, the next is held back by the shake
        {0.5f, 0.9, false, 0.0f},   // two hits spend it; death needs one more contact
        {0.5f, 1.2, true, 0.0f},    // the contact after the shake kills
        {0.6f, 0.9, false, 0.1f},
        {0.6f, 1.2, false, -0.15f},  // a remainder still takes a whole hit: 0.6 takes three
        {0.6f, 1.7, true, -0.15f},
    };
    for (const Case& c : cases) {
        deaths = 0;
        Microbe& microbe = Make(c.health, false);
        Engine::Entity& head = Touch("InstrumentHead");
        h.Advance(c.seconds);
        EXPECT_EQ(deaths, c.dies ? 1 : 0) << c.health << " health, " << c.seconds << " s";
        EXPECT_NEAR(microbe.Health(), c.healthLeft, 1e-4f) << c.health << " health, " << c.seconds << " s";
        EXPECT_EQ(microbe.GetEntity().IsActiveSelf(), !c.dies);
        // Taking the head away ends the contact. With 0.5 health and 0.9 s the health is already
        // spent, yet the next 0.6 s run past the 1.0 s mark without a death, because no contact is
        // left to bring it.
        Engine::DestroyImmediate(&head);
        h.Advance(0.6);
        EXPECT_EQ(deaths, c.dies ? 1 : 0) << "a dead microbe dies once";
        Engine::DestroyImmediate(&microbe.GetEntity());
    }
}

TEST_F(Microbes, TheInstantKillSendsAMicrobeOffToDieWithItsSplashOrWithout) {
    for (bool spot : {false, true}) {
        deaths = 0;
        Microbe& microbe = Make(1.0f, spot);
        Touch("Drop");
        h.Step(2);
        EXPECT_TRUE(microbe.IsFrozen());
        // Death has to fall between 1.4 and 2.8 s with a splash, and between 0.8 and 1.3 s without
        // one. Health of 1.0 would need four instrument hits to be spent, so a death by 1.3 s
        // can't come from ordinary damage.
        h.Advance(spot ? 1.4 : 0.8);
        EXPECT_EQ(deaths, 0) << "spot " << spot << ": it shakes on its way off first";
        h.Advance(spot ? 1.4 : 0.5);
        EXPECT_EQ(deaths, 1) << "spot " << spot << ": a frozen microbe still dies";
        EXPECT_FALSE(microbe.GetEntity().IsActiveSelf());
    }
}

// Fixture for the staged panel: it keeps the number of finishes and the stopped types in order. A
// stage takes four deaths, and a choice moves the panel on to its next type.
class Panel : public ::testing::Test {
protected:
    PanelMicrobeInstruments& Make(TypeMicrobeInstrument endType) {
        Engine::Entity& e = Engine::Entity::Create("Panel");
        e.SetActive(false);
        auto& hide = e.AddComponent<Doable::WaitNode>();
        // The node must not run by itself when the entity wakes; hiding belongs to the choice of
        // an instrument.
        hide.m_awakeType = Doable::AwakeType::None;
        hide.SetTime(0.2f);
        PanelMicrobeInstruments& panel = e.AddComponent<PanelMicrobeInstruments>();
        panel.m_hideNode = Engine::Ref<Doable::DoableNode>(&hide);
        panel._endType = endType;
        panel.finished.AddListener(Engine::EventList<>::Handler::Lambda([this] { ++finishes; }));
        panel.OnStopInstrument.AddListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Lambda([this](TypeMicrobeInstrument t) { stopped.push_back(t); }));
        e.SetActive(true);
        h.Step();
        panel.StartTask();
        return panel;
    }
    // Chooses whatever the panel shows. The argument is Spray each time, yet the stages are
    // expected to go on to the pistol and the pipette, so the type comes from the panel and not
    // from the event. The 0.3 s outlast the 0.2 s hide node; a shorter wait would leave the panel
    // on its old type.
    void Choose() {
        InstrumentEvents::OnSelectInstrument.Invoke(TypeMicrobeInstrument::Spray, 0, {});
        h.Advance(0.3);  // the panel hides and turns to the next type
    }
    // Raises the shared event directly, so a death counts without a contact and without time
    // passing.
    void Kill(int n) {
        for (int i = 0; i < n; ++i) Microbe::OnDeathMicrobe.Invoke();
    }

    Engine::Testing::Harness h;
    int finishes = 0;
    std::vector<TypeMicrobeInstrument> stopped;
};

TEST_F(Panel, EachStageIsTheTypeLastChosenAndTheEndTypesStageFinishesTheTaskOnce) {
    using T = TypeMicrobeInstrument;
    struct Case {
        T endType;
        std::vector<T> stages;
    };
    // The types come in the order spray, pistol, pipette. Ending on the pipette takes three stages
    // of four deaths, twelve in all; ending on the spray takes the first four.
    const Case cases[] = {{T::Spray, {T::Spray}}, {T::Pipette, {T::Spray, T::Pistol, T::Pipette}}};
    for (const Case& c : cases) {
        finishes = 0;
        stopped.clear();
        PanelMicrobeInstruments& panel = Make(c.endType);
        for (size_t s = 0; s < c.stages.size(); ++s) {
            Choose();
            EXPECT_EQ(panel.StageType(), c.stages[s]);
            Kill(3);
            EXPECT_EQ(stopped.size(), s) << "three deaths leave the instrument at work";
            Kill(1);
        }
        EXPECT_EQ(stopped, c.stages);
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(panel.isCompleted());
        // Eight deaths would fill two more stages if the panel were still counting.
        Kill(8);
        EXPECT_EQ(finishes, 1) << "a finished task ends nothing more";
        // The events are shared, so a panel left alive could still hear the next case's deaths and
        // write to the same finishes and stopped.
        Engine::DestroyImmediate(&panel.GetEntity());
    }
}

TEST_F(Panel, DeathsBeforeAnyChoiceCountForTheFirstTypeAndAStageEndsAsTheTypeLastChosen) {
    using T = TypeMicrobeInstrument;
    PanelMicrobeInstruments& panel = Make(T::Pistol);
    Kill(4);  // before any choice the stage is the first type
    EXPECT_EQ(stopped, std::vector<T>{T::Spray});
    Choose();  // the panel still showed the spray; hidden, it turns to the pistol
    // These two deaths and the two after the next choice make up one stage of four: choosing again
    // keeps the count and changes only the type the stage is stopped as.
    Kill(2);
    Choose();  // the pistol, chosen mid-stage, is the stage that ends
    EXPECT_EQ(panel.PanelType(), T::Pipette);
    Kill(2);
    EXPECT_EQ(stopped, (std::vector<T>{T::Spray, T::Pistol}));
    EXPECT_EQ(finishes, 1);
}

TEST(SprayAndSwab, AnInstrumentStopsAtOrPastItsQuotaAndOnceOnly) {
    using T = TypeMicrobeInstrument;
    Engine::Testing::Harness h;
    Engine::Entity& e = Engine::Entity::Create("Pharmacy");
    PharmacyInstruments& panel = e.AddComponent<PharmacyInstruments>();
    panel._quantityMicrobe = 3;
    panel._quantityGingivitis = 1;
    std::vector<T> stopped;
    panel.OnStopInstrument.AddListener(Engine::EventList<T>::Handler::Lambda([&stopped](T t) { stopped.push_back(t); }));
    h.Step();
    InstrumentEvents::OnSelectInstrument.Invoke(T::Spray, 0, {});
    // Two counts leave the spray one short of its quota of 3, and they stay in the shared count
    // when the swab is chosen.
    panel.CountIncrease();
    panel.CountIncrease();
    InstrumentEvents::OnSelectInstrument.Invoke(T::CottonSwab, 0, {});
    panel.CountIncrease();  // the shared count, 3, is past the swab's quota of 1
    EXPECT_EQ(stopped, std::vector<T>{T::CottonSwab});
    InstrumentEvents::OnSelectInstrument.Invoke(T::Spray, 0, {});
    for (int i = 0; i < 3; ++i) panel.CountIncrease();
    EXPECT_EQ(stopped, (std::vector<T>{T::CottonSwab, T::Spray}));
    InstrumentEvents::OnSelectInstrument.Invoke(T::CottonSwab, 0, {});
    // Five counts run well past the swab's quota of 1, so comparing the numbers alone would stop
    // it a second time.
    for (int i = 0; i < 5; ++i) panel.CountIncrease();
    EXPECT_EQ(stopped.size(), 2u) << "a met quota never stops its instrument again";
}

// A healed gum spot counts as a microbe death does; the swab's quota met after the spray's
// ends the game once, and each spent button turns grey and takes no more taps.
TEST(SprayAndSwab, HealedGumSpotsCountAndTheLastQuotaMetEndsTheGameOnce) {
    using T = TypeMicrobeInstrument;
    Engine::Testing::Harness h;
    Engine::Entity& e = Engine::Entity::Create("Pharmacy");
    e.SetActive(false);
    PharmacyInstruments& panel = e.AddComponent<PharmacyInstruments>();
    panel._quantityMicrobe = 1;
    panel._quantityGingivitis = 2;
    for (T type : {T::Spray, T::CottonSwab}) {
        Engine::Entity& button = Engine::Entity::Create("Button");
        button.AddComponent<Engine::SpriteRenderer>();
        button.AddComponent<MicrobeInstruments>()._typeInstrument = type;
        // The order of this list gives spent its index: 0 is the spray's button, 1 the swab's.
        panel._listButtonInstruments.push_back(Engine::Ref<Engine::Entity>(&button));
    }
    int finishes = 0;
    panel.finished.AddListener(Engine::EventList<>::Handler::Lambda([&finishes] { ++finishes; }));
    e.SetActive(true);
    // Heals one spot through its own health: damage to that health is what cures the gum. Nothing
    // here calls the panel, so any count it gains comes from the spot.
    auto healSpot = [] {
        Engine::Entity& spot = Engine::Entity::Create("GumSpot");
        spot.SetActive(false);
        auto& health = spot.AddComponent<Velmora::Health>();
        spot.AddComponent<Gingivitis>().m_health = Engine::Ref<Velmora::Health>(&health);
        spot.SetActive(true);
        health.Damage(1.0f);
        EXPECT_FALSE(spot.IsActiveSelf()) << "a healed spot leaves the gums";
    };
    // Both signs have to show: the button is switched off, and its red channel is below full,
    // which is how the grey is recognised.
    auto spent = [&panel](size_t i) {
        Engine::Entity* button = panel._listButtonInstruments[i].Get();
        return !button->GetComponent<MicrobeInstruments>()->_isActive &&
               button->GetComponent<Engine::SpriteRenderer>()->GetColor().r < 1.0f;
    };
    h.Step();
    InstrumentEvents::OnSelectInstrument.Invoke(T::Spray, 0, {});
    Microbe::OnDeathMicrobe.Invoke();
    EXPECT_TRUE(spent(0));
    EXPECT_FALSE(spent(1));
    EXPECT_EQ(finishes, 0) << "the swab still has spots to heal";
    InstrumentEvents::OnSelectInstrument.Invoke(T::CottonSwab, 0, {});
    healSpot();
    // The spray's one death is no longer in the count, because stopping an instrument starts it
    // again from zero. A mere change of instrument keeps it, as the 2 + 1 = 3 of the test before
    // this one shows.
    EXPECT_EQ(panel.Count(), 1);
    healSpot();
    EXPECT_TRUE(spent(1));
    EXPECT_EQ(finishes, 1);
    // One more event of each kind, after both quotas are met, must not raise finished again.
    healSpot();
    Microbe::OnDeathMicrobe.Invoke();
    EXPECT_EQ(finishes, 1) << "the game ends once";
}

TEST(MicrobePharmacyChecker, TheEndTypeIsAStageWithInstrumentsAndMicrobesEnough) {
    using T = TypeMicrobeInstrument;
    struct Case {
        T endType;
        int microbes;
        bool pistol;
        size_t problems;
    };
    // Four microbes are needed for each stage up to the end type. The pipette is the third, so 12
    // are enough and 11 are one short; the spray needs 4 and no pistol, since that stage is never
    // reached. The cotton swab is no stage of this panel, and ending on the pipette without a
    // pistol leaves a stage with no instrument.
    const Case cases[] = {{T::Pipette, 12, true, 0}, {T::Pipette, 11, true, 1}, {T::Spray, 4, false, 0},
                          {T::CottonSwab, 12, true, 1}, {T::Pipette, 12, false, 1}};
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        // The root is never activated, so no game begins and the checker has to find its
        // components in an inactive scene.
        scene.SetActive(false);
        scene.AddComponent<PanelMicrobeInstruments>()._endType = c.endType;
        for (T type : {T::Spray, T::Pistol, T::Pipette}) {
            if (type == T::Pistol && !c.pistol) continue;
            Engine::Entity& tool = Engine::Entity::Create("Tool");
            tool.SetParent(&scene);
            tool.AddComponent<SelectMicrobeInstrument>()._typeInstrument = type;
        }
        for (int i = 0; i < c.microbes; ++i) {
            Engine::Entity& m = Engine::Entity::Create("Microbe");
            m.SetParent(&scene);
            m.AddComponent<Microbe>();
        }
        std::vector<Engine::DataError> problems;
        CheckMicrobePharmacyScenes("Pharmacy.scene.json", {&scene}, problems);
        EXPECT_EQ(problems.size(), c.problems) << static_cast<int>(c.endType) << ", " << c.microbes << " microbes, pistol "
                                               << c.pistol << (problems.empty() ? "" : ": " + problems.front().message);
        Engine::DestroyImmediate(&scene);
    }
}

TEST(MicrobePharmacyChecker, TheSwabPanelsQuotasCanBeMetByTheirInstruments) {
    struct Case {
        int sprayQuota, swabQuota;
        int microbes, spots;
        bool swab;  // a cotton swab is in the scene
        size_t problems;
    };
    // Each quota is held against its own targets: 5 microbes asked of 4 is a problem, and so is 5
    // spots asked of 4, even with 8 microbes to spare. A swab quota of 0 needs no swab, while a
    // quota of 3 without one can't be met. Two quotas of 0 are a problem in themselves, whatever
    // the scene holds.
    const Case cases[] = {{4, 4, 4, 4, true, 0}, {5, 4, 4, 4, true, 1}, {4, 5, 8, 4, true, 1},
                          {4, 0, 4, 0, false, 0}, {0, 3, 0, 3, false, 1}, {0, 0, 4, 4, true, 1}};
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        scene.SetActive(false);
        PharmacyInstruments& panel = scene.AddComponent<PharmacyInstruments>();
        panel._quantityMicrobe = c.sprayQuota;
        panel._quantityGingivitis = c.swabQuota;
        // The return type is spelled out because plain deduction would drop the reference and
        // return the child by value.
        auto add = [&scene](const char* name) -> Engine::Entity& {
            Engine::Entity& child = Engine::Entity::Create(name);
            child.SetParent(&scene);
            return child;
        };
        add("Spray").AddComponent<SelectPharmacyInstrument>()._typeInstrument = TypeMicrobeInstrument::Spray;
        if (c.swab) add("Swab").AddComponent<SelectPharmacyInstrument>()._typeInstrument = TypeMicrobeInstrument::CottonSwab;
        for (int i = 0; i < c.microbes; ++i) add("Microbe").AddComponent<Microbe>();
        for (int i = 0; i < c.spots; ++i) add("GumSpot").AddComponent<Gingivitis>();
        std::vector<Engine::DataError> problems;
        CheckMicrobePharmacyScenes("Swab.scene.json", {&scene}, problems);
        EXPECT_EQ(problems.size(), c.problems) << "quotas " << c.sprayQuota << "/" << c.swabQuota << ", " << c.microbes
                                               << " microbes, " << c.spots << " spots"
                                               << (problems.empty() ? "" : ": " + problems.front().message);
        Engine::DestroyImmediate(&scene);
    }
}

}  // namespace
