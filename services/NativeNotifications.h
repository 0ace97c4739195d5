#pragma once
// Local notifications that invite the child back, through the Android notification plugin;
// on every other platform each call does nothing and the text queries give none.
//
//   NativeNotifications::Builder("Time to brush!", "Your patients are waiting")
//       .DelaySeconds(3600).RepeatDays(1).Build();
//
// A builder becomes one JSON record for the plugin, its keys in declaration order. A
// repeating notification needs a chosen id (a drawn one would differ each run and pile up).
// A plugin call that throws switches the plugin off for the run. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Platform.h"

namespace Engine {
class RectTransform;
class TypeRegistry;
}  // namespace Engine

namespace Vorn {

class NativeNotifications {
public:
    static constexpr const char* defaultBackgroundName = "vorn_style_1";
    static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr const char* defaultStyleName = "vorn_notification_default";

    struct Builder {
        int32_t id = -1;
        std::string title;
        std::string message;
        int64_t targetTime = 0;  // ms since 1970-01-01 UTC
        int64_t repeatRate = 0;  // ms
        std::string intentInfo;
        bool sound = true;
        bool visibleIcon = true;
        std::string url;
        std::string backgroundName = defaultBackgroundName;
        std::string smallIconName = defaultSmallIconName;
        std::string styleName = defaultStyleName;
        bool isCustomNotification = false;

        Builder() = default;
        // A drawn id from 50 to 1499.
        Builder(std::string title, std::string message);
        Builder(int32_t id, std::string title, std::string message, bool custom = false);

        Builder& DelayMillis(int64_t ms);
        Builder& DelaySeconds(int64_t seconds) { return DelayMillis(seconds * 1000); }
        // Local time.
        Builder& TargetTime(int64_t utcMillis);
        // The next such weekday (0 Sunday, today included) at the time, one minute past midnight based.
        Builder& TargetTime(int weekday, int hours, int minutes);
        Builder& RepeatMillis(int64_t ms);
        Builder& RepeatSeconds(int64_t seconds) { return RepeatMillis(seconds * 1000); }
        Builder& RepeatDays(int days) { return RepeatMillis(static_cast<int64_t>(days) * 86400000); }
        Builder& OpenIntent(std::string text);
        Builder& Sound(bool on);
        Builder& VisibleIcon(bool on);
        Builder& OpenUrl(std::string link);
        Builder& StyleType(std::string name);
        Builder& StyleType(int) { return *this; }
        Builder& Background(std::string name);
        Builder& SmallIcon(std::string name);
        // Schedules it; false when refused (no target time, or repeating without an id).
        bool Build();

        std::string ToJson() const;
    };

    static void CancelById(int32_t id);
    static void CancelAllNotifications();
    static void RestorePausedNotifications();
    static std::optional<std::string> GetLaunchIntent();
    static std::optional<std::string> GetAllNotifications();
    static void CancelObsoleteNotifications();

    // Developer-menu rows: "Test Push" schedules a test notification ten seconds ahead and
    // quits at once, so it arrives with the game closed; the information text lists what the
    // plugin has scheduled.
    static void AddTestButtonToHiddenMenu(Engine::RectTransform& row);
    static void AddActiveNotificationInfoToHiddenMenu(std::string& text);
    static void RegisterHiddenMenu(Engine::TypeRegistry& registry);
    // Older callers; `vibrate` is not used.
    static void Notify(const std::string& title, const std::string& message, int64_t delayMillis, int64_t repeatMillis,
                       const std::string& intentInfo, bool sound, bool vibrate, const std::string& url,
                       const std::string& backgroundName);

    // Local midnight of the day after `nowMillis` (a UTC instant), as UTC milliseconds.
    static int64_t NextMidnightMillis(int64_t nowMillis);
    static int64_t NowMillis();

    // The plugin was switched off in this run.
    static bool IsSwitchedOff();
    static void ResetState();
};

// Per-language texts of a scene's notification.
struct LocalizedNotify {
    int lang = static_cast<int>(Engine::SystemLanguage::English);
    std::string title;
    std::string message;
};

// A scene's notification for the next day: `info.targetTime` holds minutes after the next
// midnight. Scheduled 3 s (game time) after the component is made, on Android.
class NotificationBuilder : public Engine::Behaviour {
public:
    bool awakeBuild = true;
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

    void Build();

protected:
    void Awake() override;
};

}  // namespace Vorn
