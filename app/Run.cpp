/*
 * Takes a parsed command line through one whole run: script check, runtime, display, boot, frame
 * loop and exit code. The script is read first and the optional script runner and monkey are made
 * only after the boot, both working on the same runtime. The loop then steps that runtime until
 * one of its stop checks holds, and the exit code is gathered after Quit().
 */
#include "app/Run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/EngineServices.h"
#include "app/GameScript.h"
#include "app/InputScript.h"
#include "app/Monkey.h"
#include "app/Script.h"
#include "app/Startup.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace App {
namespace {

// Reads and checks the script before anything starts, so a typo costs no boot.
std::optional<std::vector<ScriptLine>> LoadScript(const std::string& file) {
    RegisterCoreScriptCommands();
    RegisterInputScriptCommands();
    RegisterGameScriptCommands();
    auto text = Engine::Platform::ReadFile(file);
    if (!text) {
        std::fprintf(stderr, "dentist: cannot read script '%s'\n", file.c_str());
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto lines = ParseScript(*text, file, errors);
    // Prints all the messages, not just the first; a result without lines makes Run() return 2.
    for (const auto& e : errors) std::fprintf(stderr, "dentist: %s\n", e.c_str());
    return lines;
}

// Saves a numbered screenshot every `every` seconds of unscaled time into `folder`.
void SaveScreenshotsEvery(Engine::Runtime& runtime, const std::string& folder, double every) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Holds the time the next picture is due and the last number used. It is shared with the hook
    // because it must outlive this function. Due starts at 0, so the first frame with a display is
    // saved.
    auto state = std::make_shared<std::pair<double, int>>(0.0, 0);
    runtime.AddHook(Engine::FramePhase::AfterFrame, [&runtime, folder, every, state] {
        double now = runtime.GetTimeState().unscaledTime;
        if (now < state->first) return;
        // Counted from now, not from the missed due time: with every = 5, a picture taken at 5.2
        // puts the next at 10.2, so a slow frame never causes a burst.
        state->first = now + every;
        Engine::Display* display = Engine::Display::Current();
        if (!display) return;
        char name[32];
        std::snprintf(name, sizeof name, "/screen-%04d.png", ++state->second);
        display->SaveScreenshot(folder + name);
    });
}

}  // namespace

int Run(const CommandLine& line, const RunOptions& options) {
    // Set before the first use of ContentRoot(), which builds the icon path below.
    if (!options.contentRoot.empty()) Engine::SetContentRoot(options.contentRoot);
    std::optional<std::vector<ScriptLine>> scriptLines;
    if (!line.scriptFile.empty()) {
        scriptLines = LoadScript(ResolveProjectPath(line.scriptFile));
        if (!scriptLines) return 2;
    }

    // Seeded before the boot, so random draws made while starting are covered too. The monkey
    // keeps its own generator and seed.
    if (line.seed) {
        Engine::Random::SetSeed(*line.seed);
        Engine::Log::Info("dentist: random seed " + std::to_string(*line.seed));
    }
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.fixedFrameDelta = line.fixedDelta;
    Engine::Runtime runtime(runtimeOptions);

    Engine::DisplayOptions screen;
    screen.headless = line.headless;
    screen.vsync = false;  // frames are paced below
    screen.iconPath = Engine::ContentRoot() + "/Icons/tooth.svg";
    auto display = Engine::Display::Open(screen);
    if (!display) {
        std::fprintf(stderr, "dentist: cannot open %s; see the log above\n", line.headless ? "a headless screen" : "a window");
        return 1;
    }
    Engine::Input::Attach();
    ConnectEngineServices(runtime, {line.headless});
    if (!line.screenshotFolder.empty()) SaveScreenshotsEvery(runtime, line.screenshotFolder, line.screenshotEvery);

    StartupOptions startup;
    startup.scene = line.scene;
    if (!Boot(startup)) {
        std::fprintf(stderr, "dentist: the game could not start; see the log above\n");
        return 1;
    }
    std::unique_ptr<ScriptRunner> script;
    if (scriptLines) script = std::make_unique<ScriptRunner>(runtime, std::move(*scriptLines));
    // Declared after runtime, so it is destroyed first; its destructor still removes a hook from
    // the runtime.
    std::unique_ptr<Monkey> monkey;
    if (line.monkeySeed) monkey = std::make_unique<Monkey>(runtime, *line.monkeySeed);

    Engine::Log::Info(line.headless ? "dentist: running headless" : "dentist: running");
    // A headless run without screenshots goes as fast as it can; the others keep to the target
    // frame rate.
    const bool paced = !line.headless || !line.screenshotFolder.empty();
    auto next = std::chrono::steady_clock::now();
    std::string cutBy;  // why the frames stopped, when a script had not finished
    for (long long frame = 0;; ++frame) {
        // Asked first, so a script that finished on the last allowed frame is not reported as cut
        // short.
        if (script && script->Finished()) break;
        if (options.stopRequested && options.stopRequested()) {
            cutBy = "a stop signal";
            break;
        }
        if (runtime.IsQuitting()) {
            cutBy = "the game closing (its window or a quit)";
            break;
        }
        // Checked before the step, so a limit of 3 runs frames 0, 1 and 2; 0 means no limit.
        if (line.frames != 0 && frame >= line.frames) {
            cutBy = "the limit of " + std::to_string(line.frames) + " frames (--frames)";
            break;
        }
        runtime.Step();
        if (paced) {
            int rate = runtime.GetTimeState().targetFrameRate;
            // Each deadline builds on the one before, 16666 microseconds on at 60 frames a second.
            // After a slow frame sleep_until() returns at once until the lost time is made up.
            next += std::chrono::microseconds(1000000 / (rate > 0 ? rate : 60));
            std::this_thread::sleep_until(next);
        }
    }
    if (script && !script->Finished()) script->Stop(cutBy);
    runtime.Quit();
    Engine::Log::Info("dentist: stopped after " + std::to_string(runtime.GetTimeState().frameCount) + " frames");
    int code = script ? script->ExitCode() : 0;
    // Read after Quit(), while the monkey still listens, so errors logged during quitting count.
    // Its failure replaces the script's code.
    if (monkey && monkey->ExitCode() != 0) code = monkey->ExitCode();
    return code;
}

}  // namespace App
