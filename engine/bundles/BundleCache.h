#pragma once
// Downloaded bundles by version, as <root>/<name>/<hash>.bundle. A file appears under its
// final name only after its size and digest were checked, by a rename in the same folder,
// so a cached file is always whole. Names and hashes are checked against their form before
// they become paths; anything else is refused. Not thread-safe: use it from the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/BundleManifest.h"

namespace Engine {

class BundleCache {
public:
    explicit BundleCache(std::string root);

    const std::string& Root() const { return root_; }

    // The final path of a version, or empty for a malformed name or hash.
    std::string PathFor(const std::string& name, const std::string& hash) const;
    bool IsCached(const std::string& name, const std::string& hash) const;
    // Hashes of every cached version of a bundle, sorted.
    std::vector<std::string> CachedVersions(const std::string& name) const;

    // Takes sourceFile over: after verification it is renamed into place (copied first when
    // it lives on another file system); on any failure it is deleted. Size and digest are
    // checked when given; a mismatch is refused and logged. The version replaces an earlier
    // copy of itself.
    bool Store(const std::string& name, const std::string& hash, const std::string& sourceFile,
               std::optional<std::uint64_t> expectedSize = std::nullopt, const std::string& expectedSha256 = {},
               std::string* error = nullptr);
    // The same, with the size and digest a manifest gives.
    bool Store(const BundleVersion& version, const std::string& sourceFile, std::string* error = nullptr);

    // A fresh, unused path for a download of this version, in the folder the version will
    // live in (so that Store renames within one file system). Creates the folder. Empty for
    // a malformed name or hash, or when the folder cannot be made.
    std::string TemporaryPathFor(const std::string& name, const std::string& hash) const;

    // Deletes every other version of the bundle and any leftover temporary files.
    // Returns how many versions were deleted.
    int ClearOtherVersions(const std::string& name, const std::string& keepHash);
    // Deletes every cached bundle and temporary file. Only what this cache wrote is touched:
    // unrelated files under the root stay.
    void ClearAll();

private:
    std::string root_;
};

}  // namespace Engine
