#pragma once
// Digests for content checks and stable names: MD5 (bundle version hashes, the framework's
// text digest) and SHA-256. Text is hashed as its bytes, so UTF-8 text hashes as UTF-8.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Hash {
public:
    using Md5Digest = std::array<std::uint8_t, 16>;

    // 32 lowercase hex digits.
    static std::string Md5Hex(std::string_view bytes);
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);
    static Md5Digest Md5Bytes(std::string_view bytes);
    static Md5Digest Md5Bytes(std::span<const std::uint8_t> bytes);
    // 64 lowercase hex digits.
    static std::string Sha256Hex(std::string_view bytes);
    static std::string Sha256Hex(std::span<const std::uint8_t> bytes);

    // Read in chunks, so large files never sit in memory. Nothing when the file cannot be
    // opened or read; the reason is logged as a warning naming the file.
    static std::optional<std::string> Md5File(const std::string& path);
    static std::optional<std::string> Sha256File(const std::string& path);

    // Lowercase hex of any bytes, two digits per byte.
    static std::string ToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
