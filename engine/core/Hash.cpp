/*
 * Computes MD5 and SHA-256 through OpenSSL's EVP interface, for bytes in memory and for files.
 * Both paths run StartDigest, Update and Finish in that order on one context; Digest makes a
 * single Update, DigestFile one per chunk. Failures of the library throw, while a file that cannot
 * be opened or read gives nullopt.
 */
#include "engine/core/Hash.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;

// unique_ptr skips its deleter for a null pointer, so fclose is not reached after a failed fopen.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A digest the library refuses (out of memory, a provider without MD5) is a broken
// installation, not bad input: it throws rather than returning a wrong value.
MdCtx StartDigest(const EVP_MD* md) {
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1)
        throw std::runtime_error(std::string("Hash: cannot start digest ") + EVP_MD_get0_name(md));
    return ctx;
}

void Update(EVP_MD_CTX* ctx, const void* data, std::size_t size) {
    // An empty input may come with a null pointer; skipping the call still leaves a valid digest,
    // that of zero bytes.
    if (size > 0 && EVP_DigestUpdate(ctx, data, size) != 1) throw std::runtime_error("Hash: digest update failed");
}

std::vector<std::uint8_t> Finish(EVP_MD_CTX* ctx) {
    // Sized for the largest digest, then cut to what was written: 16 bytes for MD5, 32 for
    // SHA-256.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx, out.data(), &size) != 1) throw std::runtime_error("Hash: digest final failed");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> Digest(const EVP_MD* md, const void* data, std::size_t size) {
    MdCtx ctx = StartDigest(md);
    Update(ctx.get(), data, size);
    return Finish(ctx.get());
}

std::optional<std::string> DigestFile(const EVP_MD* md, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Log::Warning("Hash: cannot open " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    MdCtx ctx = StartDigest(md);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        Update(ctx.get(), buffer.data(), got);
        // A short read means end of file or an error, told apart below. A file of exactly 64 KiB
        // fills the buffer once and ends on a second read of 0 bytes.
        if (got < buffer.size()) break;
    }
    // Without this check a read that broke off midway would return the digest of only the first
    // part.
    if (std::ferror(file.get())) {
        // A folder opens fine and fails here with EISDIR.
        Log::Warning("Hash: cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return Hash::ToHex(Finish(ctx.get()));
}

}  // namespace

std::string Hash::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0xA7 gives 'a' then '7'.
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::string Hash::Md5Hex(std::string_view bytes) { return ToHex(Md5Bytes(bytes)); }
std::string Hash::Md5Hex(std::span<const std::uint8_t> bytes) { return ToHex(Md5Bytes(bytes)); }

Hash::Md5Digest Hash::Md5Bytes(std::string_view bytes) {
    auto digest = Digest(EVP_md5(), bytes.data(), bytes.size());
    Md5Digest out{};
    // The vector holds the 16 bytes of an MD5, exactly the size of out.
    std::memcpy(out.data(), digest.data(), out.size());
    return out;
}

Hash::Md5Digest Hash::Md5Bytes(std::span<const std::uint8_t> bytes) {
    return Md5Bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Hash::Sha256Hex(std::string_view bytes) { return ToHex(Digest(EVP_sha256(), bytes.data(), bytes.size())); }
std::string Hash::Sha256Hex(std::span<const std::uint8_t> bytes) {
    return ToHex(Digest(EVP_sha256(), bytes.data(), bytes.size()));
}

std::optional<std::string> Hash::Md5File(const std::string& path) { return DigestFile(EVP_md5(), path); }
std::optional<std::string> Hash::Sha256File(const std::string& path) { return DigestFile(EVP_sha256(), path); }

}  // namespace Engine
