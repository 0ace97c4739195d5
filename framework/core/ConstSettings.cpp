/*
 * Checks store identifiers and builds links, version numbers and icon paths. For the application's
 * own link, GetApplicationAlias finds the id, GetMarketURL checks it and gives the base address,
 * and GetUTMLink appends the referral fields in the platform's form. A refused id travels up as
 * empty text, so callers test the result. The shared state is the listing source, which must be
 * set before an iOS alias is requested.
 */
#include "framework/core/ConstSettings.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/CatchedException.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/Utils.h"

namespace Vorn {
namespace {

using Engine::PlatformKind;

std::function<std::optional<ConstSettings::OwnListing>()>& OwnListingSource() {
    // A function-local static is constructed at first use, so a source can be set even while other
    // static objects are being initialised.
    static std::function<std::optional<ConstSettings::OwnListing>()> source;
    return source;
}

bool IsWordChar(char c) {
    // Spelled-out ranges keep the result independent of the locale, and bytes above 127 never
    // match.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void RefuseId(std::string_view where, std::string_view id) {
    Engine::Log::Error("ConstSettings: " + std::string(where) + " refused the malformed store id '" + std::string(id) + "'");
}

}  // namespace

void ConstSettings::SetOwnListingSource(std::function<std::optional<OwnListing>()> source) {
    OwnListingSource() = std::move(source);
}

bool ConstSettings::IsPackageId(std::string_view id) {
    // The empty test has to come first, as front and back on an empty view are undefined. A single
    // word without a dot passes; "a..b" fails in the loop.
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    char previous = 0;
    for (char c : id) {
        if (c == '.') {
            if (previous == '.') return false;
        } else if (!IsWordChar(c)) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool ConstSettings::IsNumericId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string ConstSettings::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // char may be signed, and a negative value would give a negative index into kHex after the
        // shift. A blank (0x20) becomes %20, the byte 0xE9 becomes %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (IsWordChar(ch) || c == '-' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Utility::EditorBridge::GetTargetPlatform()); }

std::string ConstSettings::GetApplicationAlias(PlatformKind platform) {
    const std::string bundle = Utility::EditorBridge::GetApplicationBundle(platform);
    if (platform != PlatformKind::IOS) return bundle;
    auto& source = OwnListingSource();
    if (!source) return {};
    std::optional<OwnListing> listing;
    try {
        // Whatever the source throws is logged and then treated like a missing listing.
        listing = source();
    } catch (...) {
        CatchedException::LogCurrent("GetApplicationAlias");
        return {};
    }
    if (!listing || listing->bundleId != bundle) return {};
    return listing->trackId;
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
    // Comes before the platform check, so an alias of one character is logged as empty too, even
    // on the desktop.
    if (app_alias.size() < 2) {
        Engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Engine::Platform::Kind()) {
        case PlatformKind::Desktop:
            return {};
        case PlatformKind::IOS:
            if (!IsNumericId(app_alias)) {
                RefuseId("GetMarketURL", app_alias);
                return {};
            }
            return appleStoreUrl + std::string(app_alias);
        case PlatformKind::Android:
        case PlatformKind::Editor:
            break;
    }
    if (!IsPackageId(app_alias)) {
        RefuseId("GetMarketURL", app_alias);
        return {};
    }
    return "market://details?id=" + std::string(app_alias);
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
    std::string market = GetMarketURL(app_alias);
    // Without a source the plain store link is returned, and medium and campaign are dropped with
    // it.
    if (market.empty() || utm_source.empty()) return market;
    switch (Engine::Platform::Kind()) {
        case PlatformKind::Android: {
            // The referrer is a single query value with a query inside it, so the inner = and &
            // are written as %3D and %26. Source "a" with medium "b" gives
            // "&referrer=utm_source%3Da%26utm_medium%3Db".
            std::string link = market + "&referrer=utm_source%3D" + PercentEncode(utm_source);
            if (!utm_medium.empty()) link += "%26utm_medium%3D" + PercentEncode(utm_medium);
            if (!utm_campaign.empty()) link += "%26utm_campaign%3D" + PercentEncode(utm_campaign);
            return link;
        }
        case PlatformKind::IOS: {
            const std::string alias(app_alias);  // digits only: GetMarketURL checked it
            std::string link = kLinkHostPrefix + alias + kLinkHostDomain + "/?link=" + appleStoreUrl + alias;
            if (!bundleName.empty()) link += "&ibi=" + PercentEncode(bundleName) + "&isi=" + alias;
            link += "&utm_source=" + PercentEncode(utm_source);
            if (!utm_medium.empty()) link += "&utm_medium=" + PercentEncode(utm_medium);
            if (!utm_campaign.empty()) link += "&utm_campaign=" + PercentEncode(utm_campaign);
            link += "&efr=1";
            return link;
        }
        default:
            return market;
    }
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "vorn_referral", "", alias);
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    uint64_t number = 0;
    bool anyDigit = false;
    for (char c : version_str) {
        if (c < '0' || c > '9') continue;
        anyDigit = true;
        number = number * 10 + static_cast<uint64_t>(c - '0');
        // Checked after each digit, so the 64-bit number never passes about 43 billion and cannot
        // wrap. 4294967295 is still returned as it is; 4294967296 gives 1.
        if (number > std::numeric_limits<uint32_t>::max()) return 1;
    }
    return anyDigit ? static_cast<uint32_t>(number) : 1;
}

uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Engine::Platform::Version()); }

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return std::nullopt;
    // Without a slash, find returns npos and substr keeps the whole alias; "com.a.b/x" gives
    // "com.a.b". The name becomes a file name, and the check below admits neither slashes nor a
    // leading dot.
    const std::string_view name = alias.substr(0, alias.find('/'));
    if (!IsPackageId(name)) {
        RefuseId("GetStorageIconPath", alias);
        return std::nullopt;
    }
    const std::string folder = Engine::Platform::PersistentDataPath() + "/" + cacheIconsFolder + "/";
    if (!Engine::Platform::CreateDirectory(folder)) {
        // The exception is made for the log entry and not thrown; the caller just gets nullopt.
        Utils::LogException(std::runtime_error("cannot create the folder " + folder), "Create storage icon");
        return std::nullopt;
    }
    return folder + std::string(name) + ".png";
}

}  // namespace Vorn
