// One transition at a time behind the fade: the order of its steps, the acceptance rules, the
// activation gate, the least duration, the fallbacks and the transitions that used to stay
// behind the fade for good.
#include <algorithm>
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/WarningPanel.h"
#include "framework/scenes/TransitionHandlerMain.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::ServiceFade;
using Vorn::SceneManagement::LoaderMessages;
using Vorn::SceneManagement::TransitionHandler;

// The fade's notices and the loader's own event go into one list, so that their order relative to
// each other can be checked.
class Steps : public Vorn::IFadeCallbackReceiver {
public:
    std::vector<std::string> seen;
    void OnScreenBeganToGetDark() override { seen.push_back("dark"); }
    void OnScreenBecameFullyVisible() override { seen.push_back("visible"); }
    // The active scene's name is added to show that the event comes while the old scene is still
    // loaded. A switch from MainMenu to Map gives "obscured:MainMenu".
    void Obscured() { seen.push_back("obscured:" + Engine::SceneManager::GetActiveScene().name); }
};

using SceneLoaderTest = SceneFixture;

TEST_F(SceneLoaderTest, ASwitchCoversTheScreenLoadsTheSceneAndUncoversIt) {
    Steps steps;
    ServiceFade::AddReceiver(&steps);
    SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>::Bind(&steps, &Steps::Obscured);
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += progress.Callback();

    auto handler = SceneLoaderBase::SwitchToScene("Map");
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(handler->loadState, TransitionHandler::loadStateWaitOfPrepare);
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Map");
    EXPECT_TRUE(steps.seen.empty()) << "the transition starts in the next frame";

    harness->Step();
    EXPECT_EQ(handler->loadState, TransitionHandler::loadStatePrepare);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    // The loader counts as idle once the new scene is in, before the screen has cleared. The
    // "visible" notice therefore needs the second wait below.
    EXPECT_NEAR(ServiceFade::GetAlpha(), 1.0f, 0.05f) << "the fade-out has only started";
    ASSERT_TRUE(RunUntil([] { return ServiceFade::GetAlpha() == 0.0f && !ServiceFade::IsFading(); }));

    EXPECT_EQ(steps.seen, (std::vector<std::string>{"dark", "obscured:MainMenu", "visible"}));
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_FLOAT_EQ(progress.values.front(), 0.01f);
    EXPECT_FLOAT_EQ(progress.values.back(), 1.0f);
    // Equal neighbours are allowed, but the progress must not go back at any point.
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    // Each line is looked for by itself, so the order is not checked here. The strings have to
    // match the logged text letter for letter, odd spelling included.
    for (const char* line : {"Apply TransitionHandlerMain: Map", "Prepare default transition", "Call Screen Obscured event",
                             "Check Scene Offers skipped, offers not found", "All Offers are checked and skipped",
                             "Start coroutine of Load scene resources", "Not found waiting respurces for target scene",
                             "Load target scene: Map", "Complete TransitionHandlerMain: Map"})
        EXPECT_TRUE(Log().Contains(line)) << line;
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
    // The receiver is a local of this test, so its address must leave the static list before the
    // test returns.
    ServiceFade::RemoveReceiver(&steps);
}

