/*
 * Turns remotely configured thresholds into one-time analytics events. Init asks for the remote
 * values, OnRemoteConfigUpdated rebuilds the waiting list from them, and Collect takes at most one
 * passed entry off that list per impression, doing nothing until a table has arrived.
 */
#include "services/RevenueLevelAnalytics.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "framework/core/AnalyticsManager.h"
#include "services/RemoteConfig.h"

namespace Vorn::ADS {
namespace {

bool MeasuresRevenue() { return Engine::Platform::Kind() == Engine::PlatformKind::IOS; }

}  // namespace

std::string RevenueLevelAnalytics::ConfigKey() {
    return std::string("VornAds") + (MeasuresRevenue() ? "Revenue" : "Depth") + "Level";
}

void RevenueLevelAnalytics::Init() { Services::RemoteConfig::Update(&OnRemoteConfigUpdated); }

void RevenueLevelAnalytics::OnRemoteConfigUpdated() {
    const auto table = Services::RemoteConfig::GetDictionary(ConfigKey());
    if (!table) return;
    std::vector<std::pair<std::string, double>> entries;
    for (const auto& [name, value] : table->items())
        if (value.is_number()) entries.emplace_back(name, value.get<double>());
    // Collect relies on this descending order; equal thresholds keep their table order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    config_ = std::move(entries);
}

void RevenueLevelAnalytics::Collect(const Engine::Services::ImpressionMetadata& impression) {
    if (!config_ || config_->empty()) return;
    const double measured = MeasuresRevenue() ? impression.lifetimeRevenue : impression.impressionDepth;
    // With thresholds 20, 10 and 5 and a measure of 12, this picks 10; the next impression takes
    // 5, and 20 waits until the measure reaches it.
    auto it = std::find_if(config_->begin(), config_->end(), [measured](const auto& e) { return e.second <= measured; });
    if (it == config_->end()) return;
    const std::string key = std::string(prefsPrefix) + it->first;
    // An entry marked in an earlier run sends nothing but is still erased below, using up this
    // impression's turn.
    if (Engine::Prefs::GetInt(key, 0) == 0) {
        Engine::Prefs::SetInt(key, 1);
        AnalyticsManager::Log(it->first, AnalyticsFields{{"value", impression.lifetimeRevenue}, {"currency", std::string("USD")}});
    }
    config_->erase(it);
}

}  // namespace Vorn::ADS
