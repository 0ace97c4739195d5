// The fade layer: real-time fades that take their full duration, interruption, instant fades,
// a missing template, listeners, and the loading widgets following the load progress.
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/scenes/LoadingWidgets.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::ServiceFade;

// The notices are counted, not just flagged, so that one sent twice or to a doubled entry shows
// up.
struct Listener : Vorn::IFadeCallbackReceiver {
    int dark = 0, visible = 0;
    bool throws = false;
    void OnScreenBeganToGetDark() override {
        ++dark;
        if (throws) throw std::runtime_error("listener broke");
    }
    void OnScreenBecameFullyVisible() override { ++visible; }
};

using ServiceFadeTest = SceneFixture;

TEST_F(ServiceFadeTest, AFadeTakesItsFullDurationFromWhereverItStartsAndRunsAtTimeScaleZero) {
    // Starting from 0.4 leaves only 0.6 of the way to go. The fade must still take the full 0.5 s
    // and not shorten in proportion.
    ServiceFade::SetAlpha(0.4f);
    Engine::Time::SetTimeScale(0.0f);
    const double start = Engine::Time::UnscaledTime();
    double done = -1.0;
    auto handle = ServiceFade::FadeScreen(1.0f, 0.5f, [&] { done = Engine::Time::UnscaledTime(); });
    EXPECT_TRUE(handle.IsRunning());
    ASSERT_TRUE(RunUntil([&] { return done >= 0.0; }, 2.0));
    // The end can fall only on a frame, so the tolerance is one and a half frames.
    EXPECT_NEAR(done - start, 0.5, 1.5 / 60.0);
    EXPECT_FLOAT_EQ(ServiceFade::GetAlpha(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ServiceFadeTest, ANewFadeFinishesTheRunningOneFirst) {
    Listener listener;
    ServiceFade::AddReceiver(&listener);
    // A fade of no duration covers the screen within the call and gives the next fade a starting
    // alpha of 1.
    ServiceFade::FadeScreen(1.0f, 0.0f, nullptr);
    ASSERT_TRUE(ServiceFade::Instance() && ServiceFade::Instance()->GetEntity().IsActiveSelf());
    bool outCalled = false;
    ServiceFade::FadeScreen(0.0f, 1.0f, [&] { outCalled = true; });
    // Halfway through a one-second fade from 1 to 0 the alpha is about 0.5.
    harness->Advance(0.5);
    const float midway = ServiceFade::GetAlpha();
    EXPECT_NEAR(midway, 0.5f, 0.05f);

    bool inCalled = false;
    // This call finishes the running fade first. It runs that fade's callback before returning but
    // leaves out the "visible" notice, as the screen did not become clear.
    ServiceFade::FadeScreen(1.0f, 1.0f, [&] { inCalled = true; });
    EXPECT_TRUE(outCalled) << "the interrupted fade still calls back";
    EXPECT_TRUE(Log().Contains("ServieFade \u25BA The current dimming operation is interrupted to start a new one.", LogKind::Warning));
    EXPECT_EQ(listener.visible, 0) << "an interrupted fade-out never made the screen visible";
    EXPECT_NEAR(ServiceFade::GetAlpha(), midway, 0.02f) << "the new fade starts from the current opacity";
    harness->Advance(0.5);
    // The new fade began at about 0.5. At constant speed it would be done after this half second,
    // so the check tells a fixed duration from a fixed speed.
    EXPECT_FALSE(inCalled) << "it takes its full second";
    ASSERT_TRUE(RunUntil([&] { return inCalled; }, 1.0));
    // One notice comes from the instant fade at the start and one from the interrupting fade. The
    // fade-out adds none.
    EXPECT_EQ(listener.dark, 2);
    ServiceFade::RemoveReceiver(&listener);
}

TEST_F(ServiceFadeTest, AnInstantFadeToClearHidesTheLayerAndTellsTheListenersInTheSameCall) {
    Listener listener;
    ServiceFade::AddReceiver(&listener);
    ServiceFade::AddReceiver(&listener);  // once only
    ServiceFade::FadeScreen(1.0f, 0.0f, nullptr);
    bool called = false;
    // The returned handle has nothing left to run, because the callback and the notices have all
    // happened before the call returns.
    EXPECT_FALSE(ServiceFade::FadeScreen(0.0f, 0.0f, [&] { called = true; }).IsRunning());
    EXPECT_TRUE(called);
    EXPECT_EQ(listener.visible, 1);
    EXPECT_EQ(listener.dark, 1);
    EXPECT_FALSE(ServiceFade::Instance()->GetEntity().IsActiveSelf());
    EXPECT_EQ(ServiceFade::FindReceiver<Listener>(), &listener);
    // Removal by type needs no pointer. It also takes the local listener out of the static list
    // before the test ends.
    ServiceFade::RemoveReceiver<Listener>();
    EXPECT_EQ(ServiceFade::FindReceiver<Listener>(), nullptr);
}

TEST_F(ServiceFadeTest, WithoutTheTemplateEveryFadeCallsBackAtOnceAndStillTellsTheListeners) {
    // The next test's SetUp puts the game's resource folder back through UseScenes.
    Engine::Resources::SetRoot(DataFolder());  // no FadeScreen there
    Listener listener;
    ServiceFade::AddReceiver(&listener);
    int calls = 0;
    // Without a layer the 0.5 s is ignored, and each call finishes before it returns. Three fades
    // give three callbacks but one notice of each kind: 1.0 counts as dark, 0.05 as visible, and
    // 0.5 tells nobody.
    ServiceFade::FadeScreen(1.0f, 0.5f, [&] { ++calls; });
    ServiceFade::FadeScreen(0.05f, 0.5f, [&] { ++calls; });
    ServiceFade::FadeScreen(0.5f, 0.5f, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(listener.dark, 1);
    EXPECT_EQ(listener.visible, 1);
    EXPECT_TRUE(Log().Contains("Prefab not found to path FadeScreen", LogKind::Warning));
    // A whole transition still gets through.
    SceneLoaderBase::SwitchToScene("Map");
    // A transition waits for the fade's callback, so a fade that stayed silent without its
    // template would hold it here.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    ServiceFade::RemoveReceiver(&listener);
}

TEST_F(ServiceFadeTest, AThrowingOrDestroyedListenerDoesNotStopTheOthers) {
    Listener thrower, after;
    thrower.throws = true;
    struct ObjectListener : Engine::Behaviour, Vorn::IFadeCallbackReceiver {
        int dark = 0;
        void OnScreenBeganToGetDark() override { ++dark; }
        void OnScreenBecameFullyVisible() override {}
    };
    auto& gone = Engine::Entity::Create("Gone").AddComponent<ObjectListener>();
    ServiceFade::AddReceiver(&thrower);
    ServiceFade::AddReceiver(&gone);
    // This listener is added last, so it is told only if the walk gets past both the throwing and
    // the destroyed one.
    ServiceFade::AddReceiver(&after);
    // The object goes while its listener is still registered. From here on its reference must not
    // be used, so the clean-up below names only the other two.
    Engine::DestroyImmediate(&gone.GetEntity());
    ServiceFade::FadeScreen(1.0f, 0.0f, nullptr);
    EXPECT_EQ(thrower.dark, 1);
    EXPECT_EQ(after.dark, 1);
    EXPECT_TRUE(Log().Contains("ServiceFade runtime_error - listener broke", LogKind::Exception));
    ServiceFade::RemoveReceiver(&thrower);
    ServiceFade::RemoveReceiver(&after);
}

TEST_F(ServiceFadeTest, TheLoadingWidgetsFollowTheProgressWhileShown) {
    ServiceFade::FadeScreen(1.0f, 0.0f, nullptr);
    auto* layer = ServiceFade::Instance();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(&layer->GetEntity(), layer->GetEntity().GetParent()->GetChild(0)) << "the first child of the service canvas";
    // The argument true includes inactive children. It is needed because the widgets stay hidden
    // until the loading display is asked for.
    auto* indicator = layer->GetEntity().GetComponentInChildren<Vorn::SceneManagement::LoadingIndicator>(true);
    auto* percent = layer->GetEntity().GetComponentInChildren<Vorn::SceneManagement::LoadingPercent>(true);
    auto* rect = layer->GetEntity().GetComponentInChildren<Vorn::SceneManagement::LoadingProgressRect>(true);
    ASSERT_TRUE(indicator && percent && rect);
    EXPECT_FALSE(indicator->GetEntity().IsActiveInHierarchy()) << "hidden until asked";

    ServiceFade::ShowLoadingUI();
    // One value arrives in three forms: a fill of 0.425, the text "42.5%", and a right-hand anchor
    // at 0.425 of the width.
    SceneLoaderBase::ChangeLoadProgress(0.425f);
    EXPECT_FLOAT_EQ(indicator->indicator->FillAmount(), 0.425f);
    EXPECT_EQ(percent->percent_field->GetText(), "42.5%");
    EXPECT_FLOAT_EQ(rect->GetEntity().GetRectTransform()->AnchorMax().x, 0.425f);

    ServiceFade::HideLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    EXPECT_EQ(percent->percent_field->GetText(), "42.5%") << "hidden widgets stop listening";
    ServiceFade::ShowLoadingUI();
    // Neither the old 42.5% nor the 0.9 sent while hidden comes back. The text is empty, not
    // "0.0%", until the next progress value.
    EXPECT_EQ(percent->percent_field->GetText(), "") << "shown again, they start from nothing";
    EXPECT_FLOAT_EQ(indicator->indicator->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(rect->GetEntity().GetRectTransform()->AnchorMax().x, 0.0f);
    // One decimal is kept even for whole values, so 1 gives "100.0%" and 0 gives "0.0%".
    EXPECT_EQ(Vorn::SceneManagement::LoadingPercent::Format(1.0f), "100.0%");
    EXPECT_EQ(Vorn::SceneManagement::LoadingPercent::Format(0.0f), "0.0%");
}

}  // namespace
}  // namespace SceneTests
