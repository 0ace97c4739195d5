/*
 * Exercises calls from engine code to native plugins and the answers that come back through
 * listeners. CallStatic reaches a plugin by class name, the plugin invokes its listener on the
 * plugin thread, and the listener queues the result for the main thread, where stepping the
 * harness delivers it. The tests cover the desktop plugins, a scripted fake installed in place of
 * one, and a listener that throws. Those that expect a queued answer must step frames, while those
 * that only need the plugin thread to finish wait for it directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/DesktopPlugins.h"
#include "engine/services/FakePlugin.h"
#include "engine/services/NativePlugins.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace Engine::Services {
namespace {

using TestSupport::StepUntil;

// A listener as game code writes it: the plugin calls it on its own thread, and it hands the
// answer to the main thread.
struct HandedOver {
    // The callbacks registered here capture this, so the object must stay in place until the
    // plugin has called and the queued task has run. The tests ensure that by stepping until
    // answer is filled.
    std::shared_ptr<PluginListener> listener;
    // Atomic because the plugin thread writes these flags while the test reads them on the main
    // thread.
    std::atomic<bool> calledOffMainThread{false};
    std::atomic<bool> calledOnPluginThread{false};
    std::string answer;  // set on the main thread
    bool answerOnMainThread = false;

    HandedOver(std::string_view interfaceName, std::initializer_list<const char*> methods)
        : listener(std::make_shared<PluginListener>(std::string(interfaceName))) {
        for (const char* method : methods) {
            // The name is copied into a std::string, so the callback does not depend on the
            // caller's pointer.
            listener->On(method, [this, method = std::string(method)](const PluginArgs& args) {
                calledOffMainThread = !MainThread::IsCurrent();
                calledOnPluginThread = NativePlugins::IsPluginThread();
                std::string text = method;
                // Get returns a pointer that is null when there is no string at index 0. With the
                // argument "quota" the text becomes "onFailed: quota", otherwise it is just the
                // method name.
                if (PluginArgsReader in(args); auto* detail = in.Get<std::string>(0)) text += ": " + *detail;
                // text is captured by value because the task runs after this callback has
                // returned. Both flags are set before the push, so they are already valid once
                // answer is seen to be filled.
                MainThreadQueue::Default().Push([this, text] {
                    answer = text;
                    answerOnMainThread = MainThread::IsCurrent();
                });
            });
        }
    }
};

TEST(NativePluginsTest, DesktopBridgesAnswerTheirListenerFromThePluginThread) {
    Testing::Harness h;
    struct Case {
        std::string_view bridge;
        std::string_view listener;
        const char* request;
        std::string expected;
    } cases[] = {
        {PluginClass::Review, PluginClass::ReviewListener, "launch", "onFailed"},
        {PluginClass::Update, PluginClass::UpdateListener, "check", "onSkippedAppUpdate"},
    };
    for (const auto& c : cases) {
        // All four names are registered although each case expects one, so a wrong answer shows up
        // as a mismatch and not as a timeout.
        HandedOver over(c.listener, {"onComplete", "onFailed", "onSkippedAppUpdate", "onBeginLoadAppUpdate"});
        NativePlugins::CallStatic(c.bridge, c.request, NativePlugins::CurrentActivity(), over.listener);
        // Holds however fast the plugin thread is, since answer is written by a main-thread task
        // and no frame has been stepped yet.
        EXPECT_TRUE(over.answer.empty()) << "never inside the call";
        ASSERT_TRUE(StepUntil(h, [&] { return !over.answer.empty(); })) << c.request;
        EXPECT_EQ(over.answer, c.expected);
        EXPECT_TRUE(over.calledOffMainThread);
        EXPECT_TRUE(over.calledOnPluginThread);
        EXPECT_TRUE(over.answerOnMainThread);
    }
}

TEST(NativePluginsTest, DesktopPluginsAnswerSensiblyAndLogTheRest) {
    Testing::Harness h;
    // Puts the platform back on every way out of the test, so the changed locale does not reach
    // the next one.
    struct PlatformReset {
        ~PlatformReset() { Platform::Reset(); }
    } reset;
    Platform::State().locale = "ru-RU";
    EXPECT_EQ(NativePlugins::CallStatic(PluginClass::Locale, "getDisplayLanguage"), PluginValue(std::string("Russian")));
    EXPECT_EQ(NativePlugins::CallStatic(PluginClass::Vibration, "HasVibrator"), PluginValue(false));
    NativePlugins::CallStatic(PluginClass::Vibration, "Vibrate", NativePlugins::CurrentActivity(), 40);
    EXPECT_TRUE(h.GetLog().Contains("would vibrate for 40 ms"));
    // Repeat index 5 lies outside the three-step pattern, so this call is logged as an error. The
    // next call leaves the index out and gets -1.
    NativePlugins::CallStatic(PluginClass::Vibration, "VibratePattern", std::vector<std::int64_t>{0, 50, 20}, 5);
    NativePlugins::CallStatic(PluginClass::Vibration, "VibratePattern", std::vector<std::int64_t>{0, 50, 20});
    EXPECT_TRUE(h.GetLog().Contains("would vibrate a pattern of 3 steps, repeat -1"));
    NativePlugins::CallStatic(PluginClass::Notification, "initNotification", NativePlugins::CurrentActivity(),
                              std::string(R"({"id":7,"title":"Teeth"})"));
    EXPECT_TRUE(h.GetLog().Contains(R"(would schedule {"id":7,"title":"Teeth"})"));
    // An empty string is a real answer here, unlike the empty PluginValue that the unknown class
    // gives below.
    EXPECT_EQ(NativePlugins::CallStatic(PluginClass::Notification, "getLastIntentContent", NativePlugins::CurrentActivity()),
              PluginValue(std::string()));
    NativePlugins::CallStatic(PluginClass::Review, "launch");  // no listener
    EXPECT_EQ(NativePlugins::CallStatic("com.example.Missing", "Anything"), PluginValue());
    // The "would ..." lines are logged too but do not count as errors.
    EXPECT_EQ(h.GetLog().ErrorCount(), 3u);  // bad pattern, no listener, unknown class
}

// The language is the part before the first "-" or "_", matched without regard to case:
// "pt_BR.UTF-8" is looked up as "pt" and "DE" as "de". An unknown code is returned as it is, so
// "xx-YY" gives "xx", and an empty locale gives an empty name.
TEST(NativePluginsTest, LanguageNamesAreEnglish) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"ru-RU", "Russian"}, {"pt_BR.UTF-8", "Portuguese"}, {"DE", "German"}, {"zh-Hant-TW", "Chinese"},
                 {"xx-YY", "xx"},      {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(LanguageDisplayName(c.locale), c.name) << c.locale;
}

TEST(NativePluginsTest, AFakeRecordsCallsAndRepliesOnThePluginThread) {
    Testing::Harness h;
    auto fake = std::make_shared<FakePlugin>(std::string(PluginClass::Review));
    // Install returns the plugin it replaces, which must be kept so that it can be restored at the
    // end.
    auto previous = NativePlugins::Install(fake);
    // Scripts the answer: a "launch" call makes the fake invoke onFailed with this argument list
    // on the listener it was given.
    fake->SetListenerReply("launch", "onFailed", {std::string("quota")});
    fake->SetResult("Ping", std::int64_t{5});

    HandedOver over(PluginClass::ReviewListener, {"onComplete", "onFailed"});
    NativePlugins::CallStatic(PluginClass::Review, "launch", NativePlugins::CurrentActivity(), over.listener);
    // A scripted result comes back from the call itself, with no frame or plugin thread in
    // between.
    EXPECT_EQ(NativePlugins::CallStatic(PluginClass::Review, "Ping"), PluginValue(std::int64_t{5}));
    ASSERT_TRUE(StepUntil(h, [&] { return !over.answer.empty(); }));
    EXPECT_EQ(over.answer, "onFailed: quota");
    EXPECT_TRUE(over.calledOnPluginThread);
    ASSERT_EQ(fake->CallCount("launch"), 1u);
    // Index 0 is the launch call, because it was made before Ping. Its first argument must still
    // be the activity, ahead of the listener.
    EXPECT_TRUE(std::holds_alternative<PluginActivity>(fake->Calls()[0].args[0]));

    NativePlugins::Restore(PluginClass::Review, previous);
    EXPECT_EQ(NativePlugins::Find(PluginClass::Review), previous);
}

TEST(NativePluginsTest, AThrowingListenerIsLoggedAndThePluginThreadGoesOn) {
    Testing::Harness h;
    auto listener = std::make_shared<PluginListener>(std::string(PluginClass::UpdateListener));
    listener->On("onSkippedAppUpdate", [](const PluginArgs&) { throw std::runtime_error("listener broke"); });
    NativePlugins::CallStatic(PluginClass::Update, "check", listener);
    // No frame is needed, since the exception is caught and logged on the plugin thread itself.
    NativePlugins::WaitForPluginThread();
    EXPECT_TRUE(h.GetLog().Contains("listener broke", LogKind::Exception));
    // A second task proves that the thread is still taking work after the exception. The wait
    // below must come before the check, and also before ran goes out of scope, as the task holds a
    // reference to it.
    std::atomic<bool> ran{false};
    NativePlugins::PostToPluginThread([&] { ran = true; });
    NativePlugins::WaitForPluginThread();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Engine::Services
