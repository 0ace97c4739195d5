#pragma once
// Runs the app headless on a script from tests/data/scripts, as `dentist --headless --script`
// does, and gives the screens it reported ("LogScreen" analytics, which reach their back ends
// on phones only, so the run pretends to be one) and the errors it logged.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ServiceFakes.h"
#include "framework/core/AnalyticsManager.h"

namespace AppTests {

struct ScriptRun {
    int exitCode = -1;
    std::vector<std::string> screens;
    size_t errors = 0;
};

inline ScriptRun RunScript(const std::string& script) {
    const std::string source = DENTIST_SOURCE_DIR;
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    // On a phone adverts run too; with the fakes none ever loads, so no interstitial holds a
    // transition.
    Engine::Testing::ServiceFakes fakes;
    ScriptRun run;
    const auto backEnd = Vorn::AnalyticsManager::EventHandler::Lambda(
        [&run](const std::string& name, const std::optional<Vorn::AnalyticsFields>& fields) {
            if (name == "LogScreen" && fields && !fields->empty())
                run.screens.push_back(std::get<std::string>(fields->front().second));
        });
    Vorn::AnalyticsManager::OnLogEvent() += backEnd;
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scriptFile = source + "/tests/data/scripts/" + script;
    Engine::Testing::LogCapture log;
    run.exitCode = App::Run(line, {source + "/content", {}});
    Vorn::AnalyticsManager::OnLogEvent() -= backEnd;
    Engine::Platform::Reset();
    run.errors = log.ErrorCount();
    return run;
}

}  // namespace AppTests
