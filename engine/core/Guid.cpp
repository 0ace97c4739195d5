/*
 * Makes and checks GUID text; both directions share IsDashPosition, so they agree on the layout.
 */
#include "engine/core/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Hash.h"

namespace Engine {
namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

std::string Guid::NewText() {
    std::array<std::uint8_t, 16> bytes{};
    // Anything but 1 is a failure, and the zeroed array must not pass for an id.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("Guid: the system random source failed");
    // The low four bits stay random: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
    std::string hex = Hash::ToHex(bytes);
    std::string text;
    text.reserve(36);
    // h moves only where no dash goes, so the 36 positions use up exactly the 32 hex digits.
    for (std::size_t i = 0, h = 0; i < 36; ++i) text += IsDashPosition(i) ? '-' : hex[h++];
    return text;
}

bool Guid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDashPosition(i) ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace Engine
