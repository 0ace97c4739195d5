/*
 * Supplies the default bundle list and describes the settings types to the engine's registry, so
 * that the authored resource can be read into them.
 */
#include "framework/scenes/BundlesSettingsData.h"

#include "engine/core/TypeRegistry.h"

namespace Vorn::AssetBundles {

// The order is fixed: BundlesManager::localizedBundle is index 0 and nonLocalizedBundle index 1.
std::vector<ManagedBundle> BundlesSettingsData::DefaultBundles() {
    ManagedBundle sounds(PathInfo(PathInfo::main_project_folder, ".locale"));
    sounds.localized = true;
    ManagedBundle nonLanguage(PathInfo(PathInfo::main_project_folder, "nonlanguage.locale"));
    return {sounds, nonLanguage};
}

void RegisterBundleTypes(Engine::TypeRegistry& registry) {
    // The values are bits and must match the C++ enum. CheckAll is 2 + 4, so HasState(CheckAll,
    // CheckLanguages) computes 6 & 2 = 2 and holds, while Disabled gives 1 & 2 = 0.
    registry.FlagEnum<ManifestLogic>("ManifestLogic",
                                     {{"Disabled", 1}, {"CheckLanguages", 2}, {"CheckHashVersion", 4}, {"CheckAll", 6}});
    // A default-built object supplies the field defaults, so they are written once, in the class.
    // The name strings are the keys of authored data and must keep their spelling.
    const ManagedBundle b;
    registry.Record<ManagedBundle>("ManagedBundle")
        .Field("path", &ManagedBundle::path, b.path)
        .Field("versionFolder", &ManagedBundle::versionFolder, b.versionFolder)
        .Field("allowRestartAfterErrorAttemts", &ManagedBundle::allowRestartAfterErrorAttemts, b.allowRestartAfterErrorAttemts)
        .Field("dependentScenesArray", &ManagedBundle::dependentScenesArray, b.dependentScenesArray)
        .Field("dependentAllScenes", &ManagedBundle::dependentAllScenes, b.dependentAllScenes)
        .Field("localized", &ManagedBundle::localized, b.localized)
        .Field("awakePrepare", &ManagedBundle::awakePrepare, b.awakePrepare)
        .Field("unloadOnOtherScenes", &ManagedBundle::unloadOnOtherScenes, b.unloadOnOtherScenes);
    using D = BundlesSettingsData;
    // Building this also runs DefaultBundles, so the default of `bundles` is the two-entry list
    // and not an empty one.
    const D d;
    registry.Asset<D>("BundlesSettingsData")
        .Base("Asset")
        .Field("manifest_state", &D::manifest_state, d.manifest_state)
        .Field("update_manifest_delay", &D::update_manifest_delay, d.update_manifest_delay)
        .Field("debug_mode", &D::debug_mode, d.debug_mode)
        .Field("wait_network_for_sounds", &D::wait_network_for_sounds, d.wait_network_for_sounds)
        .Field("global_bundle_storage_alernativePath", &D::global_bundle_storage_alernativePath, d.global_bundle_storage_alernativePath)
        .Field("bundles", &D::bundles, d.bundles);
}

}  // namespace Vorn::AssetBundles
