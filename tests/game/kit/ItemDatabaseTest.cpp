// The item database as the suitcase and the cabinet meet it: entries by key, icons by index
// and name, the registered instance and its reload, lock icons, the sprite loader and setter,
// and the cabinet's read of a chosen instrument template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "game/cabinet/Toothbrush.h"
#include "game/kit/ChosenTemplate.h"
#include "game/kit/ItemDatabase.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using Velmora::ItemDatabase;
using Velmora::ItemLockType;

// The members are initialised before the constructor's body runs, so the resources root already
// points at the temporary folder when the files are written. The destructor's body runs before the
// members go, so the database is disposed of while the harness and the folder still exist.
class ItemDatabaseTest : public ::testing::Test {
protected:
    ItemDatabaseTest() {
        KitTests::RegisterTypesOnce();
        files.Picture("Kit/Blue", "#4a90e2");
        files.Picture("Kit/Pink", "#f06292");
        files.Picture("Kit/Lock", "#ffd54f");
        // Brush carries a Toothbrush and Plain only a renderer. That one difference is what the
        // cabinet template test below relies on.
        files.Write("Kit/Brush.template.json", R"({"entities": [{"id": 1, "name": "Brush", "components": [
            {"type": "SpriteRenderer"}, {"type": "Toothbrush"}]}]})");
        files.Write("Kit/Plain.template.json", R"({"entities": [{"id": 1, "name": "Plain", "components": [
            {"type": "SpriteRenderer"}]}]})");
        // The toothbrush key appears twice, first with two skins and then with none, so that the
        // lookup has a wrong entry it could return.
        files.Write("Item Database.asset.json", R"({"type": "ItemDatabase", "fields": {"m_entries": [
            {"m_key": "instruments/toothbrush", "m_skins": [
                {"m_lockType": "Unlocked", "m_sprite": {"asset": "Kit/Blue"}, "m_objectTemplate": {"asset": "Kit/Brush"}},
                {"m_lockType": "Rewarded", "m_sprite": {"asset": "Kit/Pink"}, "m_objectTemplate": {"asset": "Kit/Plain"}}]},
            {"m_key": "instruments/toothbrush", "m_skins": []},
            {"m_key": "instruments/spray", "m_skins": []}]}})");
    }
    ~ItemDatabaseTest() override {
        // RegisteredInstance only reports what is there. GetInstance would load a database just to
        // have it disposed of, or look for a resource that a test has removed.
        if (ItemDatabase* database = ItemDatabase::RegisteredInstance()) database->Dispose();
    }

    Engine::Testing::Harness harness;
    KitTests::TempResources files{"kit-items"};
};

TEST_F(ItemDatabaseTest, EntriesAreFoundByExactKeyAndTheFirstOfTwoEqualKeysWins) {
    ItemDatabase* database = ItemDatabase::GetInstance();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->length(), 3);
    // The addresses are compared because entries 0 and 1 have equal keys; the key alone could not
    // tell which of them was found.
    EXPECT_EQ(database->FindEntry("instruments/toothbrush"), &database->Item(0));
    EXPECT_EQ(database->FindEntry("instruments/spray"), &database->Item(2));
    EXPECT_EQ(database->FindEntry("Instruments/Spray"), nullptr) << "keys compare exactly";
    EXPECT_EQ(database->FindEntry(""), nullptr);

    ItemDatabase empty("Empty");
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.FindEntry("instruments/spray"), nullptr);
}

