/*
 * Holds two advert back ends, the desktop simulation and a scriptable fake, to one contract and
 * then tests what is particular to each. AdBackend hides how an advert is loaded, watched or
 * closed, so AdContract can run the same test bodies on both and compare the lines that AdEventLog
 * collects. Events are not delivered on the spot: what happens inside Show or on a worker thread
 * reaches the listeners when a later frame is stepped or the queue is drained. Initialize comes
 * before loading and showing, because it hands out the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Platform.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/testing/Harness.h"

namespace Engine::Services {
namespace {

// Every advert event as a line, and whether any arrived off the main thread.
struct AdEventLog {
    std::vector<std::string> lines;
    int offMainThread = 0;

    // The handlers keep a pointer to this log, so it must stay at the same address for as long as
    // the manager can raise events.
    void Watch(MediationManager& manager) {
        auto& e = manager.Events();
        auto add = [this](std::string line) {
            // The thread is checked inside the handler, because the answer depends on who runs it
            // and could not be found out from the stored lines.
            if (!MainThread::IsCurrent()) ++offMainThread;
            lines.push_back(std::move(line));
        };
        e.InterstitialOpening.Add(Delegate<void(const ImpressionMetadata&)>::Lambda(
            [add](const ImpressionMetadata&) { add("InterstitialOpening"); }));
        e.RewardedOpening.Add(Delegate<void(const ImpressionMetadata&)>::Lambda(
            [add](const ImpressionMetadata&) { add("RewardedOpening"); }));
        e.InterstitialFailedToShow.Add(Delegate<void(const std::string&)>::Lambda(
            [add](const std::string& error) { add("InterstitialFailedToShow: " + error); }));
        e.RewardedFailedToShow.Add(Delegate<void(const std::string&)>::Lambda(
            [add](const std::string& error) { add("RewardedFailedToShow: " + error); }));
        e.InterstitialClosed.Add(Delegate<void()>::Lambda([add] { add("InterstitialClosed"); }));
        e.RewardedClosed.Add(Delegate<void()>::Lambda([add] { add("RewardedClosed"); }));
        e.RewardedCompleted.Add(Delegate<void()>::Lambda([add] { add("RewardedCompleted"); }));
        e.Loaded.Add(Delegate<void(AdFormat)>::Lambda([add](AdFormat f) { add("Loaded " + std::string(FormatName(f))); }));
    }
    // The lines without the load notices, which the two back ends send at different times.
    std::vector<std::string> Shows() const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.rfind("Loaded", 0) != 0) out.push_back(line);
        return out;
    }
};

// Drives either back end through the same moves, so one test states the contract for both.
class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual IAdMediation& Service() = 0;
    // Returns once the format is loaded as the game sees it.
    virtual void Load(Testing::Harness& h, AdFormat format) = 0;
    // Plays the open rewarded advert to its end, reward included, and runs the frames that deliver
    // the events.
    virtual void WatchToEnd(Testing::Harness& h) = 0;
    // Ends the open advert without a reward and delivers the events in the same way.
    virtual void CloseEarly(Testing::Harness& h) = 0;

    // Initializes on the first call and keeps the manager, so later calls return the same one.
    // Service() is answered by the derived class, so this must not be called from AdBackend's own
    // constructor.
    MediationManager& Manager() {
        if (!manager_) manager_ = Service().Builder().Initialize().manager;
        return *manager_;
    }

private:
    std::shared_ptr<MediationManager> manager_;
};

class DesktopBackend final : public AdBackend {
public:
    IAdMediation& Service() override { return ads_; }
    void Load(Testing::Harness& h, AdFormat format) override {
        // The simulation loads adverts by itself as time passes, so stepping frames is enough. The
        // cap of 600 frames keeps a format that does not load from hanging the run.
        for (int i = 0; i < 600 && !Manager().IsLoaded(format); ++i) h.Step();
    }
    // The extra 0.1 s takes the clock past the end of the countdown, so that rounding in the frame
    // times can't leave it just short.
    void WatchToEnd(Testing::Harness& h) override { h.Advance(DesktopMediationManager::kRewardedSeconds + 0.1); }
    void CloseEarly(Testing::Harness& h) override {
        // Frames run before the button is pressed, so that the opening has been reported, and
        // again after it, so that the closing is.
        h.Step(2);
        Manager().SimulatedView()->Close();
        h.Step(2);
    }

private:
    DesktopAdMediation ads_;
};

// The fake plays everything out from another thread, as an SDK does.
class FakeBackend final : public AdBackend {
public:
    // Left alone, the fake plays a show through to its close; StaysOpen leaves the ending to
    // WatchToEnd and CloseEarly. Calling fake() initializes the manager, which works here because
    // ads_ is constructed before this body runs.
    FakeBackend() {
        fake().SetShowOutcome(AdFormat::Interstitial, FakeShowOutcome::StaysOpen);
        fake().SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::StaysOpen);
    }
    IAdMediation& Service() override { return ads_; }
    void Load(Testing::Harness& h, AdFormat format) override {
        // The worker's report is merely queued. The Step that follows delivers it on the main
        // thread, and until then IsLoaded stays false.
        FromWorker([&] { fake().LoadAdvert(format); });
        h.Step();
    }
    void WatchToEnd(Testing::Harness& h) override {
        FromWorker([&] {
            // The reward has to come before the close, since a reward reported for a closed advert
            // is dropped.
            fake().CompleteReward();
            fake().CloseAdvert();
        });
        h.Step();
    }
    void CloseEarly(Testing::Harness& h) override {
        FromWorker([&] { fake().CloseAdvert(); });
        h.Step();
    }

private:
    FakeMediationManager& fake() {
        // Called for its effect: it initializes the service, so that ads_ has a manager to hand
        // out.
        Manager();
        return *ads_.Manager();
    }
    // Joining at once means the work runs on another thread but never alongside the test. That is
    // also why the lambdas may capture locals by reference.
    static void FromWorker(const std::function<void()>& work) { std::thread(work).join(); }
    FakeAdMediation ads_;
};

class AdContract : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "desktop")
            backend_ = std::make_unique<DesktopBackend>();
        else
            backend_ = std::make_unique<FakeBackend>();
        // Asking for the manager initializes it, so each contract test starts with a ready back
        // end and a log already listening.
        log_.Watch(backend_->Manager());
    }
    // Checked here for all contract tests at once: handlers must run on the main thread even when
    // the fake reports from a worker.
    void TearDown() override { EXPECT_EQ(log_.offMainThread, 0); }

    // Declared first and so destroyed last: the back end is built, used and torn down while the
    // harness exists.
    Testing::Harness h_;
    std::unique_ptr<AdBackend> backend_;
    AdEventLog log_;
};

TEST_P(AdContract, WatchedRewardedReportsCompletedBeforeClosedAndEndsOnce) {
    backend_->Load(h_, AdFormat::Rewarded);
    ASSERT_TRUE(backend_->Manager().IsLoaded(AdFormat::Rewarded));
    backend_->Manager().Show(AdFormat::Rewarded);
    EXPECT_FALSE(backend_->Manager().IsLoaded(AdFormat::Rewarded));  // the shown advert is used up
    backend_->WatchToEnd(h_);
    // A few more frames give a second ending the chance to arrive, which the exact list below
    // would then catch.
    h_.Step(3);
    EXPECT_EQ(log_.Shows(), (std::vector<std::string>{"RewardedOpening", "RewardedCompleted", "RewardedClosed"}));
}

TEST_P(AdContract, RewardedClosedEarlyEndsOnceWithoutReward) {
    backend_->Load(h_, AdFormat::Rewarded);
    backend_->Manager().Show(AdFormat::Rewarded);
    backend_->CloseEarly(h_);
    h_.Step(3);
    EXPECT_EQ(log_.Shows(), (std::vector<std::string>{"RewardedOpening", "RewardedClosed"}));
}

TEST_P(AdContract, ShowingWhatIsNotLoadedFailsOnALaterFrame) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        log_.lines.clear();
        // Neither format has been loaded yet. The desktop back end loads by itself after a while,
        // so just a few frames may pass before these shows.
        backend_->Manager().Show(format);
        EXPECT_TRUE(log_.lines.empty()) << "nothing may reach the game inside Show";
        h_.Step();
        EXPECT_EQ(log_.Shows(), std::vector<std::string>{std::string(FormatName(format)) +
                                                         "FailedToShow: No advert is loaded"});
    }
}

TEST_P(AdContract, ASecondShowWhileOneIsOpenFailsAndTheFirstStillEndsOnce) {
    backend_->Load(h_, AdFormat::Interstitial);
    backend_->Load(h_, AdFormat::Rewarded);
    backend_->Manager().Show(AdFormat::Interstitial);
    // Both shows are asked for in the same frame, so the second meets an advert that is already
    // up. The refusal must neither end the first advert nor spend the loaded rewarded one.
    backend_->Manager().Show(AdFormat::Rewarded);
    h_.Step();
    backend_->CloseEarly(h_);
    h_.Step(3);
    EXPECT_EQ(log_.Shows(), (std::vector<std::string>{"InterstitialOpening", "RewardedFailedToShow: Another advert is showing",
                                                      "InterstitialClosed"}));
    EXPECT_TRUE(backend_->Manager().IsLoaded(AdFormat::Rewarded));  // the refused show used nothing up
}

// The lambda turns the parameter into the last part of the test's name, so a new value has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Backends, AdContract, ::testing::Values("desktop", "fake"),
                         [](const auto& info) { return std::string(info.param); });

TEST(AdRelay, ReportsThatWouldBreakTheContractAreDropped) {
    Testing::Harness h;
    FakeAdMediation ads;
    auto manager = ads.Builder().Initialize().manager;
    AdEventLog log;
    log.Watch(*manager);
    auto& fake = *ads.Manager();
    fake.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::StaysOpen);
    fake.LoadAdvert(AdFormat::Rewarded);
    h.Step();
    manager->Show(AdFormat::Rewarded);
    fake.CloseAdvert();
    fake.CompleteReward();  // too late: the advert is closed
    fake.CloseAdvert();
    fake.FailAdvert("late");
    h.Step(2);
    EXPECT_EQ(log.Shows(), (std::vector<std::string>{"RewardedOpening", "RewardedClosed"}));
    // The first close is accepted. The late reward, the second close and the failure account for
    // the three warnings.
    EXPECT_EQ(h.GetLog().Count("is ignored", LogKind::Warning), 3u);
}

TEST(AdRelay, EventsRaisedOnAWorkerWaitForTheMainThreadDrain) {
    Testing::Harness h;
    FakeAdMediation ads;
    auto manager = ads.Builder().Initialize().manager;
    AdEventLog log;
    log.Watch(*manager);
    std::thread([&] { ads.Manager()->LoadAdvert(AdFormat::Interstitial); }).join();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(manager->IsLoaded(AdFormat::Interstitial));
    // Draining directly, without stepping a frame, shows that the queue alone carries both the
    // event and the change in IsLoaded.
    MainThreadQueue::Default().Drain();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Loaded Interstitial"});
    EXPECT_TRUE(manager->IsLoaded(AdFormat::Interstitial));
    EXPECT_EQ(log.offMainThread, 0);
}

// ---- the builder ----

class AdBuilder : public ::testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<IAdMediation> Make() {
        if (std::string(GetParam()) == "desktop") return std::make_unique<DesktopAdMediation>();
        return std::make_unique<FakeAdMediation>();
    }
    Testing::Harness h_;
};

TEST_P(AdBuilder, BuildingAgainReturnsTheManagerAndTellsOnlyTheNewListener) {
    auto ads = Make();
    int first = 0, second = 0;
    auto& builder = ads->Builder();
    // Succeeded() adds 1 or 0, so the counters count reports of success, and a failed one would
    // leave them unchanged.
    auto one = builder.WithCompletionListener([&](const AdInitResult& r) { first += r.Succeeded(); }).Initialize();
    ASSERT_TRUE(one.Succeeded());
    EXPECT_EQ(first, 0) << "the listener runs on a later frame";
    h_.Step();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(builder.IsInitialized());

    // The new listener takes the place of the first on the same builder. first must therefore stay
    // at 1 while second is told, although the manager has long been built.
    auto two = builder.WithCompletionListener([&](const AdInitResult& r) { second += r.Succeeded(); }).Initialize();
    EXPECT_EQ(two.manager, one.manager);
    h_.Step(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdBuilder, ::testing::Values("desktop", "fake"),
                         [](const auto& info) { return std::string(info.param); });

TEST(AdBuilderFake, RefusedPlatformGivesNotSupportedAndALaterTryCanSucceed) {
    Testing::Harness h;
    FakeAdMediation ads;
    int heard = 0;
    ads.SetInitializationRefused(true);
    // A refusal is reported in the returned result alone: a null manager and an error text. The
    // listener is not called, even frames later.
    auto refused = ads.Builder().WithCompletionListener([&](const AdInitResult&) { ++heard; }).Initialize();
    EXPECT_EQ(refused.manager, nullptr);
    EXPECT_EQ(refused.error.rfind("not supported", 0), 0u) << refused.error;
    h.Step(2);
    EXPECT_EQ(heard, 0);

    ads.SetInitializationRefused(false);
    ads.SetInitializationHeld(true);
    // Holding pulls two moments apart: Initialize returns a manager at once, while the listener
    // waits for FinishInitialization and the frame after it.
    auto built = ads.Builder().WithCompletionListener([&](const AdInitResult&) { ++heard; }).Initialize();
    ASSERT_NE(built.manager, nullptr);
    h.Step(2);
    EXPECT_EQ(heard, 0) << "held until the SDK says it is ready";
    ads.FinishInitialization();
    h.Step();
    // Both listeners add to the same counter, so 1 also proves that the one from the refused
    // attempt was not called late.
    EXPECT_EQ(heard, 1);
    // The refused attempt counts as a call too.
    EXPECT_EQ(ads.CallLog().Count("Initialize()"), 2u);
}

TEST(AdBuilderFake, FlagsAndExtrasAreKeptAndBadFlagsThrow) {
    FakeAdMediation ads;
    auto& builder = ads.Builder();
    EXPECT_EQ(builder.DefaultAllowedFormats(), AdFormatFlags::All);
    builder.SetInitialBannerSize(AdSize::None);
    EXPECT_EQ(builder.InitialBannerSize(), AdSize::None);
    // The refused value still turns up in the list of calls below, so calls are recorded even when
    // they throw.
    EXPECT_THROW(builder.WithEnabledFormats(8), std::invalid_argument);
    builder.WithEnabledFormats(AdFormatFlags::Interstitial | AdFormatFlags::Rewarded)
        .WithMediationExtras("a", "1")
        .WithMediationExtras("a", "2");
    // A key given twice keeps its last value, while the call log lists both calls.
    EXPECT_EQ(builder.MediationExtras(), (std::vector<MediationExtra>{{"a", "2"}}));
    auto manager = builder.Initialize().manager;
    EXPECT_FALSE(manager->IsEnabled(AdFormat::Banner));
    EXPECT_TRUE(manager->IsEnabled(AdFormat::Rewarded));

    manager->SetHouseAdContent({"Brush!", "Play the brushing game", "https://example.org", "", ""});
    manager->ValidateIntegration();
    // Sizes and flags are logged as numbers: None is 0, and Interstitial together with Rewarded is
    // 6. Of the house advert the log shows the first text.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"SetInitialBannerSize(0)", "WithEnabledFormats(8)",
                                                     "WithEnabledFormats(6)", "WithMediationExtras(a, 1)",
                                                     "WithMediationExtras(a, 2)", "Initialize()",
                                                     "SetHouseAdContent(Brush!)", "ValidateIntegration()"}));
}

TEST(AdConsent, TrackingIsAllowedOnlyWhenConsentIsExplicitlyAccepted) {
    // Undefined counts as a refusal: like Denied it gives an empty list, not the extra with the
    // value "false".
    const std::vector<MediationExtra> tracking{{std::string(kAllowTrackingExtra), "true"}};
    struct Case {
        ConsentStatus consent;
        std::vector<MediationExtra> extras;
    } cases[] = {{ConsentStatus::Undefined, {}}, {ConsentStatus::Accepted, tracking}, {ConsentStatus::Denied, {}}};
    for (const auto& c : cases) EXPECT_EQ(ConsentExtras(c.consent), c.extras) << static_cast<int>(c.consent);
}

TEST(AdSettingsTest, InterstitialsWaitOutTheIntervalAfterOneShowsOrARestart) {
    Testing::Harness h;
    AdPreset preset;
    preset.interstitialIntervalSeconds = 30;
    FakeAdMediation ads(preset);
    auto manager = ads.Builder().Initialize().manager;
    AdEventLog log;
    log.Watch(*manager);
    // The first Step is needed because a load counts once it has been delivered; the second
    // delivers the outcome of the show. With no outcome set, the fake opens and closes the advert
    // by itself.
    auto showLoaded = [&] {
        ads.Manager()->LoadAdvert(AdFormat::Interstitial);
        h.Step();
        manager->Show(AdFormat::Interstitial);
        h.Step();
    };
    // The first show opens and starts the 30 s wait, so the second, a few frames later, is
    // refused. After 30 s the third opens; the restart then begins the wait anew and the fourth is
    // refused.
    showLoaded();
    showLoaded();
    h.Advance(30);
    showLoaded();
    ads.Settings().RestartInterstitialInterval();
    showLoaded();
    EXPECT_EQ(log.Shows(), (std::vector<std::string>{
                               "InterstitialOpening", "InterstitialClosed",
                               "InterstitialFailedToShow: The interstitial interval has not passed yet",
                               "InterstitialOpening", "InterstitialClosed",
                               "InterstitialFailedToShow: The interstitial interval has not passed yet"}));
    EXPECT_THROW(ads.Settings().SetInterstitialIntervalSeconds(-1), std::invalid_argument);
}

// ---- what the desktop player sees ----

TEST(DesktopAds, ASimulatedAdvertIsALabelledPanelThatCountsDownAndCloses) {
    Testing::Harness h;
    DesktopAdMediation ads;
    auto manager = ads.Builder().Initialize().manager;
    h.Advance(DesktopMediationManager::kLoadSeconds * 0.5);
    EXPECT_FALSE(manager->IsLoaded(AdFormat::Rewarded)) << "adverts take a moment to load";
    // Together with the half before, 1.5 times kLoadSeconds have now passed.
    h.Advance(DesktopMediationManager::kLoadSeconds);
    ASSERT_TRUE(manager->IsLoaded(AdFormat::Rewarded));

    SimulatedAdvertView& view = *manager->SimulatedView();
    EXPECT_FALSE(view.IsVisible());
    manager->Show(AdFormat::Rewarded);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(view.Format(), AdFormat::Rewarded);
    EXPECT_EQ(view.Label(), "Advertisement (simulated)");
    EXPECT_TRUE(view.HasCloseButton());
    h.Advance(2);
    // 2 s have passed and 3 are left, so a rewarded advert runs for about 5 s. The tolerance
    // leaves room for time moving in whole frames.
    EXPECT_NEAR(view.RemainingSeconds(), 3.0, 0.05);
    // The press is recorded at once, but the panel goes away on the next frame.
    view.Close();
    EXPECT_TRUE(view.ClosePressed());
    h.Step();
    EXPECT_FALSE(view.IsVisible());
    // Nothing here asks for a load: the simulation starts the next one by itself once the show is
    // over.
    h.Advance(DesktopMediationManager::kLoadSeconds + 0.1);
    EXPECT_TRUE(manager->IsLoaded(AdFormat::Rewarded)) << "the next advert loads after a show";
}

TEST(DesktopAds, BannersLoadThenShowAtTheirPlaceInsideTheSafeArea) {
    Testing::Harness h;
    // Restores the global platform state from a destructor, so that it happens on each way out of
    // the test, including a failed ASSERT or an exception.
    struct PlatformReset {
        ~PlatformReset() { Platform::Reset(); }
    } reset;
    Platform::State().screenWidth = 1000;
    Platform::State().screenHeight = 600;
    Platform::State().safeArea = Rect(20, 10, 960, 580);
    // At 160 dpi one density-independent unit is one pixel, so a 320 x 50 banner keeps those
    // numbers on the screen.
    Platform::State().dpi = 160.0f;
    DesktopAdMediation ads;
    auto manager = ads.Builder().Initialize().manager;
    auto banner = manager->GetBannerView(AdSize::Banner);
    // Asking again for the same size returns the existing view and does not make a second one.
    EXPECT_EQ(manager->GetBannerView(AdSize::Banner), banner);
    EXPECT_THROW(manager->GetBannerView(AdSize::None), std::invalid_argument);

    // The safe area spans x 20 to 980 and y 10 to 590, with y counted upwards. Centred banners
    // start at 20 + (960 - 320) / 2 = 340, right ones at 980 - 320 = 660 and top ones at 590 - 50
    // = 540.
    struct Case {
        BannerPosition position;
        Rect rect;
    } cases[] = {
        {BannerPosition::TopCenter, {340, 540, 320, 50}},  {BannerPosition::TopLeft, {20, 540, 320, 50}},
        {BannerPosition::TopRight, {660, 540, 320, 50}},   {BannerPosition::BottomCenter, {340, 10, 320, 50}},
        {BannerPosition::BottomLeft, {20, 10, 320, 50}},   {BannerPosition::BottomRight, {660, 10, 320, 50}},
    };
    for (const auto& c : cases) {
        banner->SetPosition(c.position);
        EXPECT_EQ(banner->PixelRect(), c.rect) << static_cast<int>(c.position);
    }
    // Undefined is ignored and the position set before it stays. That is BottomRight because it
    // ends the table above, so a row added after it would change the next check.
    banner->SetPosition(BannerPosition::Undefined);
    EXPECT_EQ(banner->Position(), BannerPosition::BottomRight);

    int impressions = 0;
    banner->Events().Impression.Add(Delegate<void(const ImpressionMetadata&)>::Lambda(
        [&](const ImpressionMetadata& m) { impressions += m.format == AdFormat::Banner; }));
    // The banner is switched on before it has loaded. Nothing is visible yet; once the load is
    // done it appears without another call and reports one impression.
    banner->SetActive(true);
    EXPECT_TRUE(manager->SimulatedView()->VisibleBanners().empty());
    h.Advance(DesktopMediationManager::kLoadSeconds + 0.1);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(manager->SimulatedView()->VisibleBanners().size(), 1u);
    // Switching off takes effect at once, without a frame in between.
    banner->SetActive(false);
    EXPECT_TRUE(manager->SimulatedView()->VisibleBanners().empty());
}

}  // namespace
}  // namespace Engine::Services
