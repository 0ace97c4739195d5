#pragma once
// Where the clips of the language in force and the language-independent clips live, and the
// one event every language-change listener hangs on. A storage is installed once into
// LocalizationManager and lives for the process; derived storages decide where the clips come
// from (resources, content bundles). Clip keys are lower-case names. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "framework/core/Language.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class AudioClip;
}

namespace Vorn::Localization {

using ClipMap = std::map<std::string, std::shared_ptr<Engine::AudioClip>>;

class LocalizationStorage {
public:
    virtual ~LocalizationStorage() = default;

    // Raised with the language each time one has been made ready.
    static inline SafeEvent<void(Language)> OnLanguageLoaded;

    // Makes the automatically chosen language ready.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language language) = 0;
    // The loaded language, or the detected one (not checked against the available list)
    // while none is loaded.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual bool TryGetSoundLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& clip) const;
    // With no language-independent clips at all, reports success with no clip.
    virtual bool TryGetSoundNonLang(const std::string& name, std::shared_ptr<Engine::AudioClip>& clip) const;

    // Adds the clip under its lower-case name; a name already present keeps the first clip
    // and logs "Can't add sound [name]".
    static void AddSound(const std::shared_ptr<Engine::AudioClip>& clip, ClipMap& sounds);

    ClipMap language_sounds;
    ClipMap nonlanguage_sounds;
    Language loaded_lang = Language::None;

protected:
    // Records the language; unless None: requests its text table, stores it when asked to,
    // and raises OnLanguageLoaded.
    void SetReadyLanguage(Language language, bool save);
};

}  // namespace Vorn::Localization
