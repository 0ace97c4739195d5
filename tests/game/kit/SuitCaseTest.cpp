// The suitcase's list screen and its controller on the fake adverts: where the instrument
// buttons go, what a choice stores for each kind of variant and advert outcome, and the end
// of the scene; and the controller's fly-out of variant views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/core/BufferManager.h"
#include "game/cabinet/DentistTask.h"
#include "game/kit/SkinController.h"
#include "game/kit/SuitCaseItems.h"
#include "game/scripting/PopupPanelManager.h"
#include "tests/game/kit/KitTestSupport.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Velmora::DentistTask;
using Velmora::DentistTaskData;
using Velmora::DentistTaskType;
using namespace Velmora::SuitCaseCollect;
using Engine::Services::FakeShowOutcome;

// These strings do double duty: each is an entry key in the generated item database and the
// BufferManager variable that holds the choice for that instrument. Their order counts too,
// because MakeSuitcase pairs kKeys[i] with kTypes[i] and MakeVisit hands out kTypes from the
// front. Button 1 of a visit is therefore instruments/drill and button 7 is
// instruments/salivatube, which the tests rely on when they name a stored value.
const std::vector<std::string> kKeys = {"instruments/spray", "instruments/drill", "instruments/nippers",
                                        "instruments/toothbrush", "instruments/injector", "instruments/lamp",
                                        "instruments/probe", "instruments/salivatube", "instruments/sealer"};
// One task type per key above, in the same order.
const std::vector<DentistTaskType> kTypes = {
    DentistTaskType::SmellInMouth, DentistTaskType::Caries,  DentistTaskType::BlackTeeth,
    DentistTaskType::YellowTeeth,  DentistTaskType::AnalgesicInjection, DentistTaskType::UFLight,
    DentistTaskType::Garbage,      DentistTaskType::Saliva,  DentistTaskType::SealingTool};

