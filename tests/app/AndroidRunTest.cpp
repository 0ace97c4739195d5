// A run switched to Android and online, as `dentist --headless --scene BrushingTeeth --script
// tests/data/scripts/android-rate-me.script` plays it on a phone: the rate-me detour after
// the tooth-brushing game, a positive star, the store's review, and a simulated interstitial
// closed by its button.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/testing/Harness.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

TEST(AndroidRun, RateMeDetourAfterBrushingAndAnInterstitialClosedByTheChild) {
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::ViaLocalAreaNetwork);
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 9000;
    line.scene = "BrushingTeeth";
    line.scriptFile = kSource + "/tests/data/scripts/android-rate-me.script";
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
    const int positive = Engine::Prefs::GetInt("RateMeModule:positive");
    Engine::Net::Reachability::SetOverride(std::nullopt);
    Engine::Platform::Reset();

    EXPECT_EQ(positive, 1);
    EXPECT_TRUE(log.Contains("Ads: showing a simulated Interstitial advert"));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
