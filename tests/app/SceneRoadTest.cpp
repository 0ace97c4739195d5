// The game's road through the scene loader, run as `dentist --headless --script
// tests/data/scripts/scene-road.script` runs it: the boot opens the main menu, Play opens the
// map, the back key and the map's Back button return, and every new scene is reported as a
// "LogScreen" analytics event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ServiceFakes.h"
#include "framework/core/AnalyticsManager.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

TEST(SceneRoad, MainMenuToTheMapAndBackReportsEveryScreen) {
    // Analytics reach their back ends on phones only.
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    // On a phone adverts run too; with the fakes none ever loads, so no interstitial holds a
    // transition.
    Engine::Testing::ServiceFakes fakes;
    std::vector<std::string> screens;
    const auto backEnd = Vorn::AnalyticsManager::EventHandler::Lambda(
        [&screens](const std::string& name, const std::optional<Vorn::AnalyticsFields>& fields) {
            if (name == "LogScreen" && fields && !fields->empty())
                screens.push_back(std::get<std::string>(fields->front().second));
        });
    Vorn::AnalyticsManager::OnLogEvent() += backEnd;

    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scriptFile = kSource + "/tests/data/scripts/scene-road.script";
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
    Vorn::AnalyticsManager::OnLogEvent() -= backEnd;
    Engine::Platform::Reset();

    EXPECT_EQ(screens, (std::vector<std::string>{"MainMenu", "Map", "MainMenu", "Map", "MainMenu"}));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
