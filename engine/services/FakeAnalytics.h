#pragma once
// Analytics for tests: keeps every event and user property it is given, valid or not, while
// enabled (as the SDK would collect them), and every call in Calls().
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/FakeCallLog.h"

namespace Engine::Services {

class FakeAnalytics final : public IAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        // The parameter's value as text ("3", "0.5", "Map"); empty when absent.
        std::string Parameter(std::string_view parameterName) const;
    };

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetEnabled(bool enabled) override;

    std::vector<LoggedEvent> Events() const;
    std::vector<LoggedEvent> EventsNamed(std::string_view name) const;
    std::map<std::string, std::string> UserProperties() const;
    bool IsEnabled() const;
    FakeCallLog& CallLog() { return calls_; }

private:
    mutable std::mutex mutex_;
    std::vector<LoggedEvent> events_;
    std::map<std::string, std::string> properties_;
    bool enabled_ = true;
    FakeCallLog calls_;
};

}  // namespace Engine::Services
