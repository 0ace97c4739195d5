// The older instrument-table kit on a virtual clock: its locks against the preferences and the
// fake adverts, the table's steps through a work, the chosen-skin lists, the first-visit hint
// chain, the continue button and the pulsing of required instruments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Prefs.h"
#include "engine/input/PointerShape2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/KitInstruments.h"
#include "game/kit/SkinLock.h"
#include "game/kit/TableKit.h"
#include "tests/game/kit/KitTestSupport.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using namespace Velmora;
using Engine::Services::AdFormat;
using Engine::Services::FakeShowOutcome;

// The tests share two static lists, TableInstrument::skinList and Skin::skinList, which outlive
// the scene. Both are emptied before each test, because the tests compare their sizes and contents
// exactly.
class TableKitTest : public ServicesTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        KitTests::RegisterTypesOnce();
        // Fresh fakes once the game's types are in: the adverts start on these.
        ResetServices();
        // The old fakes go before the new ones are created, so two sets never exist at once.
        fakes.reset();
        fakes = std::make_unique<Engine::Testing::ServiceFakes>();
        TableInstrument::skinList().clear();
        Skin::skinList().clear();
    }

    // The pointers refer to components owned by the scene and are valid until the slot's entity is
    // destroyed. The shape is the one on the slot itself, not the second one on the lock's child
    // entity; it is the slot's shape that the lock switches off.
    struct Slot {
        TableInstrument* table;
        SkinLock* lock;
        Engine::PointerShape2D* shape;
    };
    // A table slot of skin index `index` with a sprite lock named "instrument<index>".
    Slot MakeSlot(int index, LockState start = LockState::Rewarded, bool active = true) {
        Engine::Entity& slot = Engine::Entity::Create("Slot" + std::to_string(index));
        // The slot stays inactive until its table and lock know each other, because the lock picks
        // its state when it wakes and reads both the table skin and the preference for that.
        slot.SetActive(false);
        auto& shape = slot.AddComponent<Engine::PointerShape2D>();
        auto& table = slot.AddComponent<TableInstrument>();
        table._index = index;
        table._typeInstrument = TypeObject::Nippers;
        Engine::Entity& child = Engine::Entity::Create("Lock");
        child.GetTransform().SetParent(&slot.GetTransform());
        child.AddComponent<Engine::SpriteRenderer>();
        child.AddComponent<Engine::PointerShape2D>();
        auto& lock = child.AddComponent<SkinLock>();
        // The preference key is "skin_" plus this name, so slot 1 is governed by skin_instrument1.
        lock.indexName = "instrument" + std::to_string(index);
        lock.lockState = start;
        lock._tableInstrument = &table;
        table._skinLock = &lock;
        // With active set to false the slot is handed back asleep, and the test can still set
        // isRewarded or cut the link before the lock reads them.
        slot.SetActive(active);
        harness->Step();
        return {&table, &lock, &shape};
    }
};

