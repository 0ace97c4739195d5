/*
 * Gives the bundle tests files, archives and log messages to work on. Bytes and text convert both
 * ways, so the same data can be built, written to a scratch folder, read back and compared. RawZip
 * and Patch work in sequence: the first writes an archive, the second alters its finished bytes.
 * ScratchFolder and LogCapture hold their resource for their own lifetime, so their scope decides
 * how long files and captured messages exist.
 */
#pragma once
// Small helpers shared by the bundle tests: a scratch folder, raw archives that the builder
// would refuse to write, and a log capture.
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundles/BundleBuilder.h"
#include "engine/core/Log.h"

namespace BundleTest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The bytes of a valid bundle whose one asset holds `text`: only such files enter the cache.
inline std::string BundleHolding(const std::string& text) {
    // The bundle calls itself voice_en whatever name it is later cached under.
    Engine::BundleBuilder builder("voice_en");
    builder.AddAsset("hello", "AudioClip", "hello.ogg", ToBytes(text));
    return ToText(builder.Build().value_or(Bytes{}));
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device device;
        // Two random numbers make it unlikely that test processes running at the same time share a
        // folder.
        path_ = fs::temp_directory_path() / ("dentist-bundles-" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error_code overload reports a file it can't delete instead of throwing, which
        // matters in a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Only joins the path; nothing is created on disk.
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }
    const fs::path& Path() const { return path_; }

    // Every regular file below the folder, relative, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(path_)) {
            // generic_string gives forward slashes on every platform. Folders are not listed, so
            // an empty result can still mean that empty folders exist.
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), path_).generic_string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    fs::path path_;
};

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
    // A file that can't be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An archive with exactly these entries, names unchecked, written straight through libzip.
inline Bytes RawZip(const std::vector<std::pair<std::string, std::string>>& entries, bool store = false) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(output, ZIP_TRUNCATE, &error);
    // zip_close releases the archive's own reference to this source; the extra one keeps the
    // written buffer alive to be read out below.
    zip_source_keep(output);
    for (const auto& [name, content] : entries) {
        // The content is not copied, and it is read when zip_close writes the archive, so
        // `entries` has to live until then.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
        if (index < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free, and that entry is left out.
            zip_source_free(source);
        } else if (store) {
            // Stored data appears byte for byte in the archive, where Patch can find it.
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
    }
    zip_close(zip);
    Bytes bytes;
    zip_source_open(output);
    zip_source_seek(output, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(output)));
    zip_source_seek(output, 0, SEEK_SET);
    zip_source_read(output, bytes.data(), bytes.size());
    zip_source_close(output);
    zip_source_free(output);
    zip_error_fini(&error);
    return bytes;
}

// Replaces every occurrence of `from` with `to` (same length): how names the writer refuses
// (embedded NUL, duplicates) get into an archive.
inline Bytes Patch(Bytes bytes, std::string_view from, std::string_view to) {
    // A name stands both in the entry's local header and in the central directory, so both copies
    // have to change. Checksums are not recomputed: altered content no longer matches its CRC.
    for (std::size_t i = 0; i + from.size() <= bytes.size(); ++i) {
        if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i))) {
            std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return bytes;
}

// Both arguments go in unescaped, so a test can supply a list that is wrong on purpose.
inline std::string Index(const std::string& name, const std::string& assetsJson) {
    return R"({"format": 1, "name": ")" + name + R"(", "assets": )" + assetsJson + "}";
}

class LogCapture {
public:
    LogCapture() {
        // The listener holds `this`, so the object can't be copied and has to unregister before it
        // goes away.
        id_ = Engine::Log::AddListener([this](const Engine::LogMessage& message) {
            std::lock_guard lock(mutex_);
            messages_.push_back(message);
        });
    }
    ~LogCapture() { Engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(Engine::LogKind kind, std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(messages_.begin(), messages_.end(), [&](const Engine::LogMessage& m) {
            return m.kind == kind && m.text.find(text) != std::string::npos;
        });
    }

private:
    int id_ = 0;
    // Mutable so that the const Contains can lock it against a message arriving from another
    // thread.
    mutable std::mutex mutex_;
    std::vector<Engine::LogMessage> messages_;
};

}  // namespace BundleTest
