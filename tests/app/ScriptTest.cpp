/*
 * Checks script handling in two stages, parsing and running. ParseScript turns text into lines, or
 * gives no lines and fills a list of errors, each with its file and line number. A ScriptRunner
 * then takes over the parsed lines and works through them as the harness steps its runtime, ending
 * in an exit code. The commands have to be registered before any parsing, which the fixture does.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/testing/Harness.h"

namespace {

struct ScriptFixture : ::testing::Test {
    ScriptFixture() { App::RegisterCoreScriptCommands(); }
};

TEST_F(ScriptFixture, BadLinesAreReportedWithFileAndLine) {
    std::vector<std::string> errors;
    auto lines = App::ParseScript("wait 1\nfly away\nwait -2\nwait-frames\nexpect-scene\nquit now\n# fine\n", "run.txt", errors);
    EXPECT_FALSE(lines.has_value());
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "run.txt:2: unknown command 'fly'");
    EXPECT_NE(errors[1].find("run.txt:3:"), std::string::npos);
    EXPECT_NE(errors[4].find("run.txt:6: quit takes no arguments"), std::string::npos);
}

TEST_F(ScriptFixture, NumbersThatCouldNeverEndAWaitAreRefusedAtParseTime) {
    // The list mixes values that are not finite with finite ones far above the limit of 1000000,
    // and covers all three commands that take a number.
    for (const char* line : {"wait nan", "wait inf", "wait 1e300", "wait-frames 1e30", "expect-scene Menu nan", "expect-scene Menu -inf"}) {
        std::vector<std::string> errors;
        EXPECT_FALSE(App::ParseScript(line, "run.txt", errors).has_value()) << line;
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_NE(errors[0].find("is not a number from 0 to 1000000"), std::string::npos) << errors[0];
    }
}

TEST_F(ScriptFixture, WaitsAndSceneExpectationsRunFrameByFrame) {
    Engine::Testing::Harness h;
    auto& runtime = h.GetRuntime();
    runtime.SetActiveScene(runtime.CreateScene("Boot"));
    std::vector<std::string> errors;
    auto lines = App::ParseScript("wait-frames 3\nexpect-scene Menu 2\nwait 0.5\nquit\n", "s", errors);
    ASSERT_TRUE(lines) << (errors.empty() ? "" : errors[0]);
    App::ScriptRunner runner(runtime, std::move(*lines));
    h.Step(10);
    // The three frames are over by now, but "Boot" is still active, so the runner is held at
    // expect-scene until the test switches to "Menu".
    EXPECT_FALSE(runner.Finished());
    runtime.SetActiveScene(runtime.CreateScene("Menu"));
    // Covers the 0.5 s wait with 0.1 s to spare for the frames in which the runner notices the
    // scene and reaches quit.
    h.Advance(0.6);
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_TRUE(runtime.IsQuitting());
}

TEST_F(ScriptFixture, AnUnmetExpectationFailsTheRun) {
    Engine::Testing::Harness h;
    std::vector<std::string> errors;
    auto lines = App::ParseScript("expect-scene Nowhere 1\nquit\n", "s", errors);
    ASSERT_TRUE(lines);
    App::ScriptRunner runner(h.GetRuntime(), std::move(*lines));
    // Runs just past the 1 s limit. The failure finishes the runner with code 1 but does not ask
    // the runtime to quit, which tells it apart from a script that reached its quit line.
    h.Advance(1.2);
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(runner.ExitCode(), 1);
    EXPECT_TRUE(h.GetLog().Contains("expected the active scene 'Nowhere' within 1 s", Engine::LogKind::Error));
    EXPECT_FALSE(h.GetRuntime().IsQuitting()) << "the quit line after a failure never runs";
}

}  // namespace
