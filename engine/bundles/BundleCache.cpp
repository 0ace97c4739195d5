#include "engine/bundles/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/bundles/BundleNames.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/bundles/FileDigest.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".bundle";
// Every file the cache writes before it is verified starts with this, so that leftovers of
// a crash or a failed download can be told from anything else in the folder.
constexpr std::string_view kTemporaryPrefix = ".tmp-";

std::string NewNonce() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    char text[40];
    std::snprintf(text, sizeof text, "%016llx-%llu", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(counter.fetch_add(1)));
    return text;
}

// The hash a cached file name carries, or empty when the name is not one of ours.
std::string HashOfCachedFile(const std::string& fileName) {
    if (fileName.size() != 32 + kExtension.size() || !fileName.ends_with(kExtension)) return {};
    std::string hash = fileName.substr(0, 32);
    return IsValidBundleHash(hash) ? hash : std::string();
}

bool IsTemporaryFile(const std::string& fileName) { return fileName.starts_with(kTemporaryPrefix); }

// The hash a temporary file was made for, or empty.
std::string HashOfTemporaryFile(const std::string& fileName) {
    if (!IsTemporaryFile(fileName) || fileName.size() < kTemporaryPrefix.size() + 32) return {};
    std::string hash = fileName.substr(kTemporaryPrefix.size(), 32);
    return IsValidBundleHash(hash) ? hash : std::string();
}

// Pushes the data to the disk before the rename that publishes it, so that a crash right
// after Store cannot leave a cached name on a file with missing contents.
bool FlushToDisk(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace

BundleCache::BundleCache(std::string root) : root_(std::move(root)) {}

std::string BundleCache::PathFor(const std::string& name, const std::string& hash) const {
    if (root_.empty() || !IsValidBundleName(name) || !IsValidBundleHash(hash)) return {};
    return (fs::path(root_) / name / (hash + std::string(kExtension))).string();
}

bool BundleCache::IsCached(const std::string& name, const std::string& hash) const {
    std::string path = PathFor(name, hash);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<std::string> BundleCache::CachedVersions(const std::string& name) const {
    std::vector<std::string> hashes;
    if (root_.empty() || !IsValidBundleName(name)) return hashes;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(root_) / name, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string hash = HashOfCachedFile(it->path().filename().string());
        if (!hash.empty()) hashes.push_back(std::move(hash));
    }
    std::sort(hashes.begin(), hashes.end());
    return hashes;
}

std::string BundleCache::TemporaryPathFor(const std::string& name, const std::string& hash) const {
    if (root_.empty() || !IsValidBundleName(name) || !IsValidBundleHash(hash)) return {};
    fs::path folder = fs::path(root_) / name;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("BundleCache: cannot create '" + folder.string() + "': " + ec.message());
        return {};
    }
    return (folder / (std::string(kTemporaryPrefix) + hash + "-" + NewNonce())).string();
}

bool BundleCache::Store(const BundleVersion& version, const std::string& sourceFile, std::string* error) {
    return Store(version.name, version.hash, sourceFile, version.size, version.sha256, error);
}

bool BundleCache::Store(const std::string& name, const std::string& hash, const std::string& sourceFile,
                        std::optional<std::uint64_t> expectedSize, const std::string& expectedSha256,
                        std::string* error) {
    std::string staged;
    auto fail = [&](const std::string& text) {
        RemoveQuietly(sourceFile);
        if (!staged.empty()) RemoveQuietly(staged);
        Log::Error("BundleCache: refused '" + name + "' version '" + hash + "': " + text);
        if (error) *error = text;
        return false;
    };
    if (root_.empty()) return fail("the cache has no folder");
    if (!IsValidBundleName(name)) return fail("malformed bundle name");
    if (!IsValidBundleHash(hash)) return fail("malformed version hash");
    if (!expectedSha256.empty() && !IsValidSha256(expectedSha256)) return fail("malformed expected sha256");
    std::error_code ec;
    if (!fs::is_regular_file(sourceFile, ec)) return fail("'" + sourceFile + "' is not a file");

    // Bring the file into the version's folder first and check that copy: what is verified is
    // exactly what gets renamed into place.
    staged = TemporaryPathFor(name, hash);
    if (staged.empty()) return fail("cannot prepare the cache folder");
    fs::rename(sourceFile, staged, ec);
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        fs::copy_file(sourceFile, staged, ec);
        if (ec) return fail("cannot copy into the cache: " + ec.message());
        RemoveQuietly(sourceFile);
    } else if (ec) {
        return fail("cannot move into the cache: " + ec.message());
    }

    std::uint64_t size = fs::file_size(staged, ec);
    if (ec) return fail("cannot read the size: " + ec.message());
    if (expectedSize && size != *expectedSize) {
        return fail("size " + std::to_string(size) + " bytes, expected " + std::to_string(*expectedSize));
    }
    if (!expectedSha256.empty()) {
        std::string reason;
        auto digest = Sha256OfFile(staged, &reason);
        if (!digest) return fail("cannot compute sha256: " + reason);
        if (*digest != expectedSha256) return fail("sha256 " + *digest + ", expected " + expectedSha256);
    }
    // Without a size or hash in the manifest, a body a server cut short would otherwise be
    // kept and taken from the cache at every later start.
    if (BundleLoadResult opened = ContentBundle::LoadFromFile(staged); !opened.bundle) {
        return fail("not a valid bundle: " + opened.error);
    } else {
        opened.bundle->Unload(false);
    }
    if (!FlushToDisk(staged)) return fail("cannot flush to disk");
    fs::rename(staged, PathFor(name, hash), ec);
    if (ec) return fail("cannot rename into place: " + ec.message());
    return true;
}

int BundleCache::ClearOtherVersions(const std::string& name, const std::string& keepHash) {
    if (root_.empty() || !IsValidBundleName(name)) {
        Log::Error("BundleCache: refused to clear versions of malformed bundle name '" + name + "'");
        return 0;
    }
    int removed = 0;
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(fs::path(root_) / name, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string fileName = it->path().filename().string();
        std::string cachedHash = HashOfCachedFile(fileName);
        if (!cachedHash.empty() && cachedHash != keepHash) {
            doomed.push_back(it->path());
            ++removed;
        } else if (IsTemporaryFile(fileName) && HashOfTemporaryFile(fileName) != keepHash) {
            // A download of the kept version may still be writing its temporary file.
            doomed.push_back(it->path());
        }
    }
    for (const auto& path : doomed) RemoveQuietly(path);
    return removed;
}

void BundleCache::ClearAll() {
    if (root_.empty()) return;
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError) &&
            IsValidBundleName(it->path().filename().string())) {
            folders.push_back(it->path());
        }
    }
    for (const auto& folder : folders) {
        std::vector<fs::path> doomed;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) continue;
            std::string fileName = it->path().filename().string();
            if (!HashOfCachedFile(fileName).empty() || IsTemporaryFile(fileName)) doomed.push_back(it->path());
        }
        for (const auto& path : doomed) RemoveQuietly(path);
        std::error_code removeError;
        fs::remove(folder, removeError);  // only succeeds once the folder is empty
    }
}

}  // namespace Engine