// What a lock shows before its first frame, for its slot's preference and its table skin.
TEST_F(TableKitTest, ALockIsOpenOnlyWhenItsSlotWasOpenedAndItsTableSkinIsTheOpenedOne) {
    struct Case {
        const char* what;
        int pref;
        bool linked;
        bool opened;  // the table skin's isRewarded
        LockState start, expected;
    };
    // With the preference at 0 the authored state stands. With it at 1 the table skin decides:
    // another instrument closes even a lock authored free, and the opened one frees even a lock
    // authored as rewarded. Without a table skin the preference alone is enough. The last case
    // keeps the value 7, and since just Rewarded counts as locked, the slot takes taps.
    const Case cases[] = {
        {"never opened", 0, true, false, LockState::Rewarded, LockState::Rewarded},
        {"never opened, authored free", 0, true, false, LockState::Free, LockState::Free},
        {"opened, another instrument on the slot", 1, true, false, LockState::Free, LockState::Rewarded},
        {"opened, this instrument", 1, true, true, LockState::Rewarded, LockState::Free},
        {"opened, no table skin", 1, false, false, LockState::Rewarded, LockState::Free},
        {"a stored state of 7 counts as free", 0, true, false, static_cast<LockState>(7), static_cast<LockState>(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preference has to be written before the slot is activated, because the lock reads it
        // as it wakes.
        prefs->SetInt("skin_instrument1", c.pref);
        Slot slot = MakeSlot(1, c.start, false);
        slot.table->isRewarded = c.opened;
        if (!c.linked) slot.lock->_tableInstrument = nullptr;
        slot.table->GetEntity().SetActive(true);
        harness->Step();
        EXPECT_EQ(slot.lock->state(), c.expected);
        const bool locked = c.expected == LockState::Rewarded;
        EXPECT_EQ(slot.shape->IsEnabled(), !locked) << "a locked slot ignores taps";
        // The lock's picture is hidden by its alpha, so its entity stays active even when the slot
        // is free.
        EXPECT_FLOAT_EQ(slot.lock->GetEntity().GetComponent<Engine::SpriteRenderer>()->GetColor().a, locked ? 1.0f : 0.0f);
        Engine::DestroyImmediate(&slot.table->GetEntity());
    }
}

TEST_F(TableKitTest, ALockedAgainLaterStillOpensOnAWatchedAdvertAndOnlyTheLastTappedLockOpens) {
    auto& ads = StartAdverts();
    ads.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::Watched);
    prefs->SetInt("skin_instrument1", 1);
    Slot first = MakeSlot(1, LockState::Rewarded, false);
    // Preference and table skin both say opened, so this lock starts free although it was authored
    // as rewarded. The second slot has no preference and starts locked.
    first.table->isRewarded = true;
    first.table->GetEntity().SetActive(true);
    Slot second = MakeSlot(2);
    harness->Step();
    ASSERT_EQ(first.lock->state(), LockState::Free);
    // The table moves back with another instrument on the slot: the lock closes again.
    first.lock->SetState(LockState::Rewarded);

    second.lock->SelectionSkins();  // no advert ready: only remembered
    Load(AdFormat::Rewarded);
    // This tap takes over from the one on the second lock. When the advert ends, the remembered
    // instance decides who opens, so the earlier tap must not open anything.
    first.lock->SelectionSkins();
    harness->Step(5);
    EXPECT_EQ(first.lock->state(), LockState::Free);
    EXPECT_EQ(second.lock->state(), LockState::Rewarded) << "only the lock tapped last acts";
    // The key is built from the slot's instrument type, which MakeSlot sets to Nippers.
    EXPECT_EQ(prefs->GetInt("rewarded_Nippers", 0), 1);
    EXPECT_TRUE(first.table->isRewarded);

    // A free lock never asks for an advert.
    Load(AdFormat::Rewarded);
    // One advert has been shown by now, so the test compares against this count and not against
    // zero. An advert is loaded again first; otherwise the lack of one would explain why none is
    // shown.
    const size_t shows = fakes->Ads().CallLog().Count("Show(Rewarded)");
    first.lock->SelectionSkins();
    harness->Step(5);
    EXPECT_EQ(SkinLock::activeInstanceID(), first.lock->GetInstanceID());
    EXPECT_EQ(prefs->GetInt("skin_instrument2", 0), 0);
    EXPECT_EQ(fakes->Ads().CallLog().Count("Show(Rewarded)"), shows);
}

TEST_F(TableKitTest, TheTableDressesEachTypeOfTheWorkInTurnAndKeepsOneRecordPerType) {
    Engine::Entity& kit = Engine::Entity::Create("Kit");
    // The kit stays inactive until the work and both slots are in place, because it dresses the
    // slots when it starts.
    kit.SetActive(false);
    auto& spawn = kit.AddComponent<TableSpawnInstrument>();
    // One work with three types. The table shows them one after another on the same two slots,
    // moving on after each choice.
    spawn._listTypeOfWork = {{{TypeObject::Drill, TypeObject::Nippers, TypeObject::ToothBrush}}};
    Engine::Entity& aside = Engine::Entity::Create("Aside");
    aside.GetTransform().SetPosition({0, 9, 0});
    std::vector<TableInstrument*> slots;
    for (int i = 0; i < 2; ++i) {
        Engine::Entity& slot = Engine::Entity::Create("Slot" + std::to_string(i));
        slots.push_back(&slot.AddComponent<TableInstrument>());
        slots.back()->_index = i;
        slots.back()->_endPosition = &aside;
        spawn._instruments.push_back(&slot);
    }
    int moves = 0;
    TableSpawnInstrument::OnMoveInstrument().Add(Engine::Event<>::Handler::Lambda([&moves] { ++moves; }, &kit));
    kit.SetActive(true);
    harness->Step();
    EXPECT_EQ(slots[0]->TypeInstrument(), TypeObject::Drill);

    slots[1]->Select();
    EXPECT_FALSE(slots[1]->isActive());
    // One choice raises the move event once, and it sends both slots aside, not just the one that
    // was tapped.
    EXPECT_EQ(moves, 1);
    slots[0]->Select();
    EXPECT_EQ(TableInstrument::skinList().size(), 1u) << "a slot on its way aside ignores taps";
    // The type changes 1 s after the choice, and the extra 0.05 s keeps the check clear of the
    // exact moment.
    harness->Advance(1.05);
    EXPECT_EQ(slots[0]->TypeInstrument(), TypeObject::Nippers) << "the next type shows 1 s later";
    // One second of waiting and one of moving back make 2 s, with 0.1 s to spare. Before that the
    // slots do not take a choice.
    harness->Advance(2.1);
    ASSERT_TRUE(slots[0]->isActive()) << "back on the table 1 s after that, in 1 s";
    slots[0]->Select();
    harness->Advance(3.2);
    // The return value is the position of the record. Drill already has the first one, so the call
    // gives 0 and the list keeps its length and order.
    EXPECT_EQ(RecordChoice(TableInstrument::skinList(), 1, TypeObject::Drill), 0) << "a repeated choice replaces";
    EXPECT_EQ(TableInstrument::skinList(),
              (std::vector<SkinInstruments>{{1, TypeObject::Drill}, {0, TypeObject::Nippers}}));
}

TEST_F(TableKitTest, TheFirstVisitRunsTheHintChainAndTheContinueButtonFillsTheMissingTypes) {
    Engine::Entity& icons = Engine::Entity::Create("Icons");
    icons.SetActive(false);
    auto& controller = icons.AddComponent<TableController>();
    std::vector<RequiredIcon*> required;
    // The order of this array is the order of the hints, as each icon gets its position as id and
    // the chain steps through the icons by position.
    const TypeObject types[] = {TypeObject::Drill, TypeObject::Nippers, TypeObject::ToothBrush, TypeObject::Spray};
    for (TypeObject type : types) {
        auto& icon = Engine::Entity::Create("Icon").AddComponent<RequiredIcon>();
        icon.typeObject = type;
        required.push_back(&icon);
        controller._requiredIcons.push_back(&icon);
    }
    std::vector<TypeObject> hinted;
    int nextButton = 0;
    TableController::OnNextInstrumentT().Add(
        Engine::Event<TypeObject>::Handler::Lambda([&hinted](TypeObject type) { hinted.push_back(type); }, &icons));
    TableController::OnNextButton().Add(Engine::Event<>::Handler::Lambda([&nextButton] { ++nextButton; }, &icons));
    // Adding the component is enough to move the preference from 0 to 1; no frame passes before
    // the check. The value has to be 1 before the icons wake, since the hints run on the first
    // visit.
    auto& opening = Engine::Entity::Create("Opening").AddComponent<ChangeInstruments>();
    (void)opening;
    EXPECT_EQ(prefs->GetInt(kFirstCollectionSuit, 0), 1) << "the kit opened for the first time";
    icons.SetActive(true);
    harness->Step();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(required[static_cast<size_t>(i)]->isActive);
        EXPECT_EQ(required[static_cast<size_t>(i)]->id, i);
    }
    // Each selected type announces the one after it: Drill gives Nippers, Nippers gives ToothBrush
    // and ToothBrush gives Spray. Spray is the last, so it raises the next-button event instead,
    // which makes three hints and one button.
    for (TypeObject type : types) TableInstrument::OnTableIconSelected().Invoke(type);
    EXPECT_EQ(hinted, (std::vector<TypeObject>{TypeObject::Nippers, TypeObject::ToothBrush, TypeObject::Spray}));
    EXPECT_EQ(nextButton, 1);

    // The continue button with choices for 4 of the 10 types.
    for (TypeObject type : types) RecordChoice(Skin::skinList(), 1, type);
    auto& next = Engine::Entity::Create("Continue").AddComponent<NextButton>();
    next.ClickButton();
    // Four types already have a choice, so the button adds the six others. They go behind the
    // existing records with skin index 0, and the first of them lands at position 4.
    ASSERT_EQ(Skin::skinList().size(), 10u);
    EXPECT_EQ(Skin::skinList()[4], (SkinInstruments{0, TypeObject::Anesthesia}));
    EXPECT_EQ(prefs->GetInt(kFirstCollectionSuit, 0), 1);
    // The preference still reads 1 right after the click and becomes 2 after a delay, so the test
    // checks it on both sides of the wait.
    harness->Advance(1.6);
    EXPECT_EQ(prefs->GetInt(kFirstCollectionSuit, 0), 2);

    // Now completed: the blocker closes the pack, and the hints no longer run.
    int hidden = 0;
    HideBlocker::OnHideBlocker().Add(Engine::Event<>::Handler::Lambda([&hidden] { ++hidden; }, &icons));
    Engine::Entity::Create("Blocker").AddComponent<HideBlocker>().ClickBlocker();
    EXPECT_EQ(hidden, 1);
}

