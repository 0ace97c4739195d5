#pragma once
// Where the advertising layer and the rest of the game meet without knowing each other:
// the advert formats that are supported and enabled, the request to mute the game's sounds
// for the advert SDK, and whether a full-screen advert is on screen. Each has a safe event.
//
//   AdsInterop::OnFullscreenAdVisibilityChanged() += Engine::Delegate<void(bool)>::Bind(this, &Pause::OnAd);
//   AdsInterop::isFullscreenAdVisible(true);   // the advertising manager, when an advert opens
//
// State lives for the process and starts with every format supported and enabled, no mute
// request and no full-screen advert. Main thread only.
#include <cstdint>

#include "framework/core/SafeEvent.h"

namespace Vorn::ADS {

enum class AdTypeFlags : uint32_t {
    None = 0,
    Small = 1,  // the banner
    Interstitial = 2,
    Rewarded = 4,
    Native = 8,
    MediumRectangle = 16,
    Everything = 31,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

}  // namespace Vorn::ADS

namespace Vorn::ADS::Core {

class AdsInterop {
public:
    // Records the formats the advertising layer supports. With no format enabled, the
    // enabled set becomes `supported`; otherwise it narrows to the formats both enabled and
    // supported. OnEnabledAdsChanged hears the new set whenever this changes it. Returns the
    // enabled set as it was before (with none enabled: `supported`). `minimum` is unused.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum);

    static AdTypeFlags supportedAds() { return supportedAdsField; }
    static void supportedAds(AdTypeFlags value) { supportedAdsField = value; }
    static AdTypeFlags enabledAds() { return enabledAdsFlags; }
    static AdTypeFlags minimumAds() { return AdTypeFlags::None; }

    // Writing a different value stores it and raises OnMuteSoundsChanged; the same value does nothing.
    static bool muteSounds() { return muteSoundsField; }
    static void muteSounds(bool value);
    // Every write is stored and raises OnFullscreenAdVisibilityChanged, also an unchanged one.
    static bool isFullscreenAdVisible() { return fullscreenAdVisibleField; }
    static void isFullscreenAdVisible(bool value);

    // At least one format enabled, and running in the editor or on a phone.
    static bool AllowAdditionalAd();

    static SafeEventAccess<void(AdTypeFlags)> OnEnabledAdsChanged() { return {enabledAdsChange}; }
    static SafeEventAccess<void(bool)> OnMuteSoundsChanged() { return {mutedSoundsChange}; }
    static SafeEventAccess<void(bool)> OnFullscreenAdVisibilityChanged() { return {fullscreenAdVisibilityChanged}; }

private:
    static inline SafeEvent<void(AdTypeFlags)> enabledAdsChange;
    static inline SafeEvent<void(bool)> mutedSoundsChange;
    static inline SafeEvent<void(bool)> fullscreenAdVisibilityChanged;
    static inline AdTypeFlags enabledAdsFlags = AdTypeFlags::Everything;
    static inline bool muteSoundsField = false;
    static inline bool fullscreenAdVisibleField = false;
    static inline AdTypeFlags supportedAdsField = AdTypeFlags::Everything;
};

}  // namespace Vorn::ADS::Core
