/*
 * Starts localization from built-in resources, but only when bundle storage is off.
 */
#include "framework/scenes/InitLocalization.h"

#include "framework/core/AwakeStatic.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/LocalizationResources.h"

namespace Vorn::Localization {

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    // With bundle storage on, LocalizationManager is left uninitialized here, though the start-up
    // step is already marked done.
    if (VornSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
}

}  // namespace Vorn::Localization
