/*
 * Holds the values a test supplies and hands them to the base classes: the config when its Fetch
 * is called, the settings by pushing them through Apply.
 */
#include "engine/services/FakeRemoteConfig.h"

namespace Engine::Services {

void FakeRemoteConfig::SetRemoteValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    remote_ = std::move(values);
}

std::optional<std::map<std::string, std::string>> FakeRemoteConfig::Fetch() {
    // A failed fetch is nullopt; an empty map is a successful fetch that found nothing.
    if (fetchFails_) return std::nullopt;
    std::lock_guard lock(mutex_);
    return remote_;
}

void FakeRemoteSettings::SetValues(std::map<std::string, std::string> values) {
    {
        std::lock_guard lock(mutex_);
        remote_ = values;
    }
    Apply(std::move(values));
}

void FakeRemoteSettings::Refresh() {
    calls_.Add("Refresh()");
    std::lock_guard lock(mutex_);
    Apply(remote_);
}

}  // namespace Engine::Services
