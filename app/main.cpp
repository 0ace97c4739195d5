// The game's entry point: parses the engine options, builds the runtime and runs frames.
#include <csignal>
#include <memory>
#include <cstdio>
#include <thread>

#include "app/CommandLine.h"
#include "app/EngineServices.h"
#include "app/Script.h"
#include "app/Startup.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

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

    Engine::RuntimeOptions options;
    options.fixedFrameDelta = line->fixedDelta;
    Engine::Runtime runtime(options);
    App::ConnectEngineServices(runtime, {line->headless});
    if (!App::Boot({})) {
        std::fprintf(stderr, "dentist: the game could not start; see the log above\n");
        return 1;
    }

    std::unique_ptr<App::ScriptRunner> script;
    if (!line->scriptFile.empty()) {
        App::RegisterCoreScriptCommands();
        auto text = Engine::Platform::ReadFile(line->scriptFile);
        if (!text) {
            std::fprintf(stderr, "dentist: cannot read script '%s'\n", line->scriptFile.c_str());
            return 2;
        }
        std::vector<std::string> errors;
        auto lines = App::ParseScript(*text, line->scriptFile, errors);
        if (!lines) {
            for (const auto& e : errors) std::fprintf(stderr, "dentist: %s\n", e.c_str());
            return 2;
        }
        script = std::make_unique<App::ScriptRunner>(runtime, std::move(*lines));
    }

    Engine::Log::Info(line->headless ? "dentist: running headless" : "dentist: running");
    const bool paced = !line->headless;
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0; line->frames == 0 || frame < line->frames; ++frame) {
        if (stopRequested) runtime.Quit();
        if (runtime.IsQuitting() || (script && script->Finished())) break;
        runtime.Step();
        if (paced) {
            int rate = runtime.GetTimeState().targetFrameRate;
            next += std::chrono::microseconds(1000000 / (rate > 0 ? rate : 60));
            std::this_thread::sleep_until(next);
        }
    }
    runtime.Quit();
    Engine::Prefs::Save();
    Engine::Log::Info("dentist: stopped after " + std::to_string(runtime.GetTimeState().frameCount) + " frames");
    return script ? script->ExitCode() : 0;
}
