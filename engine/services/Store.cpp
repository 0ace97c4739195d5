/*
 * Builds store links from checked ids and hands them to the platform to open.
 */
#include "engine/services/Store.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Services {

std::optional<std::string> StorePageUrl(PlatformKind platform, std::string_view appId) {
    // The empty check is needed because all_of is true for an empty range. An id of 255 characters
    // passes, one of 256 does not.
    if (appId.empty() || appId.size() > 255) return std::nullopt;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (platform == PlatformKind::IOS) {
        if (!std::all_of(appId.begin(), appId.end(), digit)) return std::nullopt;
        return "itms-apps://itunes.apple.com/app/id" + std::string(appId);
    }
    // Leaves out '&', '?', '/' and '%', so the id stays a single part of the link.
    // "com.example.game" passes here but is refused on iOS, where only digits do.
    auto packageChar = [&](char c) { return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_'; };
    if (!std::all_of(appId.begin(), appId.end(), packageChar)) return std::nullopt;
    if (platform == PlatformKind::Android) return "market://details?id=" + std::string(appId);
    return "https://play.google.com/store/apps/details?id=" + std::string(appId);
}

bool DesktopStore::OpenStorePage(std::string_view appId) {
    auto url = StorePageUrl(Platform::Kind(), appId);
    if (!url) {
        Log::Error("Store: refused to open a store page for the id \"" + std::string(appId) +
                   "\": not a store id of this platform");
        return false;
    }
    return Platform::OpenURL(*url);
}

bool DesktopStore::OpenLink(std::string_view url) { return Platform::OpenURL(std::string(url)); }

}  // namespace Engine::Services
