#include "framework/core/VornSettings.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/AwakeStatic.h"

namespace Vorn {
namespace {

constexpr const char* kResourcePath = "ProjectSettings";

std::shared_ptr<VornSettingsData>& Container() {
    static std::shared_ptr<VornSettingsData> container;
    return container;
}

std::shared_ptr<VornSettingsData> LoadRecord() {
    auto& registry = Engine::TypeRegistry::Get();
    if (!registry.Find<VornSettingsData>()) RegisterSettingsTypes(registry);
    std::string why;
    std::vector<Engine::DataError> errors;
    auto object = Engine::Resources::LoadMatching(
        kResourcePath, [](const Engine::Object* o) { return dynamic_cast<const VornSettingsData*>(o) != nullptr; },
        std::type_index(typeid(VornSettingsData)), why, errors);
    if (auto record = std::dynamic_pointer_cast<VornSettingsData>(object)) return record;
    // No record is a supported set-up (the defaults); a broken one is reported and replaced.
    if (!errors.empty()) {
        Engine::LogDataErrors("VornSettings", errors);
        Engine::Log::Error("VornSettings: the settings record \"ProjectSettings\" is broken; using the defaults");
    }
    return std::make_shared<VornSettingsData>();
}

}  // namespace

const VornSettingsData& VornSettings::settings() {
    if (!Container()) Reload();
    return *Container();
}

const VornSettingsData* VornSettings::loaded() { return Container().get(); }

bool VornSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

void VornSettings::SetAvailableLanguages(std::vector<Language> languages) {
    if (!Container()) Reload();
    Container()->available_languages = std::move(languages);
}

void VornSettings::Reload() {
    auto record = LoadRecord();
    Container() = record;
    AwakeStatic::enabled = record->static_awake_initialization;
}

}  // namespace Vorn