TEST_F(ItemDatabaseTest, IconsAreTakenByIndexInsideTheVariantsAndByName) {
    const Velmora::ItemEntry& brush = ItemDatabase::GetInstance()->Item(0);
    ASSERT_EQ(brush.variantsLength(), 2);
    struct Case {
        int index;
        const char* name;  // null: none
    };
    // With two variants the valid indices are 0 and 1, so -1 and 2 test the values just outside
    // each end. Both give null and do not stop the test.
    for (const Case& c : {Case{-1, nullptr}, Case{0, "Blue"}, Case{1, "Pink"}, Case{2, nullptr}}) {
        auto sprite = brush.GetSprite(c.index);
        if (c.name) {
            ASSERT_NE(sprite, nullptr) << c.index;
            EXPECT_EQ(sprite->GetName(), c.name);
            // Looking up by name must give the very same sprite object as looking up by index, not
            // just one with an equal name.
            EXPECT_EQ(brush.GetSprite(std::string_view(c.name)), sprite);
        } else {
            EXPECT_EQ(sprite, nullptr) << c.index;
        }
    }
    EXPECT_EQ(brush.GetSkin(1).lockType(), ItemLockType::Rewarded);

    // The log is emptied first so that the error count of zero speaks for the empty name alone,
    // whatever the lookups above have logged.
    harness.GetLog().Clear();
    EXPECT_EQ(brush.GetSprite(std::string_view("")), nullptr);
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u) << "an empty name is no error";
    EXPECT_EQ(brush.GetSprite(std::string_view("Green")), nullptr);
    EXPECT_TRUE(harness.GetLog().Contains(
        "Sprite with name \"Green\" for \"instruments/toothbrush\" item not found!", Engine::LogKind::Error));
}

TEST_F(ItemDatabaseTest, OneDatabaseIsRegisteredAndDisposeLetsTheNextCallLoadItAgain) {
    ItemDatabase* first = ItemDatabase::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ItemDatabase::GetInstance(), first);
    Engine::Ref<ItemDatabase> held(first);
    // From here on the pointer first must not be followed. The Ref made above is the way to notice
    // it, since it turns false once its object is disposed of.
    first->Dispose();
    EXPECT_FALSE(held) << "the disposed database reads as destroyed";
    EXPECT_EQ(ItemDatabase::RegisteredInstance(), nullptr);
    ItemDatabase* second = ItemDatabase::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->length(), 3);

    second->Dispose();
    // The database is disposed of before its file is removed, because a registered one is handed
    // out again without a reload and the missing file would go unnoticed.
    std::filesystem::remove(std::filesystem::path(Engine::Resources::Root()) / "Item Database.asset.json");
    EXPECT_EQ(ItemDatabase::GetInstance(), nullptr) << "no resource, no database";
}

TEST_F(ItemDatabaseTest, LockIconsFollowTheLockAndAnyOtherValueShowsTheUnlockedOne) {
    auto& data = Engine::Entity::Create("Locks").AddComponent<Velmora::ItemLockData>();
    auto lock = Engine::Resources::Load<Engine::Sprite>("Kit/Lock");
    auto open = Engine::Resources::Load<Engine::Sprite>("Kit/Blue");
    // The second Rewarded pair has no sprite, so a search that let the last match win would return
    // null instead of the lock.
    data.m_pairs = {{ItemLockType::Rewarded, lock}, {ItemLockType::Unlocked, open}, {ItemLockType::Rewarded, nullptr}};
    harness.Step();
    ASSERT_EQ(Velmora::ItemLockData::Instance(), &data);
    EXPECT_EQ(Velmora::ItemLockData::IconFor(ItemLockType::Rewarded), lock) << "the first pair of the type";
    EXPECT_EQ(Velmora::ItemLockData::IconFor(ItemLockType::Unlocked), open);
    // 7 is not a value the data has a pair for. The static IconFor falls back to the unlocked
    // icon, while GetSprite on the data itself reports null, so only callers of IconFor get the
    // fallback.
    EXPECT_EQ(Velmora::ItemLockData::IconFor(static_cast<ItemLockType>(7)), open);
    EXPECT_EQ(data.GetSprite(static_cast<ItemLockType>(7)), nullptr);
    // These two lines remove the duplicate Rewarded pair and then the Unlocked one, leaving only
    // Rewarded with its lock. The fallback has nothing to find then, and null comes back.
    data.m_pairs.pop_back();
    data.m_pairs.erase(data.m_pairs.begin() + 1);
    EXPECT_EQ(Velmora::ItemLockData::IconFor(ItemLockType::Unlocked), nullptr) << "no pair: the view hides its icon";
}

