/*
 * Decides which language to use and passes changes on. The language in force is held behind
 * LocalizationManager, which both SetLanguage and GetLanguage call, so this class keeps no copy of
 * it. DetectLanguage tries the stored preference, then the device language, then a fallback from
 * the available list, and returns its answer without storing or applying it. GetOSLanguage is
 * where the engine's device language numbers are turned into Language values.
 */
#include "framework/scenes/Languages.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/services/NativePlugins.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/LocalizationStorage.h"

namespace Vorn {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
// Engine numbers that need special treatment. GetOSLanguage casts all others straight to Language,
// so the two numberings have to agree on them.
constexpr int kEngineCatalan = 5;
constexpr int kEngineChineseSimplified = 40;
constexpr int kEngineChineseTraditional = 41;
constexpr int kEngineUnknown = 42;

// The English name of the device's locale, as the Java locale class gives it.
Language AskLocalePlugin() {
    namespace S = Engine::Services;
    // The answer is a variant. If it holds no text, or a name that LanguageFromName does not know,
    // the function falls back to English.
    const S::PluginValue answer = S::NativePlugins::CallStatic(S::PluginClass::Locale, "getDisplayLanguage");
    if (const auto* name = std::get_if<std::string>(&answer))
        if (auto language = LanguageFromName(*name, true)) return *language;
    return Language::English;
}
}  // namespace

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

void Languages::SetLanguage(Language language) {
    VornDebugExtensions::Log(VornDebug::Localization, "SetLanguage: " + LanguageName(language));
    LocalizationManager::SetLanguage(language);
}

void Languages::SetLanguageByName(const std::string& name) {
    // The search covers the available languages only, so the name of a language the project does
    // not offer changes nothing.
    for (Language language : available_languages())
        if (LanguageName(language) == name) {
            SetLanguage(language);
            return;
        }
}

std::string Languages::GetLanguageName() { return LanguageName(GetLanguage()); }

const std::vector<Language>& Languages::available_languages() { return VornSettings::settings().available_languages; }

bool Languages::IsAvailable(Language language) {
    const auto& list = available_languages();
    return std::find(list.begin(), list.end(), language) != list.end();
}

int Languages::IndexOfLocalStorage(Language language) {
    if (language == Language::None) return -1;
    const auto& list = VornSettings::settings().localized_local_storage;
    const auto it = std::find(list.begin(), list.end(), language);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The enum's number is what gets stored and what DetectLanguage casts back, so renumbering
// Language would change the meaning of saved choices.
void Languages::SaveSetting(Language language) {
    Engine::Prefs::SetInt(kPrefKey, static_cast<int>(language));
    NextFrameCall::SavePrefs();
}

Language Languages::GetMainLanguage() {
    const auto& list = available_languages();
    if (list.empty() || IsAvailable(Language::English)) return Language::English;
    return list.front();
}

Language Languages::GetNextLanguage() {
    const Language current = GetLanguage();
    const auto& list = available_languages();
    const auto it = std::find(list.begin(), list.end(), current);
    if (it == list.end()) return current;
    // With English, Russian, French in the list, French is followed by English. A list of one
    // gives the same language again.
    return std::next(it) == list.end() ? list.front() : *std::next(it);
}

Language Languages::GetOSLanguage() {
    const int number = static_cast<int>(Engine::Platform::Language());
    if (number == kEngineCatalan) return Language::Spanish;
    // On other platforms the unknown number is cast as it is; DetectLanguage with checkAvailable
    // then replaces it when the list does not hold it.
    if (number == kEngineUnknown && Engine::Platform::Kind() == Engine::PlatformKind::Android) return AskLocalePlugin();
    if (number == kEngineChineseSimplified || number == kEngineChineseTraditional) return Language::Chinese;
    return static_cast<Language>(number);
}

Language Languages::GetSystemLanguage() {
    const Language device = GetOSLanguage();
    VornDebugExtensions::Log(VornDebug::Localization, "Device language is " + LanguageName(device));
    return device;
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(Engine::Prefs::GetInt(kPrefKey, 0));
    // A stored language that the project no longer offers is passed over but not erased, so it
    // counts again if it returns to the list.
    if (stored != Language::None && IsAvailable(stored)) return stored;
    Language device = GetSystemLanguage();
    if (!checkAvailable) return device;
    if (!IsAvailable(device)) {
        // Ukrainian with English and Russian available becomes Russian. With English and French
        // available, Russian is missing too, so the answer is English. The second check is needed
        // because the override may itself be unavailable.
        device = GetOverrideLanguage(device);
        if (!IsAvailable(device)) return GetMainLanguage();
    }
    return device;
}

Language Languages::GetOverrideLanguage(Language language) {
    switch (language) {
        case Language::Belarusian:
        case Language::Latvian:
        case Language::Lithuanian:
        case Language::Ukrainian: return Language::Russian;
        default: return language;
    }
}

// Compares by number as well, because the value may be an engine number that was cast to Language
// without being mapped.
Language Languages::FinlterNotSupported(Language language) {
    const int number = static_cast<int>(language);
    if (language == Language::Catalan) return Language::Spanish;
    if (number == kEngineChineseSimplified || number == kEngineChineseTraditional) return Language::Chinese;
    return language;
}

// Goes by the device language, not by the language chosen in the game.
bool Languages::IsMuslim() {
    switch (GetOSLanguage()) {
        case Language::Arabic:
        case Language::Indonesian:
        case Language::Turkish:
        case Language::Kazakh: return true;
        default: return false;
    }
}

SafeEventAccess<void(Language)> Languages::OnLangChange() { return {Localization::LocalizationStorage::OnLanguageLoaded}; }

}  // namespace Vorn