TEST_F(SceneLoaderTest, RequestsAreAcceptedOnlyWhenTheyCanRun) {
    // A second request in the same frame gets the running handler back.
    auto first = SceneLoaderBase::SwitchToScene("Map");
    // No frame runs between the two requests, so the first transition has not even left its
    // waiting state.
    auto second = SceneLoaderBase::SwitchToScene("RateMeScene");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(Log().Contains("There is still a transition to the scene, so the next transition is impossible!", LogKind::Error));

    // A request during the fade-out of the previous transition replaces that fade-out.
    ASSERT_TRUE(RunUntilIdle());
    // This guards the premise of the next part: the loader is idle, so it takes a request, while
    // the fade-out is still under way.
    ASSERT_TRUE(ServiceFade::IsFading());
    auto back = SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, first);
    // The running fade is interrupted only when the new transition starts, one frame after the
    // request.
    harness->Step();
    EXPECT_TRUE(Log().Contains("ServieFade \u25BA The current dimming operation is interrupted to start a new one.", LogKind::Warning));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");

    // A used handler is not taken again, nor is a request for no scene.
    EXPECT_EQ(SceneLoaderBase::ApplyTransition(first), nullptr);
    EXPECT_TRUE(Log().Contains("The current transition is considered completed and cannot be reused.", LogKind::Error));
    for (const std::string none : {"", "None", "none"}) {
        EXPECT_EQ(SceneLoaderBase::SwitchToScene(none), nullptr) << none;
        // A refused request must leave nothing installed, or it would block the requests after it.
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    }
    // Three targets give three errors, one for each refused name.
    EXPECT_EQ(Log().Count("Switch to Null scene is impossible!", LogKind::Error), 3u);
    EXPECT_EQ(Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::None), nullptr);
}

TEST_F(SceneLoaderTest, TheActivationGateHoldsTheProgressAtNinetyFivePercent) {
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += progress.Callback();
    auto handler = SceneLoaderBase::SwitchToScene("Map");
    // The gate is closed before the first frame, so the load cannot activate the scene ahead of
    // it.
    handler->AllowSceneActivation(false);
    EXPECT_TRUE(Log().Contains("Allow scene activation state changed to False"));
    harness->Advance(3.0);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    // The value 1 is kept for the end, after the activation. Until the gate opens, the progress
    // stops at 0.95.
    EXPECT_FLOAT_EQ(progress.values.back(), 0.95f);

    handler->AllowSceneActivation();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_FLOAT_EQ(progress.values.back(), 1.0f);
}

TEST_F(SceneLoaderTest, TheLoadLastsAtLeastTheAnimationDuration) {
    double loadStarted = -1.0;
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += Vorn::SceneManagement::LoadProgressEvent::Callback::Lambda([&](float p) {
        // The load is taken to start at the first value of 0.01. The time spent covering the
        // screen comes before that and is not counted towards the two seconds.
        if (p == 0.01f && loadStarted < 0) loadStarted = Engine::Time::UnscaledTime();
    });
    SceneLoaderBase::SwitchToScene("Map")->AnimationDuration(2.0f);
    ASSERT_TRUE(RunUntilIdle());
    // The small allowance covers rounding in the time sum. The upper bound leaves 0.2 s, or 12
    // frames at 60 a second, for finishing the transition.
    EXPECT_GE(Engine::Time::UnscaledTime() - loadStarted, 2.0 - 1e-6);
    EXPECT_LE(Engine::Time::UnscaledTime() - loadStarted, 2.2);
}