TEST_F(TableKitTest, APulseRestartedWhileRunningLeavesOneSequenceAndAStopEndsIt) {
    Engine::Entity& button = Engine::Entity::Create("Drill");
    auto& instrument = button.AddComponent<Instrument>();
    instrument.typeInstrument = TypeObject::Drill;
    // The pulse component lives on an entity of its own and scales the button through
    // _pulsingObject, so the test reads the scale from the button.
    auto& pulse = Engine::Entity::Create("Pulse").AddComponent<PulsationInstrument>();
    pulse.instrument = &instrument;
    pulse._pulsingObject = &button;
    RequiredIcon::OnActiveRequiredIcon().Invoke(TypeObject::Drill);
    harness->Step();
    ASSERT_TRUE(instrument.pulsation);
    harness->Advance(1.6);
    EXPECT_TRUE(pulse.IsPulsing());
    // Both calls arrive while a sequence is running. Each has to replace the running one;
    // otherwise a later stop would end the newest and leave an older one scaling the button.
    Skin::OnPlayPulsation().Invoke();
    Skin::OnPlayPulsation().Invoke();
    harness->Advance(0.4);
    // The stop is sent for Spray although the instrument is a Drill, and the pulse still ends, so
    // the type in the event does not limit who stops.
    Instrument::OnStopPulsation().Invoke(TypeObject::Spray);
    EXPECT_FALSE(pulse.IsPulsing());
    // The scale is read after the stop. A sequence still alive would change it during the
    // following second, even if IsPulsing already reports false.
    const float still = button.GetTransform().LocalScale().x;
    harness->Advance(1.0);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, still) << "no sequence left running";
}

}  // namespace
