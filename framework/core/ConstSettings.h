#pragma once
// Constants fixed in code and the builders of store links to applications.
//
// Identifiers that go into links come from outside data (store listings, aliases), so they
// are checked first: an Android package id is dot-separated words of [A-Za-z0-9_], an iOS
// store id is decimal digits. A malformed one is refused with an error line and gives empty
// text. Referral texts are percent-encoded.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Platform.h"

namespace Vorn {

class ConstSettings {
public:
    static constexpr const char* version = "7.9.8";
    static constexpr const char* cacheIconsFolder = "VornPromo";
    static constexpr const char* vornDataURL = "https://content.velmora.example/";
    static constexpr const char* vornDataAlternativeURL = "https://content-alt.velmora.example/";
    static constexpr const char* vornDataFolderURL = "https://content.velmora.example/VornData/";
    static constexpr const char* appleStoreUrl = "https://apps.apple.com/app/id";

    // The application's own store listing, as far as the links need it.
    struct OwnListing {
        std::string bundleId;
        std::string trackId;  // the store's numeric application id, as text
    };
    // The store-listing layer plugs in here; without a source there is no own listing.
    static void SetOwnListingSource(std::function<std::optional<OwnListing>()> source);

    // The identifier store links use for this application: its bundle id; on iOS the store's
    // track id from the own listing (empty when the listing is missing, belongs to another
    // bundle id or has no track id).
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(Engine::PlatformKind platform);
    // The store page of an application: empty on the desktop, the store address plus the id
    // on iOS, "market://details?id=" plus the id elsewhere (Android, the editor).
    static std::string GetMarketURL(std::string_view app_alias);
    // The store page with referral parameters, see docs/framework/core.md.
    static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                                  std::string_view utm_campaign, std::string_view bundleName);
    // This application's own store link (source "OpenSelf", medium "vorn_referral").
    static std::string GetApplicationMarketURL();
    // The digits of a version text read as one decimal number (1.2.10 -> 1210); 1 for no
    // digits or a number beyond 32 bits. Without an argument, the application's version.
    static uint32_t GetVersionNumber(std::string_view version_str);
    static uint32_t GetVersionNumber();
    // The cached promotional icon of an application: <persistent data>/VornPromo/<first
    // segment of the alias>.png, the folder created when missing; none for an empty or
    // malformed alias or a folder that cannot be made.
    static std::optional<std::string> GetStorageIconPath(std::string_view alias);

    // Forms of outside identifiers.
    static bool IsPackageId(std::string_view id);
    static bool IsNumericId(std::string_view id);
    // Percent-encodes everything but A-Z a-z 0-9 - . _ ~
    static std::string PercentEncode(std::string_view text);

    // The dynamic-link host of iOS referral links: prefix, alias, domain.
    static constexpr const char* kLinkHostPrefix = "https://vorn";
    static constexpr const char* kLinkHostDomain = ".link.velmora.example";
};

}  // namespace Vorn
