#pragma once
// The analytics service: named events with typed parameters, screen views, user properties.
// Any thread. Names follow the analytics SDK's rule (1-40 letters, digits and underscores,
// starting with a letter); an event or property with another name is dropped with an error.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;  // {"level", 3}, {"ratio", 0.5}, {"scene", "Map"}
};

class IAnalytics {
public:
    static constexpr std::string_view kScreenViewEvent = "screen_view";
    static constexpr std::string_view kScreenNameParameter = "screen_name";
    static constexpr std::string_view kScreenClassParameter = "screen_class";

    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    // The standard screen-view event: "screen_view" with "screen_name" and "screen_class".
    void LogScreenView(std::string_view screenName, std::string_view screenClass);
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Off: nothing is collected until it is switched on again.
    virtual void SetEnabled(bool enabled) = 0;
};

// Empty when the name is acceptable, otherwise why not.
std::string AnalyticsNameProblem(std::string_view name);

}  // namespace Engine::Services
