#pragma once
// The platform's manifest bundle: every bundle on the server with its version hash. Asked
// for once per start (or forced by a refresh); a counter in the preferences
// ("MainManifestCacheVersion", 0 to 15) goes into the manifest's own version hash and moves
// on at most once per `update_manifest_delay` days, so in between the cached manifest loads
// without network. The counter and the stamp are stored only once the new manifest has
// arrived: a failed refresh keeps the cached manifest usable offline. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/BundleManifest.h"
#include "framework/core/Language.h"
#include "framework/scenes/LoadAssetBundle.h"

namespace Vorn::AssetBundles {

class LoadManifestBundle : public LoadAssetBundle {
public:
    using ManifestReceiver = std::function<void(std::shared_ptr<Engine::BundleManifest> manifest)>;

    // The platform's manifest address when none is given; no update box, no retries.
    explicit LoadManifestBundle(std::string url = {});
    LoadManifestBundle& OnManifest(ManifestReceiver receiver);

private:
    void Arrived(Bundle bundle);
    std::vector<ManifestReceiver> manifestReceivers_;
};

class MainManifest {
public:
    enum class State : uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };
    using Receiver = LoadManifestBundle::ManifestReceiver;

    static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";
    static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";
    static constexpr int counter_cycle = 16;

    // Calls the receiver with the manifest (none when there is none); the loader when one is
    // under way. Throws std::invalid_argument naming "resul_call" for an empty receiver.
    static std::shared_ptr<LoadManifestBundle> GetManifest(Receiver resul_call, bool force);
    static State GetState() { return manifest_state; }
    static bool IsEnabledManifestLogic();
    static void Unload();
    // The local-storage languages plus every language whose bundle 0 the manifest lists
    // (a name ending in bundle 0's postfix, the rest a language name); other names go to
    // `others`. None without a manifest.
    static std::optional<std::vector<Language>> GetAvailableInManifes(const Engine::BundleManifest* manifest,
                                                                      std::vector<std::string>* others = nullptr);
    static void UpdateAvailableLanguagesList(std::shared_ptr<Engine::BundleManifest> manifest);
    static std::string ManifestAddress();

    static inline std::shared_ptr<Engine::BundleManifest> instance;
    static inline State manifest_state = State::Empty;
    static inline std::shared_ptr<LoadManifestBundle> loader;

    static void ResetState();

private:
    static void BufferManifest(std::shared_ptr<Engine::BundleManifest> manifest, int counter, bool refreshed);
};

}  // namespace Vorn::AssetBundles
