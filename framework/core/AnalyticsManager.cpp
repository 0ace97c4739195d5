/*
 * Funnels the Log and LogEvent overloads into one Log, which checks the event and hands it to the
 * OnLogEvent subscribers. Scene changes come in through OnActiveSceneChanged, pass the
 * OnScreenViewLog subscribers and then join the same path. Both subscriber lists are
 * function-local statics, and reaching either one also makes sure the scene manager is being
 * listened to.
 */
#include "framework/core/AnalyticsManager.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "framework/core/VornDebug.h"

namespace Vorn {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

// Characters, not bytes: a UTF-8 continuation byte adds nothing.
size_t CharacterCount(std::string_view text) {
    // Continuation bytes have 10 as their top two bits, so a two-byte letter such as C3 A9 counts
    // once.
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Looks for a space, a colon or a point and nothing else; Log checks the length of event names
// separately.
bool IsValidName(std::string_view name) { return name.find_first_of(" :.") == std::string_view::npos; }

// The parts are views into the caller's text and must not outlive it. Empty parts vanish, so
// "a;;b;" gives "a" and "b". At the last part, end is the text's size, which moves start past it
// and ends the loop.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Only digits and points lead to a number, so "-5" and "1e3" stay text.
AnalyticsValue ParseValue(std::string_view text) {
    int points = 0;
    for (char c : text) {
        if (c == '.') ++points;
        else if (c < '0' || c > '9') return std::string(text);
    }
    if (points > 1 || text.empty()) return std::string(text);
    const char* end = text.data() + text.size();
    if (points == 1) {
        double number = 0.0;
        auto [at, ec] = std::from_chars(text.data(), end, number);
        // A lone "." passes the character scan but fails to parse, and so falls through to the
        // text result.
        if (ec == std::errc() && at == end) return number;
    } else {
        // Parsing into 32 bits makes "3000000000" fail and stay text, while "007" becomes 7. The
        // result is widened only because the variant holds int64_t.
        int32_t number = 0;
        auto [at, ec] = std::from_chars(text.data(), end, number);
        if (ec == std::errc() && at == end) return static_cast<int64_t>(number);
    }
    return std::string(text);
}

std::string ValueToText(const AnalyticsValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    char buffer[64];
    // Writes the shortest form that reads back as the same double: 2.5 gives "2.5", but 2.0 gives
    // "2", which ParseValue would take for an integer.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<AnalyticsFields> MessageField(std::string_view value) {
    // No table at all, rather than an empty one, tells subscribers that the event has no fields.
    if (value.empty()) return std::nullopt;
    return AnalyticsFields{{AnalyticsManager::default_field_name, std::string(value)}};
}

}  // namespace

std::string_view AnalyticsManager::EventName(AnalyticsEvents event) {
    switch (event) {
        case AnalyticsEvents::StartApplication: return "StartApplication";
        case AnalyticsEvents::CloseApplication: return "CloseApplication";
        case AnalyticsEvents::LogScreen: return "LogScreen";
        case AnalyticsEvents::Promo: return "Promo";
        case AnalyticsEvents::VersionApplication: return "VersionApplication";
        case AnalyticsEvents::Custom: return "Custom";
        case AnalyticsEvents::LevelComplete: return "LevelComplete";
        case AnalyticsEvents::DownloadFromServer: return "DownloadFromServer";
        case AnalyticsEvents::Notification: return "Notification";
    }
    // Reached only by a value that matches no enumerator, for instance one cast from an integer.
    return "Custom";
}

AnalyticsSubscribers<void(const std::string&, const std::optional<AnalyticsFields>&)>& AnalyticsManager::OnLogEvent() {
    static AnalyticsSubscribers<void(const std::string&, const std::optional<AnalyticsFields>&)> subscribers;
    ListenToSceneChanges();
    return subscribers;
}

AnalyticsSubscribers<void(std::string&, const Engine::SceneInfo&)>& AnalyticsManager::OnScreenViewLog() {
    static AnalyticsSubscribers<void(std::string&, const Engine::SceneInfo&)> subscribers;
    ListenToSceneChanges();
    return subscribers;
}

void AnalyticsManager::ListenToSceneChanges() {
    // The scene manager's events belong to the current runtime, so the check is made again
    // on each use: a new runtime gets the subscription too.
    if (!Engine::Runtime::CurrentOrNull()) return;
    auto handler = Engine::Delegate<void(const Engine::SceneInfo&, const Engine::SceneInfo&)>::Static(&OnActiveSceneChanged);
    auto& changed = Engine::SceneManager::ActiveSceneChanged();
    // The test keeps a single subscription per scene manager event however often this runs; a
    // second one would report each scene change twice.
    if (!changed.Contains(handler)) changed.Add(handler);
}

void AnalyticsManager::Log(std::string_view name, const std::optional<AnalyticsFields>& fields) {
    ListenToSceneChanges();
    const size_t length = CharacterCount(name);
    // Applies on every platform and before anything is logged or forwarded: 40 characters pass,
    // while 0 or 41 drop the event.
    if (length == 0 || length > static_cast<size_t>(event_name_limit)) {
        VornDebugExtensions::Error(VornDebug::Analytics, "Invalid parameter name: Param names can be 1.." +
                                                             std::to_string(event_name_limit) + " characters long!");
        return;
    }
    if (Engine::Platform::IsEditor()) {
        // Tested first so that the field text isn't built while the channel is off.
        if (VornDebugExtensions::IsEnabled(VornDebug::Analytics))
            VornDebugExtensions::Log(VornDebug::Analytics,
                                     std::string(name) + " " + (fields ? FieldsToText(*fields) : std::string()));
        auto invalid = [](std::string_view checked) {
            VornDebugExtensions::Error(VornDebug::Analytics,
                                       "Invalid parameter name: Param names may only contain alphanumeric characters "
                                       "and underscores '_', and must start with an alphabetic character.\nName: " +
                                           std::string(checked));
        };
        // The first bad name, of the event or of a field, is reported and ends the call; later
        // fields aren't looked at.
        if (!IsValidName(name)) return invalid(name);
        if (fields)
            for (const auto& [fieldName, value] : *fields)
                if (!IsValidName(fieldName)) return invalid(fieldName);
    }
    if (!Engine::Platform::IsMobile()) return;
    const std::string eventName(name);
    // The loop runs over a copy, so a handler unsubscribed by an earlier one during this event
    // still receives it, and one added meanwhile waits for the next event.
    for (auto& handler : OnLogEvent().Snapshot()) {
        try {
            handler(eventName, fields);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::Analytics, "Log Event", std::current_exception());
        }
    }
}

