/*
 * Maps the service's enums to flags, names, pixel sizes and mediation extras. The functions keep
 * no state; AdSizePixels reads the current screen on each call, so its result can change with the
 * screen.
 */
#include "engine/services/AdTypes.h"

#include <algorithm>

#include "engine/core/Platform.h"

namespace Engine::Services {

int FormatFlag(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return AdFormatFlags::Banner;
        case AdFormat::Interstitial: return AdFormatFlags::Interstitial;
        case AdFormat::Rewarded: return AdFormatFlags::Rewarded;
    }
    // Reached only by a value outside the enum; it yields no flag.
    return AdFormatFlags::None;
}

std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
    }
    return "Unknown";
}

Vector2 AdSizePixels(AdSize size) {
    // Advert sizes are given in density-independent points (160 per inch).
    const float scale = std::max(1.0f, Platform::State().dpi / 160.0f);
    // Safe-area width in points: 1440 pixels at 320 dpi give scale 2 and 720 points. Below 160 dpi
    // the scale stays 1, which also rules out division by zero.
    const float screenPoints = static_cast<float>(Platform::SafeArea().width) / scale;
    Vector2 points;
    switch (size) {
        case AdSize::None: return {0.0f, 0.0f};
        case AdSize::Banner: points = {320, 50}; break;
        case AdSize::Leaderboard: points = {728, 90}; break;
        case AdSize::MediumRectangle: points = {300, 250}; break;
        case AdSize::SmartBanner: points = screenPoints >= 728 ? Vector2{728, 90} : Vector2{320, 50}; break;
        case AdSize::AdaptiveBanner: {
            // Fills the width up to 728 points, and the height steps from 50 to 90 only there. The
            // 720 points above give 720 x 50, returned as 1440 x 100 pixels, where SmartBanner
            // would fall back to 320 x 50.
            const float width = std::min(screenPoints, 728.0f);
            points = {width, width >= 728 ? 90.0f : 50.0f};
            break;
        }
    }
    return {points.x * scale, points.y * scale};
}

std::vector<MediationExtra> ConsentExtras(ConsentStatus consent) {
    // Undefined and Denied both give an empty list, not an extra with the value "false".
    if (consent == ConsentStatus::Accepted) return {{std::string(kAllowTrackingExtra), "true"}};
    return {};
}

}  // namespace Engine::Services
