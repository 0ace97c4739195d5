/*
 * Checks names, digests and paths byte by byte, without touching the file system or changing the
 * text. The yes-or-no checks return a bool; the others return the first reason they find and an
 * empty string for success, so callers must test for empty. Paths and asset names pass the length
 * and control character checks before UTF-8 decoding, and a path is split into segments only after
 * the rules for the whole string have passed.
 */
#include "engine/bundles/BundleNames.h"

#include <cstdint>

namespace Engine {
namespace {

bool IsLowerHex(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte the sequence needs. In "a" followed by a lone
        // 0xC3, i is 1 and extra is 1, which reaches the size of 2, so the cut-off sequence is
        // refused before the loop reads past the end.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 AF decode to 0x2F, below the two-byte minimum of 0x80, so a slash cannot
        // pass in an overlong form. ED A0 80 decodes to 0xD800 and is refused as a surrogate.
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and count as
        // control characters.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

}  // namespace

bool IsValidBundleName(std::string_view name) {
    // The rule on the leading dot also keeps out "." and "..".
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool IsValidBundleHash(std::string_view hash) { return IsLowerHex(hash, 32); }

bool IsValidSha256(std::string_view digest) { return IsLowerHex(digest, 64); }

std::string EntryPathProblem(std::string_view path, bool isDirectory) {
    if (path.empty()) return "empty path";
    if (path.size() > 1024) return "path longer than 1024 bytes";
    if (HasControlCharacter(path)) return "control character (or NUL) in path";
    if (!IsValidUtf8(path)) return "path is not valid UTF-8";
    if (path.find('\\') != std::string_view::npos) return "backslash in path";
    if (path.find(':') != std::string_view::npos) return "colon in path (drive letter or stream)";
    if (path.front() == '/') return "absolute path";
    std::string_view rest = path;
    // Drops one slash at most: "dir/" becomes "dir", while "dir//" becomes "dir/", whose last
    // segment is empty and refused below.
    if (isDirectory && rest.back() == '/') rest.remove_suffix(1);
    while (true) {
        std::size_t slash = rest.find('/');
        // When no slash is left, slash is npos and substr returns all that remains, so the last
        // segment is checked before the loop ends.
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty()) return "empty path segment";
        if (segment == "." || segment == "..") {
            std::string problem = "'";  // appended: GCC 12 warns falsely on "literal" + string
            problem += segment;
            return problem += "' segment in path";
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

std::string AssetNameProblem(std::string_view name) {
    if (name.empty()) return "empty asset name";
    if (name.size() > 512) return "asset name longer than 512 bytes";
    if (HasControlCharacter(name)) return "control character (or NUL) in asset name";
    if (!IsValidUtf8(name)) return "asset name is not valid UTF-8";
    return {};
}

std::string AssetTypeProblem(std::string_view type) {
    if (type.empty()) return "empty asset type";
    if (type.size() > 64) return "asset type longer than 64 characters";
    for (char c : type) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return "asset type '" + std::string(type) + "' has characters outside [A-Za-z0-9_]";
    }
    return {};
}

}  // namespace Engine
