/*
 * Turns events and user properties into JSON lines and appends them to a local file. LogEvent and
 * SetUserProperty check names first, then build a compact object and pass its text to Append,
 * where the enabled flag is tested under the mutex. A bad name is therefore logged as an error
 * even while analytics is switched off.
 */
#include "engine/services/DesktopAnalytics.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Engine::Services {

namespace {

std::string UtcTimestamp() {
    const DateTime now = DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second(), now.Millisecond());
    return text;
}

}  // namespace

std::string DesktopAnalytics::FilePath() { return Platform::PersistentDataPath() + "/analytics.jsonl"; }

void DesktopAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (auto problem = AnalyticsNameProblem(name); !problem.empty()) {
        Log::Error("Analytics: event \"" + std::string(name) + "\" dropped: " + problem);
        return;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        // One bad parameter name drops the whole event, so no event is written with some of its
        // parameters missing.
        if (auto problem = AnalyticsNameProblem(parameter.name); !problem.empty()) {
            Log::Error("Analytics: event \"" + std::string(name) + "\" dropped: parameter \"" + parameter.name +
                       "\": " + problem);
            return;
        }
        // The visit keeps each value's own JSON type, so a level of 3 is written as 3 and not "3".
        // If a name occurs twice, the later value wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    nlohmann::json line{{"time", UtcTimestamp()}, {"event", std::string(name)}, {"parameters", std::move(values)}};
    // An indent of -1 keeps the object on one line, which the file format relies on. The replace
    // handler swaps invalid UTF-8 for a replacement character; the default handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (auto problem = AnalyticsNameProblem(name); !problem.empty()) {
        Log::Error("Analytics: user property \"" + std::string(name) + "\" dropped: " + problem);
        return;
    }
    nlohmann::json line{{"time", UtcTimestamp()}, {"user_property", std::string(name)}, {"value", std::string(value)}};
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopAnalytics::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void DesktopAnalytics::Append(const std::string& line) {
    // Held through the write as well, so lines from two threads cannot mix.
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    if (Platform::PersistentDataPath().empty()) {
        Log::Error("Analytics: there is no data folder to write analytics.jsonl into");
        return;
    }
    const std::string path = FilePath();
    std::error_code ec;
    // A failure here is not reported by itself; it shows when the stream below cannot write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Pushes buffered text out before the check below, which could otherwise miss a failed write.
    out.flush();
    if (!out) Log::Error("Analytics: could not append to " + path);
}

}  // namespace Engine::Services
