// The score-bar games played headless from their scene to the win window's button and the
// scene after it, as `dentist --headless --scene NAME --seed N --script FILE` plays them, and
// what their smaller widgets show on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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
    std::vector<std::string> shows = {};  // what the scene's widgets show, as the run logs it
    size_t distinctFoods = 0;             // the food poster's places, each with another food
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
    for (const std::string& shown : game.shows) EXPECT_TRUE(log.Contains(shown)) << shown;
    std::set<std::string> foods;
    const std::string place = "script: FoodPlace";
    for (const Engine::LogMessage& line : log.Messages())
        if (line.text.starts_with(place)) foods.insert(line.text.substr(line.text.find(" shows ")));
    EXPECT_EQ(foods.size(), game.distinctFoods) << "every food of the poster once";
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreGamesRun,
                         testing::Values(GameRun{"SearchMicrobe", "search-microbe.script", 3,
                                                 "script: tapped laser microbe", 9, "Map"},
                                         GameRun{"BrushingTeethIntro", "brushing-teeth.script", 3, "script: scrubbed", 9, "Map"},
                                         // the basket on the counter, the clock running down
                                         GameRun{"ProductsSorter", "products-sorter.script", 3, "script: tapped wanted product", 3, "Map",
                                                 {"script: Basket shows Basket", "script: TimerFill shows ClockFill filled 0."}, 6},
                                         // the backpack's first fruit, the bar's star swollen at the end
                                         GameRun{"SweetsSorter", "sweets-sorter.script", 3, "script: tapped unhealthy sweet", 9, "Map",
                                                 {"script: BackpackPart1 shows Apple", "script: ScoreStar shows Star scaled 1.50"}}),
                         [](const testing::TestParamInfo<GameRun>& info) { return std::string(info.param.scene); });

}  // namespace
