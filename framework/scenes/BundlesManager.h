#pragma once
// The declared content bundles of the project (the settings record "AssetBundlesSettings",
// read only when bundle storage is on) and their arrangement: bundles needed by every scene
// load with the first transition, bundles with a scene list load with transitions into those
// scenes, and bundles marked `awakePrepare` download quietly one after the other once the
// boot scene is gone. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "framework/scenes/BundlesSettingsData.h"

namespace Engine {
class BundleManifest;
class RectTransform;
struct SceneInfo;
class TypeRegistry;
}  // namespace Engine

namespace Vorn::AssetBundles {

class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    // Null while bundle storage is off; loaded (or made with the defaults) at first use,
    // which also sets the AssetBundles log channel from `debug_mode`.
    static BundlesSettingsData* settings();
    // Throws std::out_of_range naming "index" outside the declared bundles (or with storage off).
    static ManagedBundle& GetBundle(int index);
    // The first bundle whose postfix is the text; null when none.
    static ManagedBundle* GetBundle(const std::string& postfix);
    static int CountBundles();
    static void LoadForNextScene(int index, ManagedBundle::Receiver callback);
    static void LoadAsync(int index, ManagedBundle::Receiver callback);

    // A fresh manifest, the language list from it, every loaded bundle again and the current
    // scene entered anew.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene(std::shared_ptr<Engine::BundleManifest> manifest);
    // The developer menu's "Update bundles" button.
    static void AddReloadBundlesToHiddenMenu(Engine::RectTransform& parent);

    // The start-up hook "BundlesManager.StaticAwake".
    static void StaticAwake();
    static void PrepareLoaders(std::shared_ptr<Engine::BundleManifest> manifest);

    static inline int prepareNowIndex = 0;

    // Forgets the record and every bundle (tests).
    static void ResetState();

private:
    static void InitDependentLogic(ManagedBundle& bundle);
    static void PrepareNext();
    static void OnSceneUnloaded(const Engine::SceneInfo& scene);
};

void RegisterBundles(Engine::TypeRegistry& registry);

}  // namespace Vorn::AssetBundles
