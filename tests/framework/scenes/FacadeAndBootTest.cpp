// The game's facade (scene values, scene-change reports, banner settings), the scene-switch
// components, and the boot from "InitScene" to the first scene.
#include "SceneTestSupport.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/KeyListener.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/SceneSwitchComponents.h"
#include "engine/testing/InputDriver.h"

namespace SceneTests {
namespace {

using Vorn::SceneLoader;
using Vorn::Scenes;

using FacadeTest = SceneFixture;

TEST_F(FacadeTest, ScenesAreNamedByTheirValuesAndChangesAreReportedAsValues) {
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    // Scenes that exist by name but have no value of their own map to None, while known names are
    // matched without regard to case.
    for (const char* outside : {"InitScene", "VideoPlayer", "HiddenMenu", "Simulation-Scene"})
        EXPECT_EQ(Vorn::SceneFromName(outside), Scenes::None) << outside;
    EXPECT_EQ(Vorn::SceneFromName("mainmenu"), Scenes::MainMenu);
    EXPECT_EQ(Vorn::SceneName(Scenes::MicrobeHunting_CompleteCutscene), "MicrobeHunting_CompleteCutscene");
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("MAINMENU"));
    EXPECT_FALSE(SceneLoaderBase::IsSceneActive("None"));

    std::vector<std::pair<Scenes, Scenes>> changes;
    // The delegate is bound to a raw pointer, so the listener has to outlive its registration; it
    // is removed below, before the end of the scope.
    struct Listener {
        std::vector<std::pair<Scenes, Scenes>>* out;
        void On(Scenes left, Scenes now) { out->emplace_back(left, now); }
    } listener{&changes};
    // Kept in a variable because the same delegate is needed again to unsubscribe.
    const auto callback = SceneLoader::OnSceneLoadedDelegate::Bind(&listener, &Listener::On);
    SceneLoader::OnSceneLoaded() += callback;
    SceneLoader::SwitchToScene(Scenes::Map);
    ASSERT_TRUE(RunUntilIdle());
    SceneLoader::OnSceneLoaded() -= callback;
    // This switch happens after unsubscribing and must leave no trace, so the expected list holds
    // just the change from MainMenu to Map.
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(changes, (std::vector<std::pair<Scenes, Scenes>>{{Scenes::MainMenu, Scenes::Map}}));
}

TEST_F(FacadeTest, BannerSettingsGoToTheAdvertisingManager) {
    std::vector<std::string> calls;
    SceneLoader::advertising.setBannerPosition = [&](Engine::Services::BannerPosition p) {
        calls.push_back("position " + std::to_string(static_cast<int>(p)));
    };
    SceneLoader::advertising.showBanner = [&] { calls.push_back("show"); };
    SceneLoader::advertising.hideBanner = [&] { calls.push_back("hide"); };
    // An empty first argument moves the banner without showing or hiding it, so this call adds the
    // single entry "position 3". The next two add a position and then "show" or "hide": the
    // position always goes first.
    SceneLoader::OverrideBannerSettings(std::nullopt, Engine::Services::BannerPosition::BottomCenter);
    SceneLoader::OverrideBannerSettings(true, Engine::Services::BannerPosition::TopCenter);
    SceneLoader::OverrideBannerSettings(false, Engine::Services::BannerPosition::TopCenter);
    EXPECT_EQ(calls, (std::vector<std::string>{"position 3", "position 0", "show", "position 0", "hide"}));
}

TEST_F(FacadeTest, DesignersSwitchScenesWithAButtonAndTheBackKey) {
    auto& button = Engine::Entity::Create("Play").AddComponent<Vorn::GoToSceneButton>();
    // Both targets are set on purpose, to different scenes, so the check below can tell which one
    // the button prefers.
    button.target = Scenes::RateMeScene;
    button.safeTarget = "Map";
    button.resetGameMode = true;
    // Any value other than 0 will do; it makes the reset by the click visible.
    Vorn::AnalyticsManager::game_mode = 3;
    button.Click();
    EXPECT_EQ(Vorn::AnalyticsManager::game_mode, 0);
    // Read while the transition is still running, before RunUntilIdle lets it finish.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Map") << "the text name wins";
    ASSERT_TRUE(RunUntilIdle());

    auto& back = Engine::Entity::Create("Back").AddComponent<Vorn::SwitchBackToScene>();
    back.target_scene = Scenes::MainMenu;
    Engine::Testing::InputDriver input(*harness);
    // The first press starts the switch back. A second one that got through would ask for another
    // switch during the transition and leave the warning that the last check looks for.
    input.Key(Engine::KeyCode::Escape);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    input.Key(Engine::KeyCode::Escape);  // not heard while the transition runs
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(Log().Contains("There is still a transition"));
}

// Starts where the game itself starts, so the start-up hook has a boot scene to leave.
class BootTest : public SceneFixture {
protected:
    std::string StartScene() const override { return "InitScene"; }
};

TEST_F(BootTest, TheBootSceneSwitchesToTheFirstSceneAfterFinishingWhatRegisteredBefore) {
    // A load that needs 30 frames and notes which scene was active when it ended. Its progress
    // stays at 0.5, so the wait can't be ended by progress reaching 1.
    struct Texts : Vorn::LoadableObject {
        Texts() : LoadableObject("LanguageText/Text") {}
        float progress() const override { return 0.5f; }
        Vorn::LoadSteps GetInstruction() override { return Run(this); }
        // Static with an explicit pointer: the coroutine outlives the call that creates it, so the
        // object has to stay alive until the steps are done. The test's shared pointer sees to
        // that.
        static Vorn::LoadSteps Run(Texts* self) {
            for (int i = 0; i < 30; ++i) co_yield Engine::NextFrame{};
            self->finishedIn = Engine::SceneManager::GetActiveScene().name;
        }
        std::string finishedIn;
    };
    auto texts = std::make_shared<Texts>();
    // Queued before the hooks run, so the boot has something to finish before it may leave
    // InitScene.
    texts->LoadOnZeroScene();
    EXPECT_EQ(texts->loadMode, Vorn::LoadableObject::modeNotLoad) << "in the boot scene it only queues";
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("None")) << "the boot scene counts as no scene";

    // The harness doesn't run this phase by itself here, so the test decides when the boot begins
    // and can look at the state just before and just after the first frame.
    Engine::TypeRegistry::Get().RunStartupHooks(Engine::StartupPhase::AfterSceneLoad);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "not before the end of the first frame";
    harness->Step();
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(texts->finishedIn, "InitScene") << "finished behind the fade, before the first scene";
}

TEST_F(BootTest, TheSwitchOfStartUpHooksKeepsTheGameInTheBootScene) {
    // The flag is read while the hooks run, so it can be put back right after them, before the
    // time in which a switch would show.
    Vorn::AwakeStatic::enabled = false;
    Engine::TypeRegistry::Get().RunStartupHooks(Engine::StartupPhase::AfterSceneLoad);
    Vorn::AwakeStatic::enabled = true;
    // Two seconds are enough for a switch that was only delayed to become visible.
    harness->Advance(2.0);
    EXPECT_EQ(Active(), "InitScene");
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace SceneTests
