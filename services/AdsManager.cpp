/*
 * Runs full-screen adverts and the banner over the mediation SDK, with everything kept in one
 * static state. A request passes through ShowInternal, which marks the screen as taken and calls
 * the manager; the handlers that CreateManager hooks up then end it, running the waiting callbacks
 * and freeing the screen. Rewarded and interstitial requests that can't start get their closing
 * event on the next frame instead. Until CreateManager has succeeded there is no manager, so such
 * requests are refused. ResetState raises a generation number, and calls queued before it compare
 * that number and do nothing.
 */
#include "services/AdsManager.h"

#include <string_view>
#include <utility>

#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/services/Registry.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "services/BannerLifecycle.h"
#include "services/HouseAdvert.h"
#include "services/RevenueLevelAnalytics.h"
#include "services/SimulatedAdvertPanel.h"

namespace Vorn {
namespace {

using Engine::Services::AdFormat;
using Engine::Services::ImpressionMetadata;
using Utility::VornDebug;
using Log = Utility::VornDebugExtensions;

std::string FormatText(AdFormat format) { return std::string(Engine::Services::FormatName(format)); }

// The extra that one network reads as its data-processing option (limited data use).
constexpr const char* kDataProcessingExtra = "data_processing_options";
// The advertiser-tracking switch of the networks that take it as "1" / "0".
constexpr const char* kAdvertiserTrackingExtra = "advertiser_tracking_enabled";

// The key is the prefix joined directly to the format name, so there is one entry per format and
// each new impression overwrites the last. GetInfoLastActiveAd builds the same key, so the two
// have to change together. A network "A" with creative "7" is stored as "A(7)", and with no
// creative id just as "A".
void RecordImpression(const ImpressionMetadata& impression) {
    std::string value = impression.networkName;
    if (!impression.creativeId.empty()) value += "(" + impression.creativeId + ")";
    Engine::Prefs::SetString(std::string(AdsManager::lastNetworkPrefs) + FormatText(impression.format), value);
    ADS::RevenueLevelAnalytics::Collect(impression);
}

}  // namespace

// A function-local static is built on first use, so code running during static initialization of
// another source file can call in without depending on order. ResetState replaces the contents,
// not the object, so a reference taken earlier still points at the live state.
AdsManager::State& AdsManager::state() {
    static State s;
    return s;
}

// Only the interstitial interval is set here; all else is whatever a freshly built AdPreset holds.
Engine::Services::AdPreset AdsManager::GamePreset() {
    Engine::Services::AdPreset preset;
    preset.interstitialIntervalSeconds = interstitialIntervalSeconds;
    return preset;
}

// ---------------------------------------------------------------- rewarded

void AdsManager::ShowRewardedAd(Callback success, Callback fail) { TryShowRewardedVideoAd(std::move(success), std::move(fail)); }

bool AdsManager::ShowRewardedElseInterAd(Callback success, Callback fail, bool) {
    return TryShowRewardedVideoAd(std::move(success), std::move(fail));
}

bool AdsManager::TryShowRewardedVideoAd(Callback success, Callback fail, bool, bool) {
    auto& s = state();
    // Has to come before ShowInternal, which answers true for any visible full-screen advert.
    // Without this check, callbacks for a reward would be attached while an interstitial is
    // showing.
    if (ADS::Core::AdsInterop::isFullscreenAdVisible()) {
        if (s.onScreen == AdFormat::Rewarded) {
            Log::Warning(VornDebug::ADS, "Rewarded video ad already displayed, subscribed to current shown.");
            // The lists add up: if two requests ride on one advert, both success callbacks run
            // when it is completed, or both failures if it isn't.
            s.rewardedSuccessfulOnceEvent += std::move(success);
            s.rewardedFailOnceEvent += std::move(fail);
            return true;
        }
        // Riding on an interstitial would leave the callbacks waiting for whatever rewarded
        // advert comes next, maybe much later in another scene.
        Log::Warning(VornDebug::ADS, "Rewarded video ad failed: another fullscreen ad is displayed.");
        FailAlone(std::move(fail));
        return false;
    }
    // Callbacks are subscribed only once the advert has been accepted, so a refused request leaves
    // nothing behind for a later advert to fire. This counts on the SDK reporting back after Show
    // has returned. `fail` is moved on one path only, so it is still intact for FailAlone below.
    if (ShowInternal(AdFormat::Rewarded, s.current.get())) {
        s.rewardedSuccessfulOnceEvent += std::move(success);
        s.rewardedFailOnceEvent += std::move(fail);
        return true;
    }
    FailAlone(std::move(fail));
    return false;
}

// True also covers the case where a full-screen advert was already visible and absorbed the
// request. An empty callback goes to FailAlone, as only the closed event is wanted.
bool AdsManager::ShowRewardedVideoAd(bool) {
    if (ShowInternal(AdFormat::Rewarded, state().current.get())) return true;
    FailAlone({});
    return false;
}

void AdsManager::FailAlone(Callback fail) {
    // Only this request fails: an advert opened meanwhile keeps its callbacks and its flag.
    const unsigned generation = state().generation;
    NextFrameCall::Add([fail = std::move(fail), generation] {
        if (generation != state().generation) return;
        // Checked when the call runs, not when it is queued, because the bound object may have
        // been destroyed in between. The catch keeps a throwing callback from skipping the closed
        // event, which follows the failure just as it does in OnRewardedFailedToShow.
        if (fail.IsAlive()) {
            try {
                fail();
            } catch (...) {
                Log::Exception(VornDebug::ADS, "Rewarded fail callback", std::current_exception());
            }
        }
        state().rewardedClosedEvent.Invoke();
    });
}

// ---------------------------------------------------------------- interstitials

void AdsManager::ShowInterstitial() { ShowInterstitial(false); }

bool AdsManager::ShowInterstitial(bool) {
    if (ShowInternal(AdFormat::Interstitial, state().current.get())) return true;
    // Taken by value before queuing, so the lambda can tell whether ResetState ran in the meantime
    // and then stay silent.
    const unsigned generation = state().generation;
    NextFrameCall::Add([generation] {
        if (generation == state().generation) state().interstitialClosedEvent.Invoke();
    });
    return false;
}

bool AdsManager::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        ShowSmallBanner();
        return true;
    }
    return ShowInternal(format, state().current.get());
}

