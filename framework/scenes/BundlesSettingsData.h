#pragma once
// The project's declaration of its downloadable content bundles, authored as the resource
// "AssetBundlesSettings" (type "BundlesSettingsData"); a missing resource means the
// defaults: manifest logic off and the two standard bundles (0 the language sounds,
// one bundle per language; 1 the language-independent sounds).
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/scenes/ManagedBundle.h"

namespace Engine {
class TypeRegistry;
}

namespace Vorn::AssetBundles {

enum class ManifestLogic : int32_t { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

class BundleManifestStateExtension {
public:
    // Every bit of `wanted` is set in `current`.
    static bool HasState(ManifestLogic current, ManifestLogic wanted) {
        return (static_cast<int32_t>(current) & static_cast<int32_t>(wanted)) == static_cast<int32_t>(wanted);
    }
};

class BundlesSettingsData : public Engine::Asset {
public:
    static constexpr const char* resource_path = "AssetBundlesSettings";

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    int32_t update_manifest_delay = 7;
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    std::string global_bundle_storage_alernativePath;
    std::vector<ManagedBundle> bundles = DefaultBundles();

    static std::vector<ManagedBundle> DefaultBundles();
};

void RegisterBundleTypes(Engine::TypeRegistry& registry);

}  // namespace Vorn::AssetBundles
