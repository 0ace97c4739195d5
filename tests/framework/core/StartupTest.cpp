/*
 * Checks the order of the start-up hooks and the settings switch that can turn some of them off.
 * Each test builds a private registry with four sample hooks, runs the before-load and after-load
 * phases and compares the recorded order. A switchable hook calls AwakeStatic::Done as its first
 * step, and when the switch is off that call throws and so ends the hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Register.h"
#include "framework/core/VornSettings.h"

namespace {

using Engine::LogKind;
using Engine::StartupPhase;
using Vorn::AwakeStatic;

// Empty types that serve purely as identities: their typeid tells AwakeStatic which hook is
// asking.
struct PauseHook {};
struct LoaderHook {};

// Hooks shaped like the game's: a before-load hook that reads the settings (as the splash
// video does), two switchable after-load hooks and one that is not switchable.
struct StartupRun {
    std::vector<std::string> ran;
    // A registry of its own keeps these hooks out of the shared one and gives each test a fresh
    // set.
    Engine::TypeRegistry registry;

    // The hooks capture this, so the object must stay in place while they can run. Those of one
    // phase run in the order registered here.
    StartupRun() {
        registry.StartupHook(StartupPhase::BeforeSceneLoad, "SplashMovie.Play", [this] {
            ran.push_back("splash:" + Vorn::VornSettings::settings().splash_video_path);
        });
        registry.StartupHook(StartupPhase::AfterSceneLoad, "PauseManager.StaticAwake", [this] {
            // Has to come before the recording: if it throws, "pause" is never added, which is how
            // the tests recognise a hook that was switched off.
            AwakeStatic::Done(typeid(PauseHook));
            ran.push_back("pause");
        });
        registry.StartupHook(StartupPhase::AfterSceneLoad, "SceneLoaderBase.StaticAwake", [this] {
            AwakeStatic::Done(typeid(LoaderHook));
            ran.push_back("loader");
        });
        registry.StartupHook(StartupPhase::AfterSceneLoad, "AnalyticsBackend.Subscribe",
                             [this] { ran.push_back("analytics"); });
    }
    void RunBothPhases() {
        registry.RunStartupHooks(StartupPhase::BeforeSceneLoad);
        ran.push_back("first scene loaded");
        registry.RunStartupHooks(StartupPhase::AfterSceneLoad);
    }
};

class StartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        Vorn::Register(Engine::TypeRegistry::Get());
    }
    void TearDown() override {
        Engine::Resources::SetRoot("");
        // Settings are held once loaded, so changing the root has no effect on them until they are
        // reloaded; hence this order.
        Vorn::VornSettings::Reload();
    }
    Engine::Testing::LogCapture log;
};

TEST_F(StartupTest, BothPhasesRunInOrderWithTheSwitchOn) {
    EXPECT_NO_THROW(AwakeStatic::Done(typeid(PauseHook))) << "the switch starts on";
    StartupRun run;
    run.RunBothPhases();
    EXPECT_EQ(run.ran, (std::vector<std::string>{"splash:", "first scene loaded", "pause", "loader", "analytics"}));
    EXPECT_EQ(log.Count("by Vorn Settings."), 0u);
}

TEST_F(StartupTest, TheSettingsSwitchEndsEachSwitchableHookAtItsFirstStep) {
    Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-core/StartupOff");
    // Needed after the new root and before the hooks run, or they would still see the settings
    // loaded earlier.
    Vorn::VornSettings::Reload();
    StartupRun run;
    run.RunBothPhases();
    EXPECT_EQ(run.ran, (std::vector<std::string>{"splash:", "first scene loaded", "analytics"}));
    // One exception each from the pause and loader hooks. "analytics" is still recorded after
    // them, so a throwing hook does not stop the rest of its phase.
    EXPECT_EQ(log.Count("by Vorn Settings.", LogKind::Exception), 2u);
    EXPECT_EQ(log.Count("Start-up hook 'PauseManager.StaticAwake'"), 1u);
    EXPECT_EQ(log.Count("Start-up hook 'SceneLoaderBase.StaticAwake'"), 1u);
    EXPECT_EQ(log.ErrorCount(), 2u) << "nothing else went wrong";
}

}  // namespace