bool AdsManager::ShowInternal(AdFormat format, Engine::Services::MediationManager* manager) {
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) return false;
    const std::string name = FormatText(format);
    // Tested before the manager, so a visible advert gives true even when no manager was passed.
    // The caller then treats its request as shown, though no second advert is started.
    if (ADS::Core::AdsInterop::isFullscreenAdVisible()) {
        Log::Error(VornDebug::ADS, "Show " + name + " failed: Fullscreen Ad already visible");
        return true;
    }
    if (!manager) {
        Log::Error(VornDebug::ADS, "Show " + name + " failed: Ads Manager bridge not created");
        return false;
    }
    try {
        if (!manager->IsLoaded(format)) {
            Log::Log(VornDebug::ADS, "Show " + name + " failed. Ad not ready.");
            return false;
        }
        auto& s = state();
        // Both marks are set before the show event and before the SDK call. A listener that asks
        // for another advert from within the event is therefore absorbed and can't open a second
        // one.
        s.onScreen = format;
        ADS::Core::AdsInterop::isFullscreenAdVisible(true);
        (format == AdFormat::Rewarded ? s.rewardedShowEvent : s.interstitialShowEvent).Invoke();
        Log::Log(VornDebug::ADS, "Call Show " + name);
        manager->Show(format);
        return true;
    } catch (...) {
        Log::Exception(VornDebug::ADS, "Show " + name, std::current_exception());
        // Takes back the marks set above. If they stayed, each later request would be absorbed by
        // an advert that isn't there.
        EndFullscreen();
        return false;
    }
}

// ---------------------------------------------------------------- state

bool AdsManager::IsAdReady(AdFormat format) {
    // The banner answers through its view, the other formats through the manager. Both pointers
    // are empty until CreateManager has run, so the answer is false until then.
    auto& s = state();
    if (format == AdFormat::Banner) return s.bannerView && s.bannerView->IsLoaded();
    return s.current && s.current->IsLoaded(format);
}

bool AdsManager::IsAdsEnabled() { return ADS::Core::AdsInterop::AllowAdditionalAd(); }

bool AdsManager::IsAdsEnabled(ADS::AdTypeFlags flags) {
    // Each requested bit has to be enabled: with 101 enabled, asking for 100 gives true and asking
    // for 110 gives false. An empty mask gives true.
    return (ADS::Core::AdsInterop::enabledAds() & flags) == flags;
}

// Tells whether the format is switched on in the manager, not whether an advert is loaded;
// IsAdReady answers that.
bool AdsManager::IsAdsProcessing(AdFormat format) { return state().current && state().current->IsEnabled(format); }

void AdsManager::ResetLastInterstitialTime() { Engine::Services::Registry::Ads().Settings().RestartInterstitialInterval(); }

