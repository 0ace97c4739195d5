// The transition through an empty scene and the two fade-only transitions.
#include "SceneTestSupport.h"
#include "engine/services/AdTypes.h"
#include "framework/core/AnalyticsManager.h"

namespace SceneTests {
namespace {

using Vorn::OfferReply;
using Vorn::ServiceFade;
using Vorn::ADS::Core::AdsInterop;

using AlternativeHandlersTest = SceneFixture;

// The callback has to run exactly once, while the screen is covered. The alpha is recorded inside
// it because by the time the loader is idle the fade has cleared again.
TEST_F(AlternativeHandlersTest, AFadeOnlyTransitionCoversAndUncoversWithoutChangingTheScene) {
    int obscured = 0, changed = 0;
    float alphaWhenChanged = -1.0f;
    SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>::Lambda([&] { ++obscured; });
    auto handler = SceneLoaderBase::SimulateTransition(
        [&] {
            ++changed;
            alphaWhenChanged = ServiceFade::GetAlpha();
        },
        nullptr);
    ASSERT_NE(handler, nullptr);
    // There is no scene to go to, so the handler carries a fixed placeholder name as its target.
    EXPECT_EQ(handler->target_scene, "Simulation-Scene");
    EXPECT_FALSE(handler->visible_loading_ui);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(obscured, 1);
    EXPECT_NEAR(alphaWhenChanged, 1.0f, 0.05f) << "called once the fade-out has started";
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(Log().Contains("Prepare simulation transition without change scene"));
    EXPECT_TRUE(Log().Contains("Simulation call Screen Changed event"));
    // Another second shows that the callback is not repeated and that the fade ends fully
    // transparent.
    harness->Advance(1.0);
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(ServiceFade::GetAlpha(), 0.0f);
}

TEST_F(AlternativeHandlersTest, AFadeOnlyTransitionShowsItsAdvertOnlyWhenNoneIsVisible) {
    int shown = 0;
    // Raises the visibility flag just as an advert on screen would. The transition waits on that
    // flag, so the test decides when the advert closes.
    Vorn::SceneLoader::advertising.showInterstitial = [&] {
        ++shown;
        AdsInterop::isFullscreenAdVisible(true);
    };
    Vorn::SceneLoader::SimulateTransition(nullptr, true);
    harness->Advance(2.0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "held while the advert shows";
    AdsInterop::isFullscreenAdVisible(false);
    ASSERT_TRUE(RunUntilIdle());

    // The flag is already up before the transition starts. It then shows no advert of its own and,
    // as RunUntilIdle succeeds, does not wait for the one on screen either.
    AdsInterop::isFullscreenAdVisible(true);
    Vorn::SceneLoader::SimulateTransition(nullptr, true);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(shown, 1) << "an advert already on screen is not shown again";
}

TEST_F(AlternativeHandlersTest, TheTransitionViaAnEmptySceneReportsUnloadThenLoadProgress) {
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += progress.Callback();
    std::vector<std::string> scenesSeen;
    // Notes the active scene at every progress report, so the empty scene, which is gone again by
    // the end, can be found afterwards.
    SceneLoaderBase::OnLoadProgressChange() += Vorn::SceneManagement::LoadProgressEvent::Callback::Lambda(
        [&](float) { scenesSeen.push_back(Active()); });
    ASSERT_NE(SceneLoaderBase::SwitchViaEmpty("Map"), nullptr);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_FLOAT_EQ(progress.values.front(), 0.01f);
    EXPECT_FLOAT_EQ(progress.values.back(), 1.0f);
    bool loading = false;
    // The first and last values are checked above, so only those between are walked through.
    // Unloading reports up to 0.5 and loading from 0.6, and once loading has begun no value may
    // fall back: 0.3, 0.5, 0.6, 0.9 passes, while 0.7 followed by 0.4 fails.
    for (size_t i = 1; i + 1 < progress.values.size(); ++i) {
        const float p = progress.values[i];
        if (p >= 0.6f) loading = true;
        if (loading) EXPECT_GE(p, 0.6f) << i;
        else EXPECT_LE(p, 0.5f) << i;
    }
    // Without this, a run that reported only unloading values in between would pass the loop.
    EXPECT_TRUE(loading);
    EXPECT_NE(std::find(scenesSeen.begin(), scenesSeen.end(), "None"), scenesSeen.end()) << "emptied on the way";
    EXPECT_TRUE(Log().Contains("Prepare transition via empty"));
    EXPECT_TRUE(Log().Contains("Load empty scene"));
}

TEST_F(AlternativeHandlersTest, AFadeOnlyTransitionWithOffersShowsTheOfferSceneOnTopUntilTheOfferCompletes) {
    // An offer that is willing to show and sends the transition to a scene of its own. It stores
    // the name it was given as the current scene so that the test can check it.
    struct Redirect : Vorn::ISceneOffer {
        bool IsEmpty() override { return false; }
        bool IsValid() override { return true; }
        int priority() const override { return 50; }
        OfferReply TryShow(const std::string& current, const std::string&) override {
            seenCurrent = current;
            // Setting the target from inside TryShow is what redirects the transition; the return
            // value then says that the offer is showing and no advert should follow.
            SceneLoaderBase::SetTargetScene("RateMeScene");
            return OfferReply::ShownNoAds;
        }
        std::vector<std::string> ScenesList() override { return {}; }
        std::string OfferScene() override { return "RateMeScene"; }
        std::string seenCurrent;
    };
    auto offer = std::make_shared<Redirect>();
    SceneLoaderBase::AddOffer(offer);
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    std::vector<std::string> screens;
    auto backEnd = [&](const std::string& name, const std::optional<Vorn::AnalyticsFields>& fields) {
        // Keeps the first field of each LogScreen event, which has to hold a string, since
        // std::get throws for any other type.
        if (name == "LogScreen" && fields) screens.push_back(std::get<std::string>(fields->front().second));
    };
    // The subscription is kept in a variable so that the very same one can be removed at the end.
    // It refers to locals of this test and must not stay on the event after they are gone.
    const auto subscription = Vorn::AnalyticsManager::EventHandler::Lambda(backEnd, nullptr);
    Vorn::AnalyticsManager::OnLogEvent() += subscription;

    int changed = 0;
    SceneLoaderBase::SimulateTransition("ShopWindow", [&] { ++changed; });
    // RunUntilIdle would not do here: the transition stays installed until the offer completes, so
    // the time is advanced by a fixed amount instead.
    harness->Advance(2.0);
    EXPECT_EQ(offer->seenCurrent, "ShopWindow");
    EXPECT_EQ(Active(), "RateMeScene");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("MainMenu").IsLoaded()) << "on top of the current scene";
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "installed while the offer scene shows";
    EXPECT_FLOAT_EQ(ServiceFade::GetAlpha(), 0.0f);
    EXPECT_EQ(changed, 0);

    // Completing the offer is what releases the transition. It unloads the offer scene, makes
    // MainMenu active again and only then counts as changed, which is why the counter goes from 0
    // to 1 here.
    Vorn::SceneManagement::SceneOfferExtension::CompleteOffer(*offer);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Log().Contains("Complete offer"));
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("RateMeScene").IsLoaded());
    EXPECT_EQ(changed, 1);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "ShopWindow"), screens.end());
    // Offers are registered with the loader for all scenes, so this one is taken out again before
    // the test ends.
    SceneLoaderBase::RemoveOffer(offer);
    Vorn::AnalyticsManager::OnLogEvent() -= subscription;
}

}  // namespace
}  // namespace SceneTests
