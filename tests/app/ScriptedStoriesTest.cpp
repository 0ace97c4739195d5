// Stories told with scripted nodes, played to their end the way `dentist --headless --script`
// plays them: the nodes' demo scene and a map level that ends in the win window.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "game/foundation/PersonType.h"
#include "game/cabinet/DentistTask.h"
#include "game/scripting/LevelObject.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

int RunScript(const std::string& script, const std::string& scene = {}, std::optional<std::uint32_t> seed = {},
              int frames = 3600) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = frames;
    line.scene = scene;
    line.seed = seed;
    line.scriptFile = kSource + "/tests/data/scripts/" + script;
    return App::Run(line, {kSource + "/content", {}});
}

TEST(ScriptedStories, TheNodesDemoRunsItsChainToTheWinWindowAndLeadsOn) {
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("nodes-demo.script", kSource + "/tests/data/scenes/NodesDemo.scene.json"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("node is child of"), 0u) << "followers start only when their node completes";
    EXPECT_EQ(Engine::Prefs::GetInt("Gold"), 12);
}

// A player past the first run ("FirstTimeMap" 1), whose map leads straight to its levels.
std::shared_ptr<Engine::MemoryPrefsStore> ReturningPlayer() {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    store->SetInt("FirstTimeMap", 1);
    Engine::Prefs::SetStore(store);
    return store;
}

TEST(ScriptedStories, AMapLevelEndsInTheWinWindowAndTheMapShowsItsGoldAndStar) {
    auto store = ReturningPlayer();
    store->SetInt("Level01_IsCompleted", 1);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("level-end.script"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is NewDentistCabinet"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_EQ(store->GetInt("Level02_StarsCount", 0), 3);
    EXPECT_EQ(store->GetInt("Level02_IsCompleted", 0), 1);
    EXPECT_EQ(store->GetInt("Level03_IsCompleted", 0), 0);
    // Level 3 is a cabinet visit: its keys lead the cabinet's win window back to the map.
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene", "none"), "Map");
    auto visit = Velmora::BufferedVisit();
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->GetPath(), "Hub/Visits/MapVisit03");
}

// The older instrument kits are the map's last levels: each dresses its instruments, its
// visit plays in the cabinet, and the win window brings the child back to the map. With the
// last level done the map's clinic leads to the reception's first showing of the certificate.
TEST(ScriptedStories, TheOlderKitsAreMapLevelsThatLeadThroughTheCabinetBackToTheMap) {
    auto store = ReturningPlayer();
    for (int level = 1; level <= 14; ++level) store->SetInt((level < 10 ? "Level0" : "Level") + std::to_string(level) + "_IsCompleted", 1);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("map-kits.script", {}, 7u, 9000), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("script: active scene is NewDentistCabinet"), 2u);
    for (const char* level : {"Level15", "Level16"}) {
        EXPECT_EQ(store->GetInt(std::string(level) + "_IsCompleted", 0), 1) << level;
        EXPECT_EQ(store->GetInt(std::string(level) + "_StarsCount", 0), 3) << level;
    }
    EXPECT_EQ(store->GetInt("Gold", 0), 24);
    EXPECT_EQ(store->GetInt("FirstShowCertificate", -1), 0) << "the map was done and the reception showed the certificate";
    EXPECT_EQ(log.Count("script: active scene is SuitCase_1_Collect"), 1u);
}

TEST(ScriptedStories, AFreshProfileIsGreetedSeesBothIntrosAndTheMapOpensLevelOneByItself) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Vorn::BufferManager::RemoveVar("NumberPatients");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("hub-road.script", {}, 3u), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is PatientsReception"));
    EXPECT_EQ(store->GetInt("FirstTimeMap", 0), 1) << "the reception's intro ends the first run";
    EXPECT_EQ(Vorn::BufferManager::GetVar<int>("NumberPatients", -1), -1) << "nobody is seated during the intro";
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>("AlreadyEnterMainMenu", false));
    auto level = Vorn::BufferManager::GetVar<Engine::Ref<Velmora::DB::LevelObject>>("SelectedLevelObject");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetPath(), "Levels/Level01");
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene", "none"), "Map");
}

