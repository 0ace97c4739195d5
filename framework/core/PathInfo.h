#pragma once
// Where a kind of downloadable or local content lives, and every address built from it: a
// root ("main" = the settings' storage root, empty = local copies only, anything else a root
// of its own: an https address or a resources folder) and the text appended after the
// language. On the content server the layout below the root is
//   <root><platform folder>/<version folder>/<language in lower case><postfix>
// and local copies drop the version folder. Main thread only (it reads the settings record).
//
//   PathInfo::WithPostfix(".locale", false).Path(Language::English)   // R + "StandaloneLinuxBundles/12/english.locale"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Platform.h"
#include "framework/core/Language.h"

namespace Vorn {

struct PathInfo {
    static constexpr const char* main_project_folder = "main";
    static constexpr const char* separator = "/";
    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    // The desktop build's own platform name.
    static constexpr const char* linux_standalone_unified = "StandaloneLinux";
    static constexpr uint32_t without_version_folder = 4294967295u;

    std::string prefix;
    std::string postfix;

    PathInfo() = default;
    PathInfo(std::string prefixText, std::string postfixText)
        : prefix(std::move(prefixText)), postfix(std::move(postfixText)) {}
    // A record of the storage root ("main"), or of local copies only when unique.
    static PathInfo WithPostfix(std::string postfixText, bool unique) {
        PathInfo info;
        info.postfix = std::move(postfixText);
        info.SetUnique(unique);
        return info;
    }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    // None when local languages are allowed and the language ships in the build, or when
    // there is no root (an empty prefix, or "main" with no storage root).
    std::optional<std::string> GetRoot(Language language, bool allow_local_lang) const;
    // The root for resource reads: cut to its last folder for local copies.
    std::optional<std::string> GetRootForResource(Language language, bool allow_local_lang, bool force_local) const;

    std::string Path(Language language, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;
    // Local copies under the streaming-assets folder; local languages allowed.
    std::string Path(Language language, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect) const;
    // The running platform's folder and the settings' version folder.
    std::string Path(Language language) const;
    // A resource path or an address, without extension, with no platform or version folder.
    std::string PathResource(Language language, bool allow_local_lang, bool force_local) const;

    bool IsHttps(Language language, bool allow_local_lang) const;
    bool IsLocal(Language language, bool allow_local_lang) const { return !IsHttps(language, allow_local_lang); }
    // The root (when any) followed by the postfix.
    std::string ToString() const;

    // "AndroidBundles", "iOSBundles", "StandaloneLinuxBundles" ...
    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(Engine::PlatformKind platform);
    // True for a text that names a scheme other than https ("http://", "file:", "ftp://"):
    // such a root is neither downloaded nor read as a local path.
    static bool IsRefusedScheme(const std::string& address);

    friend bool operator==(const PathInfo& a, const PathInfo& b) = default;
};

}  // namespace Vorn

template <>
struct std::hash<Vorn::PathInfo> {
    size_t operator()(const Vorn::PathInfo& info) const noexcept {
        const size_t a = std::hash<std::string>{}(info.prefix);
        return a ^ (std::hash<std::string>{}(info.postfix) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};
