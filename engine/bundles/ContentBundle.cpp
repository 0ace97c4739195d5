/*
 * Opens a zip archive as a read-only bundle of named, typed assets. Both loaders first read the
 * entry names from the raw bytes and check them, then let libzip open the archive, and meet in
 * Open, which compares the two views, applies the size limits, reads the index and builds the
 * lookup tables. After that assets_ and byName_ stay unchanged, so lookups use them without the
 * lock; mutex_ guards archive_, the listeners and the unload flag. Unload tells the listeners
 * first and closes the archive last.
 */
#include "engine/core/JsonParse.h"
#include "engine/bundles/ContentBundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/bundles/BundleLoadOperation.h"
#include "engine/bundles/BundleNames.h"
#include "engine/bundles/ZipDirectory.h"
#include "engine/core/Log.h"

namespace Engine {

// Owns the libzip handle and, for a memory bundle, the bytes beneath it. The destructor body
// closes the handle before the memory member is freed, so libzip never outlives its buffer. It
// cannot be copied, as two owners would close the same handle twice.
struct ContentBundle::Archive {
    zip_t* zip = nullptr;
    std::vector<std::uint8_t> memory;  // the bytes of a memory bundle; libzip reads them in place

    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

namespace {

constexpr std::uint64_t kMaxDirectoryBytes = 64ull << 20;

// Entry names come from untrusted archives: show them without control bytes.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to error, so it is copied into a string before zip_error_fini releases
    // it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads one whole entry, never more than it declared, and to its end so that libzip checks
// the CRC: damaged data fails here instead of reaching a decoder.
std::optional<std::vector<std::uint8_t>> ReadEntry(zip_t* zip, std::uint64_t index, std::uint64_t declaredSize,
                                                   std::string& error) {
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) {
        error = std::string("cannot open entry: ") + zip_strerror(zip);
        return std::nullopt;
    }
    // Allocates the declared size in one go. Open has held each size to maxEntryBytes before an
    // entry is read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(declaredSize));
    std::size_t filled = 0;
    bool ok = true;
    while (filled < bytes.size()) {
        // zip_fread may return fewer bytes than asked for, so each pass goes on from filled. A 0
        // while the buffer still has room means the data ended early.
        zip_int64_t n = zip_fread(file, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            error = std::string("damaged entry: ") + zip_file_strerror(file);
            ok = false;
            break;
        }
        if (n == 0) {
            error = "entry shorter than its declared size";
            ok = false;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (ok) {
        // Asks for one byte beyond the declared size. The wanted answer is 0: the end is reached
        // and libzip has compared the CRC. An entry of size 0 skips the loop above but is still
        // checked here.
        std::uint8_t extra = 0;
        zip_int64_t n = zip_fread(file, &extra, 1);
        if (n < 0) {
            error = std::string("damaged entry: ") + zip_file_strerror(file);
            ok = false;
        } else if (n > 0) {
            error = "entry longer than its declared size";
            ok = false;
        }
    }
    // The entry is closed whether or not reading worked. A close error counts only when reading
    // went well, so the first reason is the one reported.
    int closeCode = zip_fclose(file);
    if (ok && closeCode != 0) {
        error = "damaged entry: " + ZipErrorText(closeCode);
        ok = false;
    }
    if (!ok) return std::nullopt;
    return bytes;
}

// Judged on the raw bytes, before libzip sees the archive: libzip's copy of a name has NULs
// replaced, and it refuses duplicates with a message that does not say which.
std::string RawNamesProblem(const std::vector<std::string>& names, const BundleLimits& limits) {
    if (names.size() > limits.maxEntries) {
        return std::to_string(names.size()) + " entries exceed the limit of " + std::to_string(limits.maxEntries);
    }
    // Holds views into names, which outlives the set, so no name is copied.
    std::set<std::string_view> seen;
    for (const auto& name : names) {
        bool directory = !name.empty() && name.back() == '/';
        std::string problem = EntryPathProblem(name, directory);
        if (!problem.empty()) return "entry '" + Printable(name) + "' refused: " + problem;
        if (!seen.insert(name).second) return "duplicate entry '" + name + "'";
    }
    return {};
}

BundleLoadResult Fail(const std::string& source, std::string error) {
    Log::Error("ContentBundle: cannot load '" + source + "': " + error);
    return BundleLoadResult{nullptr, std::move(error)};
}

struct IndexEntry {
    std::string name;
    std::string path;
    std::string type;
};

struct ParsedIndex {
    std::string name;
    std::vector<IndexEntry> assets;
};

// Checks the form of the index only; Open then checks that the paths exist and the asset names are
// unique. The first problem ends the parse and names its place, such as assets[2].path. Keys it
// does not look for are ignored.
std::optional<ParsedIndex> ParseIndex(const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::string why;
    auto parsed = ParseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why);
    if (!parsed) {
        error = "bundle.json is not valid JSON: " + why;
        return std::nullopt;
    }
    nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        error = "bundle.json: the top level must be an object";
        return std::nullopt;
    }
    auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<std::int64_t>() != 1) {
        error = "bundle.json: \"format\" must be 1";
        return std::nullopt;
    }
    ParsedIndex index;
    auto name = root.find("name");
    if (name == root.end() || !name->is_string() || !IsValidBundleName(name->get_ref<const std::string&>())) {
        error = "bundle.json: \"name\" must be a string of [A-Za-z0-9_.-] not starting with '.'";
        return std::nullopt;
    }
    index.name = name->get<std::string>();
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array()) {
        error = "bundle.json: \"assets\" must be an array";
        return std::nullopt;
    }
    index.assets.reserve(assets->size());
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const auto& item = (*assets)[i];
        std::string where = "bundle.json: assets[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            error = where + " must be an object";
            return std::nullopt;
        }
        IndexEntry entry;
        for (auto [key, target] : {std::pair{"name", &entry.name}, std::pair{"path", &entry.path},
                                   std::pair{"type", &entry.type}}) {
            auto field = item.find(key);
            if (field == item.end() || !field->is_string()) {
                error = where + "." + key + " must be a string";
                return std::nullopt;
            }
            *target = field->get<std::string>();
        }
        std::string problem = AssetNameProblem(entry.name);
        if (problem.empty()) problem = AssetTypeProblem(entry.type);
        // Called without isDirectory, so "textures/" ends in an empty segment and is refused: an
        // asset has to name a file entry.
        if (problem.empty()) problem = EntryPathProblem(entry.path);
        if (!problem.empty()) {
            error = where + ": " + problem;
            return std::nullopt;
        }
        index.assets.push_back(std::move(entry));
    }
    return index;
}

}  // namespace

