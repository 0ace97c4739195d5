#pragma once
// The framework's project configuration, authored as the resource "ProjectSettings"
// (content/Resources/ProjectSettings.asset.json, type "VornSettingsData"). A record made in
// code carries the defaults below, and so does a field the file leaves out; the record is
// never written at run time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/core/Language.h"
#include "framework/core/PathInfo.h"
#include "framework/core/SettingsTypes.h"

namespace Engine {
class TypeRegistry;
}

namespace Vorn {

class VornSettingsData : public Engine::Asset {
public:
    static constexpr uint32_t kNoVersionFolder = 4294967295u;

    std::string android_policy_url = "https://www.velmora.example/privacy-policy/android";
    std::string ios_policy_url = "https://www.velmora.example/privacy-policy/ios";
    std::string android_terms_url = "https://www.velmora.example/terms-of-use/android";
    std::string ios_terms_url = "https://www.velmora.example/terms-of-use/ios";
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<Audio::AudioGroupSettings> audio_groups = DefaultAudioGroups();
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;
    std::vector<Language> available_languages{Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    uint32_t custom_global_assets_version = kNoVersionFolder;
    std::vector<PathInfo> asssetbundle_pathes;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    int32_t resized_capture_hotkey = 293;  // F12, for the editor's screen-capture tool
    bool locking_capture_aspects = false;
    // The developer menu's access code: 4 decimal digits.
    std::string hidden_menu_access_code = "9174";
    // Names of the entity layers by number (an empty entry keeps the engine's own name) and
    // the sorting layers in draw order; applied to the engine when the settings load.
    std::vector<std::string> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "DrawingSprite"};
    std::vector<std::string> sorting_layers{"Default"};

    // The content version: the custom one when set; 1 for "no version folder"; for 0 the
    // application's version read as a number (1.2.10 -> 1210).
    uint32_t global_assets_version() const;
    // The version folder of content addresses: empty for "no version folder", otherwise the
    // content version in decimal.
    std::string global_assets_version_folder() const;

    // FX 0.8, VOICE 1.0, MUSIC 0.3 (music-like and solo).
    static std::vector<Audio::AudioGroupSettings> DefaultAudioGroups();
};

// Registers the record and the value types of its fields (done by Vorn::Register; the
// settings' first load does it too when it finds them missing).
void RegisterSettingsTypes(Engine::TypeRegistry& registry);

}  // namespace Vorn