TEST(ScriptedStories, TheFirstMapLevelPlaysTheCabinetsDefaultVisitAndLeadsBackToTheMap) {
    auto store = ReturningPlayer();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("cabinet-visit.script", {}, 7u), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is NewDentistCabinet"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_EQ(store->GetInt("Level01_IsCompleted", 0), 1);
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>("CareFinished", false));
}

// Plays `script` from the cabinet scene, seed 7, on a fresh purse: the visit must end in the
// window, which pays once, and its button must lead to the patients.
void ExpectCabinetVisitPlayedToTheWindow(const std::string& script) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript(script, "NewDentistCabinet", 7u), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is DentistsCabinetPatients"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>("CareFinished", false)) << "the checkout took the finished visit";
}

// A visit put in place as the map does it: the probe scrubs the food off, the spray blows both
// clouds away and the saliva tube goes into the mouth; only then does the window pay.
TEST(ScriptedStories, TheCabinetPlaysAFreshBreathVisitOfFoodCloudsAndSaliva) {
    ExpectCabinetVisitPlayedToTheWindow("cabinet-fresh-breath.script");
}

// Braces after the saliva tube: a wrong kind goes back, a tap moves nothing, and the window
// opens only once every healthy tooth wears its bracket.
TEST(ScriptedStories, TheCabinetPlaysABracesVisitUntilEveryHealthyToothHasItsBracket) {
    ExpectCabinetVisitPlayedToTheWindow("cabinet-braces.script");
}

// Black teeth pulled, their sockets filled with new teeth piece by piece, then the gum spots
// healed with the gel, a healed spot coming back elsewhere while more are asked.
TEST(ScriptedStories, TheCabinetPlaysAVisitOfFillingsAndGumSpotsToTheWindow) {
    ExpectCabinetVisitPlayedToTheWindow("cabinet-gums-and-fillings.script");
}

// Bacteria in two stages of a free zapper each, the gold one locked, then the saliva tube.
TEST(ScriptedStories, TheCabinetPlaysABacteriaVisitOfTwoZapperStagesToTheWindow) {
    ExpectCabinetVisitPlayedToTheWindow("cabinet-bacteria.script");
}

// The reception's road: a patient is chosen, treated in the cabinet, billed at the checkout
// and sent on to the follow-up game; and the older desk sends its patient to the cabinet.
std::shared_ptr<Engine::MemoryPrefsStore> OpenedClinic() {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    store->SetInt("FirstTimeMap", 1);
    Engine::Prefs::SetStore(store);
    return store;
}

TEST(ScriptedStories, APatientIsChosenTreatedBilledAndSentOnToTheFollowUpGame) {
    auto store = OpenedClinic();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("reception-visit.script", "PatientsReception", 7u), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is DentistsCabinetPatients"));
    EXPECT_TRUE(log.Contains("script: active scene is SuitCase_1_Collect"));
    EXPECT_TRUE(log.Contains("script: active scene is PopObjects") || log.Contains("script: active scene is WaitingRoom") ||
                log.Contains("script: active scene is ToothScanner") || log.Contains("script: active scene is Corridor"))
        << "a follow-up game";
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_FALSE(store->GetString("FirstLaunchTimestamp", "").empty()) << "the first checkout stamps the first day";
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>("IgnoreNextSceneProgress", false));
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>("CareFinished", false));
}

TEST(ScriptedStories, TheOlderDeskSendsItsTappedPatientToTheCabinetWithItsLook) {
    auto store = OpenedClinic();
    Vorn::BufferManager::RemoveVar("SelectedPerson");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("reception-desk.script", "PatientsReception", 7u), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_FALSE(store->GetString("FirstLaunchTimestamp", "").empty()) << "the desk stamps the first day";
    EXPECT_NE(Vorn::BufferManager::GetVar<PersonType>("SelectedPerson", static_cast<PersonType>(-1)),
              static_cast<PersonType>(-1));
}

