// A scripted run of the whole app says truthfully how it ended: it passes only when every
// line ran, a run cut short names the line it stopped at, a scene is expected only once taps
// reach it, and a tap that would be lost fails instead of passing silently.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/Startup.h"
#include "engine/core/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

// A script, the limits it runs under and the ending expected of it. The name becomes part of the
// temporary script's file name, so it must be unique and hold only characters a file name allows.
struct Case {
    const char* name;
    std::string script;
    long long frames;                  // --frames
    int stopAfterFrames;               // a stop signal after this many frames; 0 none
    int exitCode;
    const char* logged;                // a line the run must log
};

int RunCase(const Case& c) {
    const auto path = std::filesystem::temp_directory_path() / ("dentist-outcome-" + std::string(c.name) + ".script");
    std::ofstream(path) << c.script;
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = c.frames;
    line.scriptFile = path.string();
    App::RunOptions options{kSource + "/content", {}};
    int asked = 0;
    // The counter goes up each time the app asks, and the answer turns true on the first question
    // after stopAfterFrames: with 60, on the 61st. The lambda holds references to asked and c,
    // which is sound because Run returns before either goes out of scope.
    if (c.stopAfterFrames > 0) options.stopRequested = [&asked, &c] { return ++asked > c.stopAfterFrames; };
    return App::Run(line, options);
}

TEST(ScriptOutcome, EachRunEndsWithTheCodeAndTheLineItDeserves) {
    const Case cases[] = {
        {"tap-right-after-the-scene", "expect-scene MainMenu 5\ntap-on Play\nexpect-scene Map 5\nquit\n", 3600, 0, 0,
         "script: active scene is Map"},
        {"cut-by-frames", "expect-scene MainMenu 5\nwait 30\nquit\n", 200, 0, 1,
         "script: stopped at line 2 (wait) by the limit of 200 frames (--frames)"},
        {"cut-by-a-signal", "wait-frames 5\nwait 30\nquit\n", 3600, 60, 1, "script: stopped at line 2 (wait) by a stop signal"},
        {"ended-by-the-game", "expect-scene MainMenu 5\nkey Escape\nwait 0.5\ntap-on Accept\nwait 5\nquit\n", 3600, 0, 1,
         "script: stopped at line 5 (wait) by the game closing"},
        {"quit-ends-it-early", "wait-frames 2\nquit\nwait 100\n", 3600, 0, 0, "dentist: stopped after"},
        {"tap-on-a-covered-button", "expect-scene MainMenu 5\nkey Escape\nwait 0.5\ntap-on Play\nquit\n", 3600, 0, 1,
         "'Play' is covered at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps a line logged by an earlier run from satisfying this
        // one.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(RunCase(c), c.exitCode);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

// The game started as a tester starts it, stopped by SIGTERM in the middle of its script.
TEST(ScriptOutcome, ASignalStopsTheGameWithAFailureNamingTheLine) {
    const auto folder = std::filesystem::temp_directory_path() / "dentist-sigterm";
    std::filesystem::create_directories(folder);
    const auto script = folder / "long.script", logFile = folder / "run.log";
    std::ofstream(script) << "expect-scene MainMenu 10\nwait 60\nquit\n";
    std::filesystem::remove(logFile);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, before exec, so the game inherits it while the test process keeps
        // its own environment.
        setenv("XDG_DATA_HOME", folder.c_str(), 1);  // the tester's own saved data stays untouched
        execl(DENTIST_BINARY, DENTIST_BINARY, "--headless", "--script", script.c_str(), "--log", logFile.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when exec fails. Leaving through _exit keeps the forked copy from running
        // the rest of the tests or the parent's exit handlers, and 127 cannot be mistaken for the
        // expected 1.
        _exit(127);
    }
    // Reads the whole log again on every call, since another process is writing it. A log that
    // does not exist yet reads as empty text, so polling can begin at once.
    auto logged = [&](const std::string& text) {
        std::stringstream content;
        content << std::ifstream(logFile).rdbuf();
        return content.str().find(text) != std::string::npos;
    };
    for (int i = 0; i < 600 && !logged("script: active scene is MainMenu"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // True only if the game caught the signal and returned by itself; a process killed by
    // SIGTERM's default action has no exit status to check.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(logged("script: stopped at line 2 (wait) by a stop signal, before the script finished"));
    std::filesystem::remove_all(folder);
}

// The waits after Escape and Cancel let the question come and go. Play is tapped only after the
// second, because a tap on a covered button fails the run.
TEST(ScriptOutcome, TheQuitQuestionOnTheMainMenuComesAndGoesWithEscape) {
    const Case c{"quit-question",
                 "expect-scene MainMenu 5\nkey Escape\nwait 0.5\ntap-on Cancel\nwait 0.7\ntap-on Play\n"
                 "expect-scene Map 5\nquit\n",
                 3600, 0, 0, "script: active scene is Map"};
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunCase(c), 0);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(ScriptOutcome, RelativePathsAreFoundFromTheProjectFolderToo) {
    Engine::SetContentRoot(kSource + "/content");
    const auto cwd = std::filesystem::current_path();
    // Moving to the temporary folder means the relative path cannot be found from the working
    // directory, so it has to be resolved from the folder above the content root. A path found in
    // neither place comes back unchanged. Both settings are process-wide and are put back at the
    // end for later tests.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_EQ(App::ResolveProjectPath("tests/data/scripts/scene-road.script"),
              kSource + "/tests/data/scripts/scene-road.script");
    EXPECT_EQ(App::ResolveProjectPath("no/such/file.script"), "no/such/file.script");
    std::filesystem::current_path(cwd);
    Engine::SetContentRoot("");
}

}  // namespace