// A test calls MakeVisit before MakeSuitcase, because the controller starts inside MakeSuitcase
// and works on the task buffered as SelectedTask. A second suitcase in the same test needs
// ClearScene in between. After ClearScene the manager pointer refers to a destroyed component
// until the next MakeSuitcase sets it again.
class SuitCaseTest : public ServicesTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        KitTests::RegisterTypesOnce();
        // The templates are written as files and loaded back by path, so they must exist before
        // MakeSuitcase runs. Inside the JSON a ref is the id of an entity in the same template,
        // with a component name where the field wants a component and not the entity.
        files = std::make_unique<KitTests::TempResources>("kit-suitcase");
        files->Picture("Kit/Icon", "#4a90e2");
        files->Write("Kit/Skin.template.json", R"({"entities": [{"id": 1, "name": "Skin", "components": [{"type": "SpriteRenderer"}]}]})");
        files->Write("Kit/Gold.template.json", R"({"entities": [{"id": 1, "name": "Gold", "components": [{"type": "SpriteRenderer"}]}]})");
        // Both children start inactive, so a check mark that a test finds active was switched on
        // by running code and not by the template.
        files->Write("Kit/Button.template.json", R"({"entities": [{"id": 1, "name": "Button", "rect": true, "components": [
            {"type": "SuitCaseCollect.DefaultSkinItem", "fields": {"m_shadowButton": {"ref": 2}, "m_checkMark": {"ref": 3}}}]},
            {"id": 2, "name": "Shadow", "parent": 1, "rect": true, "active": false},
            {"id": 3, "name": "Check", "parent": 1, "rect": true, "active": false}]})");
        // The toggle sits on the same entity as the item, hence the ref back to id 1. It starts
        // off, so no variant counts as picked until a test selects one.
        files->Write("Kit/Variant.template.json", R"({"entities": [{"id": 1, "name": "Variant", "rect": true, "components": [
            {"type": "SuitCaseCollect.SkinItem", "fields": {"m_viewItem": {"ref": 2}, "m_toggle": {"ref": 1, "component": "Toggle"}}},
            {"type": "Toggle", "fields": {"isOn": false}}]},
            {"id": 2, "name": "View", "parent": 1, "rect": true}]})");
        files->Write("Kit/View.template.json", R"({"entities": [{"id": 1, "name": "View", "components": [
            {"type": "SuitCaseCollect.SkinView", "fields": {"m_renderer": {"ref": 2, "component": "SpriteRenderer"}}}]},
            {"id": 2, "name": "Sprite", "parent": 1, "components": [{"type": "SpriteRenderer"}]}]})");
        files->Write("Kit/Copy.template.json", R"({"entities": [{"id": 1, "name": "Copy", "components": [{"type": "SpriteRenderer"}]}]})");
        // With four variants and one rewarded, variants 0 to 2 are unlocked and carry the Skin
        // template, and variant 3 is locked and carries Gold. The stored name thus tells a locked
        // choice from a free one, but not one free variant from another.
        WriteDatabase(4, 1);
        // The buffered variables are static and outlive a test, so they are removed both here and
        // in TearDown; a choice left over would make Stored report something this test never
        // chose.
        for (const std::string& key : kKeys) Vorn::BufferManager::RemoveVar(key);
        Engine::Entity::Create("Popups").AddComponent<Velmora::UI::PopupPanelManager>();
    }
    void TearDown() override {
        // Disposing the registered database makes the next test load the entries it wrote itself.
        // The check covers a test that ends with no database registered.
        if (auto* database = Velmora::ItemDatabase::RegisteredInstance()) database->Dispose();
        for (const std::string& key : kKeys) Vorn::BufferManager::RemoveVar(key);
        visit.reset();
        files.reset();
        ServicesFixture::TearDown();
    }

    // Every key with `variants` variants, the last `rewarded` of them behind an advert; the
    // spray entry (which sizes the list) with `sprayVariants` when given.
    void WriteDatabase(int variants, int rewarded, int sprayVariants = -1) {
        std::string entries;
        for (const std::string& key : kKeys) {
            // The default of -1 means that spray gets the same count as the other keys. Zero is a
            // real value and would give spray an empty list.
            const int count = key == "instruments/spray" && sprayVariants >= 0 ? sprayVariants : variants;
            std::string skins;
            for (int i = 0; i < count; ++i) {
                // With count 4 and rewarded 1 the test is i >= 3, so just the last variant is
                // locked. With rewarded 0 it is i >= count, which the loop never reaches.
                const bool locked = i >= count - rewarded;
                skins += std::string(skins.empty() ? "" : ",") + R"({"m_lockType": ")" + (locked ? "Rewarded" : "Unlocked") +
                         R"(", "m_sprite": {"asset": "Kit/Icon"}, "m_objectTemplate": {"asset": ")" +
                         (locked ? "Kit/Gold" : "Kit/Skin") + R"("}})";
            }
            entries += std::string(entries.empty() ? "" : ",") + R"({"m_key": ")" + key + R"(", "m_skins": [)" + skins + "]}";
        }
        // This replaces the file written by SetUp, so a test that wants other counts calls it
        // before MakeSuitcase builds the scene.
        files->Write("Item Database.asset.json", R"({"type": "ItemDatabase", "fields": {"m_entries": [)" + entries + "]}}");
    }

    // The visit's first `count` instruments, in the order of kTypes (wrapping round).
    void MakeVisit(int count) {
        visit = std::make_shared<DentistTask>("Visit");
        // The index wraps after the nine types, so a tenth task would be SmellInMouth again. The
        // tests here ask for nine at most, which gives every button a key of its own.
        for (int i = 0; i < count; ++i) visit->m_tasks.push_back({kTypes[static_cast<size_t>(i) % kTypes.size()], 1});
        // The buffer gets a reference made from the raw pointer while the fixture holds the
        // shared_ptr, so visit has to outlive the scene that reads it. Since both name the same
        // object, a change to m_tasks made before MakeSuitcase is still seen by the controller.
        Vorn::BufferManager::SetVar("SelectedTask", Engine::Ref<DentistTask>(visit.get()));
    }

    // The suitcase scene with `rows` rows, started on the buffered visit.
    SkinController& MakeSuitcase(int rows = 5, bool listScreen = true) {
        Engine::Entity& list = Engine::Entity::Create("List");
        manager = &list.AddComponent<InstrumentSkinManager>();
        manager->m_uiSkinItemTemplate = Engine::Resources::LoadTemplate("Kit/Button").get();
        manager->m_skinItemTemplate = Engine::Resources::LoadTemplate("Kit/Variant").get();
        Engine::Entity& content = Engine::Entity::Create("Content");
        manager->m_itemsViewContent = &content.AddComponent<Engine::ToggleGroup>();
        // The group must accept that no toggle is on, because the variants start that way and one
        // case confirms without picking any.
        manager->m_itemsViewContent->SetAllowSwitchOff(true);
        Engine::Entity& grid = Engine::Entity::Create("Grid");
        manager->m_gridGroup = &grid.AddComponent<Engine::GridLayoutGroup>();
        // The two values differ so that the row test can see the vertical spacing change while the
        // horizontal one stays at 12.
        manager->m_gridGroup->SetSpacing({12.0f, 30.0f});
        manager->m_skinView = &Engine::Entity::Create("Variants");
        manager->m_skinButtonsHolder = &Engine::Entity::Create("Buttons");
        for (int i = 0; i < rows; ++i) {
            Engine::Entity& row = Engine::Entity::Create("Row" + std::to_string(i));
            // The third row starts hidden, so finding it active shows that the screen opened it;
            // with four entries it has to stay hidden.
            row.SetActive(i != 2);
            manager->m_listGridComponent.push_back(&row);
        }
        Engine::Entity& root = Engine::Entity::Create("Suitcase");
        // The root stays inactive while the controller's fields are filled, so the component does
        // not wake with empty lists. It is activated once everything is wired, and the step after
        // that lets it start.
        root.SetActive(false);
        auto& controller = root.AddComponent<SkinController>();
        // Without a manager and without shadows the controller works on its own, which is the
        // set-up for the fly-out test. The manager is still built, but the controller does not
        // know it.
        controller.m_skinManager = listScreen ? manager : nullptr;
        controller.m_createInstrumentShadows = listScreen;
        controller.m_viewTemplate = Engine::Resources::LoadTemplate("Kit/View").get();
        controller.m_movableTemplate = Engine::Resources::LoadTemplate("Kit/Copy").get();
        // A task type gets its key through these pairs. BrokenTeeth has none, and the fly-out test
        // uses that to check that such a task is passed over.
        for (size_t i = 0; i < kKeys.size(); ++i) controller.m_itemPairs.push_back({kTypes[i], kKeys[i], 1.0f});
        // The four view poses lie at x 0, 2, 4 and 6 with y 2, and the nine case poses below lie
        // at x 0 to 8 with y -2. The sign of y therefore shows whether something reached its view
        // pose or its place in the case.
        for (int i = 0; i < 4; ++i) controller.m_itemPositions.push_back(Velmora::TransformParams({i * 2.0f, 2.0f, 0.0f}));
        for (int i = 0; i < 9; ++i) controller.m_casePositions.push_back(Velmora::TransformParams({i * 1.0f, -2.0f, 0.0f}));
        controller.m_nextScene = "NextPlace";
        root.SetActive(true);
        harness->Step();
        return controller;
    }

    // Every object of the scene goes, as a scene change takes them; the popups come back.
    void ClearScene() {
        // The roots are copied into a vector of their own first, because destroying an entity
        // changes the scene's list while the loop is running.
        const std::vector<Engine::Entity*> roots = harness->GetRuntime().ActiveScene().RootEntities();
        for (Engine::Entity* root : roots) Engine::DestroyImmediate(root);
        harness->Step();
        Engine::Entity::Create("Popups").AddComponent<Velmora::UI::PopupPanelManager>();
    }
    int RowOf(int button) const {
        Engine::Entity* parent = manager->skinButtons()[static_cast<size_t>(button)]->GetEntity().GetParent();
        for (size_t i = 0; i < manager->m_listGridComponent.size(); ++i)
            if (manager->m_listGridComponent[i].Get() == parent) return static_cast<int>(i);
        // The button's parent is none of the authored rows. No expected value in the tests is
        // negative, so a misplaced button fails the comparison.
        return -1;
    }
    // The child taps a button, then a variant (or none), then the confirm control.
    void Choose(int button, int variant) {
        // The click comes first because it makes this button the current one, and the confirmed
        // variant is stored under the current button's key.
        manager->skinButtons()[static_cast<size_t>(button)]->Click();
        if (variant >= 0) manager->skinItems()[static_cast<size_t>(variant)]->Select();
        // The -1 names no variant. What gets stored is the item remembered from Select, and with
        // no item selected nothing is stored.
        manager->OnItemSelected(-1);
    }
    std::string Stored(const std::string& key) const {
        // An empty variable yields "nothing", so the tests can compare plain strings for a missing
        // choice as well as for a made one.
        auto chosen = Vorn::BufferManager::GetVar<Engine::Ref<Engine::EntityTemplate>>(key);
        return chosen ? chosen->GetName() : std::string("nothing");
    }

    std::unique_ptr<KitTests::TempResources> files;
    std::shared_ptr<DentistTask> visit;
    InstrumentSkinManager* manager = nullptr;
};

