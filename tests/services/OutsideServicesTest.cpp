/*
 * Checks the services that reach outside the game (analytics, remote settings, the store review,
 * notifications, the update check) by calling them as the game would and reading what arrives at
 * the fakes. The fixture starts a test on Android with fresh fakes; a test that needs another
 * platform assigns it in the middle, since the services then answer differently. Replies from
 * plugins and remote settings do not arrive within the call, so tests let the plugin thread finish
 * or step the harness before they look at a callback's counter. The update tests use the scene
 * fixture, because the check holds back a real scene transition.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "framework/core/AnalyticsManager.h"
#include "services/InAppReview.h"
#include "services/InAppUpdate.h"
#include "services/NativeNotifications.h"
#include "tests/services/SceneServicesTestSupport.h"

namespace {

using Engine::PlatformKind;
using Vorn::AnalyticsLog::AnalyticsBackend;
using Vorn::Services::RemoteConfig;

class OutsideServicesTest : public ServicesTests::ServicesFixture {};

// The event goes from AnalyticsManager through the subscribed back end to the fake, so Subscribe
// has to come before Log. One event carries all the awkward values at once: a parameter that can't
// be passed as it is gets converted, trimmed or cut, and the event still arrives.
TEST_F(OutsideServicesTest, FieldsBecomeTypedParametersWithoutLosingTheEvent) {
    AnalyticsBackend::Subscribe();
    Vorn::AnalyticsManager::Log("Fields",
                                Vorn::AnalyticsFields{{"big", int64_t{5'000'000'000}},
                                                      {"ratio", 0.5},
                                                      {"padded", std::string("  brush  ")},
                                                      {"long", std::string(150, 'x')},
                                                      {"word", std::string(98, 'b') + "зубы"}});
    const auto events = fakes->Analytics().Events();
    ASSERT_EQ(events.size(), 1u) << "an integer past 32 bits must not lose the event";
    EXPECT_EQ(events[0].Parameter("big"), "5000000000");
    EXPECT_EQ(events[0].Parameter("ratio"), "0.5");
    EXPECT_EQ(events[0].Parameter("padded"), "brush");
    EXPECT_EQ(events[0].Parameter("long"), std::string(100, 'x'));
    // In UTF-8 a Cyrillic letter takes two bytes, so the expected value is 98 + 2 = 100 characters
    // but 102 bytes. The limit counts characters; a limit of 100 bytes would have kept just one of
    // the letters.
    EXPECT_EQ(events[0].Parameter("word"), std::string(98, 'b') + "зу") << "cut between characters, never inside one";

    // The front end refuses long names itself; the back end still cuts what reaches it.
    AnalyticsBackend::Log(std::string(45, 'E'), std::nullopt);
    ASSERT_EQ(fakes->Analytics().Events().size(), 2u);
    EXPECT_EQ(fakes->Analytics().Events()[1].name, std::string(40, 'E'));
}

TEST_F(OutsideServicesTest, ScreenViewsAreSampledPerRun) {
    // A divisor of 10 should let about 200 / 10 = 20 of 200 draws report, and the bounds 5 to 45
    // leave room for chance. A divisor of 1 leaves none: all 200 must report.
    const struct {
        const char* divisor;
        int runsReporting;  // of 200 runs
        int low, high;
    } cases[] = {{"1", 200, 200, 200}, {"10", 20, 5, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divisor);
        fakes->RemoteSettings().SetValues({{AnalyticsBackend::reduceFactorKey, c.divisor}});
        harness->Step();
        // Seeding again for each case makes its draws start from the same point, whatever the case
        // before it used up.
        Engine::Random::SetSeed(7);
        int reporting = 0;
        for (int run = 0; run < 200; ++run) {
            AnalyticsBackend::RefreshCollectScreenViewEvent();
            reporting += AnalyticsBackend::collectScreenView() ? 1 : 0;
        }
        EXPECT_GE(reporting, c.low);
        EXPECT_LE(reporting, c.high);
    }
    AnalyticsBackend::Subscribe();
    // The loop ends with a divisor of 10, under which a view may be dropped. With 1 the view is
    // certain, so the exact count below holds. No refresh is called by hand here: the new divisor
    // has to take effect without it.
    fakes->RemoteSettings().SetValues({{AnalyticsBackend::reduceFactorKey, "1"}});
    harness->Step();
    // "LogScreen" leaves as "screen_view": its message becomes screen_name, a screen_class is
    // added, and mode stays a parameter of its own, written as text.
    Vorn::AnalyticsManager::Log("LogScreen", Vorn::AnalyticsFields{{"message", std::string("Map")}, {"mode", int64_t{2}}});
    auto views = fakes->Analytics().EventsNamed("screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Parameter("screen_name"), "Map");
    EXPECT_EQ(views[0].Parameter("screen_class"), "game.scene");
    EXPECT_EQ(views[0].Parameter("mode"), "2");

    // A run that drew no screen views sends nothing for them.
    fakes->RemoteSettings().SetValues({{AnalyticsBackend::reduceFactorKey, "1000000"}});
    harness->Step();
    Vorn::AnalyticsManager::Log("LogScreen", Vorn::AnalyticsFields{{"message", std::string("Map")}});
    // The fake still holds the earlier view, so a count of 1 means that the second log added
    // nothing.
    EXPECT_EQ(fakes->Analytics().EventsNamed("screen_view").size(), 1u);
}

TEST_F(OutsideServicesTest, RemoteValuesFallBackToDefaultsAndCallBackOnTheMainThread) {
    Engine::Platform::State().kind = PlatformKind::Desktop;
    harness->GetLog().Clear();
    EXPECT_EQ(RemoteConfig::GetInt("interval", 30), 30);
    EXPECT_EQ(harness->GetLog().Messages().size(), 0u) << "a desktop default is no news";
    int called = 0;
    RemoteConfig::Update([&] { ++called; });
    EXPECT_EQ(called, 1) << "nothing to wait for off the phone";

    // Drops the finished desktop update; otherwise the Android one could count as already active
    // and call back at once.
    RemoteConfig::ResetState();
    Engine::Platform::State().kind = PlatformKind::Android;
    fakes->RemoteConfig().SetRemoteValues({{"interval", "45"}, {"huge", "9000000000"}, {"table", R"({"a": 1})"}});
    RemoteConfig::Update([&] { ++called; });
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    // The counter stands at 1 from the desktop call, so 2 means the Android answer. It comes while
    // frames are stepped, not inside Update.
    ASSERT_TRUE(StepUntil([&] { return called == 2; }));
    EXPECT_EQ(RemoteConfig::GetInt("interval", 30), 45);
    // 9000000000 is above 2147483647. Cutting it to 32 bits would give 410065408, a believable but
    // wrong number, so the caller's default is returned instead.
    EXPECT_EQ(RemoteConfig::GetInt("huge", 7), 7) << "past 32 bits: the default";
    EXPECT_EQ(RemoteConfig::GetDictionary("table")->at("a"), 1);
    // "45" parses as JSON but is a number, not an object, so there is no dictionary to return.
    EXPECT_FALSE(RemoteConfig::GetDictionary("interval").has_value());
    RemoteConfig::Update([&] { ++called; });
    EXPECT_EQ(called, 3) << "already active: at once";
}

TEST_F(OutsideServicesTest, TheReviewCallsBackOnceWhateverThePluginDoes) {
    const struct {
        const char* name;
        const char* reply;  // empty: the plugin never answers
        bool storeOpens;
        double wait;
    } cases[] = {{"completed", "onComplete", false, 0.2}, {"failed", "onFailed", true, 0.2},
                 {"silent", "", false, Vorn::Services::InAppReview::answerTimeoutSeconds + 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes for each case, hiding the fixture's own, so that a reply set for one case
        // can't answer the next.
        Engine::Testing::ServiceFakes localFakes;
        if (*c.reply) localFakes.Review().SetListenerReply("launch", c.reply);
        else localFakes.Review().SetListenerReply("launch", "nothing");
        // The "failed" case opens the store; without clearing, its URL would still be there when
        // "silent" expects none.
        Engine::Platform::State().openedUrls.clear();
        int called = 0;
        Vorn::Services::InAppReview::Launch([&] { ++called; });
        EXPECT_EQ(called, 0);
        // The reply is made on the plugin's thread. Waiting for it before game time advances keeps
        // the short 0.2 s wait from depending on how threads are scheduled.
        Engine::Services::NativePlugins::WaitForPluginThread();
        harness->Advance(c.wait);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(!Engine::Platform::State().openedUrls.empty(), c.storeOpens);
        // Passes the timeout once more: a timeout still running after the plugin's answer would
        // call back a second time here.
        harness->Advance(Vorn::Services::InAppReview::answerTimeoutSeconds + 1.0);
        EXPECT_EQ(called, 1) << "once";
    }
    Engine::Platform::State().kind = PlatformKind::Editor;
    int called = 0;
    Vorn::Services::InAppReview::Launch([&] { ++called; });
    EXPECT_EQ(called, 1) << "in the editor at once";
}

TEST_F(OutsideServicesTest, NotificationsReachThePluginAsOneOrderedRecord) {
    // The fixture's reset doesn't cover NativeNotifications, so what an earlier test left in its
    // static state is dropped here.
    Vorn::NativeNotifications::ResetState();
    auto& plugin = fakes->Notifications();
    EXPECT_FALSE(Vorn::NativeNotifications::Builder(3, "t", "m").Build());
    EXPECT_TRUE(harness->GetLog().Contains("NativeNotifications: Unable to build a notification without target time."));
    EXPECT_FALSE(Vorn::NativeNotifications::Builder().DelaySeconds(60).RepeatDays(1).Build())
        << "a repeating notification with a drawn id would pile up run after run";
    // Both refusals happen before the plugin is reached.
    EXPECT_EQ(plugin.CallCount("initNotification"), 0u);

    auto builder = Vorn::NativeNotifications::Builder(700, "Brush!", "Come back").TargetTime(int64_t{1000}).RepeatDays(1);
    // One day in milliseconds: 24 * 60 * 60 * 1000.
    EXPECT_EQ(builder.repeatRate, 86400000);
    ASSERT_TRUE(builder.Build());
    ASSERT_EQ(plugin.CallCount("initNotification"), 1u);
    EXPECT_EQ(plugin.CallCount("cancelObsoleteNotifications"), 1u);
    // Kept in a local because args below refers into it. The last call is the notification itself,
    // so the cancelling of obsolete ones came before it.
    const auto calls = plugin.Calls();
    const auto& args = calls.back().args;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Engine::Services::PluginActivity>(args[0]));
    // Compared as one string, so the order of the keys counts as well as their values.
    EXPECT_EQ(std::get<std::string>(args[1]),
              R"({"id":700,"title":"Brush!","message":"Come back","targetTime":1000,"repeatRate":86400000,)"
              R"("intentInfo":"","sound":true,"visibleIcon":true,"url":"","backgroundName":"vorn_style_1",)"
              R"("smallIconName":"ic_notify_small_gamepad","styleName":"vorn_notification_default",)"
              R"("isCustomNotification":false})");
    builder.Build();
    EXPECT_EQ(plugin.CallCount("cancelObsoleteNotifications"), 1u) << "once per installation";

    Engine::Platform::State().kind = PlatformKind::IOS;
    // Emptied first, so that the check below sees iOS calls alone. Build still reports success
    // there, though nothing goes to the plugin.
    plugin.ClearCalls();
    EXPECT_TRUE(builder.Build());
    EXPECT_FALSE(Vorn::NativeNotifications::GetAllNotifications().has_value());
    EXPECT_TRUE(plugin.Calls().empty());
}

TEST_F(OutsideServicesTest, ARepeatingSceneNotificationIsScheduledOncePerInstallation) {
    Vorn::NativeNotifications::ResetState();
    Vorn::NotificationBuilder component;
    component.info = Vorn::NativeNotifications::Builder(700, "", "").RepeatDays(1);
    // Minutes after midnight: 10 * 60 = 600, which becomes 36,000,000 ms in the record.
    component.info.targetTime = 600;  // 10:00 after the next midnight
    // The English text stands second and is the one expected below, so the choice goes by
    // language, not by position.
    component.localizedText = {{static_cast<int>(Engine::SystemLanguage::Russian), "Зубки", "Ждём"},
                               {static_cast<int>(Engine::SystemLanguage::English), "Teeth", "Waiting"}};
    component.Build();
    component.Build();  // the next run
    auto& plugin = fakes->Notifications();
    ASSERT_EQ(plugin.CallCount("initNotification"), 1u);
    // The mark that stops the second Build. Its key ends in the notification's id and it lives in
    // Prefs, so it outlasts a run.
    EXPECT_EQ(Engine::Prefs::GetString("BuildNotify_700"), "1");
    const auto record = nlohmann::json::parse(std::get<std::string>(plugin.Calls().back().args[1]));
    EXPECT_EQ(record["title"], "Teeth");
    const int64_t midnight = Vorn::NativeNotifications::NextMidnightMillis(Vorn::NativeNotifications::NowMillis());
    EXPECT_EQ(record["targetTime"].get<int64_t>(), midnight + 600 * 60000);

    component.info.repeatRate = 0;  // a one-off is scheduled again every run; the plugin replaces it by id
    component.Build();
    component.Build();
    // One from the repeating build plus two one-offs. The stored mark for id 700 is still there
    // but doesn't hold back a one-off.
    EXPECT_EQ(plugin.CallCount("initNotification"), 3u);
}

class UpdateCheckTest : public ServicesTests::SceneServicesFixture {};

// Init adds a loadable that the scene loader waits for. The transition ends when the plugin
// answers or, if it stays silent, after silenceSeconds.
TEST_F(UpdateCheckTest, TheFirstTransitionWaitsForTheCheckButNeverForEver) {
    const struct {
        const char* name;
        const char* reply;
        double atLeast;
    } cases[] = {{"skipped", "onSkippedAppUpdate", 0.0},
                 {"silent", "nothing", Vorn::Services::InAppUpdateLoadable::silenceSeconds}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes->Update().SetListenerReply("check", c.reply);
        Vorn::Services::InAppUpdate::Init();
        ASSERT_EQ(Vorn::SceneManagement::SceneLoaderBase::Loadables().size(), 1u);
        const double start = Engine::Time::RealtimeSinceStartup();
        // The first case ends on the map, so the second must go back to the menu to make a real
        // transition.
        ASSERT_TRUE(SwitchTo(Active() == "Map" ? "MainMenu" : "Map", 30.0));
        EXPECT_GE(Engine::Time::RealtimeSinceStartup() - start, c.atLeast);
    }
    Engine::Platform::State().kind = PlatformKind::Desktop;
    Vorn::Services::InAppUpdate::Init();
    EXPECT_TRUE(Vorn::SceneManagement::SceneLoaderBase::Loadables().empty()) << "Android only";
}

// Progress reported before the download begins has no total to divide by, so the text is "..." .
// Then 1572864 of 3145728 bytes gives "1.5/3 Mb" and 0.5; progress alone does not mark the
// loadable as done.
TEST_F(UpdateCheckTest, ADownloadShowsItsProgressAndAZeroTotalIsHarmless) {
    Vorn::Services::InAppUpdateLoadable loadable(nullptr);
    loadable.OnLoadProgressChanged(10);
    EXPECT_EQ(loadable.GetProgressBytesString(), "...");
    loadable.OnBeginLoadUpdate(3 * 1024 * 1024);
    loadable.OnLoadProgressChanged(3 * 1024 * 1024 / 2);
    EXPECT_EQ(loadable.GetProgressBytesString(), "1.5/3 Mb");
    EXPECT_FLOAT_EQ(loadable.progress(), 0.5f);
    EXPECT_FALSE(loadable.isDone());
}

}  // namespace
