/*
 * Answers text and sound lookups from one shared state: the installed storage, the current text
 * table and the language whose table was asked for last. A language change goes to the storage,
 * whose SetReadyLanguage comes back to InitLanguageText; the table then arrives in
 * ResultLoadTextHandler, which installs it, drops it or falls back to the main language. Clips and
 * texts therefore switch separately, and GetLanguage and loaded_text_lang may differ for a while.
 */
#include "framework/scenes/LocalizationManager.h"

#include "engine/audio/AudioClip.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LoadableLangText.h"
#include "framework/scenes/LocalizationStorage.h"
#include "framework/scenes/LocalizationText.h"

namespace Vorn {

using Localization::LocalizationStorage;
using Localization::LocalizationText;
using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
struct State {
    std::unique_ptr<LocalizationStorage> storage;
    std::shared_ptr<LocalizationText> table;
    // The language whose table was asked for last: a table of another language that arrives
    // later is no longer wanted.
    Language wantedText = Language::None;
};
// Built on first use, so a call made while other static objects are still being constructed finds
// a valid state.
State& S() {
    static State state;
    return state;
}

std::string Early(const std::string& what) { return what + " early. " + LocalizationManager::earlyTryMessage; }

// The lambdas capture nothing and ask the manager on each call, so they need no update when the
// storage or the table is replaced.
void PlugIntoServiceMessages() {
    ServiceLanguage::SetSource([] { return LocalizationManager::GetLanguage(); });
    ServiceLanguage::SetTextSource(
        [](const std::string& key, const std::string& defValue) { return LocalizationManager::GetString(key, defValue); });
}
}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage, Language target) {
    // The storage must be in place before InitLanguage runs: making a language ready can raise
    // OnLanguageLoaded at once, and its listeners may ask for sounds or the language through this
    // state.
    S().storage = std::move(storage);
    PlugIntoServiceMessages();
    if (!S().storage) return;
    if (target == Language::None) S().storage->InitLanguage();
    else S().storage->InitLanguage(target);
}

void LocalizationManager::SetLanguage(Language language) {
    // Before the start-up hook there is nothing to make ready; the choice is not lost for
    // good, since the hook detects the stored or device language.
    if (S().storage) S().storage->InitLanguage(language);
}

Language LocalizationManager::GetLanguage() {
    return S().storage ? S().storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

Language LocalizationManager::loaded_text_lang() { return S().table ? S().table->loaded_lang : Language::None; }

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    // While another language's table is loading, the previous table keeps answering, so texts
    // change only when the new one is installed.
    if (S().table) return (*S().table)(key, defValue);
    // With the format none no table is ever requested, so the default is the normal answer and
    // gets no error line.
    if (VornSettings::settings().locale_text_format != TextFormat::none)
        VornDebugExtensions::Error(VornDebug::Localization, Early("You try to get the string [" + key + "]"));
    return defValue;
}

// The non-empty "####" passed as the default makes the table return before it reaches its own
// error line.
std::string LocalizationManager::GetString(const std::string& key) { return GetString(key, LocalizationText::empty); }

std::shared_ptr<Engine::AudioClip> LocalizationManager::GetSound(const std::string& name) {
    if (!S().storage) {
        VornDebugExtensions::Error(VornDebug::Localization, Early("You try to get the AudioClip [" + name + "]"));
        return nullptr;
    }
    std::shared_ptr<Engine::AudioClip> clip;
    // Clips of the language come first, so a localized clip hides a language-independent one of
    // the same name. When the base storage has no language-independent clips at all, the second
    // call succeeds with a null clip and the line below is not logged.
    if (S().storage->TryGetSoundLang(name, clip) || S().storage->TryGetSoundNonLang(name, clip)) return clip;
    VornDebugExtensions::Error(VornDebug::Localization, "Sound [" + name + "] not found!");
    return nullptr;
}

void LocalizationManager::AddSound(const std::shared_ptr<Engine::AudioClip>& clip, bool multilanguage) {
    if (!clip) {
        VornDebugExtensions::Error(VornDebug::Localization, "You try to add the NULL AudioClip");
        return;
    }
    if (!S().storage) {
        VornDebugExtensions::Error(VornDebug::Localization, Early("You try to add the AudioClip [" + clip->Name() + "]"));
        return;
    }
    LocalizationStorage::AddSound(clip, multilanguage ? S().storage->language_sounds : S().storage->nonlanguage_sounds);
}

void LocalizationManager::InitLanguageText(Language language) {
    const VornSettingsData& settings = VornSettings::settings();
    if (settings.locale_text_format == TextFormat::none) return;
    // Recorded before the check for a loaded table. If English is loaded, French is asked for and
    // then English again, the call returns early, yet the French table arriving later is dropped
    // because English is wanted.
    S().wantedText = language;
    if (S().table && S().table->loaded_lang == language) return;
    auto loader = std::make_shared<Localization::LoadableLangText>(
        settings.localized_text_path, settings.locale_text_format,
        [](std::shared_ptr<LocalizationText> table, bool ok, Language lang) { ResultLoadTextHandler(std::move(table), ok, lang); },
        language);
    loader->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> table, bool ok, Language language) {
    // Failures of an unwanted language end here too, so they cannot start the fallback and
    // displace the newer choice.
    if (language != S().wantedText) {
        VornDebugExtensions::Log(VornDebug::Localization,
                                 "Text file for " + LanguageName(language) + " arrived after another language was chosen");
        return;
    }
    if (ok && table) {
        // Parsing leaves this field at None; InitLanguageText compares it to skip a table that is
        // already loaded.
        table->loaded_lang = language;
        S().table = std::move(table);
        return;
    }
    VornDebugExtensions::Warning(VornDebug::Localization, "Text file for " + LanguageName(language) + " not found !");
    const Language main = Languages::GetMainLanguage();
    // The fallback is one step deep: when the main language's own table fails, the chain stops and
    // the previous table, if there is one, stays installed. Only the text falls back; the storage
    // keeps its language.
    if (language != main) InitLanguageText(main);
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ".xml";
        default: return "";
    }
}

SafeEventAccess<void(Language)> LocalizationManager::OnLanguageLoaded() { return {LocalizationStorage::OnLanguageLoaded}; }

std::shared_ptr<LocalizationText> LocalizationManager::localization_text() { return S().table; }
void LocalizationManager::localization_text(std::shared_ptr<LocalizationText> table) { S().table = std::move(table); }
LocalizationStorage* LocalizationManager::storage() { return S().storage.get(); }
void LocalizationManager::storage(std::unique_ptr<LocalizationStorage> value) {
    S().storage = std::move(value);
    // Unlike Initialize, this setter makes no language ready.
    PlugIntoServiceMessages();
}

void LocalizationManager::ResetState() {
    // The wanted language returns to None, so a table still on its way is dropped on arrival
    // unless its language is asked for again.
    S() = State{};
    LocalizationStorage::OnLanguageLoaded.Clear();
    ServiceLanguage::SetSource(nullptr);
    ServiceLanguage::SetTextSource(nullptr);
}

}  // namespace Vorn