std::string AdsManager::GetInfoLastActiveAd(AdFormat format) {
    return Engine::Prefs::GetString(std::string(lastNetworkPrefs) + FormatText(format));
}

// ---------------------------------------------------------------- banner

ADS::Core::BaseBannerLifecycle* AdsManager::smallBannerLifecycle() {
    auto& s = state();
    // The result of Create isn't needed, because the new lifecycle installs itself through
    // SetBannerLifecycle. The return below depends on that: callers use the pointer without
    // testing it.
    if (!s.bannerLifecycle) ADS::Core::SmallBannerAdLifecycle::Create(nullptr);
    return s.bannerLifecycle.get();
}

void AdsManager::SetBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> lifecycle) {
    state().bannerLifecycle = std::move(lifecycle);
}

bool AdsManager::GetBannerVisible() {
    // Reads the state directly and not through smallBannerLifecycle, so merely asking doesn't
    // create a lifecycle.
    auto* lifecycle = state().bannerLifecycle.get();
    return lifecycle && lifecycle->IsVisible();
}

Engine::Services::AdSize AdsManager::GetAdSize() {
    return state().bannerView ? state().bannerView->Size() : AdSize::Banner;
}

Engine::Services::BannerPosition AdsManager::GetAdPos() {
    return state().bannerView ? state().bannerView->Position() : BannerPosition::BottomCenter;
}

Engine::Vector2 AdsManager::GetBannerSizeInPX() {
    if (!state().current || !state().bannerView) return {0.0f, 0.0f};
    const auto rect = state().bannerView->PixelRect();
    return {rect.width, rect.height};
}

void AdsManager::HideSmallBanner() { smallBannerLifecycle()->Hide(); }
void AdsManager::ShowSmallBanner() { smallBannerLifecycle()->Show(); }

void AdsManager::ShowSmallBanner(BannerPosition position) {
    // Position first, so the banner is already in its place when it is shown.
    SetBannerPosition(position);
    ShowSmallBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) { smallBannerLifecycle()->SetPositionInternal(position); }

void AdsManager::RefreshSmallBannerForCurrentScene() {
    auto* lifecycle = smallBannerLifecycle();
    // Overrides go first; in the other order the restore would still run with those left from
    // before.
    lifecycle->ClearOverrides();
    lifecycle->RestoreImpression();
}

void AdsManager::RefreshSmallBanner(BannerPosition position, AdSize) { SetBannerPosition(position); }

void AdsManager::SetBannerActiveInternal(bool active) {
    auto& s = state();
    // Activating without a view falls through to the hidden branch, so listeners hear that no
    // banner is up. In both branches the event is raised before the view changes.
    if (active && s.bannerView) {
        s.bannerShownEvent.Invoke();
        s.bannerView->SetActive(true);
        return;
    }
    s.bannerHiddenEvent.Invoke();
    if (s.bannerView) s.bannerView->SetActive(false);
}

// ---------------------------------------------------------------- start-up

void AdsManager::onMediationManagerInitialized(Engine::Services::AdManagerBuilder::Listener listener) {
    if (!listener) return;
    auto& s = state();
    // Listeners wait in the state until CreateManager hands them over as a group. An existing
    // manager is the test, so one that arrives after a failed start waits for the next attempt.
    if (!s.current) {
        s.pendingListeners.push_back(std::move(listener));
        return;
    }
    try {
        Engine::Services::Registry::Ads().Builder().WithCompletionListener(std::move(listener)).Initialize();
    } catch (...) {
        Log::Exception(VornDebug::ADS, "Initialization", std::current_exception());
    }
}

void AdsManager::StaticAwake() {
    AwakeStatic::Done(typeid(AdsManager));
    Log::SetEnabled(VornDebug::ADS, Engine::Services::Registry::Ads().Settings().DebugMode());
    if (Engine::Platform::IsEditor()) {
        CreateManager();
        return;
    }
    // If this captures 0 and ResetState runs during the five seconds, the state holds 1 and the
    // queued start does nothing; the new run has to schedule its own.
    const unsigned generation = state().generation;
    DelayedCallHandler::DelayedCallScaled(
        [generation] {
            if (generation == state().generation) CreateManager();
        },
        createDelaySeconds, true);
}

