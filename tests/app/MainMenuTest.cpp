// The main menu as a child meets it: the game boots into it, the family member stands there,
// the greeting is said once per run, and the big Play button opens the map (or the reception
// once the map is done; a buffered next scene goes first).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "framework/core/BufferManager.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/PersonType.h"
#include "game/hub/MainMenuController.h"
#include "game/hub/MainMenuPersonType.h"
#include "game/scripting/SoundNodes.h"
#include "tests/app/HubTestSupport.h"

namespace {

using Velmora::MainMenuPersonType;

class MainMenu : public HubTests::AppScreen {
protected:
    void SetUp() override {
        for (const char* key : {"AlreadyEnterMainMenu", "SelectedPerson", "SelectedTask", "NextScene"})
            Vorn::BufferManager::RemoveVar(key);
        AppScreen::SetUp();
    }
    void Boot() {
        AppScreen::Boot({}, "MainMenu");
        h.Advance(1.0);  // the boot transition's fade-out takes taps until the screen is clear
    }
    static bool Greeted() {
        auto* node = Engine::Entity::Find("Greeting")->GetComponent<Doable::Custom::PlayLocalizedSoundNode>();
        return node->isUsed() || node->wasUsed();
    }

};

TEST_F(MainMenu, PlayIsABigButtonThatOpensTheMapAndTheGreetingIsSaidOncePerRun) {
    Boot();
    EXPECT_TRUE(Greeted());
    Engine::Entity* play = Engine::Entity::Find("Play");
    ASSERT_NE(play, nullptr);
    auto corners = play->GetRectTransform()->GetWorldCorners();
    EXPECT_GT(corners[2].x - corners[0].x, 1280 / 5.0f) << "a big target: at least a fifth of the screen's width";
    TapOn("Play");
    ASSERT_TRUE(WaitForScene("Map"));
    h.Advance(1.0);
    TapOn("Back");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    h.Advance(0.5);
    EXPECT_FALSE(Greeted()) << "the second visit in one run stays quiet";
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST_F(MainMenu, TheFamilyMemberIsDrawnOnceAndWearsItsSkinAndAPatientsLookIsReplaced) {
    Engine::Random::SetSeed(11);
    // A reception patient's look is no family member: the menu draws one and stores it.
    Vorn::BufferManager::SetVar("SelectedPerson", PersonType::fat);
    Boot();
    const auto drawn = Vorn::BufferManager::GetVar<MainMenuPersonType>("SelectedPerson", static_cast<MainMenuPersonType>(-1));
    ASSERT_GE(static_cast<int>(drawn), 0);
    EXPECT_EQ(Vorn::BufferManager::GetVar<PersonType>("SelectedPerson", PersonType::ital), PersonType::ital);
    auto* skeleton = Engine::Entity::Find("FamilyMember")->GetComponent<Engine::SkeletonAnimation>()->GetSkeleton();
    ASSERT_NE(skeleton->GetSkin(), nullptr);
    EXPECT_EQ(skeleton->GetSkin()->GetName(), Velmora::MainMenuPersonName(drawn));
    EXPECT_TRUE(Velmora::BufferedVisit()) << "a visit is drawn for the road ahead";

    TapOn("Play");
    ASSERT_TRUE(WaitForScene("Map"));
    h.Advance(1.0);
    TapOn("Back");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    EXPECT_EQ(Vorn::BufferManager::GetVar<MainMenuPersonType>("SelectedPerson"), drawn) << "the member stays for the run";
}

TEST_F(MainMenu, WithTheMapsLastLevelDonePlayLeadsToTheReceptionUnlessANextSceneIsBuffered) {
    store->SetInt("FirstTimeMap", 1);
    // Every record of the map and past it done: whichever is the map's last, the menu sees it.
    for (int level = 1; level <= 40; ++level) store->SetInt((level < 10 ? "Level0" : "Level") + std::to_string(level) + "_IsCompleted", 1);
    Boot();
    auto* menu = Engine::FindObjectOfType<Velmora::MainMenu::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nextScene, "PatientsReception");
    Vorn::BufferManager::SetVar("NextScene", std::string("PopObjects"));
    TapOn("Play");
    EXPECT_TRUE(WaitForScene("PopObjects"));
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene", "none"), "none");
}

}  // namespace
