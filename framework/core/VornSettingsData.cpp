/*
 * Computes the content version and its folder from one stored number, and describes the settings
 * record to the type registry so that it can be read from a resource. The registration takes its
 * fallback values from a default-constructed record, which ties the file format to the
 * initialisers in the class. VornSettings runs the registration before its first load if the type
 * is still unknown.
 */
#include "framework/core/VornSettingsData.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/ConstSettings.h"

namespace Vorn {

// The stored number has two special values: kNoVersionFolder gives 1 and 0 gives the application's
// version number. Anything else is returned as it is, so 7 gives 7.
uint32_t VornSettingsData::global_assets_version() const {
    if (custom_global_assets_version == kNoVersionFolder) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string VornSettingsData::global_assets_version_folder() const {
    // The special value has to be tested here as well, because global_assets_version() turns it
    // into 1 and the folder would become "1". A custom version of 1 does give the folder "1".
    if (custom_global_assets_version == kNoVersionFolder) return {};
    return std::to_string(global_assets_version());
}

// Initialises `audio_groups` in each new record and, through the registration below, is also the
// fallback for a file that leaves the field out.
std::vector<Audio::AudioGroupSettings> VornSettingsData::DefaultAudioGroups() {
    return {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
}

// The names given here are the keys that the settings file uses, so a renamed key no longer
// matches existing content, odd spellings included. A new member of the record needs a line here
// before a file can set it.
void RegisterSettingsTypes(Engine::TypeRegistry& registry) {
    std::vector<Engine::EnumValue> languages;
    // Language takes its names and numbers from LanguageNames(). The two enums below list theirs
    // by hand and have to be kept in step with their declarations.
    for (const auto& [value, name] : LanguageNames()) languages.push_back({std::string(name), static_cast<int64_t>(value)});
    registry.Enum<Language>("Language", std::move(languages));
    registry.Enum<TextFormat>("TextFormat", {{"none", 0}, {"JsonSingleRoot", 1}, {"XmlSingleRoot", 2}, {"Obsolete", 3},
                                             {"JsonSeveralRoot", 4}, {"XmlSeveralRoot", 5}});
    registry.Enum<SceneManagement::TransitionMethod>("TransitionMethod", {{"Default", 0}, {"Tween", 1}, {"None", 2}});
    registry.Record<Audio::AudioGroupSettings>("AudioGroupSettings")
        .Field("isMusicLike", &Audio::AudioGroupSettings::isMusicLike, false)
        .Field("isSoloGroup", &Audio::AudioGroupSettings::isSoloGroup, false)
        .Field("volume_multiplier", &Audio::AudioGroupSettings::volume_multiplier, 1.0f);
    registry.Record<PathInfo>("PathInfo").Field("prefix", &PathInfo::prefix).Field("postfix", &PathInfo::postfix);

    using D = VornSettingsData;
    const D d;  // the defaults of a record made in code
    // Registered last: VornSettings looks only for this type to decide whether registration is
    // needed, so finding it means the enums and value records above are in place too.
    registry.Asset<D>("VornSettingsData")
        .Base("Asset")
        .Field("android_policy_url", &D::android_policy_url, d.android_policy_url)
        .Field("ios_policy_url", &D::ios_policy_url, d.ios_policy_url)
        .Field("android_terms_url", &D::android_terms_url, d.android_terms_url)
        .Field("ios_terms_url", &D::ios_terms_url, d.ios_terms_url)
        .Field("click_btn_sound", &D::click_btn_sound, d.click_btn_sound)
        .Field("audio_controller_debug", &D::audio_controller_debug, d.audio_controller_debug)
        .Field("audio_standard_lang", &D::audio_standard_lang, d.audio_standard_lang)
        .Field("audio_groups", &D::audio_groups, d.audio_groups)
        .Field("scene_loader_debug", &D::scene_loader_debug, d.scene_loader_debug)
        .Field("transition_duration", &D::transition_duration, d.transition_duration)
        .Field("first_scene_name", &D::first_scene_name, d.first_scene_name)
        .Field("video_player_scene_name", &D::video_player_scene_name, d.video_player_scene_name)
        .Field("splash_video_path", &D::splash_video_path, d.splash_video_path)
        .Field("transition_method", &D::transition_method, d.transition_method)
        .Field("available_languages", &D::available_languages, d.available_languages)
        .Field("localized_local_storage", &D::localized_local_storage, d.localized_local_storage)
        .Field("locale_text_format", &D::locale_text_format, d.locale_text_format)
        .Field("localized_text_path", &D::localized_text_path, d.localized_text_path)
        .Field("asset_bundle_storage_enabled", &D::asset_bundle_storage_enabled, d.asset_bundle_storage_enabled)
        .Field("global_bundle_storage_path", &D::global_bundle_storage_path, d.global_bundle_storage_path)
        .Field("custom_global_assets_version", &D::custom_global_assets_version, d.custom_global_assets_version)
        .Field("asssetbundle_pathes", &D::asssetbundle_pathes, d.asssetbundle_pathes)
        .Field("experimental_logic", &D::experimental_logic, d.experimental_logic)
        .Field("portrait_orientation_only", &D::portrait_orientation_only, d.portrait_orientation_only)
        .Field("static_awake_initialization", &D::static_awake_initialization, d.static_awake_initialization)
        .Field("resized_capture_hotkey", &D::resized_capture_hotkey, d.resized_capture_hotkey)
        .Field("locking_capture_aspects", &D::locking_capture_aspects, d.locking_capture_aspects)
        .Field("hidden_menu_access_code", &D::hidden_menu_access_code, d.hidden_menu_access_code)
        .Field("layers", &D::layers, d.layers)
        .Field("sorting_layers", &D::sorting_layers, d.sorting_layers);
}

}  // namespace Vorn
