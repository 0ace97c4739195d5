#pragma once
// Analytics on the desktop: nothing leaves the machine. Each event or user property is one
// JSON object appended as a line to <persistent-data>/analytics.jsonl, with a UTC time:
//   {"time":"2025-03-01T10:15:00.250Z","event":"level_start","parameters":{"level":3}}
//   {"time":"2025-03-01T10:15:00.300Z","user_property":"age_group","value":"6-8"}
// The folder is read from Platform at every write. A line that cannot be written is logged.
#include <mutex>
#include <string>

#include "engine/services/Analytics.h"

namespace Engine::Services {

class DesktopAnalytics final : public IAnalytics {
public:
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetEnabled(bool enabled) override;

    static std::string FilePath();  // <persistent-data>/analytics.jsonl

private:
    void Append(const std::string& line);

    std::mutex mutex_;
    bool enabled_ = true;
};

}  // namespace Engine::Services
