// The game's entry point: parses the engine options, keeps the preferences in the data
// folder and runs the game (App::Run) until it quits.
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "dentist: %s\n%s", error.c_str(), App::Usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    if (!line->logFile.empty() && !Engine::Log::SetFile(line->logFile)) {
        std::fprintf(stderr, "dentist: cannot open log file '%s'\n", line->logFile.c_str());
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Prefs::SetStore(
        std::make_shared<Engine::FilePrefsStore>(Engine::Platform::PersistentDataPath() + "/prefs.json"));

    App::RunOptions options;
    options.stopRequested = [] { return stopRequested != 0; };
    const int code = App::Run(*line, options);
    // After the runtime is gone, so whatever its objects wrote on the way out is kept too.
    Engine::Prefs::Save();
    return code;
}
