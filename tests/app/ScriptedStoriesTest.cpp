// Stories told with scripted nodes, played to their end the way `dentist --headless --script`
// plays them: the nodes' demo scene and a map level that ends in the win window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

int RunScript(const std::string& script, const std::string& scene = {}) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scene = scene;
    line.scriptFile = kSource + "/tests/data/scripts/" + script;
    return App::Run(line, {kSource + "/content", {}});
}

TEST(ScriptedStories, TheNodesDemoRunsItsChainToTheWinWindowAndLeadsOn) {
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("nodes-demo.script", kSource + "/tests/data/scenes/NodesDemo.scene.json"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("node is child of"), 0u) << "followers start only when their node completes";
    EXPECT_EQ(Engine::Prefs::GetInt("Gold"), 12);
}

TEST(ScriptedStories, AMapLevelEndsInTheWinWindowAndTheMapShowsItsGoldAndStar) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("level-end.script"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is Map"));
    EXPECT_EQ(store->GetInt("Gold", 0), 12);
    EXPECT_EQ(store->GetInt("Level01_StarsCount", 0), 3);
    EXPECT_EQ(store->GetInt("Level01_IsCompleted", 0), 1);
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene", "none"), "none");
}

TEST(ScriptedStories, TheFingerDemoWalksItsStepsHiddenAndShownWithoutAnError) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunScript("finger-demo.script", kSource + "/tests/data/scenes/FingerDemo.scene.json"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("is missing"), 0u) << "the hand has every animation the hints play";
    EXPECT_TRUE(log.Contains("script: active scene is FingerDemo"));
}

}  // namespace
