// `dentist --monkey SEED`: random input from the normal boot, reproducible from its seed, and
// a failing exit when the game logs an error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Monkey.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

// The fixed step makes a frame limit a length of game time whatever the machine's speed: 240
// frames are 4 s and 120 frames are 2 s.
App::CommandLine Headless(long long frames) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = frames;
    return line;
}

TEST(Monkey, PlaysFromTheBootWithoutAnErrorAndTheSameSeedPlaysTheSameActions) {
    std::string error;
    auto parsed = App::ParseCommandLine({"--headless", "--monkey", "42"}, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->monkeySeed, 42ull);
    EXPECT_FALSE(App::ParseCommandLine({"--monkey", "soon"}, error));
    EXPECT_NE(error.find("--monkey needs a whole number"), std::string::npos) << error;

    App::CommandLine line = Headless(240);
    line.monkeySeed = 42;
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("monkey: seed 42"));

    // Every call builds a fresh harness and monkey, so the seed is the only input that differs
    // between calls. The monkey is declared after the harness whose runtime it uses, and is
    // therefore destroyed before it.
    auto actions = [](std::uint64_t seed) {
        Engine::Testing::Harness h;
        App::Monkey monkey(h.GetRuntime(), seed);
        for (int i = 0; i < 200; ++i) h.Step();
        return monkey.RecentActions();
    };
    const std::string first = actions(7);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(actions(7), first);
    EXPECT_NE(actions(8), first);
}

// The error is logged between two frames, and the exit code is read after the next step, when the
// monkey has had a frame to notice it.
TEST(Monkey, AnErrorLineFailsTheRun) {
    Engine::Testing::Harness h;
    App::Monkey monkey(h.GetRuntime(), 1);
    h.Step();
    EXPECT_EQ(monkey.ExitCode(), 0);
    Engine::Log::Error("something broke");
    h.Step();
    EXPECT_EQ(monkey.ExitCode(), 1);
}

// The script said "screenshot saved" and passed while the disk refused every byte.
TEST(Monkey, AScreenshotToAFullDiskFailsTheScript) {
    // The process id in the name keeps test processes running side by side from overwriting or
    // removing each other's script.
    const auto script = std::filesystem::temp_directory_path() / ("full-disk-" + std::to_string(::getpid()) + ".script");
    // On Linux every write to /dev/full fails with "No space left on device". The quit line would
    // otherwise end the run with 0, so the exit code of 1 comes from the screenshot. The temporary
    // stream closes at the end of this statement, which puts the script on disk before the run
    // reads it.
    std::ofstream(script) << "wait-frames 2\nscreenshot /dev/full\nquit\n";
    App::CommandLine line = Headless(120);
    line.scriptFile = script.string();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 1);
    EXPECT_TRUE(log.Contains("No space left on device"));
    std::filesystem::remove(script);
}

}  // namespace
