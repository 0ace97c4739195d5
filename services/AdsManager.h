#pragma once
// The one door to advertising for the whole game. It starts the mediation SDK a few seconds
// after launch, owns its manager and the banner view, shows interstitial and rewarded adverts,
// and turns the SDK's callbacks into the game's events.
//
// Asking for a rewarded advert (the suitcase, the reception and the cabinet do exactly this):
//
//   if (!AdsManager::IsAdReady(AdFormat::Rewarded)) { ShowNoAdvertPopup(); return; }
//   if (AdsManager::IsDisplayedRewardedVideo()) return;            // a tap while one shows
//   AdsManager::ShowRewardedAd(AdsManager::Callback::Bind(this, &Suitcase::GrantSkin),
//                              AdsManager::Callback::Bind(this, &Suitcase::ShowAdvertFailed));
//
// At most one of the two callbacks runs, once, on the main thread, never inside the call:
// success when the advert was watched to its end, failure when it could not be shown (next
// frame), failed while showing or was closed early. An advert that never ends runs neither.
// Callbacks are delegates, so one bound to an object that is destroyed meanwhile is dropped.
// A request made while another rewarded advert is on screen rides on that advert; one made
// while an interstitial shows fails on the next frame. Nothing is stored for a request and no
// time-out applies.
//
// Main thread only. No call throws; refusals and SDK failures are lines on the ADS channel.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/math/Vector2.h"
#include "engine/services/AdManagerBuilder.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"
#include "engine/services/MediationManager.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/SafeEvent.h"

namespace Vorn::ADS::Core {
class BaseBannerLifecycle;
}

namespace Vorn {

class AdsManager {
public:
    using Callback = Engine::Delegate<void()>;
    using AdFormat = Engine::Services::AdFormat;
    using BannerPosition = Engine::Services::BannerPosition;
    using AdSize = Engine::Services::AdSize;

    static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";
    // Interstitials at most once a minute: at 0 one would show at almost every scene change.
    static constexpr int interstitialIntervalSeconds = 60;
    // The game's mediation set-up: every format, the standard banner, adverts for children.
    static Engine::Services::AdPreset GamePreset();

    // Scaled seconds between the first scene and the SDK's start (at once in the editor).
    static constexpr float createDelaySeconds = 5.0f;

    // ---- rewarded adverts ----
    static void ShowRewardedAd(Callback success, Callback fail);
    // Whether an advert is showing or the callbacks wait on one; the flags change nothing.
    static bool TryShowRewardedVideoAd(Callback success, Callback fail, bool = false, bool = false);
    // The same request; it never falls back to an interstitial.
    static bool ShowRewardedElseInterAd(Callback success, Callback fail, bool = false);
    // Without callbacks; when it cannot show, OnRewardedClosed follows on the next frame.
    static bool ShowRewardedVideoAd(bool = false);

    // ---- interstitials ----
    // When it cannot show, OnInterstitialClosed follows on the next frame.
    static void ShowInterstitial();
    static bool ShowInterstitial(bool);
    // Banner: shows the banner and true; otherwise ShowInternal on the current manager.
    static bool Show(AdFormat format);
    // Whether the advert counts as shown: it is being shown now, or a full-screen advert is
    // already on screen and absorbs the request.
    static bool ShowInternal(AdFormat format, Engine::Services::MediationManager* manager);

    // ---- state ----
    static bool IsAdReady(AdFormat format);
    static bool IsInterstitialReady() { return IsAdReady(AdFormat::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdFormat::Rewarded); }
    // On a phone or in the editor, with a format enabled.
    static bool IsAdsEnabled();
    static bool IsAdsEnabled(ADS::AdTypeFlags flags);
    static bool IsAdsProcessing(AdFormat format);
    static bool IsDisplayedInterstitial() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }
    static void ResetLastInterstitialTime();
    // "<network>" or "<network>(<creative id>)" of the last impression of the format.
    static std::string GetInfoLastActiveAd(AdFormat format);
    // The SDK keeps interstitials apart itself.
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0.0f; }
    static void SetInterDelayDone() {}

    // ---- banner ----
    static ADS::Core::BaseBannerLifecycle* smallBannerLifecycle();
    static bool GetBannerVisible();
    static AdSize GetAdSize();
    static BannerPosition GetAdPos();
    static Engine::Vector2 GetBannerSizeInPX();
    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void ShowSmallBanner(BannerPosition position);
    static void SetBannerPosition(BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();
    // Moves the banner; the size is ignored.
    static void RefreshSmallBanner(BannerPosition position, AdSize size);
    static void SetBannerActiveInternal(bool active);

    // ---- events ----
    static SafeEventAccess<void()> OnBannerShown() { return {state().bannerShownEvent}; }
    static SafeEventAccess<void()> OnBannerHidden() { return {state().bannerHiddenEvent}; }
    static SafeEventAccess<void()> OnInterstitialShown() { return {state().interstitialShowEvent}; }
    static SafeEventAccess<void()> OnInterstitialClosed() { return {state().interstitialClosedEvent}; }
    static SafeEventAccess<void()> OnRewardedShown() { return {state().rewardedShowEvent}; }
    static SafeEventAccess<void()> OnRewardedComplete() { return {state().rewardedCompletedEvent}; }
    static SafeEventAccess<void()> OnRewardedClosed() { return {state().rewardedClosedEvent}; }
    // The SDK's initialization listener: kept for the manager's creation, or, once the
    // manager exists, handed to a new build request that reports the finished start to it.
    static void onMediationManagerInitialized(Engine::Services::AdManagerBuilder::Listener listener);

    // ---- start-up ----
    // The after-first-scene hook: schedules CreateManager.
    static void StaticAwake();
    static void CreateManager();
    static std::shared_ptr<Engine::Services::MediationManager> current() { return state().current; }
    static std::shared_ptr<Engine::Services::BannerView> bannerView() { return state().bannerView; }

    // Installs a lifecycle as the current one (done by its constructor).
    static void SetBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);

    // Forgets the manager, the lists and the events (a new runtime, tests).
    static void ResetState();

private:
    struct State {
        std::shared_ptr<Engine::Services::MediationManager> current;
        std::shared_ptr<Engine::Services::BannerView> bannerView;
        std::shared_ptr<ADS::Core::BaseBannerLifecycle> bannerLifecycle;
        std::vector<Engine::Services::AdManagerBuilder::Listener> pendingListeners;
        SafeEvent<void()> bannerShownEvent, bannerHiddenEvent;
        SafeEvent<void()> interstitialShowEvent, interstitialClosedEvent;
        SafeEvent<void()> rewardedShowEvent, rewardedCompletedEvent, rewardedClosedEvent;
        SafeEvent<void()> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
        AdSize bannerSize = AdSize::None;
        // The full-screen format this manager put on screen, until its close or failure.
        std::optional<AdFormat> onScreen;
        // Bumped by ResetState, so calls queued for a forgotten run do nothing.
        unsigned generation = 0;
    };
    static State& state();

    // The request could not be shown: its own failure and the closed event, next frame.
    static void FailAlone(Callback fail);
    static void OnRewardedCompleted();
    static void OnRewardedFailedToShow(const std::string& error);
    static void OnRewardedClosedCallback();
    static void OnInterstitialClosedCallback();
    static void OnInterstitialFailedToShow(const std::string& error);
    static void OnFullscreenOpening(const Engine::Services::ImpressionMetadata& impression);
    static void OnBannerImpression(const Engine::Services::ImpressionMetadata& impression);
    static void OnBannerFailed(int code);
    static void OnMuteSoundsChanged(bool mute);
    static void EndFullscreen();
};

}  // namespace Vorn
