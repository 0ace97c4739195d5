/*
 * Drives the small banner through scene changes, forced show and hide calls, dialogs and a
 * platform change, then reads the outcome from the ad manager's banner view. The fixture starts
 * adverts, wakes the lifecycle and enters the Map scene, where the banner is on, so a test begins
 * from a visible banner. Whether it shows depends on several things at once: the scene's rule or
 * an override, the fade, open views, a banner object in the scene and the platform. The last test
 * follows the banner's pixel rectangle into physics, where a panel collider must cover it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "services/BannerListener.h"
#include "framework/core/OrderedViewsManager.h"
#include "services/BannerLifecycle.h"
#include "tests/services/SceneServicesTestSupport.h"

namespace {

using Engine::Services::BannerPosition;
using Vorn::AdsManager;

// A view without behaviour; being registered is all it takes for the banner to react.
struct Dialog : Vorn::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

class BannerLifecycleTest : public ServicesTests::SceneServicesFixture {
protected:
    void SetUp() override {
        SceneServicesFixture::SetUp();
        StartAdverts();
        Vorn::ADS::SmallBannerLifecycle::StaticAwake();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs from the
        // wrong scene.
        ASSERT_TRUE(SwitchTo("Map"));
    }
    static bool BannerOn() { return AdsManager::bannerView()->IsActive(); }
    static BannerPosition Where() { return AdsManager::bannerView()->Position(); }
};

TEST_F(BannerLifecycleTest, EachSceneHasItsRule) {
    // The rows alternate between hidden and shown, starting from the visible banner in Map, so
    // each switch has to change the state. The position is compared only where the banner shows.
    const struct {
        const char* scene;
        bool on;
        BannerPosition position;
    } cases[] = {
        {"NewDentistCabinet", false, BannerPosition::BottomCenter}, {"SuitCase_1_Collect", true, BannerPosition::TopCenter},
        {"ProductsSorter", false, BannerPosition::TopCenter},       {"MainMenu", true, BannerPosition::BottomCenter},
        {"RateMeScene", false, BannerPosition::BottomCenter},       {"BrushingTeeth", true, BannerPosition::BottomCenter},
    };
    ASSERT_TRUE(dynamic_cast<Vorn::ADS::SmallBannerLifecycle*>(AdsManager::smallBannerLifecycle()));
    EXPECT_TRUE(BannerOn());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(SwitchTo(c.scene));
        ASSERT_EQ(Active(), c.scene);
        EXPECT_EQ(BannerOn(), c.on);
        EXPECT_EQ(AdsManager::GetBannerVisible(), c.on);
        if (c.on) {
            EXPECT_EQ(Where(), c.position);
        }
    }
}

TEST_F(BannerLifecycleTest, AnOverrideLastsUntilTheNextTransitionStarts) {
    AdsManager::HideSmallBanner();
    EXPECT_FALSE(BannerOn());
    // A simulated second without a transition shows that the lifecycle's own updates do not undo
    // the override.
    harness->Advance(1.0);
    EXPECT_FALSE(BannerOn());
    ASSERT_TRUE(SwitchTo("MainMenu"));
    EXPECT_TRUE(BannerOn()) << "the new scene's rule applies again";

    AdsManager::ShowSmallBanner(BannerPosition::TopRight);
    EXPECT_EQ(Where(), BannerPosition::TopRight);
    ASSERT_TRUE(SwitchTo("NewDentistCabinet"));
    EXPECT_FALSE(BannerOn());
    AdsManager::ShowSmallBanner();
    EXPECT_TRUE(BannerOn()) << "forced visible even where the scene's rule hides it";
}

TEST_F(BannerLifecycleTest, APositionSetDuringTheFadeAppliesWhenTheSceneIsVisible) {
    Vorn::SceneManagement::SceneLoaderBase::SwitchToScene("MainMenu", -1.0f);
    harness->Step(2);
    // Guards the timing: two steps into the switch the screen must already be faded, or the checks
    // below would test an ordinary visible scene.
    ASSERT_TRUE(AdsManager::smallBannerLifecycle()->screenIsFaded);
    EXPECT_FALSE(BannerOn()) << "hidden while the screen fades";
    AdsManager::SetBannerPosition(BannerPosition::TopLeft);
    // The request is held back while the banner is hidden, so the view still reports its old
    // place. After the transition TopLeft wins over MainMenu's usual BottomCenter.
    EXPECT_EQ(Where(), BannerPosition::BottomCenter);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(BannerOn());
    EXPECT_EQ(Where(), BannerPosition::TopLeft);
}

TEST_F(BannerLifecycleTest, AnyDialogAboveHidesTheBanner) {
    Dialog dialog;
    Vorn::OrderedViewsManager::AddView(&dialog, 0);
    EXPECT_FALSE(BannerOn());
    // The manager was given the address of a local object, so it has to be removed before the test
    // returns.
    Vorn::OrderedViewsManager::RemoveView(&dialog);
    EXPECT_TRUE(BannerOn());
}

TEST_F(BannerLifecycleTest, ASceneWithTheSdksOwnBannerKeepsOursOff) {
    ASSERT_TRUE(SwitchTo("XRayDifferences"));
    EXPECT_FALSE(BannerOn());
    // The log line tells this case apart from a scene whose rule simply hides the banner.
    EXPECT_TRUE(harness->GetLog().Contains("Banner not visible: found BannerAdObject on scene."));
}

TEST_F(BannerLifecycleTest, NoBannerOffThePhone) {
    // Set before the switch, so the decision made for the new scene already sees Desktop; MainMenu
    // would otherwise show the banner.
    Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
    ASSERT_TRUE(SwitchTo("MainMenu"));
    EXPECT_FALSE(BannerOn());
    EXPECT_TRUE(harness->GetLog().Contains("Banner not visible: current runtime platform not supported!"));
}

TEST_F(BannerLifecycleTest, AReplacedLifecycleTakesOverTheStateAndTheOldOneIsSilent) {
    // Kept for an address comparison; it is not dereferenced once the replacement has been
    // created.
    auto* before = AdsManager::smallBannerLifecycle();
    ASSERT_TRUE(before->visibleNow);
    auto replacement = Vorn::ADS::SmallBannerLifecycle::Create();
    EXPECT_NE(AdsManager::smallBannerLifecycle(), before);
    // The new lifecycle starts from the current state: the banner was on, so visibleNow is true
    // without a scene change.
    EXPECT_TRUE(replacement->visibleNow);
    EXPECT_TRUE(BannerOn());
    ASSERT_TRUE(SwitchTo("NewDentistCabinet"));
    EXPECT_FALSE(BannerOn());
    ASSERT_TRUE(SwitchTo("MainMenu"));
    EXPECT_TRUE(BannerOn());
}

}  // namespace

namespace {

// The panel under the banner takes the touches that land on the banner, wherever it sits, and
// none once the banner is gone.
TEST_F(BannerLifecycleTest, ThePanelColliderCoversTheBannerAndShrinksAwayWithIt) {
    ASSERT_TRUE(SwitchTo("MainMenu"));
    ASSERT_TRUE(BannerOn());
    Engine::Entity& cameraEntity = Engine::Entity::Create("Main Camera", nullptr, true);
    cameraEntity.SetTag("MainCamera");
    cameraEntity.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraEntity.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    // Created inactive and switched on only after both components are added, so the box collider
    // is already there when the panel becomes active.
    Engine::Entity& panel = Engine::Entity::Create("BannerPanel", nullptr, false);
    panel.AddComponent<Engine::BoxCollider2D>();
    panel.AddComponent<Vorn::ADS::BannerPannelCollider>();
    panel.SetActive(true);
    harness->Step();

    // The rectangle is read on each call, so the point follows the banner when it moves. With y 0
    // and height 100, a share of 0.1 gives screen y 10, which the camera turns into world space
    // for the physics query.
    const auto bannerPoint = [&](float share) {  // a point inside the banner, `share` up its height
        const auto rect = AdsManager::bannerView()->PixelRect();
        const auto world = camera.ScreenToWorldPoint({rect.x + rect.width / 2.0f, rect.y + rect.height * share, 0.0f});
        return Engine::Vector2{world.x, world.y};
    };
    for (BannerPosition position : {BannerPosition::BottomCenter, BannerPosition::TopCenter}) {
        SCOPED_TRACE(static_cast<int>(position));
        AdsManager::HideSmallBanner();  // the panel follows the banner each time it shows
        AdsManager::SetBannerPosition(position);
        AdsManager::ShowSmallBanner();
        harness->Step(2);
        ASSERT_EQ(Where(), position);
        // Points near both edges as well as the centre catch a collider that is shifted or too
        // short.
        for (float share : {0.1f, 0.5f, 0.9f})
            EXPECT_EQ(Engine::Physics2D::OverlapPoint(bannerPoint(share)), panel.GetComponent<Engine::BoxCollider2D>());
        EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr) << "the middle of the screen stays free";
    }
    AdsManager::HideSmallBanner();
    harness->Step(2);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint(bannerPoint(0.5f)), nullptr);
}

}  // namespace