void AnalyticsManager::Log(AnalyticsEvents event, std::string_view value) { Log(EventName(event), MessageField(value)); }

void AnalyticsManager::Log(std::string_view name, std::string_view value) { Log(name, MessageField(value)); }

void AnalyticsManager::Log(AnalyticsEvents event, std::string_view field, AnalyticsValue value) {
    Log(EventName(event), field, std::move(value));
}

void AnalyticsManager::Log(std::string_view name, std::string_view field, AnalyticsValue value) {
    Log(name, AnalyticsFields{{std::string(field), std::move(value)}});
}

void AnalyticsManager::LogEvent(AnalyticsEvents event, std::string_view message) { LogEvent(EventName(event), message); }

void AnalyticsManager::LogEvent(std::string_view name, std::string_view message) {
    // Empty text sends no table, whereas text made only of separators, such as ";", sends an empty
    // one. An exception from ParseFields reaches the caller before anything is logged.
    if (message.empty()) return Log(name);
    Log(name, ParseFields(message));
}

void AnalyticsManager::LogStartApplication() { Log(EventName(AnalyticsEvents::StartApplication)); }

AnalyticsFields AnalyticsManager::ParseFields(std::string_view message) {
    AnalyticsFields fields;
    // Parts without a name share the default field, so "x;y" throws as well: both would be
    // "message".
    auto add = [&](std::string name, AnalyticsValue value) {
        for (const auto& existing : fields)
            if (existing.first == name)
                throw std::invalid_argument("message: the field '" + name + "' is given twice");
        fields.emplace_back(std::move(name), std::move(value));
    };
    for (std::string_view part : SplitDroppingEmpty(message, field_separator)) {
        // Empty pieces are dropped here too, so ":5" has one piece and becomes message = "5", kept
        // as text. Pieces after the second are ignored: "time:10:30" gives time = 10. Values are
        // trimmed, names are not.
        const auto pieces = SplitDroppingEmpty(part, value_separator);
        if (pieces.empty()) continue;  // nothing but separators
        if (pieces.size() == 1)
            add(default_field_name, std::string(pieces[0]));
        else
            add(std::string(pieces[0]), ParseValue(Trim(pieces[1])));
    }
    return fields;
}

std::string AnalyticsManager::FieldsToText(const AnalyticsFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += name;
        text += value_separator;
        text += ValueToText(value);
    }
    return text;
}

void AnalyticsManager::OnActiveSceneChanged(const Engine::SceneInfo& /*previous*/, const Engine::SceneInfo& next) {
    // A copy, because handlers receive it by reference and may rewrite it.
    std::string name = next.name;
    if (name == "None") return;
    // Added before the handlers run, so they see the name with its suffix, and one that compares
    // names must allow for it.
    if (game_mode > 0) (name += '_') += std::to_string(game_mode);
    // Handlers share one name: each sees the changes made by those before it, and changes made
    // before a throw remain.
    for (auto& handler : OnScreenViewLog().Snapshot()) {
        try {
            handler(name, next);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::Analytics, "OnScreenViewLog", std::current_exception());
        }
    }
    // Checked after the whole loop, so a name emptied by one handler can still be filled again by
    // a later one.
    if (name.empty()) return;
    // The screen name travels as a field value, so the length limit and the character check in Log
    // don't apply to it.
    Log(EventName(AnalyticsEvents::LogScreen), AnalyticsFields{{default_field_name, name}});
}

}  // namespace Vorn
