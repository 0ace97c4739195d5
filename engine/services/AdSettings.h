#pragma once
// The ad-mediation SDK's settings: consent, debug and sound switches, and the interval that
// keeps interstitials apart. Main thread.
#include <string>

#include "engine/services/AdTypes.h"

namespace Engine::Services {

class AdSettings {
public:
    explicit AdSettings(const AdPreset& preset = {});

    // Starts the interstitial interval again from now, as if an interstitial had just closed.
    void RestartInterstitialInterval();
    int InterstitialIntervalSeconds() const { return intervalSeconds_; }
    // Throws std::invalid_argument ("seconds") below 0. 0 turns the interval off.
    void SetInterstitialIntervalSeconds(int seconds);
    // False while an interval runs; managers refuse interstitials then.
    bool InterstitialIntervalPassed() const;

    // Events always reach the game on the main thread (the engine's rule); the switch is kept
    // so the game can set and read it as it does on the phone.
    bool EventsOnMainThread() const { return eventsOnMainThread_; }
    void SetEventsOnMainThread(bool on) { eventsOnMainThread_ = on; }
    bool AllowInterstitialsWhenVideoCostIsLower() const { return allowInterstitialsWhenVideoCostIsLower_; }
    void SetAllowInterstitialsWhenVideoCostIsLower(bool on) { allowInterstitialsWhenVideoCostIsLower_ = on; }

    // Undefined until the consent dialog sets it. Values outside the enum throw
    // std::invalid_argument ("consent").
    ConsentStatus UserConsent() const { return consent_; }
    void SetUserConsent(ConsentStatus consent);

    bool DebugMode() const { return debugMode_; }
    void SetDebugMode(bool on) { debugMode_ = on; }
    bool MutedAdSounds() const { return mutedAdSounds_; }
    void SetMutedAdSounds(bool muted) { mutedAdSounds_ = muted; }

    TaggedAudience GetTaggedAudience() const { return audience_; }
    int BannerRefreshIntervalSeconds() const { return bannerRefreshSeconds_; }
    const std::string& SdkVersion() const { return sdkVersion_; }
    const std::string& SdkShortName() const { return sdkShortName_; }

private:
    int intervalSeconds_;
    double intervalStart_ = 0.0;
    bool intervalRunning_ = false;
    bool eventsOnMainThread_ = false;
    bool allowInterstitialsWhenVideoCostIsLower_ = false;
    ConsentStatus consent_ = ConsentStatus::Undefined;
    bool debugMode_ = false;
    bool mutedAdSounds_ = false;
    TaggedAudience audience_;
    int bannerRefreshSeconds_;
    std::string sdkVersion_;
    std::string sdkShortName_;
};

}  // namespace Engine::Services
