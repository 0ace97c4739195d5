/*
 * Starts the app in three ways and checks what start-up leaves behind: App::Boot under a harness
 * stepped by hand, App::Run with a script, and the game binary in a child process. The harness
 * tests read the active scene, the entities and the log; the child is judged by its exit status
 * and the linker's trace files. The content root is shared by the whole test process, so the tests
 * that point it elsewhere set it back to the source tree.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/Startup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

namespace {

TEST(Startup, BootsIntoInitSceneThenMovesToMainMenu) {
    Engine::Testing::Harness h;
    ASSERT_TRUE(App::Boot({std::string(DENTIST_SOURCE_DIR) + "/content", {}}));
    // Checked before any frame is stepped: Boot itself leaves this scene active, and the move to
    // the menu needs frames.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "InitScene");
    // Stops as soon as the menu is active; 120 frames is only the limit, after which the next
    // check fails instead of looping forever.
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(Startup, TheGamesSystemsObjectIsBuiltBeforeTheFirstSceneAndOutlivesSceneLoads) {
    Engine::Testing::Harness h;
    ASSERT_TRUE(App::Boot({std::string(DENTIST_SOURCE_DIR) + "/content", {}}));
    // The game is taken through a scene change first, so finding the object afterwards shows that
    // it survived the load.
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    Engine::Entity* systems = Engine::Entity::Find("[BOOT] Systems");
    ASSERT_NE(systems, nullptr);
    EXPECT_TRUE(systems->GetScene()->IsPersistent());
    EXPECT_FALSE(h.GetLog().Contains("[BOOT]", Engine::LogKind::Warning));
}

TEST(Startup, AMissingContentFolderIsReportedNotCrashed) {
    Engine::Testing::Harness h;
    EXPECT_FALSE(App::Boot({"/nonexistent/content", {}}));
    EXPECT_GT(h.GetLog().ErrorCount(), 0u);
    Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/content");
}

// A copy of the game's content whose settings record turns the start-up switch off: the app
// reads it before its after-load hooks, so each switchable one logs its skip and does
// nothing; without the scene loader the game stays in the boot scene.
TEST(Startup, TheRecordsSwitchTurnsTheAfterLoadHooksOffInTheApp) {
    namespace fs = std::filesystem;
    const fs::path content = fs::temp_directory_path() / "dentist-startup-off" / "content";
    // Clears what an interrupted earlier run may have left. Only the parent folder is made again,
    // since the recursive copy creates the content folder itself.
    fs::remove_all(content.parent_path());
    fs::create_directories(content.parent_path());
    fs::copy(fs::path(DENTIST_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    const fs::path record = content / "Resources" / "ProjectSettings.asset.json";
    std::stringstream text;
    text << std::ifstream(record).rdbuf();
    std::string json = text.str();
    const std::string on = "\"static_awake_initialization\": true";
    // Must stop the test: with the text absent, the replace below would get npos as its position
    // and throw.
    ASSERT_NE(json.find(on), std::string::npos);
    json.replace(json.find(on), on.size(), "\"static_awake_initialization\": false");
    // Overwrites the copy's record, never the source tree's. The stream closes with the statement,
    // so the app reads the finished file.
    std::ofstream(record) << json;
    const fs::path script = content.parent_path() / "stay.script";
    std::ofstream(script) << "wait 2\nexpect-scene InitScene 0\nquit\n";

    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    // 600 frames at 1/60 s are 10 seconds, ample for the script's wait of 2.
    line.frames = 600;
    line.scriptFile = script.string();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {content.string(), {}}), 0);
    Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/content");

    // A hook must first be found in the registry, so that a renamed one fails by name here, and
    // must then have logged its skip exactly once.
    const auto hooks = Engine::TypeRegistry::Get().StartupHookNames(Engine::StartupPhase::AfterSceneLoad);
    for (const char* hook : {"SceneLoaderBase.StaticAwake", "PauseManager.StaticAwake",
                             "Vorn.Initialize.TweenInit.InitDefault", "Vorn.TweenInit.InitDefault"}) {
        SCOPED_TRACE(hook);
        EXPECT_NE(std::find(hooks.begin(), hooks.end(), hook), hooks.end());
        EXPECT_EQ(log.Count(std::string("Start-up hook '") + hook + "': by Vorn Settings.", Engine::LogKind::Exception), 1u);
    }
    // The skips are logged as exceptions and count as errors, so the error count cannot be zero
    // here. It must equal the number of skip messages instead; one unrelated error would break the
    // balance.
    EXPECT_EQ(log.Count("by Vorn Settings."), log.ErrorCount()) << "nothing else went wrong";
    fs::remove_all(content.parent_path());
}

// The game does not link libcurl: the HTTP client opens it on its first request. A start-up
// that sends none (the client is constructed, no request made) never maps it, nor the two
// dozen libraries it pulls in. The dynamic linker's own trace of the real game tells.
TEST(Startup, TheFirstFrameLeavesLibcurlUnloaded) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // traces.
    const fs::path folder = fs::temp_directory_path() / ("dentist-startup-libs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string trace = (folder / "ld").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The variables are set after the fork, so they affect the child alone, and its user data goes
    // into the temporary folder. If the exec fails, _exit ends the child without running the test
    // process's exit handlers, and 127 fails the status check below.
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        ::setenv("LD_DEBUG", "libs", 1);
        ::setenv("LD_DEBUG_OUTPUT", trace.c_str(), 1);
        ::execl(DENTIST_BINARY, DENTIST_BINARY, "--headless", "--frames", "1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // Waiting for the child's end also ensures that its trace files are complete before they are
    // read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string loaded;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The linker appends the process id to the name it was given, as in ld.1234, so files are
        // matched by prefix. Anything else the game wrote into the folder is passed over.
        if (entry.path().filename().string().rfind("ld.", 0) != 0) continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        loaded += text.str();
    }
    // Guards the next check: an empty trace would contain no libcurl either and would pass for the
    // wrong reason.
    EXPECT_NE(loaded.find("libSDL2"), std::string::npos) << "no trace of the dynamic linker";
    EXPECT_EQ(loaded.find("libcurl"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
