/*
 * Stands in for the platform's native plugins by logging what each call would have done.
 * MakeDesktopPlugins creates one object per plugin class, and each CallStatic picks its action by
 * comparing the method name, warning about names it does not know. Most calls return an empty
 * value; the queries return a plain answer at once. The listener bridges instead reply later, by
 * posting a callback to the plugin thread.
 */
#include "engine/services/DesktopPlugins.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Engine::Services {

namespace {

// A null pointer becomes "(missing)", so a call with an absent argument still gets its log line.
std::string Text(const std::string* value) { return value ? *value : std::string("(missing)"); }
std::string Number(const std::int64_t* value) { return value ? std::to_string(*value) : std::string("(missing)"); }

void Unknown(std::string_view className, std::string_view method) {
    Log::Warning("NativePlugins: " + std::string(className) + " has no method " + std::string(method));
}

class DesktopVibration final : public INativePlugin {
public:
    std::string_view ClassName() const override { return PluginClass::Vibration; }
    PluginValue CallStatic(std::string_view method, const PluginArgs& args) override {
        PluginArgsReader in(args);
        if (method == "Vibrate") {
            auto* ms = in.Get<std::int64_t>(0);
            // The null test must come first, as the second test reads through the pointer. A
            // duration of 0 is accepted.
            if (!ms || *ms < 0) {
                Log::Error("Vibration: Vibrate needs a duration in milliseconds of 0 or more");
                return {};
            }
            Log::Info("Vibration: would vibrate for " + std::to_string(*ms) + " ms (no vibrator on this platform)");
        } else if (method == "VibratePattern") {
            auto* pattern = in.Get<std::vector<std::int64_t>>(0);
            // The game passes the pattern alone (played once); a repeat index may follow it.
            const std::int64_t* given = in.Count() > 1 ? in.Get<std::int64_t>(1) : nullptr;
            // -1 means no repeat and is also the value used when the game passes the pattern
            // alone.
            const std::int64_t repeat = given ? *given : -1;
            // A second argument that is present but not an integer is refused rather than taken as
            // "no repeat". For a pattern of 4 steps the accepted indexes are -1 to 3. The size is
            // cast to a signed type because comparing -1 with an unsigned size would turn it into
            // a huge number and refuse it.
            if (!pattern || (in.Count() > 1 && !given) || repeat < -1 ||
                repeat >= static_cast<std::int64_t>(pattern->size())) {
                Log::Error("Vibration: VibratePattern needs a pattern and, if given, a repeat index inside it (or -1)");
                return {};
            }
            Log::Info("Vibration: would vibrate a pattern of " + std::to_string(pattern->size()) + " steps, repeat " +
                      std::to_string(repeat));
        } else if (method == "Stop") {
            Log::Info("Vibration: would stop vibrating");
        } else if (method == "HasVibrator") {
            // An explicit false, so the caller gets a real answer and not the empty value returned
            // at the end.
            return false;
        } else {
            Unknown(ClassName(), method);
        }
        return {};
    }
};

class DesktopNotification final : public INativePlugin {
public:
    std::string_view ClassName() const override { return PluginClass::Notification; }
    PluginValue CallStatic(std::string_view method, const PluginArgs& args) override {
        PluginArgsReader in(args);
        if (method == "initNotification") {
            Log::Info("Notification: would schedule " + Text(in.Get<std::string>(0)));
        } else if (method == "cancelNotificationById") {
            Log::Info("Notification: would cancel notification " + Number(in.Get<std::int64_t>(0)));
        } else if (method == "cancelAllNotification") {
            Log::Info("Notification: would cancel every notification");
        } else if (method == "cancelObsoleteNotifications" || method == "restoreNotifications") {
            Log::Info("Notification: " + std::string(method) + " has nothing to do on this platform");
        } else if (method == "getAllSavedNotificationsString" || method == "getLastIntentContent") {
            // These two queries promise text, so they return an empty string and not an empty
            // value.
            return std::string();
        } else {
            Unknown(ClassName(), method);
        }
        return {};
    }
};

// A bridge whose one request answers its listener from the plugin thread.
class DesktopListenerBridge final : public INativePlugin {
public:
    // The class name and request are kept as views, so their text must outlive the plugin; the
    // literals passed by MakeDesktopPlugins do. The reply and its arguments are owned.
    DesktopListenerBridge(std::string_view className, std::string_view request, std::string reply, PluginArgs replyArgs)
        : className_(className), request_(request), reply_(std::move(reply)), replyArgs_(std::move(replyArgs)) {}
    std::string_view ClassName() const override { return className_; }
    PluginValue CallStatic(std::string_view method, const PluginArgs& args) override {
        if (method != request_) {
            Unknown(ClassName(), method);
            return {};
        }
        // The listener is expected as the first argument. Without one there is nobody to answer,
        // so the call ends here with an error in the log.
        auto listener = PluginArgsReader(args).Listener(0);
        if (!listener) {
            Log::Error("NativePlugins: " + std::string(className_) + "." + std::string(method) + " needs a listener");
            return {};
        }
        Log::Info("NativePlugins: " + std::string(className_) + "." + std::string(method) + " answers " + reply_ +
                  " on this platform");
        // The lambda captures copies of the listener, reply and arguments and not this, so the
        // queued answer stays valid even if the plugin is destroyed first. The caller gets its
        // result through the listener; the return value is empty.
        NativePlugins::PostToPluginThread(
            [listener, reply = reply_, replyArgs = replyArgs_] { listener->Invoke(reply, replyArgs); });
        return {};
    }

private:
    std::string_view className_;
    std::string_view request_;
    std::string reply_;
    PluginArgs replyArgs_;
};

class DesktopLocale final : public INativePlugin {
public:
    std::string_view ClassName() const override { return PluginClass::Locale; }
    PluginValue CallStatic(std::string_view method, const PluginArgs&) override {
        // Works the name out on each call, so a changed Platform::Locale() shows up in the next
        // answer.
        if (method == "getDisplayLanguage") return LanguageDisplayName(Platform::Locale());
        Unknown(ClassName(), method);
        return {};
    }
};

}  // namespace

