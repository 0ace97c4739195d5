#pragma once
// Who decides whether the one banner shows, and where. Three inputs: the scene on screen (a
// rule per scene, which subclasses change), an override game code sets through AdsManager for
// the rest of the scene, and the other overlay views: the banner is the lowest ordered view,
// so any dialog hides it. The fade that starts a scene transition hides it and drops the
// overrides; the next scene's rule applies once that scene is visible.
//
//   AdsManager::HideSmallBanner();                              // this scene only
//   AdsManager::SetBannerPosition(BannerPosition::TopCenter);   // this scene only
//
// One lifecycle is current at a time (AdsManager's). A new one takes over its predecessor's
// state; a replaced one never shows the banner again. Main thread only; nothing throws.
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/scenes/IFadeCallbackReceiver.h"

namespace Vorn::ADS::Core {

class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
public:
    using BannerPosition = Engine::Services::BannerPosition;

    ~BaseBannerLifecycle() override;

    // Overrides for the rest of the scene; during a fade they wait for its end.
    void Show();
    void Hide();
    void SetPositionInternal(BannerPosition position);
    // Applies the current scene's rule (nothing while the screen is faded).
    void RestoreImpression();
    void RefreshForCurrentScene() { RestoreImpression(); }
    // Drops both overrides.
    void ClearOverrides();

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene);
    BannerPosition GetPosition(const std::string& scene);
    void SetPositionNative(BannerPosition position);
    void ShowInternal();
    void HideInternal();
    bool IsAllowedToShow();

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

    // Leaves the fade listeners and the overlay stack (it is no longer current).
    void Detach();

    // 0 follow the scene's rule, 1 forced visible, 2 forced hidden.
    uint8_t visibleByAPI = 0;
    BannerPosition positionByAPI = BannerPosition::Undefined;
    bool visibleNow = false;
    bool shouldVisible = false;
    bool screenIsFaded = false;

protected:
    BaseBannerLifecycle() = default;
    // Takes over the predecessor's state and becomes AdsManager's lifecycle.
    static void Install(const std::shared_ptr<BaseBannerLifecycle>& lifecycle, BaseBannerLifecycle* predecessor);

    virtual bool IsVisibleOnScene(const std::string& /*scene*/) { return true; }
    virtual int GetVisibleOrder() { return INT_MIN; }
    virtual BannerPosition GetPositionOnScene(const std::string& /*scene*/) { return BannerPosition::BottomCenter; }
    // Undefined: hidden during fades.
    virtual BannerPosition GetPositionOnScreenFade() { return BannerPosition::Undefined; }
    virtual void OnPositionChanged(BannerPosition /*position*/) {}

private:
    bool registered_ = false;
};

// The framework's default: every scene but "InitScene", at the bottom centre.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    // Made and installed; `predecessor` is the lifecycle it replaces (or none).
    static std::shared_ptr<SmallBannerAdLifecycle> Create(BaseBannerLifecycle* predecessor);

protected:
    SmallBannerAdLifecycle() = default;
};

}  // namespace Vorn::ADS::Core

namespace Vorn::ADS {

// The game's rule: no banner in the rate-me scene, the products sorter and the cabinet; at
// the top in the suitcase.
class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
public:
    const std::set<std::string> not_allowed_scenes{"RateMeScene", "ProductsSorter", "NewDentistCabinet"};
    const std::map<std::string, BannerPosition> position_override_scenes{{"SuitCase_1_Collect", BannerPosition::TopCenter}};

    // Replaces AdsManager's current lifecycle, taking over its state.
    static std::shared_ptr<SmallBannerLifecycle> Create();
    // The after-first-scene hook.
    static void StaticAwake();

protected:
    bool IsVisibleOnScene(const std::string& scene) override;
    BannerPosition GetPositionOnScene(const std::string& scene) override;
};

// Stands for a banner the SDK draws itself from scene data: while one is in the scene the
// lifecycle keeps its own banner off.
class BannerAdObject : public Engine::Behaviour {};

}  // namespace Vorn::ADS
