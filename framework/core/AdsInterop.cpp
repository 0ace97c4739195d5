/*
 * Keeps the shared advert state and tells listeners about changes, storing each new value before
 * raising its event so that a handler reading it back sees the new one.
 */
#include "framework/core/AdsInterop.h"

#include "engine/core/Platform.h"

namespace Vorn::ADS::Core {

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags /*minimum*/) {
    supportedAdsField = supported;
    const AdTypeFlags before = enabledAdsFlags;
    if (before == AdTypeFlags::None) {
        enabledAdsFlags = supported;
        // Widening from nothing is a change like any other: listeners hear it too.
        if (supported != AdTypeFlags::None) enabledAdsChange.Invoke(supported);
        return supported;
    }
    // With Everything (31) enabled and 3 supported, the set becomes 3, listeners hear 3, and 31 is
    // returned. No overlap leaves None, so the next call takes the branch above.
    const AdTypeFlags narrowed = before & supported;
    if (narrowed != before) {
        enabledAdsFlags = narrowed;
        enabledAdsChange.Invoke(narrowed);
    }
    return before;
}

void AdsInterop::muteSounds(bool value) {
    if (value == muteSoundsField) return;
    muteSoundsField = value;
    mutedSoundsChange.Invoke(value);
}

void AdsInterop::isFullscreenAdVisible(bool value) {
    fullscreenAdVisibleField = value;
    fullscreenAdVisibilityChanged.Invoke(value);
}

bool AdsInterop::AllowAdditionalAd() {
    return enabledAdsFlags != AdTypeFlags::None && (Engine::Platform::IsEditor() || Engine::Platform::IsMobile());
}

}  // namespace Vorn::ADS::Core
