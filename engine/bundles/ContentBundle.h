#pragma once
// A content bundle: a zip archive of assets with a name, indexed by the "bundle.json" entry
// (format in docs/engine/bundles.md). Loading validates the whole archive up front (every
// entry path, the index, the size limits), so a bundle that loads can be read without
// surprises; a bad archive fails as a whole and nothing of it is used.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

// Guards against archives that declare more than the game can hold (zip bombs).
struct BundleLimits {
    std::uint64_t maxEntryBytes = 256ull << 20;   // declared uncompressed size of one entry
    std::uint64_t maxTotalBytes = 1024ull << 20;  // sum over all entries
    std::uint64_t maxEntries = 100000;
    std::uint64_t maxIndexBytes = 16ull << 20;    // bundle.json
};

class ContentBundle;
class BundleLoadOperation;

struct BundleLoadResult {
    std::unique_ptr<ContentBundle> bundle;  // null on failure
    std::string error;                      // empty on success
};

class ContentBundle {
public:
    // Called with the bundle and the unloadLoadedObjects flag just before it closes, so the
    // resource layer can drop (or keep) the objects it made from this bundle's assets.
    using UnloadListener = std::function<void(ContentBundle& bundle, bool unloadLoadedObjects)>;

    static constexpr std::string_view kIndexEntry = "bundle.json";

    // Opens the archive and keeps the file open until Unload. Failures are logged and returned.
    static BundleLoadResult LoadFromFile(const std::string& path, const BundleLimits& limits = {});
    // Keeps its own copy of the bytes.
    static BundleLoadResult LoadFromMemory(std::span<const std::uint8_t> bytes, const BundleLimits& limits = {});
    // Loads on a worker thread; poll IsDone() and take the result on the main thread.
    static std::shared_ptr<BundleLoadOperation> LoadFromFileAsync(const std::string& path,
                                                                  const BundleLimits& limits = {});

    ~ContentBundle();  // unloads (keeping loaded objects) if Unload was not called
    ContentBundle(const ContentBundle&) = delete;
    ContentBundle& operator=(const ContentBundle&) = delete;

    const std::string& Name() const { return name_; }
    // Where it was loaded from: the file path, or "<memory>".
    const std::string& Source() const { return source_; }
    bool IsLoaded() const;

    // Asset names in index order; empty once unloaded. Names match exactly (case-sensitive).
    std::vector<std::string> AssetNames() const;
    std::vector<std::string> AssetNamesOfType(std::string_view type) const;
    bool Contains(std::string_view name) const;
    // The asset's type, or empty when there is no such asset.
    std::string TypeOf(std::string_view name) const;

    // The asset's bytes. An empty type accepts any type. Fails (nullopt, reason in *error) for
    // unknown names, a type mismatch, an unloaded bundle or damaged data (checksum). Safe to
    // call from any thread.
    std::optional<std::vector<std::uint8_t>> ReadAsset(std::string_view name, std::string_view type = {},
                                                       std::string* error = nullptr) const;

    // Listeners run once, on the thread that unloads. An exception from one is logged.
    int AddUnloadListener(UnloadListener listener);
    void RemoveUnloadListener(int id);
    // Tells the listeners, then closes the archive. Later reads fail; a second call does nothing.
    void Unload(bool unloadLoadedObjects);

private:
    struct Asset {
        std::string name;
        std::string type;
        std::uint64_t entry = 0;  // archive index
        std::uint64_t size = 0;   // declared uncompressed size
    };
    struct Archive;

    ContentBundle();
    static BundleLoadResult Open(std::unique_ptr<Archive> archive, std::string source,
                                 const std::vector<std::string>& rawNames, const BundleLimits& limits);
    const Asset* Find(std::string_view name) const;

    std::string name_;
    std::string source_;
    std::vector<Asset> assets_;
    std::map<std::string, std::size_t, std::less<>> byName_;

    mutable std::mutex mutex_;  // guards archive_ (libzip handles are not thread-safe) and listeners_
    std::unique_ptr<Archive> archive_;
    std::vector<std::pair<int, UnloadListener>> listeners_;
    int nextListenerId_ = 1;
    bool unloadStarted_ = false;
};

}  // namespace Engine
