/*
 * Reads the bundle record once and decides when each declared bundle loads. StaticAwake asks for
 * the manifest, whose callback runs PrepareLoaders: it queues or offers the bundles tied to scenes
 * and waits for the boot scene to unload. That event starts PrepareNext, which loads the remaining
 * marked bundles as a chain, each finished load calling it again. A forced update takes another
 * way: it asks for the manifest again, queues the loaded bundles and enters the current scene
 * anew. The record, its flags and prepareNowIndex are shared static state, without locks.
 */
#include "framework/scenes/BundlesManager.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/MainManifest.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::AssetBundles {

using SceneManagement::SceneLoaderBase;
using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
// `read` tells a finished attempt from none; `listening` is true while OnSceneUnloaded is
// subscribed.
struct ManagerState {
    std::shared_ptr<BundlesSettingsData> record;
    bool read = false;
    bool listening = false;
};
// A static inside the function is built at first use, so callers do not depend on the start-up
// order of other files.
ManagerState& S() {
    static ManagerState state;
    return state;
}

}  // namespace

BundlesSettingsData* BundlesManager::settings() {
    // Checked at every call, even after the record was read, so callers must be ready for null.
    if (!VornSettings::settings().asset_bundle_storage_enabled) return nullptr;
    if (!S().read) {
        S().read = true;
        auto& registry = Engine::TypeRegistry::Get();
        // RegisterBundles registers the same types. The lookup avoids doing it twice when
        // settings() comes first or later, and the load below needs the type known.
        if (!registry.Find<BundlesSettingsData>()) RegisterBundleTypes(registry);
        S().record = Engine::Resources::Load<BundlesSettingsData>(BundlesSettingsData::resource_path);
        if (!S().record) S().record = std::make_shared<BundlesSettingsData>();
        VornDebugExtensions::SetEnabled(VornDebug::AssetBundles, S().record->debug_mode);
    }
    return S().record.get();
}

ManagedBundle& BundlesManager::GetBundle(int index) {
    BundlesSettingsData* record = settings();
    // With storage off each index throws, 0 included; CountBundles gives 0 then, so a loop up to
    // the count stays within range.
    if (!record || index < 0 || index >= static_cast<int>(record->bundles.size())) throw std::out_of_range("index");
    return record->bundles[static_cast<size_t>(index)];
}

ManagedBundle* BundlesManager::GetBundle(const std::string& postfix) {
    BundlesSettingsData* record = settings();
    if (!record) return nullptr;
    for (auto& bundle : record->bundles)
        if (bundle.path.postfix == postfix) return &bundle;
    return nullptr;
}

int BundlesManager::CountBundles() {
    BundlesSettingsData* record = settings();
    return record ? static_cast<int>(record->bundles.size()) : 0;
}

