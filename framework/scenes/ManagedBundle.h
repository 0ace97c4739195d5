#pragma once
// One declared content bundle: where it lives, which version, which scenes need it, and
// how it loads, stays cached and unloads. A scene offer of priority 500 that queues its own
// load into transitions to the scenes of its list (and unloads itself from the others when
// asked to).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/Language.h"
#include "framework/core/PathInfo.h"
#include "framework/scenes/BundleHash.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/LoadAssetBundle.h"

namespace Engine {
class BundleManifest;
class Sprite;
}  // namespace Engine

namespace Vorn::AssetBundles {

class ManagedBundle {
public:
    using Bundle = LoadAssetBundle::Bundle;
    using Receiver = LoadAssetBundle::Receiver;
    static constexpr const char* globalVersionFolder = "gvf";
    static constexpr int offer_priority = 500;
    static constexpr int infinity_attempts = 2147483647;

    ManagedBundle();
    explicit ManagedBundle(PathInfo path);
    // A copy has the authored fields and a state of its own (not loaded, no loader).
    ManagedBundle(const ManagedBundle& other);
    ManagedBundle& operator=(const ManagedBundle& other);

    // ---- authored fields ----
    PathInfo path;
    std::string versionFolder = globalVersionFolder;
    int32_t allowRestartAfterErrorAttemts = 3;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    bool localized = false;
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;

    // ---- loading ----
    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    ManagedBundle& LoadOnZeroScene();
    // Receivers of the next finished load of the current loader (`key` identifies one to remove).
    ManagedBundle& OnComplete(Receiver receiver, const void* key = nullptr);
    ManagedBundle& OnNextLoad(Receiver receiver, const void* key = nullptr) { return OnComplete(std::move(receiver), key); }
    ManagedBundle& Unsubscripted(const void* key);
    ManagedBundle& UnsubscribeNextLoad(const void* key) { return Unsubscripted(key); }
    // Every newly loaded bundle.
    ManagedBundle& OnEachLoad(Receiver receiver);
    ManagedBundle& SetTargetLang(Language language);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& AllowRestartAfterError(bool allow);
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& SetHash(const BundleHash& hash);
    ManagedBundle& SetHash(const Engine::BundleManifest& manifest);
    BundleHash GetHash();
    bool IsCached();
    bool IsCached(Language language, const BundleHash& hash);
    void Unload(bool unloadAllLoadedObjects);
    void AbortLoad();
    void Dispose();
    std::shared_ptr<Engine::Sprite> TryLoadSprite(const std::string& name) const;
    std::shared_ptr<ILoadable> GetLoader() const;
    std::shared_ptr<LoadAssetBundle> loader() const;

    float progress() const;
    bool isLoaded() const;
    Bundle loadedBundle() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts > 0; }
    bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == infinity_attempts; }
    std::string name() const;
    std::string GetURL(Language language) const;
    std::string ToString() const;

    // The scene-offer side, registered by the manager for bundles with a scene list.
    std::shared_ptr<ISceneOffer> Offer();

    friend bool operator==(const ManagedBundle& a, const ManagedBundle& b) { return a.path == b.path; }

private:
    struct State;
    class SceneOffer;
    void PrepareLoader(const std::string& address = {});
    void InitHash();
    void OnBundleLoaded(Bundle bundle);
    void EnsureSubscribed();
    // The bundle in memory is the one asked for: the loader's receivers get it at once.
    bool HandOverLoaded();
    Language CurrentLanguage() const;

    std::shared_ptr<State> state_;
};

}  // namespace Vorn::AssetBundles

template <>
struct std::hash<Vorn::AssetBundles::ManagedBundle> {
    size_t operator()(const Vorn::AssetBundles::ManagedBundle& bundle) const noexcept {
        return std::hash<Vorn::PathInfo>{}(bundle.path);
    }
};
