#include "framework/core/VornSettingsData.h"

#include "framework/core/ConstSettings.h"

namespace Vorn {

uint32_t VornSettingsData::global_assets_version() const {
    if (custom_global_assets_version == kNoVersionFolder) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string VornSettingsData::global_assets_version_folder() const {
    if (custom_global_assets_version == kNoVersionFolder) return {};
    return std::to_string(global_assets_version());
}

std::vector<Audio::AudioGroupSettings> VornSettingsData::DefaultAudioGroups() {
    return {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
}

}  // namespace Vorn
