/*
 * Builds content addresses by joining a root, optional platform and version folders, the language
 * name and the postfix. RootOf turns the prefix into a root or none; GetRoot also gives none for a
 * language that ships in the build, and that choice switches Path between the server and local
 * layouts. PathResource uses its own root rule and adds no folders. Roots are joined as they
 * stand, so a root that needs a closing slash must bring it.
 */
#include "framework/core/PathInfo.h"

#include <algorithm>
#include <cctype>

#include "framework/core/VornSettings.h"

namespace Vorn {

namespace {
bool ShipsInBuild(Language language) {
    // Content without a language never counts as shipped, even if the settings list contains None.
    if (language == Language::None) return false;
    const auto& local = VornSettings::settings().localized_local_storage;
    return std::find(local.begin(), local.end(), language) != local.end();
}

std::optional<std::string> RootOf(const std::string& prefix) {
    if (prefix == PathInfo::main_project_folder) {
        const std::string& storage = VornSettings::settings().global_bundle_storage_path;
        // Without a storage root the "main" prefix behaves like an empty one: local copies only.
        if (storage.empty()) return std::nullopt;
        return storage;
    }
    if (prefix.empty()) return std::nullopt;
    return prefix;
}

// None adds nothing, so the postfix follows the folders directly.
std::string LanguagePiece(Language language) { return language == Language::None ? "" : LanguageLowerName(language); }
}  // namespace

std::optional<std::string> PathInfo::GetRoot(Language language, bool allow_local_lang) const {
    if (allow_local_lang && ShipsInBuild(language)) return std::nullopt;
    return RootOf(prefix);
}

std::optional<std::string> PathInfo::GetRootForResource(Language language, bool allow_local_lang, bool force_local) const {
    auto root = RootOf(prefix);
    // Unlike GetRoot, a shipped language keeps a root here, shortened to its last folder.
    if (root && (force_local || (allow_local_lang && ShipsInBuild(language)))) {
        // With a closing slash, "x/Content/Res/" has its last two slashes at 9 and 13 and becomes
        // "Res/". A root with fewer than two slashes stays whole.
        const auto last = root->rfind('/');
        // A slash at position 0 has nothing before it, and last - 1 would wrap around.
        if (last != std::string::npos && last > 0) {
            const auto before = root->rfind('/', last - 1);
            if (before != std::string::npos) root = root->substr(before + 1);
        }
    }
    return root;
}

std::string PathInfo::Path(Language language, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool /*allow_editor_redirect*/, bool allow_local_lang) const {
    // The editor's local bundle folder does not exist in this build: the redirect never applies.
    std::string path;
    // With root "R/", platform "iOSBundles", version "12" and postfix ".locale", English gives
    // "R/iOSBundles/12/english.locale". With no root and local root "S" it gives
    // "S/iOSBundles/english.locale".
    if (const auto root = GetRoot(language, allow_local_lang)) {
        path = *root;
        if (!platform.empty()) path += platform + separator;
        if (!version.empty()) path += version + separator;
    } else {
        if (!local_root.empty()) path += local_root + separator;
        if (!platform.empty()) path += platform + separator;
    }
    return path + LanguagePiece(language) + postfix;
}

std::string PathInfo::Path(Language language, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
    return Path(language, Engine::Platform::StreamingAssetsPath(), platform, version, allow_editor_redirect, true);
}

std::string PathInfo::Path(Language language) const {
    return Path(language, GetPlatformFolderName(), VornSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::PathResource(Language language, bool allow_local_lang, bool force_local) const {
    // Having no root is no error here: the result is then a bare relative name.
    return GetRootForResource(language, allow_local_lang, force_local).value_or("") + LanguagePiece(language) + postfix;
}

bool PathInfo::IsHttps(Language language, bool allow_local_lang) const {
    const auto root = GetRoot(language, allow_local_lang);
    // Having no root counts as local, and the comparison is case-sensitive, as in IsRefusedScheme.
    return root && root->starts_with("https://");
}

std::string PathInfo::ToString() const { return RootOf(prefix).value_or("") + postfix; }

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Engine::Platform::Kind()); }

std::string PathInfo::GetPlatformFolderName(Engine::PlatformKind platform) {
    switch (platform) {
        case Engine::PlatformKind::Android: return std::string(android_unified) + postfix_bundles;
        case Engine::PlatformKind::IOS: return std::string(ios_unified) + postfix_bundles;
        // The editor runs on this machine: it gets the desktop player's folder.
        case Engine::PlatformKind::Editor:
        case Engine::PlatformKind::Desktop: break;
    }
    // Shared by the editor and desktop cases, and by any value outside the switch.
    return std::string(linux_standalone_unified) + postfix_bundles;
}

bool PathInfo::IsRefusedScheme(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    // The cast matters: passing a negative char to the character tests is undefined.
    if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = address[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    // Compares the whole piece before the colon, so only lower-case "https" is accepted.
    return address.compare(0, colon, "https") != 0;
}

}  // namespace Vorn
