#pragma once
// Which language is in force and which one the game picks by itself: the stored choice
// ("CurrentLanguage"), else the device language, mapped onto the project's available
// languages. Settings: `available_languages` (its order is the fallback and the cycle
// order) and `localized_local_storage`. Main thread only.
//
//   Vorn::Languages::SetLanguage(Vorn::Language::Russian);        // through the facade
//   Vorn::Languages::OnLangChange() += Engine::Delegate<void(Vorn::Language)>::Bind(this, &T::Changed);
#include <string>
#include <vector>

#include "framework/core/Language.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class Languages {
public:
    using Language = Vorn::Language;

    static constexpr const char* kPrefKey = "CurrentLanguage";

    static Language GetLanguage();
    // Logs "SetLanguage: <name>", then asks the localization facade.
    static void SetLanguage(Language language);
    // The first available language of exactly that name; no match does nothing.
    static void SetLanguageByName(const std::string& name);
    static std::string GetLanguageName();

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language language);
    // Index in the settings' `localized_local_storage`; -1 when absent, always for None.
    static int IndexOfLocalStorage(Language language);
    static bool IsLocalStorage(Language language) { return IndexOfLocalStorage(language) >= 0; }
    // Stores the number under "CurrentLanguage" and queues the preference save.
    static void SaveSetting(Language language);

    // English when the available list is empty or holds it, else the list's first entry.
    static Language GetMainLanguage();
    // The available language after the one in force, wrapping; the one in force when it is
    // not in the list.
    static Language GetNextLanguage();
    // The device language (logged); on Android an undetermined one is asked of the locale plugin.
    static Language GetSystemLanguage();
    // The stored choice when available; else the device language, which with checkAvailable is
    // mapped to an available one (neighbours to Russian, then the main language).
    static Language DetectLanguage(bool checkAvailable);
    // Russian for Belarusian, Latvian, Lithuanian and Ukrainian.
    static Language GetOverrideLanguage(Language language);
    // Spanish for Catalan, Chinese for the device's simplified and traditional Chinese.
    static Language FinlterNotSupported(Language language);
    static bool IsMuslim();

    // Forwards to LocalizationStorage::OnLanguageLoaded.
    static SafeEventAccess<void(Language)> OnLangChange();

private:
    static Language GetOSLanguage();
};

}  // namespace Vorn