void AdsManager::CreateManager() {
    auto& s = state();
    // Makes a repeated call harmless once a manager exists. If the build gave none, `current` is
    // still empty and a later call tries again.
    if (s.current) return;
    auto& ads = Engine::Services::Registry::Ads();
    try {
        auto& settings = ads.Settings();
        settings.RestartInterstitialInterval();
        settings.SetEventsOnMainThread(true);
        settings.SetAllowInterstitialsWhenVideoCostIsLower(true);

        auto& builder = ads.Builder();
        // The size is read from the builder once and kept in the state, because the next line sets
        // the builder's own to None. A second attempt thus finds the first size again. If the
        // builder had None to begin with, the standard banner is used when the view is requested
        // below.
        if (s.bannerSize == AdSize::None) s.bannerSize = builder.InitialBannerSize();
        builder.SetInitialBannerSize(AdSize::None);
        if (s.bannerSize == AdSize::None) s.bannerSize = AdSize::Banner;

        const int defaults = builder.DefaultAllowedFormats();
        const auto enabled = ADS::Core::AdsInterop::InitAndGetAd(static_cast<ADS::AdTypeFlags>(defaults),
                                                                 ADS::AdTypeFlags::None);
        // A format survives only if it is set in all three masks: 0111 enabled with defaults of
        // 0011 leaves 0011, provided All contains both bits. The casts rely on the two flag types
        // using the same bit for the same format.
        const int enabledFormats = static_cast<int>(enabled) & defaults & Engine::Services::AdFormatFlags::All;

        // A children's game: tracking only on an explicit yes, never while consent is open.
        const auto consent = settings.UserConsent();
        builder.WithEnabledFormats(enabledFormats).WithMediationExtras(kDataProcessingExtra, "LDU");
        builder.WithMediationExtras(kAdvertiserTrackingExtra,
                                    consent == Engine::Services::ConsentStatus::Accepted ? "1" : "0");
        for (auto& extra : Engine::Services::ConsentExtras(consent)) builder.WithMediationExtras(extra.key, extra.value);
        auto listeners = std::move(s.pendingListeners);
        // A moved-from vector has unspecified contents, so it is emptied explicitly before
        // anything can add to it again.
        s.pendingListeners.clear();
        if (!listeners.empty())
            builder.WithCompletionListener([listeners = std::move(listeners)](const Engine::Services::AdInitResult& r) {
                // The builder gets one listener that passes the result to the whole group in order
                // of arrival. Each call has its own try, so one that throws doesn't keep the rest
                // from hearing the result.
                for (auto& listener : listeners) {
                    try {
                        listener(r);
                    } catch (...) {
                        Log::Exception(VornDebug::ADS, "Initialization listener", std::current_exception());
                    }
                }
            });
        auto result = builder.Initialize();
        if (!result.manager) {
            if (std::string_view(result.error).starts_with("not supported"))
                Log::Error(VornDebug::ADS, result.error);
            else
                Log::Error(VornDebug::ADS, "Initialization " + result.error);
            // `current` stays empty, so later show requests are refused and take the next-frame
            // path.
            return;
        }
        s.current = result.manager;

        // Built from the static function, so ResetState can name the same delegate again to remove
        // it.
        ADS::Core::AdsInterop::OnMuteSoundsChanged() += Engine::Delegate<void(bool)>::Static(&OnMuteSoundsChanged);

        s.bannerView = s.current->GetBannerView(s.bannerSize);
        s.bannerView->Events().Impression.Add(
            Engine::Delegate<void(const ImpressionMetadata&)>::Static(&OnBannerImpression));
        s.bannerView->Events().Failed.Add(Engine::Delegate<void(int)>::Static(&OnBannerFailed));

        auto& events = s.current->Events();
        // One handler serves both openings, since the impression itself carries the format that
        // RecordImpression needs for its key.
        events.InterstitialOpening.Add(Engine::Delegate<void(const ImpressionMetadata&)>::Static(&OnFullscreenOpening));
        events.RewardedOpening.Add(Engine::Delegate<void(const ImpressionMetadata&)>::Static(&OnFullscreenOpening));
        events.InterstitialFailedToShow.Add(
            Engine::Delegate<void(const std::string&)>::Static(&OnInterstitialFailedToShow));
        events.InterstitialClosed.Add(Engine::Delegate<void()>::Static(&OnInterstitialClosedCallback));
        events.RewardedFailedToShow.Add(Engine::Delegate<void(const std::string&)>::Static(&OnRewardedFailedToShow));
        events.RewardedCompleted.Add(Engine::Delegate<void()>::Static(&OnRewardedCompleted));
        events.RewardedClosed.Add(Engine::Delegate<void()>::Static(&OnRewardedClosedCallback));

        if (s.current->SimulatedView()) ADS::SimulatedAdvertPanel::CheckAgent();
        s.current->SetAppReturnAdsEnabled(true);
        ADS::RevenueLevelAnalytics::Init();
        if (enabledFormats != 0 && !s.current->IsTestMode()) ADS::LastPageAd::Init();
        // A lifecycle may have been created by a banner call before the SDK started. Now that the
        // view and its handlers exist, it can put its banner up.
        if (s.bannerLifecycle) s.bannerLifecycle->RestoreImpression();
    } catch (...) {
        Log::Exception(VornDebug::ADS, "Initialization", std::current_exception());
    }
}