ContentBundle::ContentBundle() = default;

// Reads the state under the lock and releases it before Unload, which takes the lock itself. A
// bundle that Open gave up on has no archive_, and one already unloaded has unloadStarted_ set, so
// neither is unloaded here.
ContentBundle::~ContentBundle() {
    bool loaded;
    {
        std::lock_guard lock(mutex_);
        loaded = archive_ && !unloadStarted_;
    }
    if (loaded) Unload(false);
}

BundleLoadResult ContentBundle::LoadFromFile(const std::string& path, const BundleLimits& limits) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(path, "no such file");
    std::uint64_t size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(path, "cannot read the file size: " + ec.message());

    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "cannot open the file");
    ZipByteReader reader = [&in](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        // A read that ran into the end leaves the stream in a failed state, and the next seek and
        // read would fail too without this.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(in.gcount()) == count;
    };
    std::string error;
    auto rawNames = ReadZipEntryNames(size, reader, kMaxDirectoryBytes, error);
    if (!rawNames) return Fail(path, error);
    if (error = RawNamesProblem(*rawNames, limits); !error.empty()) return Fail(path, error);

    auto archive = std::make_unique<Archive>();
    int code = 0;
    archive->zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive->zip) return Fail(path, "not a readable zip archive: " + ZipErrorText(code));
    return Open(std::move(archive), path, *rawNames, limits);
}

BundleLoadResult ContentBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, const BundleLimits& limits) {
    static const std::string source = "<memory>";
    auto archive = std::make_unique<Archive>();
    // Keeps its own copy, so the caller's bytes may go away once this returns. The vector must not
    // be resized later, because libzip holds its address; moving the unique_ptr into Open leaves
    // that address unchanged.
    archive->memory.assign(bytes.begin(), bytes.end());
    const auto& memory = archive->memory;
    ZipByteReader reader = [&memory](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        // Compares by subtraction because offset + count could wrap around. With 100 bytes, offset
        // 90 and count 20, only 10 are left and the read is refused.
        if (offset > memory.size() || memory.size() - offset < count) return false;
        std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(offset), count, out);
        return true;
    };
    std::string rawError;
    auto rawNames = ReadZipEntryNames(memory.size(), reader, kMaxDirectoryBytes, rawError);
    if (!rawNames) return Fail(source, rawError);
    if (rawError = RawNamesProblem(*rawNames, limits); !rawError.empty()) return Fail(source, rawError);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays with archive->memory.
    zip_source_t* zipSource = zip_source_buffer_create(archive->memory.data(), archive->memory.size(), 0, &error);
    if (!zipSource) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Fail(source, "cannot read the bytes: " + text);
    }
    archive->zip = zip_open_from_source(zipSource, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->zip) {
        std::string text = zip_error_strerror(&error);
        // After a failed open the source still belongs to this function. After a successful one
        // the archive owns it, and freeing it here would release it twice.
        zip_source_free(zipSource);
        zip_error_fini(&error);
        return Fail(source, "not a readable zip archive: " + text);
    }
    zip_error_fini(&error);
    return Open(std::move(archive), source, *rawNames, limits);
}

