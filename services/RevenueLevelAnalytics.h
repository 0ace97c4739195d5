#pragma once
// One-time analytics events when the advert depth (impressions so far; lifetime revenue on
// iOS) passes thresholds that remote configuration names: a JSON object of event name to
// number under "VornAdsDepthLevel" ("VornAdsRevenueLevel" on iOS). Each impression reports
// at most one threshold, the highest one passed; thresholds passed together are reported on
// the following impressions, highest first. An event once sent is marked in the preference
// store ("vornAdsAnalytic" + name) and never sent again in any run. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/AdTypes.h"

namespace Vorn::ADS {

class RevenueLevelAnalytics {
public:
    static constexpr const char* prefsPrefix = "vornAdsAnalytic";

    // Asks remote configuration for the thresholds (called when the advert manager is made).
    static void Init();
    static void OnRemoteConfigUpdated();
    static void Collect(const Engine::Services::ImpressionMetadata& impression);

    // The thresholds still waiting, largest first; none until remote configuration answered.
    static const std::optional<std::vector<std::pair<std::string, double>>>& config() { return config_; }
    static std::string ConfigKey();
    static void ResetState() { config_.reset(); }

private:
    static inline std::optional<std::vector<std::pair<std::string, double>>> config_;
};

}  // namespace Vorn::ADS
