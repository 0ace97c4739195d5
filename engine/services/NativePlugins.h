#pragma once
// Native plugins, reached as on the phone: a static call on a class named by its full name,
// with the current activity and plain arguments, and listener objects the plugin calls back
// later on a thread of its own (never the main thread, never inside the call). A listener's
// handlers therefore run on the plugin thread: hand results to the main thread through
// MainThreadQueue, as the game does on a device.
//
//   auto listener = std::make_shared<PluginListener>(std::string(PluginClass::ReviewListener));
//   listener->On("onComplete", [](const PluginArgs&) { MainThreadQueue::Default().Push(...); });
//   NativePlugins::CallStatic(PluginClass::Review, "launch", listener);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Services {

// The classes the game calls and what they answer (desktop plugins: DesktopPlugins.h).
namespace PluginClass {
// Vibrate(ms), VibratePattern(pattern ms list[, repeat index or -1; once when left out]), Stop(), HasVibrator() -> bool
constexpr std::string_view Vibration = "com.rovididudoz.nativevibration.Vibration";
// Each with the activity first: initNotification(JSON record), cancelAllNotification(),
// cancelNotificationById(id), cancelObsoleteNotifications(), restoreNotifications(),
// getAllSavedNotificationsString() -> text, getLastIntentContent() -> text
constexpr std::string_view Notification = "com.rovididudoz.notification.Notification";
// launch(listener) -> listener onComplete() / onFailed()
constexpr std::string_view Review = "com.rovididudoz.review.AppReviewBridge";
constexpr std::string_view ReviewListener = "com.rovididudoz.review.AppReviewListener";
// check(listener) -> onSkippedAppUpdate() / onBeginLoadAppUpdate(total bytes) then
// onLoadProgressAppUpdated(loaded bytes) while an update downloads
constexpr std::string_view Update = "com.rovididudoz.appupdate.AppUpdateBridge";
constexpr std::string_view UpdateListener = "com.rovididudoz.appupdate.AppUpdateListener";
// getDisplayLanguage() -> the device language's English name, e.g. "Russian"
constexpr std::string_view Locale = "java.util.Locale";
}  // namespace PluginClass

class PluginListener;

// The current activity, passed first to the calls that want it.
struct PluginActivity {
    friend bool operator==(PluginActivity, PluginActivity) { return true; }
};

using PluginValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::int64_t>,
                                 PluginActivity, std::shared_ptr<PluginListener>>;
using PluginArgs = std::vector<PluginValue>;

// Stands for an object implementing a plugin's listener interface.
class PluginListener {
public:
    using Handler = std::function<void(const PluginArgs&)>;

    explicit PluginListener(std::string interfaceName);
    const std::string& InterfaceName() const { return interfaceName_; }
    // Any thread; replaces the handler of that method.
    PluginListener& On(std::string method, Handler handler);

    // The plugin's side. Runs the handler on the calling thread; a method without a handler
    // is logged and ignored; a throwing handler is logged.
    void Invoke(const std::string& method, const PluginArgs& args = {}) const;

private:
    std::string interfaceName_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

class INativePlugin {
public:
    virtual ~INativePlugin() = default;
    virtual std::string_view ClassName() const = 0;
    // Main thread. An unknown method or unfit arguments: log and return nothing.
    virtual PluginValue CallStatic(std::string_view method, const PluginArgs& args) = 0;
};

class NativePlugins {
public:
    // A call on the plugin of that class. An unknown class, or a plugin that throws, is logged
    // and answers std::monostate.
    template <class... Args>
    static PluginValue CallStatic(std::string_view className, std::string_view method, Args&&... args) {
        return Call(className, method, PluginArgs{PluginValue(std::forward<Args>(args))...});
    }
    static PluginValue Call(std::string_view className, std::string_view method, const PluginArgs& args);
    static PluginValue CurrentActivity() { return PluginActivity{}; }

    // Puts the plugin in place of the one with its class name; returns the one it replaced.
    // The desktop plugins are in place until replaced.
    static std::shared_ptr<INativePlugin> Install(std::shared_ptr<INativePlugin> plugin);
    // Puts back a plugin Install returned, or removes the class when `previous` is null.
    static void Restore(std::string_view className, std::shared_ptr<INativePlugin> previous);
    static std::shared_ptr<INativePlugin> Find(std::string_view className);

    // The thread plugins call listeners on. WaitForPluginThread blocks until it has run
    // everything posted so far (tests).
    static void PostToPluginThread(std::function<void()> task);
    static void WaitForPluginThread();
    static bool IsPluginThread();
};

// Reading a call's arguments. The activity, when passed first, is skipped.
class PluginArgsReader {
public:
    explicit PluginArgsReader(const PluginArgs& args);
    size_t Count() const { return args_.size() - first_; }
    // Null when the argument is missing or of another type.
    template <class T>
    const T* Get(size_t index) const {
        return index < Count() ? std::get_if<T>(&args_[first_ + index]) : nullptr;
    }
    std::shared_ptr<PluginListener> Listener(size_t index) const;

private:
    const PluginArgs& args_;
    size_t first_;
};

}  // namespace Engine::Services
