#pragma once
// The one place every text and every sound name of the game is resolved: the installed sound
// storage (clips of the language in force and language-independent clips) and the loaded
// text table. Until the start-up hook installs a storage, texts give the caller's default
// and sounds none, with an error line saying it is too early. Main thread only.
//
//   label.text = Vorn::LocalizationManager::GetString("play_btn", "Play");
//   auto clip = Vorn::LocalizationManager::GetSound("Hello");            // any case
//   Vorn::LocalizationManager::OnLanguageLoaded() += Delegate<void(Vorn::Language)>::Bind(...);
#include <memory>
#include <string>

#include "framework/core/Language.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/SettingsTypes.h"

namespace Engine {
class AudioClip;
}

namespace Vorn {

namespace Localization {
class LocalizationStorage;
class LocalizationText;
}  // namespace Localization

class LocalizationManager {
public:
    static constexpr const char* earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the initialization scene.";

    // Installs the storage (owned from then on) and makes the target ready, or the
    // automatically chosen language when the target is None.
    static void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage, Language target);
    static void SetLanguage(Language language);
    static Language GetLanguage();
    static Language loaded_text_lang();

    // The table's text for the key; see the text table for the missing-key rules.
    static std::string GetString(const std::string& key, const std::string& defValue);
    // "####" for a missing key, without an error line.
    static std::string GetString(const std::string& key);
    static std::shared_ptr<Engine::AudioClip> GetSound(const std::string& name);
    static void AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage);

    // Starts loading the language's table unless the project has none or it is loaded.
    static void InitLanguageText(Language language);
    static std::string FileExtension(TextFormat format);

    static SafeEventAccess<void(Language)> OnLanguageLoaded();

    static std::shared_ptr<Localization::LocalizationText> localization_text();
    static void localization_text(std::shared_ptr<Localization::LocalizationText> table);
    static Localization::LocalizationStorage* storage();
    static void storage(std::unique_ptr<Localization::LocalizationStorage> value);

    // Drops the storage, the table and the event's listeners (tests; the game never does).
    static void ResetState();

private:
    static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> table, bool ok, Language language);
};

// The older way to ask for a clip; the flag is ignored.
class LanguageAudio {
public:
    static std::shared_ptr<Engine::AudioClip> GetSoundByName(const std::string& name, bool /*multilanguage*/ = true) {
        return LocalizationManager::GetSound(name);
    }
};

}  // namespace Vorn
