/*
 * Exercises the ads section of a hidden menu: building it into a canvas, its status text for an
 * advert format, and the interstitial interval it changes while open. Opening sets the interval to
 * 0 and closing puts the earlier value back, so the two calls work as a pair around shared
 * settings. Show outcomes are set on the fake ad manager and read back from the menu's texts.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CanvasConstructor.h"
#include "services/HiddenMenuAdsExtension.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Engine::Services::AdFormat;
using Engine::Services::FakeShowOutcome;
using Vorn::ADS::HiddenMenuAdsExtension;

class HiddenMenuAdsTest : public ServicesTests::ServicesFixture {
protected:
    static std::string Status(AdFormat format) {
        return HiddenMenuAdsExtension::instance()->Format(format).adStatus->GetText();
    }
};

TEST_F(HiddenMenuAdsTest, TwoBuildsInOneOpeningStillRestoreTheIntervalFoundAtOpening) {
    auto& manager = StartAdverts();
    auto& settings = fakes->Ads().Settings();
    settings.SetInterstitialIntervalSeconds(60);
    auto& canvas = Vorn::CanvasConstructor::CreateSimpleCanvas();
    EXPECT_GT(HiddenMenuAdsExtension::OnCreateMenu(canvas, 0.0f), 300.0f);
    EXPECT_EQ(settings.InterstitialIntervalSeconds(), 0) << "test interstitials show at once";
    // The live interval is already 0 here, so saving it again would lose the original. Closing
    // must still restore the 60 seen by the first build.
    HiddenMenuAdsExtension::OnCreateMenu(canvas, 0.0f);  // the menu rebuilt its content
    HiddenMenuAdsExtension::OnClosedMenu();
    EXPECT_EQ(settings.InterstitialIntervalSeconds(), 60);

    // The rewarded row reports each outcome.
    HiddenMenuAdsExtension::OnCreateMenu(canvas, 0.0f);
    manager.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::ClosedEarly);
    Load(AdFormat::Rewarded);
    EXPECT_EQ(HiddenMenuAdsExtension::instance()->Format(AdFormat::Rewarded).adReadyInfo->GetText(), "Ready");
    ASSERT_TRUE(Vorn::AdsManager::ShowRewardedVideoAd());
    harness->Step(3);
    EXPECT_EQ(Status(AdFormat::Rewarded), "Reward failed");
    manager.SetShowOutcome(AdFormat::Rewarded, FakeShowOutcome::Watched);
    // Each show gets its own load, with the outcome chosen beforehand.
    Load(AdFormat::Rewarded);
    ASSERT_TRUE(Vorn::AdsManager::ShowRewardedVideoAd());
    harness->Step(3);
    EXPECT_EQ(Status(AdFormat::Rewarded), "Reward received");
    HiddenMenuAdsExtension::OnClosedMenu();
    EXPECT_EQ(settings.InterstitialIntervalSeconds(), 60);
}

TEST_F(HiddenMenuAdsTest, TheInformationLineNamesTheSdksSettings) {
    std::string text;
    HiddenMenuAdsExtension::AddAdsInfo(text);
    // The pattern ends in a newline, so Consent must close its line, while other settings may come
    // before the fragment.
    EXPECT_NE(text.find("|Banner refresh:<b>30</b>|Consent:<b>Undefined</b>\n"), std::string::npos) << text;
}

}  // namespace
