/*
 * Keeps the ad switches and the interstitial interval. The interval is a start time and a length
 * compared with RealSeconds() on request, so no timer runs.
 */
#include "engine/services/AdSettings.h"

#include <stdexcept>

#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

AdSettings::AdSettings(const AdPreset& preset)
    : intervalSeconds_(preset.interstitialIntervalSeconds),
      audience_(preset.audience),
      bannerRefreshSeconds_(preset.bannerRefreshSeconds),
      sdkVersion_(preset.sdkVersion),
      sdkShortName_(preset.sdkShortName) {
    if (intervalSeconds_ < 0) throw std::invalid_argument("preset.interstitialIntervalSeconds must not be negative");
}

void AdSettings::RestartInterstitialInterval() {
    intervalStart_ = RealSeconds();
    intervalRunning_ = true;
}

void AdSettings::SetInterstitialIntervalSeconds(int seconds) {
    if (seconds < 0) throw std::invalid_argument("seconds: the interstitial interval must not be negative");
    intervalSeconds_ = seconds;
}

// Passes until the first restart. Started at 100 with 30 seconds, it is false at 129 and true at
// 130. A new length applies to a running interval at once, since the start time stays.
bool AdSettings::InterstitialIntervalPassed() const {
    if (!intervalRunning_ || intervalSeconds_ == 0) return true;
    return RealSeconds() - intervalStart_ >= intervalSeconds_;
}

void AdSettings::SetUserConsent(ConsentStatus consent) {
    // An integer cast to a value outside the enum matches no case and reaches the throw, with
    // consent_ unchanged.
    switch (consent) {
        case ConsentStatus::Undefined:
        case ConsentStatus::Accepted:
        case ConsentStatus::Denied: consent_ = consent; return;
    }
    throw std::invalid_argument("consent: not Undefined, Accepted or Denied");
}

}  // namespace Engine::Services
