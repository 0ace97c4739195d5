/*
 * Screen views go through the virtual LogEvent, so they get whatever handling an implementation
 * gives other events. The name check returns the first problem found.
 */
#include "engine/services/Analytics.h"

namespace Engine::Services {

void IAnalytics::LogScreenView(std::string_view screenName, std::string_view screenClass) {
    LogEvent(kScreenViewEvent, {{std::string(kScreenNameParameter), std::string(screenName)},
                                {std::string(kScreenClassParameter), std::string(screenClass)}});
}

std::string AnalyticsNameProblem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > 40) return "the name is longer than 40 characters";
    // Plain ASCII ranges, independent of the locale: "level_3" passes, "3level" fails, and so does
    // an accented letter.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name[0])) return "the name does not start with a letter";
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return "the name holds a character other than a letter, digit or _";
    return {};
}

}  // namespace Engine::Services