TEST_F(SuitCaseTest, ButtonsFillTheRowsTwoByTwoAndAFifthEntryOpensTheThirdRowCloser) {
    struct Case {
        int entries;
        std::vector<int> rows;
    };
    // The fifth entry changes the order. With four, buttons 2 and 3 share row 1; from five on,
    // button 2 moves to row 2, buttons 3 and 4 fill row 1, and 5 and 6 join button 2 in row 2.
    // With nine, 7 and 8 take row 3, so row 2 ends up with three buttons and the others with two.
    for (const Case& c : {Case{4, {0, 0, 1, 1}}, Case{5, {0, 0, 2, 1, 1}}, Case{7, {0, 0, 2, 1, 1, 2, 2}},
                          Case{9, {0, 0, 2, 1, 1, 2, 2, 3, 3}}}) {
        MakeVisit(c.entries);
        MakeSuitcase();
        ASSERT_EQ(manager->skinButtons().size(), c.rows.size()) << c.entries;
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(RowOf(static_cast<int>(i)), c.rows[i]) << c.entries << " #" << i;
        const bool opened = c.entries >= 5;
        EXPECT_EQ(manager->m_listGridComponent[2]->IsActiveSelf(), opened) << c.entries;
        EXPECT_FLOAT_EQ(manager->m_gridGroup->Spacing().y, opened ? -65.0f : 30.0f) << c.entries;
        EXPECT_FLOAT_EQ(manager->m_gridGroup->Spacing().x, 12.0f);
        ClearScene();
    }
}