TEST_F(ItemDatabaseTest, ASetSpriteIsShownByTheLoadersOfLaterScenesElseTheirDefault) {
    auto blue = Engine::Resources::Load<Engine::Sprite>("Kit/Blue");
    auto pink = Engine::Resources::Load<Engine::Sprite>("Kit/Pink");
    // Stored values belong to the BufferManager and not to the harness, so they can outlast a
    // test. The key is cleared here for a known start and again at the end for the tests that
    // follow.
    Vorn::BufferManager::RemoveVar(Velmora::ItemSpriteKey("instruments/spray"));
    // The fields are filled after the loader has been added to a live entity, so the harness has
    // to be stepped before the renderer is read.
    auto makeLoader = [&](const char* name) -> Engine::SpriteRenderer& {
        Engine::Entity& entity = Engine::Entity::Create(name);
        auto& renderer = entity.AddComponent<Engine::SpriteRenderer>();
        auto& loader = entity.AddComponent<Velmora::ItemSkinLoader>();
        loader.m_key = "instruments/spray";
        loader.m_defaultSprite = blue;
        return renderer;
    };
    Engine::SpriteRenderer& before = makeLoader("Before");
    harness.Step();
    EXPECT_EQ(before.GetSprite(), blue);

    auto& setter = Engine::Entity::Create("Setter").AddComponent<Velmora::ItemSkinSetter>();
    setter.m_key = "instruments/spray";
    setter.m_sprite = pink;
    setter.Apply();
    // This loader has the same blue default as the first one, so pink can only come from what the
    // setter stored.
    Engine::SpriteRenderer& after = makeLoader("After");
    harness.Step();
    EXPECT_EQ(after.GetSprite(), pink);

    Engine::Entity::Create("Bare").AddComponent<Velmora::ItemSkinLoader>();
    harness.Step();
    EXPECT_TRUE(harness.GetLog().Contains("Bare has no SpriteRenderer", Engine::LogKind::Error));
    Vorn::BufferManager::RemoveVar(Velmora::ItemSpriteKey("instruments/spray"));
}

// What a cabinet task plays with, for what the suitcase stored under its key.
TEST_F(ItemDatabaseTest, ACabinetTaskTakesTheChosenTemplateOnlyWhenItCarriesItsInstrument) {
    auto brush = Engine::Resources::LoadTemplate("Kit/Brush");
    auto plain = Engine::Resources::LoadTemplate("Kit/Plain");
    // The default is the template without a toothbrush. It is returned all the same, so the
    // component is demanded of the chosen template only and not of the default.
    const Engine::Ref<Engine::EntityTemplate> defaultTemplate(plain.get());
    const std::string key = "instruments/toothbrush";
    using Velmora::ChosenTemplate;
    using Velmora::Toothbrush;

    Vorn::BufferManager::RemoveVar(key);
    EXPECT_EQ(ChosenTemplate<Toothbrush>(key, defaultTemplate), plain.get()) << "nothing chosen";
    // The text is the path of a template that would qualify, yet it is ignored: the value has to
    // be a template reference, and a path is not loaded in its place.
    Vorn::BufferManager::SetVar(key, std::string("Kit/Brush"));
    EXPECT_EQ(ChosenTemplate<Toothbrush>(key, defaultTemplate), plain.get()) << "a value of another type";
    Vorn::BufferManager::SetVar(key, Engine::Ref<Engine::EntityTemplate>(plain.get()));
    EXPECT_EQ(ChosenTemplate<Toothbrush>(key, defaultTemplate), plain.get()) << "a template without a toothbrush";
    Vorn::BufferManager::SetVar(key, Engine::Ref<Engine::EntityTemplate>(brush.get()));
    EXPECT_EQ(ChosenTemplate<Toothbrush>(key, defaultTemplate), brush.get());
    EXPECT_EQ(ChosenTemplate<Toothbrush>("", defaultTemplate), plain.get()) << "a task without a key";

    // The next visit of the run chooses nothing for the brush: the earlier choice holds.
    harness.Step();
    EXPECT_EQ(ChosenTemplate<Toothbrush>(key, defaultTemplate), brush.get());
    Vorn::BufferManager::RemoveVar(key);
}

}  // namespace