// The two bridges share one class and differ only in data: "launch" is answered with onFailed and
// "check" with onSkippedAppUpdate, both without arguments.
std::vector<std::shared_ptr<INativePlugin>> MakeDesktopPlugins() {
    return {
        std::make_shared<DesktopVibration>(),
        std::make_shared<DesktopNotification>(),
        std::make_shared<DesktopListenerBridge>(PluginClass::Review, "launch", "onFailed", PluginArgs{}),
        std::make_shared<DesktopListenerBridge>(PluginClass::Update, "check", "onSkippedAppUpdate", PluginArgs{}),
        std::make_shared<DesktopLocale>(),
    };
}

std::string LanguageDisplayName(std::string_view locale) {
    // Built once, on the first call, and only read afterwards. Keys are lower-case language codes,
    // which is why the code is lowered before the lookup. Hebrew and Indonesian each appear under
    // two codes ("he" and "iw", "id" and "in"), so either form gives the same name.
    static const std::map<std::string, std::string, std::less<>> names{
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
        {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
        {"hu", "Hungarian"}, {"hy", "Armenian"},   {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ka", "Georgian"},   {"kk", "Kazakh"},
        {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian Bokmål"},
        {"nl", "Dutch"},     {"nn", "Norwegian Nynorsk"}, {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "Serbo-Croatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"sr", "Serbian"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"uz", "Uzbek"},     {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // Keeps what stands before the first separator: "pt_BR.UTF-8" is cut at the underscore and
    // gives "pt". With no separator the result is npos, and substr then takes the whole text, so
    // "de" stays "de".
    const size_t end = locale.find_first_of("-_.@");
    std::string code(locale.substr(0, end));
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = names.find(code);
    // An unknown code comes back lowered and without its region, so "XX-YY" gives "xx".
    return it == names.end() ? code : it->second;
}

}  // namespace Engine::Services