TEST_F(SuitCaseTest, ButtonsBeyondTheAuthoredRowsGoToTheLastOneAndSaySo) {
    MakeVisit(8);
    // By the nine-entry order above, button 7 belongs in row 3, but three rows end at index 2. The
    // button still gets a parent, the last row, and the error names its key.
    MakeSuitcase(3);
    ASSERT_EQ(manager->skinButtons().size(), 8u);
    EXPECT_EQ(RowOf(7), 2);
    EXPECT_TRUE(harness->GetLog().Contains("no row 3 for the button of \"instruments/salivatube\"", Engine::LogKind::Error));
}

// What one choice of a locked or free variant stores, for each advert outcome.
TEST_F(SuitCaseTest, ARewardedVariantIsStoredOnlyAfterAnAdvertWatchedToItsEnd) {
    struct Case {
        const char* what;
        int variant;
        bool advertsStarted;
        bool loaded;
        FakeShowOutcome outcome;
        const char* stored;
        const char* popup;  // the popup asked for, or null
    };
    // Variant 1 is free and variant 3 is locked. The free one is stored although no adverts were
    // started. In the second case the outcome Watched has no effect, since nothing is loaded and
    // no advert can be shown. The last case picks no variant, so the confirm has nothing to store
    // and asks for no popup.
    const Case cases[] = {
        {"a free variant", 1, false, false, FakeShowOutcome::Watched, "Skin", nullptr},
        {"no advert ready", 3, true, false, FakeShowOutcome::Watched, "nothing", "NoAds"},
        {"watched to its end", 3, true, true, FakeShowOutcome::Watched, "Gold", nullptr},
        {"closed early", 3, true, true, FakeShowOutcome::ClosedEarly, "nothing", "RewardedCanceled"},
        {"nothing remembered", -1, false, false, FakeShowOutcome::Watched, "nothing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetServices();
        // The old fakes are destroyed before the new ones are built. The assignment alone would
        // construct the new set first, and both would exist for a moment.
        fakes.reset();
        fakes = std::make_unique<Engine::Testing::ServiceFakes>();
        if (c.advertsStarted) {
            auto& ads = StartAdverts();
            ads.SetShowOutcome(Engine::Services::AdFormat::Rewarded, c.outcome);
            if (c.loaded) Load(Engine::Services::AdFormat::Rewarded);
        }
        MakeVisit(1);
        MakeSuitcase();
        // The popup checks search the whole log, so messages from earlier cases and from the
        // scene's start must go before the choice is made.
        harness->GetLog().Clear();
        Choose(0, c.variant);
        // The result of an advert arrives after the choice, so a few frames have to pass before
        // the stored value and the buttons are compared.
        harness->Step(10);
        EXPECT_EQ(Stored("instruments/spray"), c.stored);
        const bool chosen = std::string(c.stored) != "nothing";
        EXPECT_EQ(manager->skinButtons()[0]->isActive(), !chosen);
        EXPECT_EQ(manager->skinButtons()[0]->m_checkMark->IsActiveSelf(), chosen);
        EXPECT_EQ(manager->m_skinView->IsActiveSelf(), !chosen) << "the list stays open until a choice";
        if (c.popup)
            EXPECT_TRUE(harness->GetLog().Contains(std::string("popup panel of type '") + c.popup + "'"));
        else
            EXPECT_FALSE(harness->GetLog().Contains("popup panel of type"));
        // The variable outlives the scene, so without this the Skin stored by the first case would
        // still be there when the second expects nothing.
        Vorn::BufferManager::RemoveVar("instruments/spray");
        ClearScene();
    }
}

TEST_F(SuitCaseTest, AVariantRememberedOutsideTheEntryIsRefusedAndNothingIsStored) {
    // Spray sizes the list, so four items exist, while the drill has variants 0 and 1. Item 3 can
    // therefore be selected although the drill has no such variant, and the error prints the index
    // and the drill's count as 3 > 2.
    WriteDatabase(2, 0, 4);  // four variant items, but the drill has only two
    MakeVisit(2);
    MakeSuitcase();
    ASSERT_EQ(manager->skinItems().size(), 4u);
    manager->skinButtons()[1]->Click();
    manager->skinItems()[3]->Select();  // an item the drill left as it was
    manager->OnItemSelected(-1);
    EXPECT_TRUE(harness->GetLog().Contains("Index was out of bounds of array when selected an item (3 > 2).",
                                           Engine::LogKind::Error));
    EXPECT_EQ(Stored("instruments/drill"), "nothing");
}

TEST_F(SuitCaseTest, TheSceneFinishesOnceWhenEveryButtonHasItsChoiceAndChosenButtonsIgnoreTaps) {
    MakeVisit(3);
    SkinController& controller = MakeSuitcase();
    int finished = 0;
    manager->finished.AddListener([&finished] { ++finished; });
    Choose(0, 0);
    Choose(1, 2);
    EXPECT_FALSE(controller.IsSwitchPending());
    Choose(0, 1);  // a chosen button opens nothing again
    EXPECT_EQ(Stored("instruments/spray"), "Skin");
    // Variants 0 and 1 both carry the Skin template, so the stored name would look the same after
    // a second choice. The count staying at 2 is what shows that the tap was ignored.
    EXPECT_EQ(manager->choices(), 2);
    Choose(2, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(controller.IsSwitchPending());
    EXPECT_EQ(Stored("instruments/nippers"), "Skin");
    // A confirm after the last choice must not raise the event again, or the listeners would end
    // the scene twice.
    manager->OnItemSelected(-1);
    EXPECT_EQ(finished, 1);
}

TEST_F(SuitCaseTest, AnEntryWithMoreVariantsThanTheListFillsWhatThereIsAndAMissingSizingKeyMakesNoItems) {
    // Here the list is the shorter side: spray gives three items while the drill has five
    // variants. The first three variants are shown and can be chosen, and the other two are
    // reported as an error.
    WriteDatabase(5, 0, 3);
    MakeVisit(2);
    MakeSuitcase();
    ASSERT_EQ(manager->skinItems().size(), 3u);
    manager->skinButtons()[1]->Click();
    EXPECT_TRUE(harness->GetLog().Contains("\"instruments/drill\" has 5 variants but the list has 3 places",
                                           Engine::LogKind::Error));
    Choose(1, 2);
    EXPECT_EQ(Stored("instruments/drill"), "Skin");
    ClearScene();
    // The loaded database stays registered when the scene goes, so it is disposed before the file
    // is replaced; otherwise the next suitcase would keep working with the old entries.
    if (auto* database = Velmora::ItemDatabase::RegisteredInstance()) database->Dispose();

    // There is no spray entry now, so nothing gives the list its size. The screen has to start
    // with no items and an error.
    files->Write("Item Database.asset.json", R"({"type": "ItemDatabase", "fields": {"m_entries": [
        {"m_key": "instruments/drill", "m_skins": []}]}})");
    MakeVisit(2);
    MakeSuitcase();
    EXPECT_TRUE(manager->skinItems().empty());
    EXPECT_TRUE(harness->GetLog().Contains("sizes the variant list", Engine::LogKind::Error));
}

