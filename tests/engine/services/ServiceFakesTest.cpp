/*
 * Checks that constructing ServiceFakes swaps the registry's services and the native plugins for
 * fakes, and that its destructor brings the former ones back. The test notes the desktop objects
 * first, uses the fakes through the same entry points as engine code inside an inner scope, and
 * compares again after it.
 */
#include <gtest/gtest.h>

#include "engine/services/DesktopAdMediation.h"
#include "engine/services/Registry.h"
#include "engine/testing/ServiceFakes.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace Engine::Services {
namespace {

TEST(ServiceFakesTest, InstallsEveryFakeForItsLifetimeAndPutsThePreviousOnesBack) {
    Testing::Harness h;
    // Kept as addresses, because the end of the test must find the very same objects and not
    // merely ones of the same type.
    IAdMediation* desktopAds = &Registry::Ads();
    IAnalytics* desktopAnalytics = &Registry::Analytics();
    auto desktopVibration = NativePlugins::Find(PluginClass::Vibration);
    EXPECT_NE(dynamic_cast<DesktopAdMediation*>(desktopAds), nullptr) << "desktop by default";
    {
        Testing::ServiceFakes fakes;
        EXPECT_EQ(&Registry::Ads(), &fakes.Ads());
        EXPECT_EQ(&Registry::Analytics(), &fakes.Analytics());
        EXPECT_EQ(&Registry::RemoteConfig(), &fakes.RemoteConfig());
        EXPECT_EQ(&Registry::RemoteSettings(), &fakes.RemoteSettings());
        EXPECT_EQ(&Registry::Store(), &fakes.Store());
        EXPECT_EQ(&Registry::Social(), &fakes.Social());

        Registry::Analytics().LogScreenView("Map", "MapScreen");
        EXPECT_EQ(fakes.Analytics().EventsNamed("screen_view").size(), 1u);
        NativePlugins::CallStatic(PluginClass::Vibration, "Vibrate", NativePlugins::CurrentActivity(), 30);
        EXPECT_EQ(fakes.Vibration().CallCount("Vibrate"), 1u);
        EXPECT_EQ(NativePlugins::CallStatic(PluginClass::Locale, "getDisplayLanguage"), PluginValue(std::string("English")));

        // Under the fakes a review launch succeeds with onComplete, where the desktop plugin
        // answers onFailed.
        auto listener = std::make_shared<PluginListener>(std::string(PluginClass::ReviewListener));
        // Atomic because the listener runs on the plugin thread.
        std::atomic<int> successes{0};
        listener->On("onComplete", [&](const PluginArgs&) { ++successes; });
        NativePlugins::CallStatic(PluginClass::Review, "launch", NativePlugins::CurrentActivity(), listener);
        // Needed before reading successes, and before the scope ends, since the callback refers to
        // that local.
        NativePlugins::WaitForPluginThread();
        EXPECT_EQ(successes, 1);
    }
    EXPECT_EQ(&Registry::Ads(), desktopAds);
    EXPECT_EQ(&Registry::Analytics(), desktopAnalytics);
    EXPECT_EQ(NativePlugins::Find(PluginClass::Vibration), desktopVibration);
}

}  // namespace
}  // namespace Engine::Services