TEST(ScriptedStories, TheWaitingRoomSendsThreePatientsToTheirPlacesAndEndsInTheWindow) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("waiting-room.script", "WaitingRoom", 4u, 6000), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("is missing"), 0u) << "the patients have every animation the room plays";
    EXPECT_TRUE(log.Contains("script: active scene is MainMenu"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
}

// The corridor is reached through the reception's door; the hero is steered by a swipe and the
// lane buttons, examines a passer-by on the way, and the lift rides on to the older desk.
TEST(ScriptedStories, TheCorridorRunEndsInTheLiftThatOpensTheOlderDesk) {
    auto store = OpenedClinic();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("corridor-run.script", "PatientsReception", 5u, 9000), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("Corridor: examining "));
    EXPECT_TRUE(log.Contains("script: active scene is Lift"));
    EXPECT_EQ(store->GetInt("CoridorUsedOnce", 0), 1);
}

// The seed draws which kind the game releases: each kind pops its own way (a dandelion stops
// and falls), and each run must pop what it taps and still end on the window.
struct PopKind {
    std::uint32_t seed;
    const char* kind;
};

void PrintTo(const PopKind& kind, std::ostream* out) { *out << kind.kind << " (seed " << kind.seed << ")"; }

class PopObjectsRun : public testing::TestWithParam<PopKind> {};

TEST_P(PopObjectsRun, TheChildPopsObjectsAndTheWindowLeadsBackToTheMenu) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("pop-objects.script", "PopObjects", GetParam().seed), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("script: popped " + std::string(GetParam().kind)), 3u);
    EXPECT_EQ(log.Count("ran out of objects"), 0u) << "31 objects are released from a pool of 31";
    EXPECT_TRUE(log.Contains("script: active scene is MainMenu"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopObjectsRun,
                         testing::Values(PopKind{1, "Dandelion"}, PopKind{2, "Balloon"}, PopKind{7, "Bubble"}),
                         [](const testing::TestParamInfo<PopKind>& info) { return std::string(info.param.kind); });

TEST(ScriptedStories, TheFingerDemoWalksItsStepsHiddenAndShownWithoutAnError) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("finger-demo.script", kSource + "/tests/data/scenes/FingerDemo.scene.json"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("is missing"), 0u) << "the hand has every animation the hints play";
    EXPECT_TRUE(log.Contains("script: active scene is FingerDemo"));
}

}  // namespace

// The reception's window errands, served with the mouse: with seed 3 the water patient at the
// cooler and the drink patient at the drinks machine, with seed 1 the medicine patient at the
// pharmacy and then the drink patient. Every window closes and the reception goes on.
TEST(ScriptedStories, TheReceptionServesItsWindowErrands) {
    for (const auto& [script, seed] : {std::pair{"reception-errands.script", 3u}, std::pair{"reception-pharmacy.script", 1u}}) {
        SCOPED_TRACE(script);
        auto store = OpenedClinic();
        Engine::Testing::LogCapture log;
        EXPECT_EQ(RunScript(script, "PatientsReception", seed, 60 * 90), 0);
        EXPECT_EQ(log.ErrorCount(), 0u);
    }
}

// The toilet visitor, served with the mouse: with seed 19 the errand hub's first visitor
// needs the toilet; tapped by the door, it goes in, comes out and leaves, and the hub goes on.
TEST(ScriptedStories, TheToiletVisitorIsTappedGoesInAndLeavesAndTheReceptionGoesOn) {
    auto store = OpenedClinic();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("reception-toilet.script", "PatientsReception", 19u, 60 * 60), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("The toilet visitor comes"));
    EXPECT_EQ(log.Count("The toilet visitor has gone"), 1u) << "the tapped visitor has been served";
}
