#pragma once
// The list of bundles a content server offers, with the version hash of each. It travels as
// the asset "AssetBundleManifest" (type "BundleManifest") of the platform's manifest bundle;
// the JSON format is in docs/engine/bundles.md.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentBundle;

// One version of one bundle: what the cache stores and the downloader verifies.
struct BundleVersion {
    std::string name;
    std::string hash;                    // 32 lowercase hex digits
    std::optional<std::uint64_t> size;   // bytes of the bundle file, when known
    std::string sha256;                  // 64 lowercase hex digits, or empty when not given
};

class BundleManifest {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kAssetType = "BundleManifest";

    // Validates everything (names, hashes, sizes, digests); one bad entry fails the whole
    // manifest. Failures are logged and returned in *error.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string* error = nullptr);
    // Reads and parses the manifest asset of a loaded manifest bundle.
    static std::optional<BundleManifest> FromBundle(const ContentBundle& bundle, std::string* error = nullptr);

    // Bundle names, sorted.
    std::vector<std::string> AllBundles() const;
    // The version hash, or empty when the manifest has no such bundle.
    std::string GetHash(std::string_view name) const;
    const BundleVersion* Find(std::string_view name) const;

    // Adds or replaces a bundle; refuses (false, reason in *error) a malformed one.
    bool Add(BundleVersion version, std::string* error = nullptr);
    std::string ToJson() const;

private:
    std::map<std::string, BundleVersion, std::less<>> bundles_;
};

}  // namespace Engine
