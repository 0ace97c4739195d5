// The clinic's mini-games played headless to their end, as `dentist --headless --script FILE
// --scene NAME --seed N` plays them: each ends on the win window, which pays its coins, and
// the window's button leads to the next scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"

namespace {

struct GameRun {
    const char* scene;
    const char* script;
    std::uint32_t seed;
    const char* step;  // the log line of each of the child's successful moves
    size_t steps;
    const char* next;
    bool followUp = false;  // opened by the checkout: saves no progress, leads to the main menu
};

void PrintTo(const GameRun& run, std::ostream* out) { *out << run.scene << " (seed " << run.seed << ")"; }

class ClinicGamesRun : public testing::TestWithParam<GameRun> {};

TEST_P(ClinicGamesRun, TheChildPlaysTheGameToTheWinWindowAndItsButtonLeadsOn) {
    const GameRun& game = GetParam();
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    if (game.followUp) Vorn::BufferManager::SetVar("IgnoreNextSceneProgress", true);
    const std::string source = DENTIST_SOURCE_DIR;
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scene = game.scene;
    line.seed = game.seed;
    line.scriptFile = source + "/tests/data/scripts/" + game.script;
    EXPECT_EQ(App::Run(line, {source + "/content", {}}), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count(game.step), game.steps);
    EXPECT_TRUE(log.Contains(std::string("script: active scene is ") + game.next));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>("IgnoreNextSceneProgress", false));
}

// Two seeds each: the game draws its targets, and every draw must play to its end.
INSTANTIATE_TEST_SUITE_P(Games, ClinicGamesRun,
                         testing::Values(GameRun{"ToothScanner", "tooth-scanner.script", 3, "script: scanned ", 3, "Map"},
                                         GameRun{"ToothScanner", "tooth-scanner.script", 11, "script: scanned ", 3, "Map"},
                                         GameRun{"ToothScanner", "tooth-scanner-follow-up.script", 5, "script: scanned ", 3, "MainMenu", true},
                                         GameRun{"XRayDifferences", "xray-differences.script", 3, "script: solved ", 3, "Map"},
                                         GameRun{"XRayDifferences", "xray-differences.script", 8, "script: solved ", 3, "Map"},
                                         GameRun{"MicrobePharmacy", "microbe-pharmacy.script", 3, "microbes died under the", 3, "Map"},
                                         GameRun{"MicrobePharmacy", "microbe-pharmacy.script", 9, "microbes died under the", 3, "Map"},
                                         // the spray's four microbes, then the swab's four gum spots
                                         GameRun{"MicrobePharmacySwab", "microbe-pharmacy-swab.script", 3, "script: 4 ", 2, "Map"},
                                         GameRun{"MicrobePharmacySwab", "microbe-pharmacy-swab.script", 9, "script: 4 ", 2, "Map"}),
                         [](const testing::TestParamInfo<GameRun>& info) {
                             return std::string(info.param.scene) + (info.param.followUp ? "FollowUp" : "") + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
