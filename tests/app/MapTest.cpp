// The map of levels as a returning player meets it ("FirstTimeMap" 1), started straight in the
// map scene with real content and tapped through the event system: which levels are open, the
// 1.1 s highlight and the 25 s automatic opening on the virtual clock, the keys a level hands
// to its scene, one opening only, and the finished map.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/core/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/cabinet/DentistTask.h"
#include "game/hub/Map.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/SoundNodes.h"
#include "tests/app/HubTestSupport.h"

namespace {

using Velmora::DB::LevelObject;
using Vorn::BufferManager;

// Pads to two digits for the progress keys: 9 gives "Level09", 10 gives "Level10". The buttons'
// entities in the scene are named without padding ("Level2"), so taps build their names separately
// and not with this helper.
std::string Level(int number) { return (number < 10 ? "Level0" : "Level") + std::to_string(number); }

class MapOfLevels : public HubTests::AppScreen {
protected:
    // The buffered keys live in static storage that outlasts a single test, so what an earlier
    // test left is removed before the base set-up runs. "FirstTimeMap" goes into the store here so
    // that each test below meets the map as a returning player.
    void SetUp() override {
        store->SetInt("FirstTimeMap", 1);
        for (const char* key : {"SelectedTask", "NextScene", "SelectedLevelObject", "IgnoreNextSceneProgress"})
            BufferManager::RemoveVar(key);
        AppScreen::SetUp();
    }
    void Complete(std::initializer_list<int> levels) {
        for (int level : levels) store->SetInt(Level(level) + "_IsCompleted", 1);
    }
    // Completed levels, and any buffered keys a test plants, have to be written before this call,
    // since the map works out its open levels and start level as it starts.
    void StartInMap() {
        Boot("Map", "Map");
        map = Map::Instance();
        ASSERT_NE(map, nullptr);
    }
    // Takes the level's number counted from 1, while _mapLevels counts from 0: Button(3) is
    // _mapLevels[2]. Zero would wrap to a huge index, so the number must lie between 1 and the
    // count of buttons.
    SelectSceneMap& Button(int number) { return *map->_mapLevels[static_cast<size_t>(number - 1)]; }
    std::string BufferedLevel() const {
        auto level = BufferManager::GetVar<Engine::Ref<LevelObject>>("SelectedLevelObject");
        return level ? level->GetPath() : "none";
    }
    std::string BufferedVisit() const {
        auto visit = Velmora::BufferedVisit();
        return visit ? visit->GetPath() : "none";
    }
    // Either flag counts, so the answer is the same whether the voice is still in use or already
    // over when the test asks. The named entity must be in the loaded scene, because the result of
    // Find is used unchecked.
    static bool Played(const char* node) {
        auto* sound = Engine::Entity::Find(node)->GetComponent<Doable::Custom::PlayLocalizedSoundNode>();
        return sound->isUsed() || sound->wasUsed();
    }

    Map* map = nullptr;
};

// One row of saved progress and the map expected from it. startLevel counts from 1, so the test
// adds 1 to the map's own index, which counts from 0, before comparing them.
struct Progress {
    const char* name;
    std::set<int> completed;
    std::set<int> playable;  // among levels 1 to 6
    int startLevel;
    bool openingVoice;
};

class MapProgress : public MapOfLevels, public testing::WithParamInterface<Progress> {};

TEST_P(MapProgress, OpenLevelsFollowTheCompletedOnesAndTheStartLevelIsTheLastOpenOne) {
    const Progress& p = GetParam();
    for (int level : p.completed) Complete({level});
    StartInMap();
    EXPECT_EQ(map->GetStartLevel() + 1, p.startLevel);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const bool open = p.playable.count(level) > 0;
        EXPECT_EQ(Button(level).IsBlocked(), !open);
        EXPECT_EQ(Button(level)._key->IsActiveSelf(), !open) << "the lock shows on a blocked level";
    }
    EXPECT_EQ(Played("ChooseLevelVoice"), p.openingVoice);
    // A tap on the first blocked level does nothing.
    h.Advance(1.0);  // the start's fade-out takes taps until the screen is clear
    // Level 1 is playable in every row, so the search starts at 2 and stops after the first
    // blocked level. With levels 1 to 3 done that is level 5; with only level 3 done it is level
    // 2, a gap before the open ones.
    for (int level = 2; level <= 6; ++level) {
        if (p.playable.count(level)) continue;
        TapOn("Level" + std::to_string(level));
        h.Step(2);
        EXPECT_EQ(BufferedLevel(), "none");
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Map");
        break;
    }
}

