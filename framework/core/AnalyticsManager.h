#pragma once
// The single entry for the game's analytics events. An event is a name of 1 to 40
// characters and an optional ordered table of fields (text, integer or number). The front
// end checks the name, in the editor also logs and validates the event, and forwards it on
// phones only to the back ends subscribed to OnLogEvent (the game's analytics back end
// subscribes at start-up). Every change of the active scene is reported as "LogScreen",
// after OnScreenViewLog subscribers had the chance to rename or drop it.
//
//   Vorn::AnalyticsManager::Log("DownloadFromServer", "asset_bundle", std::string("english.locale"));
//   Vorn::AnalyticsManager::OnLogEvent() += Vorn::AnalyticsManager::EventHandler::Bind(this, &Backend::Send);
//
// A failing subscriber is logged on the Analytics channel and disturbs neither the caller
// nor the other subscribers. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/SceneManager.h"

namespace Vorn {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

using AnalyticsValue = std::variant<std::string, int64_t, double>;
// Field name and value, in the order the caller gave them; names are unique.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

// Subscribers of a plain multicast event: the same callback may be added twice, removing
// takes the latest equal one.
template <class Signature>
class AnalyticsSubscribers {
public:
    using Handler = Engine::Delegate<Signature>;
    AnalyticsSubscribers& operator+=(Handler handler) {
        if (handler.IsBound()) handlers_.push_back(std::move(handler));
        return *this;
    }
    AnalyticsSubscribers& operator-=(const Handler& handler) {
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i] == handler) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        return *this;
    }
    // The live subscribers, copied so that a raise survives changes made by subscribers.
    std::vector<Handler> Snapshot() {
        std::erase_if(handlers_, [](const Handler& h) { return !h.IsAlive(); });
        return handlers_;
    }

private:
    std::vector<Handler> handlers_;
};

class AnalyticsManager {
public:
    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr int event_name_limit = 40;
    static constexpr const char* default_field_name = "message";
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    using EventHandler = Engine::Delegate<void(const std::string& name, const std::optional<AnalyticsFields>& fields)>;
    // The subscriber may change the screen name; an empty name drops the screen view.
    using ScreenViewHandler = Engine::Delegate<void(std::string& screenName, const Engine::SceneInfo& scene)>;

    static void Log(std::string_view name, const std::optional<AnalyticsFields>& fields = std::nullopt);
    // Field "message" = the text; no fields when the text is empty.
    static void Log(AnalyticsEvents event, std::string_view value);
    static void Log(std::string_view name, std::string_view value);
    // One field.
    static void Log(AnalyticsEvents event, std::string_view field, AnalyticsValue value);
    static void Log(std::string_view name, std::string_view field, AnalyticsValue value);
    // Older form: fields parsed from "name:value;name:value" (ParseFields); none for empty text.
    static void LogEvent(AnalyticsEvents event, std::string_view message = {});
    static void LogEvent(std::string_view name, std::string_view message = {});
    static void LogStartApplication();

    static AnalyticsSubscribers<void(const std::string&, const std::optional<AnalyticsFields>&)>& OnLogEvent();
    static AnalyticsSubscribers<void(std::string&, const Engine::SceneInfo&)>& OnScreenViewLog();

    // Appended to screen names ("Map_2") while above 0.
    static inline int32_t game_mode = 0;

    // "level:5;time:2.5;note:hi;x" -> level = 5, time = 2.5, note = "hi", message = "x".
    // Values of digits (and at most one point) become a 32-bit integer or a number when they
    // parse as one; anything else stays text. Throws std::invalid_argument when two parts
    // give the same field name.
    static AnalyticsFields ParseFields(std::string_view message);
    // "name:value;name:value" in table order.
    static std::string FieldsToText(const AnalyticsFields& fields);
    static std::string_view EventName(AnalyticsEvents event);

    // Reports a new active scene as a screen view; the front end hears the scene manager's
    // active-scene changes itself from its first use on.
    static void OnActiveSceneChanged(const Engine::SceneInfo& previous, const Engine::SceneInfo& next);

private:
    static void ListenToSceneChanges();
};

}  // namespace Vorn