std::shared_ptr<BundleLoadOperation> ContentBundle::LoadFromFileAsync(const std::string& path,
                                                                      const BundleLimits& limits) {
    return BundleLoadOperation::Start(path, limits);
}

// Takes ownership of the archive, so each early return closes it. rawNames must be in central
// directory order, because one index stands for the same entry in rawNames, in libzip and in
// entries.
BundleLoadResult ContentBundle::Open(std::unique_ptr<Archive> archive, std::string source,
                                     const std::vector<std::string>& rawNames, const BundleLimits& limits) {
    zip_t* zip = archive->zip;
    zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0) return Fail(source, "cannot count the entries");
    // Has to come before the loop, which uses libzip's index to read from rawNames.
    if (rawNames.size() != static_cast<std::uint64_t>(count)) {
        return Fail(source, "the central directory and libzip disagree on the entry count");
    }

    struct Entry {
        std::uint64_t size = 0;
        bool directory = false;
    };
    std::map<std::string, std::uint64_t, std::less<>> entryByPath;
    std::vector<Entry> entries(static_cast<std::size_t>(count));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<std::uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ZIP_FL_ENC_RAW returns the name without character conversion, so it can be compared byte
        // for byte with the raw one.
        if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return Fail(source, "cannot read entry " + std::to_string(i) + ": " + zip_strerror(zip));
        }
        const std::string& name = rawNames[index];  // already checked by RawNamesProblem
        bool directory = !name.empty() && name.back() == '/';
        if (name != stat.name) return Fail(source, "entry '" + name + "' reads differently through libzip");
        if (directory && stat.size != 0) return Fail(source, "entry '" + name + "' refused: a directory with data");
        if (stat.size > limits.maxEntryBytes) {
            return Fail(source, "entry '" + name + "' declares " + std::to_string(stat.size) +
                                    " bytes, more than the limit of " + std::to_string(limits.maxEntryBytes));
        }
        // Adds up declared sizes, so an archive that is too large is refused before its entries
        // are unpacked. With a limit of 100, entries of 60 and 50 make 110 and the load stops at
        // the second.
        total += stat.size;
        if (total > limits.maxTotalBytes) {
            return Fail(source, "entries declare more than the limit of " + std::to_string(limits.maxTotalBytes) +
                                    " bytes in total");
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            return Fail(source, "entry '" + name + "' is encrypted");
        }
        if ((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0)) {
            return Fail(source, "entry '" + name + "' uses an unsupported compression method");
        }
        if (!entryByPath.emplace(name, index).second) return Fail(source, "duplicate entry '" + name + "'");
        entries[index] = Entry{stat.size, directory};
    }

    auto indexEntry = entryByPath.find(kIndexEntry);
    if (indexEntry == entryByPath.end()) return Fail(source, "no bundle.json index in the archive");
    const Entry& indexInfo = entries[static_cast<std::size_t>(indexEntry->second)];
    // The index has a limit of its own because it is read whole and then parsed into a JSON tree.
    if (indexInfo.size > limits.maxIndexBytes) return Fail(source, "bundle.json is larger than its limit");
    std::string error;
    auto indexBytes = ReadEntry(zip, indexEntry->second, indexInfo.size, error);
    if (!indexBytes) return Fail(source, "bundle.json: " + error);
    auto index = ParseIndex(*indexBytes, error);
    if (!index) return Fail(source, error);

    std::unique_ptr<ContentBundle> bundle(new ContentBundle());
    bundle->name_ = index->name;
    bundle->source_ = source;
    bundle->assets_.reserve(index->assets.size());
    for (auto& item : index->assets) {
        auto entry = entryByPath.find(item.path);
        // Two assets may share one entry, since only asset names have to be unique. An entry that
        // exists but is a directory counts as missing.
        if (entry == entryByPath.end() || entries[static_cast<std::size_t>(entry->second)].directory) {
            return Fail(source, "asset '" + item.name + "' names a missing entry '" + item.path + "'");
        }
        // Stores the position that the push_back below will fill: 0 for the first asset, 1 for the
        // second. It must run before that call, which grows the vector and moves the name away.
        if (!bundle->byName_.emplace(item.name, bundle->assets_.size()).second) {
            return Fail(source, "duplicate asset name '" + item.name + "'");
        }
        bundle->assets_.push_back(Asset{std::move(item.name), std::move(item.type), entry->second,
                                        entries[static_cast<std::size_t>(entry->second)].size});
    }
    // Set last, so a bundle given up on above has no archive_ and its destructor does not start an
    // unload.
    bundle->archive_ = std::move(archive);
    return BundleLoadResult{std::move(bundle), {}};
}

