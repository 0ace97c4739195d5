// The score-bar games played headless from their scene to the win window's button and the
// scene after it, as `dentist --headless --scene NAME --seed N --script FILE` plays them.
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

namespace {

struct GameRun {
    const char* scene;
    const char* script;
    std::uint32_t seed;
    const char* tapped;  // the log line of one tap the game took
    size_t taps;
    const char* next;
};

void PrintTo(const GameRun& run, std::ostream* out) { *out << run.scene << " (seed " << run.seed << ")"; }

class ScoreGamesRun : public testing::TestWithParam<GameRun> {};

TEST_P(ScoreGamesRun, TheChildPlaysToTheWindowAndItsButtonLeadsOn) {
    const GameRun& game = GetParam();
    const std::string source = DENTIST_SOURCE_DIR;
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 7200;
    line.scene = game.scene;
    line.seed = game.seed;
    line.scriptFile = source + "/tests/data/scripts/" + game.script;
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {source + "/content", {}}), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count(game.tapped), game.taps);
    EXPECT_TRUE(log.Contains(std::string("script: active scene is ") + game.next));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreGamesRun,
                         testing::Values(GameRun{"SearchMicrobe", "search-microbe.script", 3,
                                                 "script: tapped laser microbe", 9, "Map"},
                                         GameRun{"BrushingTeethIntro", "brushing-teeth.script", 3, "script: scrubbed", 9, "Map"},
                                         GameRun{"ProductsSorter", "products-sorter.script", 3, "script: tapped wanted product", 3, "Map"},
                                         GameRun{"SweetsSorter", "sweets-sorter.script", 3, "script: tapped unhealthy sweet", 9, "Map"}),
                         [](const testing::TestParamInfo<GameRun>& info) { return std::string(info.param.scene); });

}  // namespace
