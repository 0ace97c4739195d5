/*
 * Holds the settings as texts and turns them into the asked type on each read. The getters all go
 * through Find, and Apply replaces the whole map on the main thread before raising the event.
 */
#include "engine/services/RemoteSettings.h"

#include <charconv>

#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

RemoteSettingsBase::RemoteSettingsBase() { updated_.SetName("RemoteSettings Updated"); }

// Returns a copy made under the lock, so a caller holds nothing that Apply could replace.
std::optional<std::string> RemoteSettingsBase::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::nullopt;
}

int RemoteSettingsBase::GetInt(std::string_view key, int fallback) const {
    auto text = Find(key);
    if (!text || text->empty()) return fallback;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // "12" gives 12; "12.5", "12 " and numbers too large for int give the fallback.
    if (error != std::errc() || end != text->data() + text->size()) return fallback;
    return value;
}

bool RemoteSettingsBase::GetBool(std::string_view key, bool fallback) const {
    auto text = Find(key);
    if (!text) return fallback;
    if (*text == "true" || *text == "True" || *text == "1") return true;
    if (*text == "false" || *text == "False" || *text == "0") return false;
    return fallback;
}

// A key stored with an empty text gives that empty text, not the fallback.
std::string RemoteSettingsBase::GetString(std::string_view key, std::string_view fallback) const {
    auto text = Find(key);
    return text ? *text : std::string(fallback);
}

bool RemoteSettingsBase::HasKey(std::string_view key) const { return Find(key).has_value(); }

void RemoteSettingsBase::Apply(std::map<std::string, std::string> values) {
    PostToMainThread("RemoteSettings Updated", [this, alive = std::weak_ptr<int>(alive_), values = std::move(values)] {
        // Must come before any member is touched, as the object may be gone by the time the queue
        // drains.
        if (!alive.lock()) return;
        {
            std::lock_guard lock(mutex_);
            values_ = {values.begin(), values.end()};
        }
        // Raised after the lock is released: a listener that calls a getter locks the same mutex
        // again.
        updated_.Invoke();
    });
}

}  // namespace Engine::Services
