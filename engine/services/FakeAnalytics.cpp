/*
 * Keeps analytics in memory for tests to read back. Each call is added to the call log first, even
 * while disabled; the event or property itself is stored only while enabled. The mutex guards the
 * flag and both stores.
 */
#include "engine/services/FakeAnalytics.h"

#include <sstream>

namespace Engine::Services {

std::string FakeAnalytics::LoggedEvent::Parameter(std::string_view parameterName) const {
    for (const auto& parameter : parameters) {
        // The first parameter with the name wins, and its value is returned as text: 3 gives "3".
        // An absent name gives an empty string.
        if (parameter.name != parameterName) continue;
        std::ostringstream text;
        std::visit([&](const auto& value) { text << value; }, parameter.value);
        return text.str();
    }
    return {};
}

void FakeAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    calls_.Add("LogEvent(" + std::string(name) + ")");
    std::lock_guard lock(mutex_);
    if (enabled_) events_.push_back({std::string(name), parameters});
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    calls_.Add("SetUserProperty(" + std::string(name) + ", " + std::string(value) + ")");
    std::lock_guard lock(mutex_);
    // Setting a property again replaces its value, so only the latest is kept.
    if (enabled_) properties_[std::string(name)] = std::string(value);
}

void FakeAnalytics::SetEnabled(bool enabled) {
    calls_.Add(std::string("SetEnabled(") + (enabled ? "true" : "false") + ")");
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

std::vector<FakeAnalytics::LoggedEvent> FakeAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the test can walk it while other threads go on
    // logging.
    return events_;
}

std::vector<FakeAnalytics::LoggedEvent> FakeAnalytics::EventsNamed(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedEvent> out;
    for (const auto& event : events_)
        if (event.name == name) out.push_back(event);
    return out;
}

std::map<std::string, std::string> FakeAnalytics::UserProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

bool FakeAnalytics::IsEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

}  // namespace Engine::Services
