#pragma once
// The values the ad-mediation service speaks in: formats, consent, banner sizes and
// positions, impression metadata and the preset a build ships with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace Engine::Services {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

// Several formats in one value, as the builder and the preset take them.
namespace AdFormatFlags {
constexpr int None = 0;
constexpr int Banner = 1;
constexpr int Interstitial = 2;
constexpr int Rewarded = 4;
constexpr int All = Banner | Interstitial | Rewarded;
}  // namespace AdFormatFlags

int FormatFlag(AdFormat format);
std::string_view FormatName(AdFormat format);  // "Banner", "Interstitial", "Rewarded"

enum class ConsentStatus { Undefined = 0, Accepted = 1, Denied = 2 };

// Who the adverts are aimed at, as the preset declares it.
enum class TaggedAudience { Undefined = 0, Children = 1, NotChildren = 2, Mixed = 3 };

// None (0) means "no banner": the builder's initial size is set to it so the SDK shows no
// banner of its own.
enum class AdSize { None = 0, Banner = 1, AdaptiveBanner = 2, SmartBanner = 3, Leaderboard = 4, MediumRectangle = 5 };

// The banner's size in screen pixels on the current screen (Platform's size and dpi).
// Zero for AdSize::None.
Vector2 AdSizePixels(AdSize size);

enum class BannerPosition {
    TopCenter = 0, TopLeft = 1, TopRight = 2, BottomCenter = 3, BottomLeft = 4, BottomRight = 5, Undefined = 7,
};

struct ImpressionMetadata {
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string creativeId;
    double lifetimeRevenue = 0.0;  // everything this user's adverts earned so far
    int impressionDepth = 0;       // impressions so far, this one included
};

// The advert the game shows for itself when no network fills one.
struct HouseAdContent {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;
};

struct MediationExtra {
    std::string key;
    std::string value;
    friend bool operator==(const MediationExtra&, const MediationExtra&) = default;
};

// The mediation extra that lets networks track the user for personalised adverts.
inline constexpr std::string_view kAllowTrackingExtra = "allow_tracking";

// The extras the caller should set for this consent. This is a children's game: tracking is
// allowed only when the consent is explicitly Accepted, never while it is Undefined.
std::vector<MediationExtra> ConsentExtras(ConsentStatus consent);

// What a build's mediation set-up declares before anything is initialized.
struct AdPreset {
    int defaultAllowedFormats = AdFormatFlags::All;
    int managerCount = 1;
    AdSize initialBannerSize = AdSize::Banner;
    TaggedAudience audience = TaggedAudience::Children;
    std::string sdkVersion = "1.0.0";
    std::string sdkShortName = "SIM";
    int interstitialIntervalSeconds = 0;
    // Seconds between two banner adverts of one view; 0: the network's own pace.
    int bannerRefreshSeconds = 30;
};

}  // namespace Engine::Services
