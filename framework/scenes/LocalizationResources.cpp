/*
 * Fills the clip maps directly from resource folders: the constructor reads the
 * language-independent clips, and InitLanguage replaces the clips of the language, then announces
 * it through SetReadyLanguage.
 */
#include "framework/scenes/LocalizationResources.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/Languages.h"

namespace Vorn::Localization {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
void AddFolder(const std::string& folder, ClipMap& sounds) {
    for (const auto& asset : Engine::Resources::LoadAll<Engine::AudioClipAsset>(folder))
        if (asset) LocalizationStorage::AddSound(asset->Clip(), sounds);
}
}  // namespace

LocalizationResources::LocalizationResources() { AddFolder(nonlanguage_path, nonlanguage_sounds); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language language) {
    // Asking for the loaded language again raises no event and reads nothing.
    if (language == loaded_lang) return;
    if (!Languages::IsAvailable(language)) {
        VornDebugExtensions::Error(VornDebug::Localization,
                                   "Language are not available for project " + LanguageName(language));
        // Nothing is saved, so the stored choice stays as it was. If no language is loaded yet,
        // this passes None and no event is raised.
        SetReadyLanguage(loaded_lang, false);
        return;
    }
    language_sounds.clear();
    const std::string name = LanguageName(language);
    const auto clips = Engine::Resources::LoadAll<Engine::AudioClipAsset>(std::string(multilanguage_path) + name + "/");
    VornDebugExtensions::Log(VornDebug::Localization, "Initialization resources for " + name);
    for (const auto& asset : clips)
        if (asset) AddSound(asset->Clip(), language_sounds);
    // Comes last because listeners of the event may ask for the new clips at once.
    SetReadyLanguage(language, true);
}

}  // namespace Vorn::Localization
