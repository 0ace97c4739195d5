/*
 * Holds the process-wide settings record, loads it on demand and passes parts of it on to the
 * engine. Reload is the one path that fills the container: it loads or defaults a record, stores
 * it, then sets AwakeStatic and the layer names. The settings and SetAvailableLanguages functions
 * call it when the container is still empty, while loaded only looks.
 */
#include "framework/core/VornSettings.h"

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SortingLayers.h"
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
    // The loader needs the record's type to be known. The check avoids registering the types twice
    // when start-up code has already done it.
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

// The project's layer names reach the engine here (entity layers by number, sorting layers in
// draw order); more than 32 entity layers cannot be named and are reported.
void ApplyLayers(const VornSettingsData& record) {
    for (size_t i = 0; i < record.layers.size(); ++i) {
        // The break ends only the entity layers; the sorting layers below are still applied.
        if (i >= 32) {
            Engine::Log::Error("VornSettings: only layers 0 to 31 can be named; the rest are left out");
            break;
        }
        // With the default list, entry 3 is empty and is skipped, and entry 4 sets "Water".
        if (!record.layers[i].empty()) Engine::Layers::SetName(static_cast<int>(i), record.layers[i]);
    }
    if (!record.sorting_layers.empty()) Engine::SortingLayers::Set(record.sorting_layers);
}

}  // namespace

const VornSettingsData& VornSettings::settings() {
    if (!Container()) Reload();
    return *Container();
}

const VornSettingsData* VornSettings::loaded() { return Container().get(); }

bool VornSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

void VornSettings::SetAvailableLanguages(std::vector<Language> languages) {
    // There must be a record to write to, so the first call may trigger the load.
    if (!Container()) Reload();
    Container()->available_languages = std::move(languages);
}

// Replaces the container's record, so a reference taken from settings() should not be kept across
// this call.
void VornSettings::Reload() {
    auto record = LoadRecord();
    // Stored before the steps below, so that a settings() call made during them would find the
    // record and not start another load.
    Container() = record;
    AwakeStatic::enabled = record->static_awake_initialization;
    ApplyLayers(*record);
}

}  // namespace Vorn
