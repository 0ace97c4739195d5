/*
 * Decides whether and where the small banner shows and passes that on to the banner view.
 * ShowInternal only registers the lifecycle with OrderedViewsManager; the view itself is switched
 * on in OnVisibilityChanged, or directly during a fade that has its own position. Overrides made
 * by Show, Hide and SetPositionInternal last until the screen next begins to darken, and
 * RestoreImpression settles the banner again once the screen is visible. Install hands the role
 * and its state from one lifecycle to the next.
 */
#include "services/BannerLifecycle.h"

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/TypeName.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/ServiceFade.h"
#include "services/AdsManager.h"

namespace Vorn::ADS::Core {
namespace {

using Utility::VornDebug;
using Log = Utility::VornDebugExtensions;

std::string PositionName(Engine::Services::BannerPosition position) {
    switch (position) {
        case Engine::Services::BannerPosition::TopCenter: return "TopCenter";
        case Engine::Services::BannerPosition::TopLeft: return "TopLeft";
        case Engine::Services::BannerPosition::TopRight: return "TopRight";
        case Engine::Services::BannerPosition::BottomCenter: return "BottomCenter";
        case Engine::Services::BannerPosition::BottomLeft: return "BottomLeft";
        case Engine::Services::BannerPosition::BottomRight: return "BottomRight";
        case Engine::Services::BannerPosition::Undefined: return "Undefined";
    }
    // Reached by a value outside the named ones, which is then logged as its number.
    return std::to_string(static_cast<int>(position));
}

constexpr const char* kSdkView = "the SDK's banner view";

}  // namespace

BaseBannerLifecycle::~BaseBannerLifecycle() { Detach(); }

// The new lifecycle has to become the current one before ShowInternal, since IsAllowedToShow
// refuses any other. The predecessor's registration is not copied: Detach removes it, and the new
// lifecycle makes its own.
void BaseBannerLifecycle::Install(const std::shared_ptr<BaseBannerLifecycle>& lifecycle, BaseBannerLifecycle* predecessor) {
    lifecycle->positionByAPI = BannerPosition::Undefined;
    if (predecessor) {
        ServiceFade::RemoveReceiver(predecessor);
        // Carrying this over means a banner that is already on is not switched on again:
        // OnVisibilityChanged ignores a report equal to visibleNow.
        lifecycle->visibleNow = predecessor->visibleNow;
        lifecycle->shouldVisible = predecessor->shouldVisible;
        lifecycle->visibleByAPI = predecessor->visibleByAPI;
        lifecycle->positionByAPI = predecessor->positionByAPI;
        lifecycle->screenIsFaded = predecessor->screenIsFaded;
        predecessor->Detach();
    }
    // Installed even without a predecessor: the manager's first use made this one its default.
    AdsManager::SetBannerLifecycle(lifecycle);
    ServiceFade::AddReceiver(lifecycle.get());
    // The banner was registered under the predecessor; register it again under this one.
    if (lifecycle->shouldVisible && !lifecycle->screenIsFaded) lifecycle->ShowInternal();
}

// Both managers were given a raw pointer to this object, so it must be withdrawn before the object
// dies. Running twice, from Install and then from the destructor, does no harm, as registered_
// guards the removal. The view is left alone, so a visible banner stays up during a handover.
void BaseBannerLifecycle::Detach() {
    ServiceFade::RemoveReceiver(this);
    if (registered_) {
        registered_ = false;
        OrderedViewsManager::RemoveView(this);
    }
}

void BaseBannerLifecycle::Show() {
    // 1 forces the banner on, 2 forces it off and 0 leaves the choice to the scene. While the
    // screen is faded only this value is stored, and RestoreImpression applies it afterwards.
    visibleByAPI = 1;
    Log::Log(VornDebug::ADS, "Force show banner until end of scene");
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = 2;
    Log::Log(VornDebug::ADS, "Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
    positionByAPI = position;
    Log::Log(VornDebug::ADS, "Force change banner position to " + PositionName(position) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::ClearOverrides() {
    visibleByAPI = 0;
    positionByAPI = BannerPosition::Undefined;
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string scene = Engine::SceneManager::GetActiveScene().name;
    if (!IsVisible(scene)) {
        HideInternal();
        return;
    }
    const auto position = GetPosition(scene);
    Log::Log(VornDebug::ADS, "Banner can be visible with position " + PositionName(position));
    // The position is set before showing, so the banner does not first appear in its old place.
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) {
    if (visibleByAPI == 1) return true;
    // "InitScene" is refused before the scene rule is asked; only a forced show, handled above,
    // gets past that.
    if (visibleByAPI == 0 && scene != "InitScene" && IsVisibleOnScene(scene)) return true;
    if (visibleByAPI != 0)
        Log::Log(VornDebug::ADS, "Banner not visible: lifecycle is overridden until end of scene.");
    else
        Log::Log(VornDebug::ADS, "Banner not visible: Scene " + scene + " in lifecycle black list");
    return false;
}

// An override wins, then the scene's own position; the ad manager's general position serves only
// when the active scene has no name.
Engine::Services::BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) {
    if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
    if (!scene.empty()) return GetPositionOnScene(scene);
    return AdsManager::GetAdPos();
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
    if (auto view = AdsManager::bannerView()) view->SetPosition(position);
    // The view has already moved by now. Catching here lets callers such as RestoreImpression go
    // on to show the banner when the hook throws.
    try {
        OnPositionChanged(position);
    } catch (...) {
        Log::Exception(VornDebug::ADS, "On position changed", std::current_exception());
    }
}

void BaseBannerLifecycle::ShowInternal() {
    // Records the wish even when showing is refused below, so Install can pass it to a successor.
    // It is set before AddView because OnVisibilityChanged ignores reports while it is false.
    shouldVisible = true;
    if (!IsAllowedToShow()) return;
    registered_ = true;
    OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    visibleNow = false;
    // Cleared before RemoveView, so a visibility report arriving during the removal is ignored.
    // The view is therefore switched off directly below.
    shouldVisible = false;
    if (registered_) {
        registered_ = false;
        OrderedViewsManager::RemoveView(this);
    }
    // Only the current lifecycle drives the view: a replaced one would switch off its successor's.
    if (AdsManager::smallBannerLifecycle() == this) AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!shouldVisible || visibleNow == visible) return;
    // Without a view visibleNow stays unchanged, so a later report with the same value is not
    // taken for a repeat.
    if (!AdsManager::bannerView()) {
        Log::Warning(VornDebug::ADS, std::string("Banner requested before ") + kSdkView + " exists.");
        return;
    }
    visibleNow = visible;
    if (visible)
        Log::Log(VornDebug::ADS, std::string("Banner request to show on ") + kSdkView);
    else
        Log::Log(VornDebug::ADS, "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

bool BaseBannerLifecycle::IsAllowedToShow() {
    auto* current = AdsManager::smallBannerLifecycle();
    if (!current) {
        Log::Warning(VornDebug::ADS, "Banner not visible: Banner Lifecycle not found");
        return false;
    }
    // A replaced lifecycle may still be held and called by someone; refusing it here keeps it from
    // registering beside its successor.
    if (current != this) return false;
    if (!Engine::Platform::IsMobile() && !Engine::Platform::IsEditor()) {
        Log::Log(VornDebug::ADS, "Banner not visible: current runtime platform not supported!");
        return false;
    }
    if (!AdsManager::bannerView()) {
        Log::Log(VornDebug::ADS, std::string("Banner not visible: ") + kSdkView + " is not created yet.");
        return false;
    }
    // With no runtime there is no scene to search, and the check is passed over.
    auto* runtime = Engine::Runtime::CurrentOrNull();
    if (runtime && runtime->FindObjectOfType<BannerAdObject>()) {
        Log::Log(VornDebug::ADS, "Banner not visible: found BannerAdObject on scene.");
        return false;
    }
    if ((AdsInterop::enabledAds() & AdTypeFlags::Small) == AdTypeFlags::None) {
        Log::Log(VornDebug::ADS, "Banner not visible: the SDK's mediation manager is disabled.");
        return false;
    }
    return true;
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Overrides end when the fade begins, not when it ends, so a Show or Hide called while the
    // screen is dark still holds for the scene that appears.
    ClearOverrides();
    screenIsFaded = true;
    const auto position = GetPositionOnScreenFade();
    if (position == BannerPosition::Undefined) {
        Log::Log(VornDebug::ADS, "Banner Hidden on screen began to get dark");
        HideInternal();
        return;
    }
    // The view is switched on without registering, so the order of other views plays no part
    // during the fade, and visibleNow and shouldVisible keep their values.
    if (IsAllowedToShow()) {
        if (auto view = AdsManager::bannerView()) view->SetPosition(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    // Must come first: RestoreImpression returns at once while the flag is set.
    screenIsFaded = false;
    RestoreImpression();
}

std::shared_ptr<SmallBannerAdLifecycle> SmallBannerAdLifecycle::Create(BaseBannerLifecycle* predecessor) {
    std::shared_ptr<SmallBannerAdLifecycle> lifecycle(new SmallBannerAdLifecycle());
    Install(lifecycle, predecessor);
    return lifecycle;
}

}  // namespace Vorn::ADS::Core

namespace Vorn::ADS {

std::shared_ptr<SmallBannerLifecycle> SmallBannerLifecycle::Create() {
    // Taken before Install, which makes the new lifecycle the current one; afterwards the old
    // state could no longer be reached this way.
    auto* predecessor = AdsManager::smallBannerLifecycle();
    std::shared_ptr<SmallBannerLifecycle> lifecycle(new SmallBannerLifecycle());
    Install(lifecycle, predecessor);
    return lifecycle;
}

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    // An existing lifecycle of this type, or one derived from it, is kept along with its state. A
    // null or a different type fails the cast, and Create then replaces it, taking over its state
    // if there is one.
    if (dynamic_cast<SmallBannerLifecycle*>(AdsManager::smallBannerLifecycle())) return;
    Create();
}

// The list can only take scenes away: a scene not in it still needs the base class's consent.
bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) {
    if (not_allowed_scenes.contains(scene)) return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene);
}

// A scene with an entry gets that position and the base class is not asked; other scenes get the
// base class's answer.
Engine::Services::BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) {
    auto it = position_override_scenes.find(scene);
    if (it != position_override_scenes.end()) return it->second;
    return SmallBannerAdLifecycle::GetPositionOnScene(scene);
}

}  // namespace Vorn::ADS