// The fly-out: the variants of each needed instrument fly out, a tap chooses one, it lands in
// the case and the next instrument follows; after the last the scene finishes.
TEST_F(SuitCaseTest, TheViewsFlyOutPerInstrumentAndTheChosenOneLandsInTheCase) {
    MakeVisit(2);
    // The task goes in front of the spray and has no key in m_itemPairs. The first views must
    // still be those of the spray, so the controller has to skip it and not stop there or count it
    // as an instrument.
    visit->m_tasks.insert(visit->m_tasks.begin(), DentistTaskData{DentistTaskType::BrokenTeeth, 2});
    SkinController& controller = MakeSuitcase(5, false);
    ASSERT_EQ(controller.views().size(), 4u);
    int finished = 0;
    controller.finished.AddListener([&finished] { ++finished; });
    ASSERT_TRUE(controller.MoveNext());
    EXPECT_EQ(controller.state(), Velmora::ToggleState::Showing);
    // The click event is static and carries the variant's index, so the test can raise it at any
    // moment. During the flight it must store nothing, as the state is not yet Shown.
    SkinView::clicked().Invoke(1);  // taps while the views fly are ignored
    EXPECT_EQ(Stored("instruments/spray"), "nothing");
    harness->Advance(0.6);
    EXPECT_EQ(controller.state(), Velmora::ToggleState::Shown);
    // View 2 rests on the third pose, and 2 * 2.0 gives x 4.
    EXPECT_NEAR(controller.views()[2]->GetEntity().GetTransform().Position().x, 4.0f, 1e-3f);
    SkinView::clicked().Invoke(1);
    EXPECT_EQ(Stored("instruments/spray"), "Skin");
    EXPECT_FALSE(controller.views()[1]->GetEntity().IsActiveSelf());
    EXPECT_EQ(controller.currentCaseIndex(), 1);
    harness->Advance(0.6);
    EXPECT_EQ(controller.state(), Velmora::ToggleState::Showing) << "the next instrument's variants come out";
    // The chosen view itself is hidden, and a separate copy, a child of the controller, travels to
    // the case. Its name carries the place it fills, starting at 0.
    Engine::Transform* copy = controller.GetEntity().GetTransform().Find("Chosen0");
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->LocalPosition().y, -2.0f, 1e-3f) << "the copy lands on the first case pose";
    harness->Advance(0.6);
    // Four views make 7 an impossible index. It is reported and the step stays open, so the valid
    // tap that follows still chooses the drill.
    SkinView::clicked().Invoke(7);
    EXPECT_TRUE(harness->GetLog().Contains("Index was out of bounds of array when selected an item (7 > 4).",
                                           Engine::LogKind::Error));
    SkinView::clicked().Invoke(0);
    harness->Advance(0.6);
    EXPECT_EQ(Stored("instruments/drill"), "Skin");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(controller.IsSwitchPending());
}

}  // namespace
