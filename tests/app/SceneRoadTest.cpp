// The game's road through the scene loader, run as `dentist --headless --script
// tests/data/scripts/scene-road.script` runs it: the boot opens the main menu, Play opens the
// map, the back key and the map's Back button return, and every new scene is reported as a
// "LogScreen" analytics event.
#include <gtest/gtest.h>

#include "tests/app/ScriptRunSupport.h"

namespace {

TEST(SceneRoad, MainMenuToTheMapAndBackReportsEveryScreen) {
    const AppTests::ScriptRun run = AppTests::RunScript("scene-road.script");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screens, (std::vector<std::string>{"MainMenu", "Map", "MainMenu", "Map", "MainMenu"}));
    EXPECT_EQ(run.errors, 0u);
}

}  // namespace
