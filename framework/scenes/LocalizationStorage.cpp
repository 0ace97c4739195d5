/*
 * Holds the clip lookups and the closing step shared by the storages. Names are lowered both when
 * a clip is added and when it is looked up, so the maps ignore case.
 */
#include "framework/scenes/LocalizationStorage.h"

#include <cctype>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LocalizationManager.h"

namespace Vorn::Localization {

namespace {
std::string Lower(std::string text) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Find(const ClipMap& sounds, const std::string& name, std::shared_ptr<Engine::AudioClip>& clip) {
    const auto it = sounds.find(Lower(name));
    if (it == sounds.end()) return false;
    clip = it->second;
    return true;
}
}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& clip) const {
    if (nonlanguage_sounds.empty()) {
        clip.reset();
        return true;
    }
    return Find(nonlanguage_sounds, name, clip);
}

void LocalizationStorage::AddSound(const std::shared_ptr<Engine::AudioClip>& clip, ClipMap& sounds) {
    if (!clip) return;
    try {
        // emplace leaves an existing entry alone: after "Hello", a clip named "hello" meets the
        // same key and is refused. The exception is caught right here, so a caller adding a whole
        // folder goes on with the next clip.
        if (!sounds.emplace(Lower(clip->Name()), clip).second)
            throw std::runtime_error("Can't add sound [" + clip->Name() + "]");
    } catch (const std::exception& e) {
        Utility::VornDebugExtensions::Exception(Utility::VornDebug::Localization, "", e);
    }
}

void LocalizationStorage::SetReadyLanguage(Language language, bool save) {
    // Set before the event so that listeners reading the language already see the new one.
    loaded_lang = language;
    if (language == Language::None) return;
    LocalizationManager::InitLanguageText(language);
    if (save) Languages::SaveSetting(language);
    OnLanguageLoaded.Invoke(language);
}

}  // namespace Vorn::Localization