// A level is open when it is the first, is done itself, or follows a done one: with only level 3
// done, 1, 3 and 4 are open and 2 stays locked. The start level alone does not decide the opening
// voice: the second and third rows both start at level 4, yet only the third expects it.
INSTANTIATE_TEST_SUITE_P(Levels, MapProgress,
                         testing::Values(Progress{"NoneDone", {}, {1}, 1, true}, Progress{"OneToThreeDone", {1, 2, 3}, {1, 2, 3, 4}, 4, false},
                                         Progress{"OnlyThreeDone", {3}, {1, 3, 4}, 4, true},
                                         Progress{"OnlyTwoDone", {2}, {1, 2, 3}, 3, false}),
                         [](const testing::TestParamInfo<Progress>& info) { return std::string(info.param.name); });

// The checks straddle both deadlines. The clock stands at 1.0 s and 1.2 s around the 1.1 s
// highlight, then at 24.8 s and 25.1 s around the 25 s opening. Changing one Advance shifts every
// later check.
TEST_F(MapOfLevels, TheStartLevelLightsUpAfterASecondAndOpensItselfAfterTwentyFiveOnTheVirtualClock) {
    StartInMap();
    auto* star = Engine::Entity::Find("LevelStar")->GetComponent<Engine::ParticleSystem>();
    h.Advance(1.0);
    EXPECT_FALSE(star->IsPlaying());
    h.Advance(0.2);
    EXPECT_TRUE(star->IsPlaying());
    EXPECT_EQ(BufferManager::GetVar<std::string>("NextScene", "none"), "none") << "the map's start removes it";
    h.Advance(23.6);
    EXPECT_EQ(BufferedLevel(), "none");
    h.Advance(0.3);
    EXPECT_EQ(BufferedLevel(), "Levels/Level01");
    EXPECT_EQ(BufferedVisit(), "Cabinet/Visits/DefaultVisit");
    EXPECT_EQ(BufferManager::GetVar<std::string>("NextScene", "none"), "Map");
    EXPECT_TRUE(WaitForScene("NewDentistCabinet"));
}

// At 24.6 s the first tap opens level 2, and the last Advance carries the clock past 25 s while
// the transition is under way. A cabinet level would buffer a visit and the next scene "Map", as
// the automatic opening of level 1 does in the test before, so "none" for both shows that the
// later tap wrote nothing.
TEST_F(MapOfLevels, OnceALevelOpensNeitherASecondTapNorThePendingAutomaticOpeningRewritesItsKeys) {
    Complete({1});
    BufferManager::SetVar("IgnoreNextSceneProgress", true);  // left by a visit without a follow-up
    StartInMap();
    h.Advance(24.6);
    TapOn("Level2");  // a mini-game
    TapOn("Level1");  // a cabinet visit, during the transition
    h.Advance(1.0);   // past the 25 s call
    EXPECT_EQ(BufferedLevel(), "Levels/Level02");
    EXPECT_EQ(BufferedVisit(), "none");
    EXPECT_EQ(BufferManager::GetVar<std::string>("NextScene", "none"), "none");
    EXPECT_FALSE(BufferManager::GetVar<bool>("IgnoreNextSceneProgress", false)) << "the level saves its progress";
    EXPECT_TRUE(WaitForScene("BrushingTeethIntro"));
}

TEST_F(MapOfLevels, ACabinetLevelLeadsBackToTheMapExceptLevelIndexElevenWhichLeadsToTheReception) {
    Complete({1, 2});
    StartInMap();
    // Levels 1 and 2 are done so that button 3 is open and takes the tap. Its record is swapped
    // for one with only a name and index 11 set; the visit expected is still the third button's,
    // so the index changes just the scene that follows.
    auto eleven = std::make_shared<LevelObject>();
    eleven->SetName("Level11Record");
    eleven->m_levelIndex = 11;
    Button(3)._newLevelObject = Engine::Ref<LevelObject>(eleven.get());
    h.Advance(1.0);
    TapOn("Level3");
    EXPECT_EQ(BufferManager::GetVar<std::string>("NextScene", "none"), "PatientsReception");
    EXPECT_EQ(BufferedVisit(), "Hub/Visits/MapVisit03");
    EXPECT_TRUE(WaitForScene("NewDentistCabinet"));
}

TEST_F(MapOfLevels, WithTheLastLevelDoneEveryButtonIsOffTheDiplomaShowsAndNothingOpens) {
    // Records past the map's last level are harmless: a level added later is done too.
    for (int level = 1; level <= 40; ++level) Complete({level});
    StartInMap();
    EXPECT_EQ(store->GetInt("FirstShowCertificate", 0), 1);
    for (const auto& button : map->_mapLevels)
        EXPECT_FALSE(button->_button->Interactable()) << button->GetEntity().GetName();
    h.Advance(1.0);
    TapOn("Level1");
    // Thirty seconds run past both the 1.1 s highlight and the 25 s opening, so the still star and
    // the empty buffer show that neither happened, besides the tap being ignored.
    h.Advance(30.0);
    EXPECT_TRUE(Engine::Entity::Find("Diploma")->IsActiveSelf());
    EXPECT_FALSE(Engine::Entity::Find("LevelStar")->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(BufferedLevel(), "none");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Map");
}

}  // namespace