// ---------------------------------------------------------------- SDK callbacks

void AdsManager::EndFullscreen() {
    // The counterpart of the two marks in ShowInternal. They have to be cleared together, as
    // TryShowRewardedVideoAd reads one to interpret the other.
    state().onScreen.reset();
    ADS::Core::AdsInterop::isFullscreenAdVisible(false);
}

void AdsManager::OnRewardedCompleted() {
    auto& s = state();
    Log::Log(VornDebug::ADS, "Callback Rewarded Ad Completed");
    // Clearing the failures first decides the outcome. The closing callback later runs whatever is
    // left in that list, so after a completed advert it finds nothing and success is the only
    // answer. The screen stays marked, because the advert is still open until it is closed.
    s.rewardedFailOnceEvent.Clear();
    s.rewardedSuccessfulOnceEvent.InvokeAndClear();
    s.rewardedCompletedEvent.Invoke();
}

void AdsManager::OnRewardedFailedToShow(const std::string& error) {
    auto& s = state();
    Log::Warning(VornDebug::ADS, "Rewarded Ad Failed to Show: " + error);
    // The screen is freed before the callbacks run, so they already see that no advert is
    // displayed.
    EndFullscreen();
    s.rewardedSuccessfulOnceEvent.Clear();
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedClosedEvent.Invoke();
}

void AdsManager::OnRewardedClosedCallback() {
    auto& s = state();
    Log::Log(VornDebug::ADS, "Callback Rewarded Ad Closed");
    // The wait for the next interstitial counts from the end of the rewarded advert, so one
    // doesn't follow right behind it.
    Engine::Services::Registry::Ads().Settings().RestartInterstitialInterval();
    s.rewardedSuccessfulOnceEvent.Clear();
    // Only an advert closed before completion still has failures waiting here; completion has
    // already emptied the list.
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedClosedEvent.Invoke();
    // Comes after the events, so their listeners still see an advert on screen and a show request
    // made from one of them doesn't start a new advert. Such a request belongs on a later frame.
    EndFullscreen();
}

void AdsManager::OnInterstitialClosedCallback() {
    Log::Log(VornDebug::ADS, "Callback Interstitial Ad Closed");
    state().interstitialClosedEvent.Invoke();
    EndFullscreen();
}

void AdsManager::OnInterstitialFailedToShow(const std::string& error) {
    Log::Warning(VornDebug::ADS, "Interstitial Ad Failed to Show: " + error);
    EndFullscreen();
    // A failure raises the closed event too, so code that waits for the interstitial to end
    // carries on either way.
    state().interstitialClosedEvent.Invoke();
}

void AdsManager::OnFullscreenOpening(const ImpressionMetadata& impression) { RecordImpression(impression); }

void AdsManager::OnBannerImpression(const ImpressionMetadata& impression) {
    Log::Log(VornDebug::ADS, "Callback Banner Ad Shown");
    RecordImpression(impression);
}

void AdsManager::OnBannerFailed(int code) {
    Log::Log(VornDebug::ADS, "Callback Banner Ad Failed to Show with error: " + std::to_string(code));
}

void AdsManager::OnMuteSoundsChanged(bool mute) {
    Log::Log(VornDebug::ADS, std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    // Passes the game's mute setting on to the SDK, so advert sound follows it.
    Engine::Services::Registry::Ads().Settings().SetMutedAdSounds(mute);
}

void AdsManager::ResetState() {
    auto& s = state();
    // The lifecycle is detached while the state still owns it; the assignment below drops that
    // share.
    if (s.bannerLifecycle) s.bannerLifecycle->Detach();
    State fresh;
    // The number is carried over and raised before the swap. A plain new State would start at 0
    // again, and a call queued in the first run, also holding 0, would pass its check.
    fresh.generation = s.generation + 1;
    s = std::move(fresh);
    // Removed here because CreateManager subscribes it again; otherwise the next run would add a
    // second subscription.
    ADS::Core::AdsInterop::OnMuteSoundsChanged() -= Engine::Delegate<void(bool)>::Static(&OnMuteSoundsChanged);
    ADS::RevenueLevelAnalytics::ResetState();
}

}  // namespace Vorn
