#pragma once
// The 128-bit version hash that picks a bundle's cached copy: four 32-bit words, written as
// 32 lowercase hex digits, word by word (the engine cache's form). A content version v is
// the hash (0, 0, 0, v).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::AssetBundles {

struct BundleHash {
    std::array<uint32_t, 4> words{};

    static BundleHash FromVersion(uint32_t version) { return {{0, 0, 0, version}}; }
    // None for anything but 32 hex digits.
    static std::optional<BundleHash> FromHex(const std::string& hex);
    std::string ToHex() const;
    bool IsZero() const { return words == std::array<uint32_t, 4>{}; }

    friend bool operator==(const BundleHash&, const BundleHash&) = default;
};

}  // namespace Vorn::AssetBundles
