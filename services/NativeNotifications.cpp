/*
 * Schedules local notifications by turning a filled Builder into a JSON string and passing it to a
 * Java class on Android. Plugin traffic goes through CallNative, which does nothing on other
 * platforms and stops for the run after the first failure, a state kept in validClass.
 * NotificationBuilder is the scene-side entry: it copies its settings, picks a text and a time,
 * and then uses the same Builder::Build. Saved preferences remember across runs which one-time
 * steps were already taken.
 */
#include "services/NativeNotifications.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/services/NativePlugins.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/HiddenMenuExtension.h"

namespace Vorn {
namespace {

using Engine::Services::NativePlugins;
using Engine::Services::PluginValue;

constexpr const char* kPluginClass = "com.rovididudoz.notification.Notification";
constexpr const char* kObsoletePref = "ObsoleteNotifications";

// Cleared by a missing class or a throwing call, and set again only by ResetState, so one failure
// silences every later plugin call.
bool validClass = true;

// The upper bound is exclusive, and -1, the mark for "no id chosen", can never be drawn.
int32_t DrawId() { return Engine::Random::Range(50, 1500); }

bool OnAndroid() { return Engine::Platform::Kind() == Engine::PlatformKind::Android; }

// One call on the plugin, or none once it failed in this run.
std::optional<PluginValue> CallNative(const std::string& method, Engine::Services::PluginArgs args) {
    // The platform test comes first, so other platforms never reach the class lookup and never
    // switch the plugin off there.
    if (!OnAndroid() || !validClass) return std::nullopt;
    if (!NativePlugins::Find(kPluginClass)) {
        Engine::Log::Error(std::string("NativeNotifications: ") + kPluginClass + " class not found");
        validClass = false;
        return std::nullopt;
    }
    // The activity goes in front of the caller's arguments, so callers list only their own. The
    // count in the error text below includes it: a failed cancelNotificationById reports 2.
    args.insert(args.begin(), NativePlugins::CurrentActivity());
    try {
        return NativePlugins::Call(kPluginClass, method, args);
    } catch (const std::exception& e) {
        Engine::Log::Error("NativeNotifications: Exeption in method " + method + " with " + std::to_string(args.size()) +
                           " args\n" + e.what());
        validClass = false;
        return std::nullopt;
    }
}

// An empty optional covers three cases: not on Android, plugin switched off, or an answer that is
// not text. An empty string is a real answer and is passed on.
std::optional<std::string> CallText(const std::string& method) {
    auto answer = CallNative(method, {});
    if (!answer) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&*answer)) return *text;
    return std::nullopt;
}

