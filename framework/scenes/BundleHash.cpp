/*
 * Converts a hash to text and back, so what ToHex writes FromHex reads as an equal hash.
 */
#include "framework/scenes/BundleHash.h"

#include <cstdio>

namespace Vorn::AssetBundles {

std::optional<BundleHash> BundleHash::FromHex(const std::string& hex) {
    if (hex.size() != 32) return std::nullopt;
    BundleHash hash;
    for (size_t i = 0; i < 32; ++i) {
        const char c = hex[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<uint32_t>(c - 'A' + 10);
        else return std::nullopt;
        // Each digit shifts its word left by four bits, and i / 8 moves to the next word after
        // eight digits: 31 zeros and a 5 give (0, 0, 0, 5), equal to FromVersion(5).
        hash.words[i / 8] = (hash.words[i / 8] << 4) | digit;
    }
    return hash;
}

std::string BundleHash::ToHex() const {
    char buffer[33];
    std::snprintf(buffer, sizeof buffer, "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
    return buffer;
}

}  // namespace Vorn::AssetBundles
