/*
 * Hashes a file in 64 KiB pieces through OpenSSL's EVP interface and returns the digest as text,
 * so memory use stays the same whatever the file's size.
 */
#include "engine/bundles/FileDigest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

namespace Engine {

std::optional<std::string> Sha256OfFile(const std::string& path, std::string* error) {
    auto fail = [&](const char* text) -> std::optional<std::string> {
        if (error) *error = text;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open the file");
    // The deleter frees the context on every return path below, early failures included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return fail("no SHA-256 digest");
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and sets eof and fail together, yet its bytes still
        // count, so gcount decides what is hashed rather than the stream state.
        std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
            return fail("digest failed");
        }
    }
    if (in.bad()) return fail("read error");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return fail("digest failed");
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: byte 0x3A becomes "3a".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

}  // namespace Engine