// Whole seconds only: 1999 ms becomes second 1. The result is written to the caller's own struct,
// not to the C library's shared one.
std::tm LocalTime(int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// mktime carries fields that are out of range, so 32 January becomes 1 February; the callers rely
// on this when they add days. The -1 lets the library work out daylight saving for the resulting
// date instead of reusing the flag of the starting date.
int64_t LocalToMillis(std::tm local) {
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

}  // namespace

NativeNotifications::Builder::Builder(std::string t, std::string m) : id(DrawId()), title(std::move(t)), message(std::move(m)) {}

NativeNotifications::Builder::Builder(int32_t i, std::string t, std::string m, bool custom)
    : id(i), title(std::move(t)), message(std::move(m)), isCustomNotification(custom) {}

// The delay counts from this call, not from Build: the absolute time is fixed here.
NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(int64_t ms) {
    targetTime = NowMillis() + ms;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(int64_t utcMillis) {
    targetTime = utcMillis;
    return *this;
}

// Expects weekday 0 to 6. On a Wednesday (3), asking for Monday (1) gives (1 + 7 - 3) % 7 = 5 days
// ahead. Asking for today's weekday gives 0 days, even if the hour has already passed. Hours and
// minutes are added to 00:01, so 9 and 30 mean 09:31 on a day without a clock change.
NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(int weekday, int hours, int minutes) {
    std::tm today = LocalTime(NowMillis());
    const int days = (weekday + 7 - today.tm_wday) % 7;
    today.tm_hour = 0;
    today.tm_min = 1;
    today.tm_sec = 0;
    today.tm_mday += days;
    targetTime = LocalToMillis(today) + (static_cast<int64_t>(hours) * 60 + minutes) * 60000;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatMillis(int64_t ms) {
    repeatRate = ms;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string text) {
    intentInfo = std::move(text);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::Sound(bool on) {
    sound = on;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::VisibleIcon(bool on) {
    visibleIcon = on;
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::OpenUrl(std::string link) {
    url = std::move(link);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::StyleType(std::string name) {
    styleName = std::move(name);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string name) {
    backgroundName = std::move(name);
    return *this;
}
NativeNotifications::Builder& NativeNotifications::Builder::SmallIcon(std::string name) {
    smallIconName = std::move(name);
    return *this;
}

// The ordered type keeps the keys in the order they are set here; the plain json type would sort
// them by name. The strings must be valid UTF-8, because dump throws on anything else, and that
// happens before CallNative's try block is entered.
std::string NativeNotifications::Builder::ToJson() const {
    nlohmann::ordered_json record;
    record["id"] = id;
    record["title"] = title;
    record["message"] = message;
    record["targetTime"] = targetTime;
    record["repeatRate"] = repeatRate;
    record["intentInfo"] = intentInfo;
    record["sound"] = sound;
    record["visibleIcon"] = visibleIcon;
    record["url"] = url;
    record["backgroundName"] = backgroundName;
    record["smallIconName"] = smallIconName;
    record["styleName"] = styleName;
    record["isCustomNotification"] = isCustomNotification;
    return record.dump();
}

// True means the record passed the checks, not that the plugin took it: the result of the native
// call is not looked at. The checks run on every platform, so a bad record is reported on the
// desktop too.
bool NativeNotifications::Builder::Build() {
    if (targetTime == 0) {
        Engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return false;
    }
    if (id == -1 && repeatRate != 0) {
        // A drawn id differs each run: the plugin would keep every run's copy repeating.
        Engine::Log::Error("NativeNotifications: a repeating notification needs an id of its own.");
        return false;
    }
    // The drawn id is stored in the builder, so building the same object again reuses it.
    if (id == -1) id = DrawId();
    if (Engine::Platform::IsDevelopmentBuild())
        Engine::Log::Info("Build NativeNotification Id: " + std::to_string(id) + "\nMsg: " + title + " | " + message +
                          "\nTime: " + std::to_string(targetTime) + " Repeat: " + std::to_string(repeatRate) +
                          "\nStyle: " + styleName + "\nBackground: " + backgroundName + "\nSmall Icon: " + smallIconName +
                          "\nIcon: " + (visibleIcon ? "True" : "False") + "\nTarget URL: " + url);
    if (!OnAndroid()) return true;
    // Runs once for as long as the preference is kept. The clean-up comes before initNotification,
    // so it cannot touch the notification being scheduled now. The flag is written before the
    // call, so the step is not repeated even if the call fails.
    if (Engine::Prefs::GetInt(kObsoletePref, 0) != 1) {
        Engine::Prefs::SetInt(kObsoletePref, 1);
        CallNative("cancelObsoleteNotifications", {});
    }
    CallNative("initNotification", {ToJson()});
    return true;
}

void NativeNotifications::CancelById(int32_t id) { CallNative("cancelNotificationById", {static_cast<int64_t>(id)}); }
void NativeNotifications::CancelAllNotifications() { CallNative("cancelAllNotification", {}); }
void NativeNotifications::RestorePausedNotifications() { CallNative("restoreNotifications", {}); }
std::optional<std::string> NativeNotifications::GetLaunchIntent() { return CallText("getLastIntentContent"); }
std::optional<std::string> NativeNotifications::GetAllNotifications() { return CallText("getAllSavedNotificationsString"); }
void NativeNotifications::CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications", {}); }

// The fixed id 10020 lies outside the drawn range, so the test can never share an id with a drawn
// notification.
void NativeNotifications::AddTestButtonToHiddenMenu(Engine::RectTransform& row) {
    CanvasConstructor::AddButton(row, "Test Push", [] {
        Builder(10020, "Test Title", "Test message", false).DelayMillis(10000).Build();
        Engine::Platform::Quit();
    });
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& text) {
    text += "Notifications: " + GetAllNotifications().value_or(std::string()) + "\n";
}

void NativeNotifications::RegisterHiddenMenu(Engine::TypeRegistry& registry) {
    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.NativeNotifications", "AddTestButtonToHiddenMenu", 0,
                                              &AddTestButtonToHiddenMenu);
    Utility::HiddenMenuExtensions::AddBuildInfo(registry, "Vorn.NativeNotifications",
                                                "AddActiveNotificationInfoToHiddenMenu", 0,
                                                &AddActiveNotificationInfoToHiddenMenu);
}

// The id is drawn inside and not returned, so a caller cannot cancel this notification by id.
// Style and small icon keep their defaults.
void NativeNotifications::Notify(const std::string& title, const std::string& message, int64_t delayMillis,
                                 int64_t repeatMillis, const std::string& intentInfo, bool sound, bool,
                                 const std::string& url, const std::string& backgroundName) {
    Builder(title, message)
        .DelayMillis(delayMillis)
        .RepeatMillis(repeatMillis)
        .OpenIntent(intentInfo)
        .Sound(sound)
        .OpenUrl(url)
        .Background(backgroundName)
        .Build();
}

// The wall clock rather than a steady one, since the plugin receives an absolute time. It follows
// changes of the device clock.
int64_t NativeNotifications::NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// From 23:30 on 31 January the day becomes 32, which is carried to 1 February 00:00, half an hour
// later. Stepping the calendar day instead of adding 24 hours stays right on days of 23 or 25
// hours.
int64_t NativeNotifications::NextMidnightMillis(int64_t nowMillis) {
    std::tm local = LocalTime(nowMillis);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += 1;
    return LocalToMillis(local);
}

bool NativeNotifications::IsSwitchedOff() { return !validClass; }
void NativeNotifications::ResetState() { validClass = true; }

void NotificationBuilder::Awake() {
    if (!awakeBuild || Engine::Platform::Kind() != Engine::PlatformKind::Android) return;
    DelayedCallHandler::DelayedCallScaled([this] { Build(); }, 3.0f, true, this);
}

// Works on a copy, because info.targetTime holds minutes and must stay that way for a later call,
// while the copy gets an absolute time.
void NotificationBuilder::Build() {
    NativeNotifications::Builder notification = info;
    if (notification.repeatRate != 0) {
        // Checked here as well as in Builder::Build, because otherwise a key for id -1 would be
        // saved below.
        if (notification.id == -1) {
            Engine::Log::Error("NotificationBuilder: a repeating notification needs an id of its own.");
            return;
        }
        const std::string key = "BuildNotify_" + std::to_string(notification.id);
        // The key outlives the run, so a repeating notification is built once per id; a new text
        // or time under the same id is not picked up while the key exists. One-time notifications
        // skip this block and are built on each run.
        if (Engine::Prefs::HasKey(key)) return;
        Engine::Prefs::SetString(key, "1");
    }
    const LocalizedNotify* texts = nullptr;
    const int language = static_cast<int>(Engine::Platform::Language());
    // The first match wins, in this order: current language, English, first entry. With German and
    // English texts on a French device the English one is taken; with German alone, the German
    // one.
    for (const auto& entry : localizedText)
        if (!texts && entry.lang == language) texts = &entry;
    for (const auto& entry : localizedText)
        if (!texts && entry.lang == static_cast<int>(Engine::SystemLanguage::English)) texts = &entry;
    if (!texts && !localizedText.empty()) texts = &localizedText.front();
    if (!texts) {
        Engine::Log::Error("NotificationBuilder: localized text for not found.");
        return;
    }
    // A value of 600 adds 36,000,000 ms to the next local midnight, which is 10:00 tomorrow on a
    // day without a clock change.
    notification.targetTime = NativeNotifications::NextMidnightMillis(NativeNotifications::NowMillis()) + info.targetTime * 60000;
    notification.title = texts->title;
    notification.message = texts->message;
    notification.Build();
}

}  // namespace Vorn
