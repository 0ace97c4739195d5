#include "framework/core/VornSettings.h"

#include <memory>

#include "framework/core/AwakeStatic.h"

namespace Vorn {
namespace {

std::shared_ptr<VornSettingsData>& Container() {
    static std::shared_ptr<VornSettingsData> container;
    return container;
}

}  // namespace

const VornSettingsData& VornSettings::settings() {
    if (!Container()) Reload();
    return *Container();
}

bool VornSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

void VornSettings::Reload() {
    auto record = std::make_shared<VornSettingsData>();
    Container() = record;
    AwakeStatic::enabled = record->static_awake_initialization;
}

}  // namespace Vorn
