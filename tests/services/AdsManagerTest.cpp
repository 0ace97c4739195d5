/*
 * Runs AdsManager against fake services on a stepped clock and checks what its callers and
 * listeners get to see: which callback runs, in which frame and how often. A test starts the
 * adverts, chooses how the fake advert will end, loads it, asks for it and then steps frames,
 * because callbacks come after the asking call has returned. Tests that loop over cases reset the
 * services and install new fakes in every round. The last ones follow an impression into the
 * stored advert info and into the analytics thresholds, which come from remote config and leave
 * marks in Prefs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "framework/core/NextFrameCall.h"
#include "services/RevenueLevelAnalytics.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Engine::Services::AdFormat;
using Engine::Services::ConsentStatus;
using Engine::Services::FakeShowOutcome;
using Vorn::AdsManager;
using Vorn::ADS::Core::AdsInterop;

// One caller's view of a rewarded request: which callbacks ran, and when.
struct Caller {
    int success = 0;
    int fail = 0;
    void Success() { ++success; }
    void Fail() { ++fail; }
    // Returns the immediate answer of the manager, while the counters move in a later frame. Both
    // callbacks hold the address of this object, so it has to live until they have run or the
    // services are reset.
    bool Ask() {
        return AdsManager::TryShowRewardedVideoAd(AdsManager::Callback::Bind(this, &Caller::Success),
                                                  AdsManager::Callback::Bind(this, &Caller::Fail));
    }
};

struct EventCounts {
    int shown = 0, completed = 0, closed = 0, interstitialClosed = 0;
    void Shown() { ++shown; }
    void Completed() { ++completed; }
    void Closed() { ++closed; }
    void InterstitialClosed() { ++interstitialClosed; }
    // Call it once the manager's events are ready and before the advert is requested. The handlers
    // hold the address of this object, so it must outlive the events it listens to.
    void Listen() {
        AdsManager::OnRewardedShown() += AdsManager::Callback::Bind(this, &EventCounts::Shown);
        AdsManager::OnRewardedComplete() += AdsManager::Callback::Bind(this, &EventCounts::Completed);
        AdsManager::OnRewardedClosed() += AdsManager::Callback::Bind(this, &EventCounts::Closed);
        AdsManager::OnInterstitialClosed() += AdsManager::Callback::Bind(this, &EventCounts::InterstitialClosed);
    }
};

class AdsManagerTest : public ServicesTests::ServicesFixture {};

TEST_F(AdsManagerTest, TheSdkStartsFiveSecondsOfGameTimeAfterTheFirstScene) {
    AdsManager::StaticAwake();
    // 4.8 s is just short of the five second delay, and the 0.3 s after it bring the clock to 5.1
    // s, just past it.
    harness->Advance(4.8);
    EXPECT_EQ(AdsManager::current(), nullptr);
    harness->Advance(0.3);
    ASSERT_NE(AdsManager::current(), nullptr);
    EXPECT_NE(AdsManager::bannerView(), nullptr);
    EXPECT_TRUE(AdsManager::current()->AppReturnAdsEnabled());
    EXPECT_EQ(fakes->Ads().Builder().InitialBannerSize(), Engine::Services::AdSize::None)
        << "the SDK must not show a banner of its own";
    EXPECT_EQ(AdsManager::GetAdSize(), Engine::Services::AdSize::Banner);
}

// An undefined answer is treated like a refusal. For both, the allow-tracking extra must be absent
// altogether, not merely set to a negative value.
TEST_F(AdsManagerTest, TrackingIsAllowedOnlyOnAnExplicitYes) {
    const struct {
        ConsentStatus consent;
        std::string tracking;
        bool allowTracking;
    } cases[] = {{ConsentStatus::Undefined, "0", false}, {ConsentStatus::Denied, "0", false}, {ConsentStatus::Accepted, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.consent));
        ResetServices();
        Engine::Testing::ServiceFakes localFakes;
        // The consent has to be set before CreateManager, which hands the extras to the builder.
        localFakes.Ads().Settings().SetUserConsent(c.consent);
        AdsManager::CreateManager();
        std::string tracking, dataProcessing;
        bool allowTracking = false;
        for (const auto& extra : localFakes.Ads().Builder().MediationExtras()) {
            if (extra.key == "advertiser_tracking_enabled") tracking = extra.value;
            if (extra.key == "data_processing_options") dataProcessing = extra.value;
            // Only the presence of this key counts, so its value is not read.
            if (extra.key == Engine::Services::kAllowTrackingExtra) allowTracking = true;
        }
        EXPECT_EQ(tracking, c.tracking);
        // Expected in all three cases; an accepted consent does not lift it.
        EXPECT_EQ(dataProcessing, "LDU");
        EXPECT_EQ(allowTracking, c.allowTracking);
        // Resets while the local fakes still exist, since they go out of scope at the end of this
        // round.
        ResetServices();
    }
}

TEST_F(AdsManagerTest, ARefusedPlatformLeavesNoManagerAndEveryRequestFails) {
    fakes->Ads().SetInitializationRefused(true);
    AdsManager::CreateManager();
    EXPECT_EQ(AdsManager::current(), nullptr);
    EXPECT_TRUE(harness->GetLog().Contains("not supported"));
    Caller caller;
    EXPECT_FALSE(caller.Ask());
    // Even with no manager the failure is not reported inside the call but one frame later, as for
    // any other refused request.
    harness->Step();
    EXPECT_EQ(caller.fail, 1);
    EXPECT_FALSE(AdsManager::ShowInterstitial(true));
}

// The outcomes of one rewarded request on the SDK side, and what the caller must see.
TEST_F(AdsManagerTest, ARewardedRequestRunsAtMostOneCallbackOnce) {
    // The answer is what the call returns, and the other columns are the state five frames later.
    // "failing to show" answers true and still ends in a failure, so a true answer does not
    // promise a reward. A closed event also comes when nothing was on screen, as in "none loaded",
    // so listeners waiting for it can go on.
    const struct {
        const char* name;
        bool loaded;
        FakeShowOutcome outcome;
        bool answer;
        int success, fail, closedEvents;
        bool stillVisible;
    } cases[] = {
        {"none loaded", false, FakeShowOutcome::Watched, false, 0, 1, 1, false},
        {"watched", true, FakeShowOutcome::Watched, true, 1, 0, 1, false},
        {"closed early", true, FakeShowOutcome::ClosedEarly, true, 0, 1, 1, false},
        {"failing to show", true, FakeShowOutcome::FailsToShow, true, 0, 1, 1, false},
        {"never closing", true, FakeShowOutcome::StaysOpen, true, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServices();
        Engine::Testing::ServiceFakes localFakes;
        AdsManager::StaticAwake();
        harness->Advance(5.1);
        auto* manager = localFakes.Ads().Manager();
        ASSERT_NE(manager, nullptr);
        manager->SetShowOutcome(AdFormat::Rewarded, c.outcome);
        if (c.loaded) {
            manager->LoadAdvert(AdFormat::Rewarded);
            // The load finishes in the next frame; without this step the request would find no
            // advert.
            harness->Step();
        }
        EventCounts events;
        events.Listen();
        Caller caller;
        EXPECT_EQ(caller.Ask(), c.answer);
        EXPECT_EQ(caller.success + caller.fail, 0) << "never inside the call";
        harness->Step(5);
        EXPECT_EQ(caller.success, c.success);
        EXPECT_EQ(caller.fail, c.fail);
        EXPECT_EQ(events.closed, c.closedEvents);
        EXPECT_EQ(AdsInterop::isFullscreenAdVisible(), c.stillVisible);
        // Finishes the advert that the last row left open. The reward has to come before the
        // close, because a close without one is a failure, as "closed early" shows.
        if (c.outcome == FakeShowOutcome::StaysOpen) {
            manager->CompleteReward();
            manager->CloseAdvert();
            harness->Step(2);
            EXPECT_EQ(caller.success, 1);
            EXPECT_EQ(caller.fail, 0) << "a close after a full view fails nothing";
        }
        // Runs before the counters and fakes of this round go out of scope, as the handlers and
        // callbacks hold the addresses of the counters.
        ResetServices();
    }
}

TEST_F(AdsManagerTest, ARequestWhileARewardedAdvertShowsRidesOnIt) {
    auto& manager = StartAdverts();
    manager.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::StaysOpen);
    Load(AdFormat::Rewarded);
    Caller first, second;
    ASSERT_TRUE(first.Ask());
    // Puts the first advert on screen, so that the second request finds it showing.
    harness->Step();
    EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
    // True although no second advert is loaded: the second caller joins the first, and a single
    // reward pays both.
    EXPECT_TRUE(second.Ask());
    EXPECT_TRUE(harness->GetLog().Contains("Rewarded video ad already displayed, subscribed to current shown."));
    manager.CompleteReward();
    manager.CloseAdvert();
    harness->Step(2);
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(second.success, 1);
    EXPECT_EQ(first.fail + second.fail, 0);
}

TEST_F(AdsManagerTest, ARequestDuringAnInterstitialFailsNextFrameAndRidesOnNothingLater) {
    auto& manager = StartAdverts();
    manager.SetShowOutcome(AdFormat::Interstitial, FakeShowOutcome::StaysOpen);
    Load(AdFormat::Interstitial);
    ASSERT_TRUE(AdsManager::ShowInterstitial(true));
    harness->Step();
    Caller caller;
    // Unlike a request during a rewarded advert, this one is refused, because an interstitial has
    // no reward to share.
    EXPECT_FALSE(caller.Ask());
    harness->Step();
    EXPECT_EQ(caller.fail, 1);
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the interstitial is still on screen";

    manager.CloseAdvert();
    harness->Step(2);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    Load(AdFormat::Rewarded);
    // A new caller with its own counters, so a reward that went to the earlier request would show
    // up in the wrong object.
    Caller later;
    ASSERT_TRUE(later.Ask());
    harness->Step(3);
    EXPECT_EQ(later.success, 1);
    EXPECT_EQ(caller.success, 0) << "the earlier request must not be paid by a later advert";
    EXPECT_EQ(caller.fail, 1);
}

TEST_F(AdsManagerTest, AFailedRequestFailsAloneBesideAnAdvertOpenedMeanwhile) {
    auto& manager = StartAdverts();
    manager.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::StaysOpen);
    Caller unlucky, lucky;
    // In the next frame the advert has loaded, the lucky caller's request opens it, and only
    // then does the unlucky request (made before anything loaded) report its failure.
    Vorn::NextFrameCall::Add([&lucky] { EXPECT_TRUE(lucky.Ask()); });
    // Must come after the lucky call has been queued. Its failure then runs second in the next
    // frame, when the new advert is already open; the other way round, the two would never
    // overlap.
    EXPECT_FALSE(unlucky.Ask());
    // The load is requested only now, so the refusal above was given with nothing loaded.
    manager.LoadAdvert(AdFormat::Rewarded);
    harness->Step();
    EXPECT_EQ(unlucky.fail, 1);
    EXPECT_EQ(lucky.fail, 0) << "the failure belongs to the unlucky request alone";
    // One more frame, in which a late clean-up by the failed request would still reach the open
    // advert.
    harness->Step();
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the failure must not clear the flag under the new advert";
    manager.CompleteReward();
    manager.CloseAdvert();
    harness->Step(2);
    EXPECT_EQ(lucky.success, 1) << "its reward is not dropped";
    EXPECT_EQ(lucky.fail + unlucky.success, 0);
}

TEST_F(AdsManagerTest, ACallbackWhoseOwnerIsDestroyedIsDropped) {
    auto& manager = StartAdverts();
    manager.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::StaysOpen);
    Load(AdFormat::Rewarded);
    int runs = 0;
    // Both callbacks are tied to this entity and raise the same counter, so a count of 0 rules out
    // the success as well as the failure.
    auto& owner = Engine::Entity::Create("Suitcase");
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Callback::Lambda([&runs] { ++runs; }, &owner),
                                                   AdsManager::Callback::Lambda([&runs] { ++runs; }, &owner)));
    Engine::Destroy(&owner);
    // Lets the destruction take effect before the advert is rewarded.
    harness->Step();
    manager.CompleteReward();
    manager.CloseAdvert();
    harness->Step(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(AdsManagerTest, AnInterstitialThatCannotShowClosesNextFrameAndOneOnScreenAbsorbsRequests) {
    auto& manager = StartAdverts();
    EventCounts events;
    events.Listen();
    // The false answer comes first and the closed event one frame later, so code that waits for
    // the close goes on even when nothing was shown.
    EXPECT_FALSE(AdsManager::ShowInterstitial(true));
    EXPECT_EQ(events.interstitialClosed, 0);
    harness->Step();
    EXPECT_EQ(events.interstitialClosed, 1);

    manager.SetShowOutcome(AdFormat::Interstitial, FakeShowOutcome::StaysOpen);
    Load(AdFormat::Interstitial);
    ASSERT_TRUE(AdsManager::ShowInterstitial(true));
    // Asked with no frame in between, so the first advert must count as visible from the moment
    // its show was accepted.
    EXPECT_TRUE(AdsManager::ShowInterstitial(true)) << "absorbed by the advert on screen";
    EXPECT_TRUE(harness->GetLog().Contains("Show Interstitial failed: Fullscreen Ad already visible"));
}

TEST_F(AdsManagerTest, ImpressionsAreRecordedPerFormat) {
    auto& manager = StartAdverts();
    Load(AdFormat::Rewarded);
    Caller caller;
    ASSERT_TRUE(caller.Ask());
    harness->Step(3);
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // "Fake".
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdFormat::Rewarded).rfind("Fake", 0), 0u)
        << AdsManager::GetInfoLastActiveAd(AdFormat::Rewarded);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdFormat::Interstitial), "");
    (void)manager;
}

TEST_F(AdsManagerTest, EachImpressionReportsAtMostOneThresholdTheHighestPassed) {
    // Three usable thresholds, a at 10, b at 3 and c at 20; d holds text and is dropped.
    fakes->RemoteConfig().SetRemoteValues({{"VornAdsDepthLevel", R"({"a": 10, "b": 3, "c": 20, "d": "x"})"}});
    Vorn::AnalyticsLog::AnalyticsBackend::Subscribe();
    StartAdverts();
    // The config arrives some frames after the start, and collecting before that would have no
    // thresholds to compare with.
    ASSERT_TRUE(StepUntil([] { return Vorn::ADS::RevenueLevelAnalytics::config().has_value(); }));
    ASSERT_EQ(Vorn::ADS::RevenueLevelAnalytics::config()->size(), 3u) << "a text threshold is skipped";

    Engine::Services::ImpressionMetadata impression;
    impression.format = AdFormat::Banner;
    impression.networkName = "Net";
    impression.lifetimeRevenue = 0.25;
    // Depth 5 passes only b (3), which is reported and used up. Depth 12 then passes a (10) but
    // not c (20), so the second event is a, and c alone remains.
    impression.impressionDepth = 5;
    Vorn::ADS::RevenueLevelAnalytics::Collect(impression);
    impression.impressionDepth = 12;
    Vorn::ADS::RevenueLevelAnalytics::Collect(impression);

    const auto events = fakes->Analytics().Events();
    // Stops the test on a wrong count, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "b");
    EXPECT_EQ(events[1].name, "a");
    EXPECT_EQ(events[1].Parameter("currency"), "USD");
    EXPECT_EQ(events[1].Parameter("value"), "0.25");
    // The key is a fixed prefix followed by the threshold's name, here b. This mark is what keeps
    // a threshold from being sent again in a later run.
    EXPECT_EQ(Engine::Prefs::GetInt("vornAdsAnalyticb"), 1);
    EXPECT_EQ(Vorn::ADS::RevenueLevelAnalytics::config()->size(), 1u) << "c stays pending";

    // A threshold sent in an earlier run is consumed without a second event.
    Vorn::ADS::RevenueLevelAnalytics::ResetState();
    // Set by hand to stand for a run in which c was already sent; b carries its mark from the
    // first half.
    Engine::Prefs::SetInt("vornAdsAnalyticc", 1);
    Vorn::ADS::RevenueLevelAnalytics::OnRemoteConfigUpdated();
    // 25 lies above all three thresholds, so after the reload each of them is passed, and still
    // the event count has to stay at 2.
    impression.impressionDepth = 25;
    Vorn::ADS::RevenueLevelAnalytics::Collect(impression);
    EXPECT_EQ(fakes->Analytics().Events().size(), 2u);
}

}  // namespace