void BundlesManager::LoadForNextScene(int index, ManagedBundle::Receiver callback) {
    // The receiver is attached before the load begins, so a load that completes within the call
    // still finds it.
    GetBundle(index).OnNextLoad(std::move(callback)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int index, ManagedBundle::Receiver callback) {
    GetBundle(index).OnNextLoad(std::move(callback)).LoadAsync();
}

void BundlesManager::StaticAwake() {
    // Marked done before the setting is checked, so the mark is set with bundles off too.
    AwakeStatic::Done(typeid(BundlesManager));
    if (!VornSettings::AllowedAssetBundles()) return;
    MainManifest::GetManifest([](std::shared_ptr<Engine::BundleManifest> manifest) { PrepareLoaders(std::move(manifest)); },
                              false);
}

// The manifest only serves as the signal to go on; its content is not looked at, and null does not
// stop the work.
void BundlesManager::PrepareLoaders(std::shared_ptr<Engine::BundleManifest>) {
    BundlesSettingsData* record = settings();
    if (!record) return;
    for (auto& bundle : record->bundles) InitDependentLogic(bundle);
    // The flag keeps a second call from subscribing the handler again while the first subscription
    // still waits.
    if (!S().listening) {
        S().listening = true;
        Engine::SceneManager::SceneUnloaded().Add(Engine::Delegate<void(const Engine::SceneInfo&)>::Static(&OnSceneUnloaded));
    }
}

void BundlesManager::OnSceneUnloaded(const Engine::SceneInfo& scene) {
    // Build index 0 is the boot scene. Other unloads are ignored, and after the match the handler
    // removes itself, so the chain is not started by later scenes.
    if (scene.buildIndex != 0) return;
    Engine::SceneManager::SceneUnloaded().Remove(Engine::Delegate<void(const Engine::SceneInfo&)>::Static(&OnSceneUnloaded));
    S().listening = false;
    PrepareNext();
}

// A bundle for all scenes joins the next transition, one with a scene list gets an offer, and one
// with neither is left to PrepareNext or an explicit load.
void BundlesManager::InitDependentLogic(ManagedBundle& bundle) {
    if (bundle.dependentAllScenes) {
        bundle.LoadForNextScene();
        return;
    }
    if (bundle.dependentScenesArray.empty()) return;
    SceneLoaderBase::AddOffer(bundle.Offer());
    const auto& list = bundle.dependentScenesArray;
    // The offer serves coming transitions; one already under way to a listed scene gets the bundle
    // attached here.
    if (SceneLoaderBase::IsLoadingLevel() &&
        std::find(list.begin(), list.end(), SceneLoaderBase::GetTargetSceneName()) != list.end())
        bundle.LoadForNextScene();
}

void BundlesManager::PrepareNext() {
    BundlesSettingsData* record = settings();
    if (!record) return;
    while (prepareNowIndex < static_cast<int>(record->bundles.size())) {
        // The index moves on before the load starts, so the receiver resumes behind this bundle.
        // If 0 is not needed and 1 is, the index is already 2 while 1 loads.
        ManagedBundle& bundle = record->bundles[static_cast<size_t>(prepareNowIndex++)];
        // Skips what loads with every scene, is not marked or is already loaded. A bundle that is
        // unloaded outside its listed scenes is loaded here only while it is not cached, to get it
        // into the cache early.
        const bool needed = !bundle.dependentAllScenes && bundle.awakePrepare && !bundle.isLoaded() &&
                            (!bundle.unloadOnOtherScenes || bundle.dependentScenesArray.empty() || !bundle.IsCached());
        if (!needed) continue;
        bundle.OnNextLoad([](ManagedBundle::Bundle) { PrepareNext(); }).LoadAsync();
        // Stops after one bundle to keep downloads sequential; the receiver carries on.
        return;
    }
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest([](std::shared_ptr<Engine::BundleManifest> m) { MainManifest::UpdateAvailableLanguagesList(std::move(m)); },
                              true);
    MainManifest::GetManifest([](std::shared_ptr<Engine::BundleManifest> m) { ReloadAllBundlesAndScene(std::move(m)); }, false);
}

void BundlesManager::ReloadAllBundlesAndScene(std::shared_ptr<Engine::BundleManifest> manifest) {
    BundlesSettingsData* record = settings();
    // Without a manifest nothing is unloaded and the scene is not entered again.
    if (!manifest || !record) return;
    for (auto& bundle : record->bundles) {
        if (!bundle.isLoaded()) continue;
        // A bundle every scene needs is loaded again at once: no warning for its unload.
        const bool all = bundle.dependentAllScenes;
        bundle.dependentAllScenes = false;
        bundle.Unload(false);
        // The flag belongs to the settings record, which InitDependentLogic and PrepareNext read,
        // so it must get its old value back.
        bundle.dependentAllScenes = all;
        bundle.LoadForNextScene();
    }
    // Comes last, because the bundles queued above are picked up by this transition.
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1.0f);
}

void BundlesManager::AddReloadBundlesToHiddenMenu(Engine::RectTransform& parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", [] { UpdateAndReloadAllBundles(); });
}

// Offers and bundles are released while the record still exists; clearing the state first would
// lose the way to them. prepareNowIndex lies outside ManagerState and needs its own reset.
void BundlesManager::ResetState() {
    if (S().listening)
        Engine::SceneManager::SceneUnloaded().Remove(Engine::Delegate<void(const Engine::SceneInfo&)>::Static(&OnSceneUnloaded));
    if (S().record)
        for (auto& bundle : S().record->bundles) {
            SceneLoaderBase::RemoveOffer(bundle.Offer().get());
            bundle.Dispose();
        }
    S() = ManagerState{};
    prepareNowIndex = 0;
    MainManifest::ResetState();
    LoadAssetBundle::isUsingAlternativeServer = false;
}

void RegisterBundles(Engine::TypeRegistry& registry) {
    RegisterBundleTypes(registry);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "BundlesManager.StaticAwake", [] { BundlesManager::StaticAwake(); });
    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.AssetBundles.BundlesManager", "AddReloadBundlesToHiddenMenu", 0,
                                              [](Engine::RectTransform& row) {
                                                  // Tested when the menu row is built, not at
                                                  // registration.
                                                  if (VornSettings::AllowedAssetBundles()) BundlesManager::AddReloadBundlesToHiddenMenu(row);
                                              });
}

}  // namespace Vorn::AssetBundles
