#pragma once
// The loadable that brings one content bundle into memory: a file of the build, or a
// download from the content server through the engine's verified, versioned cache.
//
//   auto loader = std::make_shared<LoadAssetBundle>(PathInfo::WithPostfix(".locale", false).Path(Language::English));
//   loader->SetGlobalVersion().OnComplete([](auto bundle) { ... });   // null on failure
//   loader->LoadForNextScene();
//
// A server load tries the address, retries after failures (3 s of scaled time between, one
// attempt spent per failure: the first request and `allowed_attempts` retries), switches
// once and for the whole process to the alternative server on an HTTP or network error,
// and aborts a transfer whose received bytes stand still for 35 s of real time (there is no
// limit on a slow but moving transfer). A 404 on a phone shows the update-application box.
// Every failure is logged on the AssetBundles channel and reported once per distinct text
// to analytics ("DownloadFromServer", field "asset_bundle").
//
// Receivers are called once per finished load and then dropped. Dispose, SetURL and Reset
// abandon the run in progress: its transfer is aborted and its bundle reaches nobody.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/scenes/BundleHash.h"
#include "framework/scenes/LoadableObject.h"

namespace Engine {
class BundleCache;
class ContentBundle;
struct BundleVersion;
}  // namespace Engine

namespace Vorn {
class WarningPanel;
}

namespace Vorn::AssetBundles {

class LoadAssetBundle : public LoadableObject {
public:
    using Bundle = std::shared_ptr<Engine::ContentBundle>;
    using Receiver = std::function<void(Bundle bundle)>;

    static constexpr const char* analyticsTable = "asset_bundle";
    static constexpr float stall_seconds = 35.0f;
    static constexpr float retry_seconds = 3.0f;
    static constexpr float retry_seconds_editor = 0.5f;
    static constexpr int connect_timeout_seconds = 30;

    explicit LoadAssetBundle(std::string url);
    ~LoadAssetBundle() override;

    // ---- configuration, each returning the loader ----
    // `key` names the receiver so that its owner can subscribe it once (HasReceiver).
    LoadAssetBundle& OnComplete(Receiver receiver, const void* key = nullptr);
    bool HasReceiver(const void* key) const;
    void RemoveReceiver(const void* key);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(uint32_t version);
    LoadAssetBundle& SetHash(const BundleHash& hash);
    // A manifest entry: its hash, and its size and digest, which the cache then verifies.
    LoadAssetBundle& SetHash(const Engine::BundleVersion& version);
    LoadAssetBundle& SetWaitNetworkReachable(bool wait);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();
    LoadAssetBundle& SetURL(std::string url);
    LoadAssetBundle& Reset();

    const std::string& bundle_url() const { return identifier_; }
    // The last segment of the address: the bundle's name in the cache and the manifest.
    std::string BundleName() const { return NameOf(identifier_); }
    static std::string NameOf(const std::string& address);
    float progress() const override;
    bool IsCached() const;
    // Reads a bundle file at the address at once; the receivers get it and are dropped.
    Bundle Load();
    void Dispose() override;
    LoadSteps GetInstruction() override;
    // Calls the receivers with the bundle (none on failure) and drops them; without any, an
    // error line says the bundle stays in memory.
    void OnLoadDoneReturn(const Bundle& bundle);

    // The engine's bundle cache of the game (in the persistent-data folder).
    static Engine::BundleCache Cache();
    // Asks the cache to drop every version of the address's bundle but `keep`.
    static void ClearOtherCachedVersions(const std::string& address, const BundleHash& keep);

    BundleHash bundle_hash;
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = 3;
    int attempts_left = 3;
    std::string last_error;
    bool cached_version = false;
    Bundle loaddedBundle;
    Engine::Ref<WarningPanel> network_panel;
    Engine::Ref<WarningPanel> server_panel;

    static inline bool isUsingAlternativeServer = false;
    // Tests serve bundles from a plain-http loopback server.
    static inline bool allowLoopbackHttpForTests = false;

private:
    struct Entry {
        Receiver receiver;
        const void* key;
    };
    struct Download;

    static LoadSteps Supersede(std::shared_ptr<LoadAssetBundle> self, int run);
    static LoadSteps Run(std::shared_ptr<LoadAssetBundle> self, int run);
    static LoadSteps LoadLocal(std::shared_ptr<LoadAssetBundle> self, int run, std::string path, bool* failed);
    bool Abandoned(int run) const { return run != run_ || isDone_; }
    bool IsServerAddress() const;
    std::string AlternativeURL() const;
    void UseAlternativeServer();
    // Logs the failure; true when no attempt is left.
    bool IsBreakOnError(std::string error);
    void HandleNotReachableMessage();
    void HideMessages();
    void Abandon();
    static void Report(const std::string& text);

    std::vector<Entry> receivers_;
    std::optional<uint64_t> expectedSize_;
    std::string expectedSha256_;
    std::shared_ptr<Download> download_;
    float operationProgress_ = 0.0f;
    bool hasOperation_ = false;
    int run_ = 0;
};

}  // namespace Vorn::AssetBundles