TEST_F(SceneLoaderTest, AScenThatCannotLoadFallsBackToTheFirstScene) {
    for (const std::string target : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(target);
        // Each round first goes to Map, so that ending in MainMenu proves the fallback and not
        // just that nothing changed.
        ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map") != nullptr);
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_NE(SceneLoaderBase::SwitchToScene(target), nullptr);
        ASSERT_TRUE(RunUntilIdle()) << "a listed but broken scene must not hold the transition";
        EXPECT_EQ(Active(), "MainMenu");
    }
    // A value of the enum without a name is its number, which no build holds.
    ASSERT_NE(Vorn::SceneLoader::SwitchToScene(static_cast<Vorn::Scenes>(8)), nullptr);
    // The number 8 becomes the scene name "8", which then takes the same fallback as any other
    // missing scene.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "8");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneLoaderTest, AMissingFirstSceneShowsAClearErrorWithARetryAndFreesTheLoader) {
    // Only the list of scenes changes. The MainMenu loaded by SetUp stays active, although this
    // folder cannot supply it again.
    UseScenes(DataFolder("no-first"));
    ASSERT_NE(SceneLoaderBase::SwitchToScene("Nowhere"), nullptr);
    ASSERT_TRUE(RunUntilIdle()) << "the loader must not stay installed";
    EXPECT_TRUE(Log().Contains("First scene MainMenu are not found.", LogKind::Error));
    EXPECT_EQ(Active(), "MainMenu");  // nothing was replaced
    // Being idle normally means that the fade-out has begun. After this error it does not begin,
    // and the alpha stays at 1.
    EXPECT_FLOAT_EQ(ServiceFade::GetAlpha(), 1.0f) << "the error stays over the covered screen";
    auto box = LoaderMessages::FindOpen("MainMenu");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Request().acceptLabel, "Retry");
    EXPECT_EQ(box->Text().find("connection"), std::string::npos) << "not the no-connection message";

    // The player sees it in a message box above the fade, whose button is the retry: a new
    // transition, which fails the same way while the scene is missing.
    Vorn::WarningPanel* panel = Vorn::WarningPanel::Current();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->is_empty_prefab);
    EXPECT_EQ(panel->warning_text->GetText(), box->Text());
    Engine::Entity& canvas = *panel->GetEntity().GetParent();
    // A later sibling is drawn over an earlier one, so the higher index puts the panel above the
    // fade. The comparison holds only because both have the same parent, which is checked next.
    EXPECT_GT(panel->GetEntity().GetSiblingIndex(), ServiceFade::Instance()->GetEntity().GetSiblingIndex());
    EXPECT_EQ(&canvas, ServiceFade::Instance()->GetEntity().GetParent());
    // The click closes the box and requests the new transition in the same call, so both can be
    // checked without a frame in between.
    panel->accept_button->OnClick().Invoke();
    EXPECT_FALSE(box->IsOpen());
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    ASSERT_TRUE(RunUntilIdle());
    // One error comes from the first attempt and one from the retry.
    EXPECT_EQ(Log().Count("First scene MainMenu are not found."), 2u);
    ASSERT_NE(LoaderMessages::FindOpen("MainMenu"), nullptr);

    // Any other request still works.
    ASSERT_NE(SceneLoaderBase::SwitchToScene("Map"), nullptr);
    // The box from the failed retry is still open at the time of this request, and it does not
    // stop the loader from taking it.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneLoaderTest, StopUncoversTheScreenAtOnce) {
    auto handler = SceneLoaderBase::SwitchToScene("Map");
    handler->AllowSceneActivation(false);
    harness->Advance(1.0);
    // The closed gate parks the transition with its load under way, so that Stop meets a load in
    // progress and not one still to begin.
    ASSERT_TRUE(handler->loadAction.has_value());
    TransitionHandler::Stop();
    EXPECT_TRUE(Log().Contains("Stop transition action"));
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // No frame has run since Stop, so the screen was cleared at once and not by a fade.
    EXPECT_FLOAT_EQ(ServiceFade::GetAlpha(), 0.0f);
    // A further second shows that the abandoned load does not activate its scene later.
    harness->Advance(1.0);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneLoaderTest, AThrowingProgressSubscriberStopsNeitherTheOthersNorTheTransition) {
    struct Thrower {
        void Take(float) { throw std::runtime_error("progress bar broke"); }
    } thrower;
    ProgressRecorder after;
    // The thrower subscribes first, so the recorder behind it gets its values only if the
    // exception is caught for each subscriber separately.
    SceneLoaderBase::OnLoadProgressChange() +=
        Vorn::SceneManagement::LoadProgressEvent::Callback::Bind(&thrower, &Thrower::Take);
    SceneLoaderBase::OnLoadProgressChange() += after.Callback();
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_FLOAT_EQ(after.values.back(), 1.0f);
    EXPECT_TRUE(Log().Contains("OnLoadProgressChange runtime_error - progress bar broke", LogKind::Exception));
}

TEST_F(SceneLoaderTest, TheTransitionRunsWhileTheGameIsPaused) {
    // Game time stands still at scale zero, so any step of the transition that waited on it would
    // keep the loader busy past the limit of RunUntilIdle.
    Engine::Time::SetTimeScale(0.0f);
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace SceneTests
