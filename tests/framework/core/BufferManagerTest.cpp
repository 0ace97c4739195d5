/*
 * Checks BufferManager, a static store of values under text or enum keys. Values go in through
 * SetVar and come out through GetVar, where the requested type must fit the stored one or the
 * caller gets a default. The store is shared by the whole process, so the fixture removes the keys
 * the tests used. Object references are held weakly and need an engine harness around them.
 */
#include "framework/core/BufferManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"
#include "framework/core/Constants.h"

namespace {

using Vorn::BufferManager;

// Two looks with the same numbers, as the reception and the main menu store them.
enum class PersonLook { china = 0, fat = 1, black = 2 };
// The numbers match those of PersonLook, so the enum type is all that can tell values or keys of
// the two apart.
enum class MenuLook { first = 0, second = 1, third = 2 };

struct Holder : Engine::Behaviour {};

class BufferManagerTest : public ::testing::Test {
protected:
    // Removing a key that was never set does nothing, so one list can serve all the tests.
    void TearDown() override {
        for (auto key : {"k", "text", "SelectedPerson", "CareFinished", "NumberPatients", "NextScene", "ref"})
            BufferManager::RemoveVar(key);
        BufferManager::RemoveVar(Vars::Patient);
        BufferManager::RemoveVar(PersonLook::fat);
        BufferManager::RemoveVar(MenuLook::second);
    }
};

TEST_F(BufferManagerTest, ReadsOfAnotherTypeYieldTheDefault) {
    BufferManager::SetVar(Constants::careFinishedKey, 1);
    // The stored int 1 is not turned into a bool, so the read yields false, or the given default
    // on the next line.
    EXPECT_FALSE(BufferManager::GetVar<bool>(Constants::careFinishedKey));
    EXPECT_TRUE(BufferManager::GetVar<bool>(Constants::careFinishedKey, true));
    EXPECT_EQ(BufferManager::GetVar<int>(Constants::careFinishedKey), 1);
    // Not even widening is done: an int read as long long gives the default 7.
    EXPECT_EQ(BufferManager::GetVar<long long>(Constants::careFinishedKey, 7), 7);

    BufferManager::SetVar(Constants::personKey, PersonLook::black);
    // Both enums have an enumerator of value 2, yet the read as MenuLook falls back to its default
    // because the type differs.
    EXPECT_EQ(BufferManager::GetVar<MenuLook>(Constants::personKey, MenuLook::third), MenuLook::third);
    EXPECT_EQ(BufferManager::GetVar<PersonLook>(Constants::personKey), PersonLook::black);
    EXPECT_EQ(BufferManager::GetVar<int>(Constants::personKey, -1), -1);

    // Texts are texts whatever form they were given in.
    BufferManager::SetVar(Constants::nextSceneKey, "Map");
    EXPECT_EQ(BufferManager::GetVar<std::string>(Constants::nextSceneKey), "Map");
    BufferManager::SetVar(Constants::nextSceneKey, Constants::firstTimeMap);
    // The literal "NextScene" names the same entry as Constants::nextSceneKey.
    EXPECT_EQ(BufferManager::GetVar<std::string>("NextScene"), "FirstTimeMap");
    EXPECT_FALSE(BufferManager::GetVar<bool>("NextScene"));

    // A later value replaces the earlier one, type and all.
    BufferManager::SetVar(Constants::numberPatients, 2);
    BufferManager::SetVar(Constants::numberPatients, true);
    // The earlier 2 is gone although the new value has another type, so the int read gives the
    // default 5.
    EXPECT_EQ(BufferManager::GetVar<int>(Constants::numberPatients, 5), 5);
    EXPECT_TRUE(BufferManager::GetVar<bool>(Constants::numberPatients));
}

TEST_F(BufferManagerTest, EnumKeysEqualOnlyTheSameEnumTypeAndValue) {
    BufferManager::SetVar(PersonLook::fat, std::string("person"));
    BufferManager::SetVar(MenuLook::second, std::string("menu"));
    // A text key "1" must not meet the enum keys whose number is 1, so three separate entries
    // exist here.
    BufferManager::SetVar("1", std::string("text"));
    EXPECT_EQ(BufferManager::GetVar<std::string>(PersonLook::fat), "person");
    EXPECT_EQ(BufferManager::GetVar<std::string>(MenuLook::second), "menu");
    EXPECT_EQ(BufferManager::GetVar<std::string>("1"), "text");
    // An enumerator that was never set misses, even though another of the same enum is stored.
    EXPECT_EQ(BufferManager::GetVar<std::string>(PersonLook::black, "none"), "none");
    EXPECT_EQ(BufferManager::GetVar<std::string>(Vars::Patient, "none"), "none");
    // This key is not in the fixture's clean-up list, so the test removes it itself.
    BufferManager::RemoveVar("1");
}

TEST_F(BufferManagerTest, ObjectReferencesAreWeak) {
    Engine::Testing::Harness harness;
    auto& entity = Engine::Entity::Create("Chosen");
    auto& holder = entity.AddComponent<Holder>();
    // A plain pointer goes in and is read back as an Engine::Ref.
    BufferManager::SetVar("ref", &holder);

    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Holder>>("ref").Get(), &holder);
    // A read as a base class succeeds, unlike the exact match that plain values need.
    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Engine::Behaviour>>("ref").Get(), &holder);
    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Engine::Entity>>("ref"), nullptr);  // not that class

    BufferManager::SetVar("ref", Engine::Ref<Engine::Entity>(&entity));
    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Engine::Entity>>("ref").Get(), &entity);
    // The buffer does not keep the entity alive; after this the same key reads as null, also
    // through the base class Object.
    Engine::DestroyImmediate(&entity);
    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Engine::Entity>>("ref"), nullptr);
    EXPECT_EQ(BufferManager::GetVar<Engine::Ref<Engine::Object>>("ref"), nullptr);
}

TEST_F(BufferManagerTest, RemovingTheLastKeyLeavesAWorkingEmptyBuffer) {
    BufferManager::SetVar("k", 3);
    BufferManager::RemoveVar("k");
    BufferManager::RemoveVar("k");  // already gone: nothing
    EXPECT_EQ(BufferManager::GetVar<int>("k", 9), 9);
    // Without a given default, a missing int reads as 0.
    EXPECT_EQ(BufferManager::GetVar<int>("text"), 0);
    BufferManager::SetVar("k", 4);
    EXPECT_EQ(BufferManager::GetVar<int>("k"), 4);
}

}  // namespace