bool ContentBundle::IsLoaded() const {
    std::lock_guard lock(mutex_);
    // Still true while Unload runs its listeners, because archive_ is reset only after them.
    return archive_ != nullptr;
}

// Does not ask whether the bundle is loaded; that is left to the callers. The pointer leads into
// assets_ and lasts as long as the bundle.
const ContentBundle::Asset* ContentBundle::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &assets_[it->second];
}

std::vector<std::string> ContentBundle::AssetNames() const {
    std::vector<std::string> names;
    if (!IsLoaded()) return names;
    names.reserve(assets_.size());
    for (const auto& asset : assets_) names.push_back(asset.name);
    return names;
}

std::vector<std::string> ContentBundle::AssetNamesOfType(std::string_view type) const {
    std::vector<std::string> names;
    if (!IsLoaded()) return names;
    for (const auto& asset : assets_) {
        if (asset.type == type) names.push_back(asset.name);
    }
    return names;
}

bool ContentBundle::Contains(std::string_view name) const { return IsLoaded() && Find(name) != nullptr; }

std::string ContentBundle::TypeOf(std::string_view name) const {
    const Asset* asset = IsLoaded() ? Find(name) : nullptr;
    return asset ? asset->type : std::string();
}

std::optional<std::vector<std::uint8_t>> ContentBundle::ReadAsset(std::string_view name, std::string_view type,
                                                                  std::string* error) const {
    auto fail = [&](std::string text) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    // The tables outlive the archive, so after an unload an unknown name is still reported as
    // unknown, and only a known one gets as far as the unloaded message.
    const Asset* asset = Find(name);
    if (!asset) return fail("bundle '" + name_ + "' has no asset '" + std::string(name) + "'");
    if (!type.empty() && asset->type != type) {
        return fail("asset '" + asset->name + "' in bundle '" + name_ + "' has type " + asset->type + ", not " +
                    std::string(type));
    }
    // Held for the whole read: a libzip handle must not be used by two threads at once, and Unload
    // must not close it midway. That is also why archive_ is tested under this lock and not
    // through IsLoaded.
    std::lock_guard lock(mutex_);
    if (!archive_) return fail("bundle '" + name_ + "' is unloaded");
    std::string reason;
    auto bytes = ReadEntry(archive_->zip, asset->entry, asset->size, reason);
    if (!bytes) return fail("asset '" + asset->name + "' in bundle '" + name_ + "': " + reason);
    return bytes;
}

// The id comes from a counter and is what RemoveUnloadListener needs. Unload takes the list once,
// so a listener added after that is not called.
int ContentBundle::AddUnloadListener(UnloadListener listener) {
    std::lock_guard lock(mutex_);
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ContentBundle::RemoveUnloadListener(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Only the first call does the work. A later one, even from inside a listener, returns at once,
// and the archive may then still be open.
void ContentBundle::Unload(bool unloadLoadedObjects) {
    std::vector<std::pair<int, UnloadListener>> listeners;
    {
        std::lock_guard lock(mutex_);
        if (unloadStarted_ || !archive_) return;
        unloadStarted_ = true;
        // Empties the shared list, so each listener runs at most once and the loop below needs no
        // lock.
        listeners.swap(listeners_);
    }
    // Outside the lock: a listener may still read assets while it lets go of its objects.
    for (auto& [id, listener] : listeners) {
        // An exception is logged and goes no further, so the remaining listeners still run and the
        // archive is still closed.
        try {
            if (listener) listener(*this, unloadLoadedObjects);
        } catch (...) {
            LogCurrentException("ContentBundle unload listener");
        }
    }
    std::lock_guard lock(mutex_);
    archive_.reset();
}

}  // namespace Engine
