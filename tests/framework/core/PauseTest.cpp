// The game's pause as the application, adverts and code drive it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListenerState.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/PauseButtons.h"
#include "framework/core/PauseManager.h"
#include "framework/core/VornDebug.h"

namespace {

using Vorn::PauseManager;
using Vorn::ADS::Core::AdsInterop;
using Vorn::Utility::VornDebug;
using Vorn::Utility::VornDebugExtensions;

// Base for the pause tests that need the event recorded. PauseManager, the advert flag and the
// debug flags are static, so they outlive a test; TearDown puts them back so that the next test
// starts unpaused and with no advert showing.
class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornDebugExtensions::SetEnabled(VornDebug::SceneLoader, true);
        PauseManager::StaticAwake();
        PauseManager::OnPause() += heard;
        harness.Step();
    }
    void TearDown() override {
        // The handler goes first, so the cleanup unpause below is not recorded and the static
        // event is not left holding a lambda that points at a destroyed fixture.
        PauseManager::OnPause() -= heard;
        PauseManager::SetPause(false);
        AdsInterop::isFullscreenAdVisible(false);
        VornDebugExtensions::debugMode[static_cast<size_t>(VornDebug::SceneLoader)] = 0;
    }
    // Sends the application's pause message and then runs one step, so the assertions after it see
    // the state once that frame has been handled.
    void AppPause(bool paused) {
        harness.GetRuntime().SendApplicationPause(paused);
        harness.Step();
    }

    Engine::Testing::Harness harness;
    std::vector<bool> events;
    // Kept as a member because TearDown must hand the same delegate to -= that SetUp handed to +=.
    Engine::Delegate<void(bool)> heard = Engine::Delegate<void(bool)>::Lambda([this](bool p) { events.push_back(p); });
};

TEST_F(PauseTest, TheApplicationsPauseStopsTimeAndSound) {
    AppPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Engine::AudioListenerState::IsPaused());
    EXPECT_TRUE(harness.GetLog().Contains("App pause changed to True", Engine::LogKind::Info));

    AppPause(true);  // already paused: no second event
    AppPause(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Engine::AudioListenerState::IsPaused());
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// With the advert showing, neither pausing nor unpausing gets through: three messages leave the
// time scale at 1 and the event silent.
TEST_F(PauseTest, AFullScreenAdvertKeepsTheApplicationsPauseOut) {
    AdsInterop::isFullscreenAdVisible(true);
    AppPause(true);
    AppPause(false);
    AppPause(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(events.empty());
}

// A pause from code also takes a lock, and only an unpause from code releases it.
TEST_F(PauseTest, APauseSetByCodeLocksOutTheApplicationUntilCodeUnpauses) {
    PauseManager::SetPause(true);
    EXPECT_TRUE(harness.GetLog().Contains("App pause locked"));
    AppPause(true);
    // Without the lock this message would unpause the game and add a false to events.
    AppPause(false);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(events, (std::vector<bool>{true}));

    PauseManager::SetPause(false);
    EXPECT_TRUE(harness.GetLog().Contains("App pause unlocked"));
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    AppPause(true);  // unlocked again
    EXPECT_TRUE(PauseManager::IsPaused());
    AppPause(false);

    // The game is unpaused here, so the first toggle pauses and the second unpauses.
    PauseManager::TogglePause();
    EXPECT_TRUE(PauseManager::IsPaused());
    PauseManager::TogglePause();
    EXPECT_FALSE(PauseManager::IsPaused());
}

// Setting the time scale does not end a pause. The value is read after three steps, not right
// after the assignment, because the correction comes with a fixed step.
TEST_F(PauseTest, CodeRestoringTimeDuringThePauseIsOverruledAtTheNextFixedStep) {
    PauseManager::SetPause(true);
    harness.Step();
    Engine::Time::SetTimeScale(1.0f);
    harness.Step(3);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    PauseManager::SetPause(false);
    // These steps show that the correction ends with the pause: the scale stays at 1.
    harness.Step(3);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(ApplicationEventAgent, QuittingTellsSubscribersAndSavesAtOnce) {
    Engine::Testing::Harness harness;
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    // A new store counts the saves of this test alone, so SaveCount() must be exactly 1 after
    // quitting.
    Engine::Prefs::SetStore(store);
    int quits = 0;
    std::vector<bool> focus;
    auto onQuit = Engine::Delegate<void()>::Lambda([&] { ++quits; });
    auto onFocus = Engine::Delegate<void(bool)>::Lambda([&](bool f) { focus.push_back(f); });
    Vorn::ApplicationEventAgent::OnQuit() += onQuit;
    Vorn::ApplicationEventAgent::OnFocus() += onFocus;
    EXPECT_NE(Vorn::ApplicationEventAgent::Instance(), nullptr);

    harness.GetRuntime().SendApplicationFocus(false);
    harness.GetRuntime().Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(focus, (std::vector<bool>{false}));
    EXPECT_EQ(store->SaveCount(), 1);

    // Both lambdas refer to local variables, so they must leave the static events before the
    // function returns.
    Vorn::ApplicationEventAgent::OnQuit() -= onQuit;
    Vorn::ApplicationEventAgent::OnFocus() -= onFocus;
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
}

TEST(PauseButtons, ClicksSetOrToggleThePause) {
    Engine::Testing::Harness harness;
    auto& pauseEntity = Engine::Entity::Create("Pause", nullptr, true);
    auto& pauseButton = pauseEntity.AddComponent<Engine::Button>();
    // The pause component is not handed the Button; the two share only their entity.
    pauseEntity.AddComponent<Vorn::PauseButton>().pause = true;
    auto& toggleEntity = Engine::Entity::Create("Toggle", nullptr, true);
    auto& toggleButton = toggleEntity.AddComponent<Engine::Button>();
    toggleEntity.AddComponent<Vorn::PauseToggleButton>();

    pauseButton.Press();
    EXPECT_TRUE(Vorn::PauseManager::IsPaused());
    toggleButton.Press();
    EXPECT_FALSE(Vorn::PauseManager::IsPaused());
    toggleButton.Press();
    EXPECT_TRUE(Vorn::PauseManager::IsPaused());
    // This test has no fixture to restore the static pause state, so it does so itself.
    Vorn::PauseManager::SetPause(false);
}

}  // namespace
