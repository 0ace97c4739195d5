/*
 * Shows a rewarded advert through the desktop mediation and checks that its panel, its close
 * button and the two callbacks agree. Ask requests the advert and steps two frames; closing it
 * early must count one failure, and watching it to the end one success. The next advert needs time
 * to load before Ask can be used again.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/services/Registry.h"
#include "engine/testing/InputDriver.h"
#include "tests/services/SceneServicesTestSupport.h"

namespace {

using Vorn::AdsManager;

class SimulatedAdvertPanelTest : public ServicesTests::SceneServicesFixture {
protected:
    void SetUp() override {
        SceneServicesFixture::SetUp();
        Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
        // Replaces the adverts service before StaticAwake, so that AdsManager starts with the
        // desktop one.
        Engine::Services::Registry::SetAds(std::make_shared<Engine::Services::DesktopAdMediation>(AdsManager::GamePreset()));
        AdsManager::StaticAwake();
        harness->Advance(AdsManager::createDelaySeconds + 1.5);  // the SDK starts, then its adverts load
        ASSERT_TRUE(AdsManager::IsRewardedReady());
    }
    static Engine::Entity* Panel() {
        auto* panel = Engine::Entity::Find("SimulatedAdvert");
        // An inactive panel counts as absent, so hiding it is as good as removing it.
        return panel && panel->IsActiveInHierarchy() ? panel : nullptr;
    }
    // The close button's centre on the screen (an overlay canvas is laid out in pixels).
    static Engine::Vector2 CloseButton() {
        auto* close = Engine::Entity::Find("AdvertClose");
        const auto corner = close->GetTransform().Position();  // its pivot: the top-right corner
        const auto size = close->GetRectTransform()->SizeDelta();
        // Moves half the size left and down from the corner, as y grows upwards: a corner at (800,
        // 600) with a size of 40 by 40 gives (780, 580).
        return {corner.x - size.x / 2.0f, corner.y - size.y / 2.0f};
    }

    int success = 0, fail = 0;
    void Success() { ++success; }
    void Fail() { ++fail; }
    void Ask() {
        AdsManager::ShowRewardedAd(AdsManager::Callback::Bind(this, &SimulatedAdvertPanelTest::Success),
                                   AdsManager::Callback::Bind(this, &SimulatedAdvertPanelTest::Fail));
        harness->Step(2);
    }
};

TEST_F(SimulatedAdvertPanelTest, TheAdvertShowsOnScreenAndItsCloseButtonEndsIt) {
    Ask();
    ASSERT_NE(Panel(), nullptr) << "the simulated advert is drawn";
    harness->Step();
    Engine::Testing::InputDriver(*harness).Tap(CloseButton());
    harness->Step(3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(fail, 1) << "closed before its end";
    EXPECT_EQ(success, 0);
    EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());

    harness->Advance(1.5);  // the next advert loads
    Ask();
    ASSERT_NE(Panel(), nullptr);
    harness->Advance(6.0);  // watched to its end: it closes by itself
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(success, 1);
    // Still 1 from the first advert: the one watched to its end added no failure.
    EXPECT_EQ(fail, 1);
}

}  // namespace
