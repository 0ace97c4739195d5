// The language choice at start-up (stored choice, device language, available list), the
// language-ready protocol of the resources storage, and sound lookups.
#include "LocalizationTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/services/FakePlugin.h"
#include "framework/core/ServiceLanguage.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Engine::SystemLanguage;
using Vorn::Language;
using Vorn::Languages;
using Vorn::LocalizationManager;

// Adds nothing to the fixture, whose SetUp resets the localization state and reloads the settings;
// a test therefore has no storage until it calls InitLocalization::Init itself.
class LanguagesTest : public LocalizationFixture {};

// One start-up: what the device and the settings offer, and the language that must come out. A
// stored value of 0 means no stored choice, because the loop then leaves the preference unwritten.
struct ChoiceCase {
    const char* what;
    int stored;
    SystemLanguage device;
    std::vector<Language> available;
    Language expected;
};

TEST_F(LanguagesTest, StartUpChoosesStoresAndAnnouncesTheLanguage) {
    // The stored number is the language's value: 30 is Russian and beats an English device. 14 is
    // in neither entry of its list, so the choice starts again from the device language and gives
    // Russian, not the English fallback. The Japanese row has neither its own language nor English
    // available, so the first entry, Russian, is taken.
    const std::vector<ChoiceCase> cases{
        {"Ukrainian device gets its neighbour", 0, SystemLanguage::Ukrainian, {Language::English, Language::Russian}, Language::Russian},
        {"German device falls back to English", 0, SystemLanguage::German, {Language::English, Language::Russian}, Language::English},
        {"without English the first entry", 0, SystemLanguage::Japanese, {Language::Russian, Language::French}, Language::Russian},
        {"a stored choice wins", 30, SystemLanguage::English, {Language::English, Language::Russian}, Language::Russian},
        {"a stored choice no longer shipped is replaced", 14, SystemLanguage::Russian, {Language::English, Language::Russian}, Language::Russian},
        {"Catalan reads as Spanish", 0, SystemLanguage::Catalan, {Language::English, Language::Spanish}, Language::Spanish},
        {"both Chinese read as Chinese", 0, SystemLanguage::ChineseTraditional, {Language::English, Language::Chinese}, Language::Chinese},
        {"Afrikaans is no language of the game", 0, SystemLanguage::Afrikaans, {Language::Russian, Language::English}, Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row has to look like a first launch. Init stores its result in CurrentLanguage, so
        // without the wipe the language of one row would count as the stored choice of the next.
        LocalizationManager::ResetState();
        Engine::Prefs::DeleteAll();
        if (c.stored) Engine::Prefs::SetInt("CurrentLanguage", c.stored);
        Engine::Platform::State().language = c.device;
        Settings().available_languages = c.available;
        // Has to exist before Init to hear the announcement made at start-up. It unsubscribes at
        // the end of the iteration, so each row compares a list holding its own single entry.
        LanguageRecorder recorder;

        Vorn::Localization::InitLocalization::Init();

        EXPECT_EQ(Languages::GetLanguage(), c.expected);
        // The outcome is stored even when it came from the device or a fallback, and a stored
        // language that is no longer available is overwritten.
        EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), static_cast<int>(c.expected));
        EXPECT_EQ(recorder.heard, std::vector<Language>{c.expected});
        EXPECT_EQ(Vorn::ServiceLanguage::Get(), c.expected) << "framework messages follow the language";
    }
}

TEST_F(LanguagesTest, AnUndeterminedAndroidDeviceAsksTheLocalePlugin) {
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    Engine::Platform::State().language = SystemLanguage::Unknown;
    auto locale = std::make_shared<Engine::Services::FakePlugin>(std::string(Engine::Services::PluginClass::Locale));
    // The installed plugin outlives the test body unless the previous one is put back. The checks
    // up to Restore are all EXPECT, so a failing one still reaches it.
    auto previous = Engine::Services::NativePlugins::Install(locale);
    // The plugin answers with a name in lower case and it is still recognised, unlike in
    // SetLanguageByName. An unknown name and an empty answer both end as English.
    for (const auto& [answer, expected] : std::vector<std::pair<std::string, Language>>{
             {"russian", Language::Russian}, {"Klingon", Language::English}, {"", Language::English}}) {
        locale->SetResult("getDisplayLanguage", answer);
        EXPECT_EQ(Languages::GetSystemLanguage(), expected) << answer;
    }
    // The fake still answers with the empty string, which gave English on Android. Getting 42 here
    // shows that the plugin's answer plays no part on the desktop.
    Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
    EXPECT_EQ(static_cast<int>(Languages::GetSystemLanguage()), 42) << "elsewhere the number passes through";
    EXPECT_TRUE(Log().Contains("Device language is 42"));
    Engine::Services::NativePlugins::Restore(Engine::Services::PluginClass::Locale, previous);
}

TEST_F(LanguagesTest, BeforeTheStorageTheDetectedLanguageAndEarlyLinesAnswer) {
    Engine::Platform::State().language = SystemLanguage::Ukrainian;
    // Start-up with English and Russian available would turn Ukrainian into Russian; here the
    // device language comes back as it is.
    EXPECT_EQ(Languages::GetLanguage(), Language::Ukrainian) << "unchecked before the storage exists";
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play"), "Play");
    EXPECT_FALSE(Log().Contains("early")) << "a project without texts has no early texts";
    // The log accumulates, so the check for silence has to come before this switch. From here the
    // same lookup still returns its default, but also logs that it came too early.
    Settings().locale_text_format = Vorn::TextFormat::JsonSingleRoot;
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play"), "Play");
    EXPECT_TRUE(Log().Contains("You try to get the string [play_btn] early. Resources are still being analyzed."));
    EXPECT_EQ(LocalizationManager::GetSound("hello"), nullptr);
    EXPECT_TRUE(Log().Contains("You try to get the AudioClip [hello] early.", LogKind::Error));
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_TRUE(Log().Contains("You try to add the NULL AudioClip", LogKind::Error));
    // The call is dropped, not remembered: the next query still gives the detected language.
    LocalizationManager::SetLanguage(Language::Russian);  // nothing to forward to
    EXPECT_EQ(Languages::GetLanguage(), Language::Ukrainian);
}

TEST_F(LanguagesTest, ChangingTheLanguageReloadsItsClipsOnceAndRefusesOthers) {
    Vorn::Localization::InitLocalization::Init();
    ASSERT_EQ(Languages::GetLanguage(), Language::English);
    // Created after Init, so the start-up announcement of English is not in the list and the
    // counts below begin at zero.
    LanguageRecorder recorder;

    ASSERT_NE(LocalizationManager::GetSound("HELLO"), nullptr) << "names match in any case";
    EXPECT_NE(LocalizationManager::GetSound("bye"), nullptr);
    EXPECT_NE(LocalizationManager::GetSound("Click"), nullptr) << "language-independent clips";
    // Kept for comparison: both languages have a clip named hello, so only a different clip proves
    // that the reload took place.
    const auto englishHello = LocalizationManager::GetSound("hello");

    Languages::SetLanguage(Language::English);
    EXPECT_TRUE(recorder.heard.empty()) << "the loaded language is not made ready again";

    Languages::SetLanguageByName("russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::English) << "names match exactly";
    Languages::SetLanguageByName("Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
    EXPECT_NE(LocalizationManager::GetSound("hello"), englishHello) << "the Russian clip";
    // The English set had this clip and the Russian one has not. A miss gives null and an error;
    // it does not fall back to the clip of the previous language.
    EXPECT_EQ(LocalizationManager::GetSound("bye"), nullptr);
    EXPECT_TRUE(Log().Contains("Sound [bye] not found!", LogKind::Error));

    // A refusal keeps the loaded language and the stored 30, yet still raises OnLangChange with
    // Russian. Listeners must therefore cope with hearing the current language a second time.
    Languages::SetLanguage(Language::German);
    EXPECT_TRUE(Log().Contains("Language are not available for project German", LogKind::Error));
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(recorder.heard, (std::vector<Language>{Language::Russian, Language::Russian})) << "announced again";
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
}

TEST_F(LanguagesTest, DuplicateAndMissingClips) {
    Vorn::Localization::InitLocalization::Init();
    auto* storage = LocalizationManager::storage();
    const auto first = LocalizationManager::GetSound("hello");
    // Differs from the loaded hello only in case, which is enough to collide. The failure is
    // logged as an exception and does not reach the caller.
    LocalizationManager::AddSound(Engine::AudioClip::FromSamples("Hello", 8000, 1, {0.0f, 0.1f}), true);
    EXPECT_TRUE(Log().Contains("Can't add sound [Hello]", LogKind::Exception));
    EXPECT_EQ(LocalizationManager::GetSound("hello"), first) << "the first clip stays";

    LocalizationManager::AddSound(Engine::AudioClip::FromSamples("Drill", 8000, 1, {0.0f, 0.1f}), false);
    EXPECT_NE(LocalizationManager::GetSound("drill"), nullptr);

    // With this container empty, a miss returns null without the error that the missing bye caused
    // in the test above. The log is cleared so that entries from the duplicate do not count.
    storage->nonlanguage_sounds.clear();
    Log().Clear();
    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    EXPECT_EQ(Log().ErrorCount(), 0u) << "without language-independent clips a miss is quiet";
}

TEST_F(LanguagesTest, NextLanguageAndFixedMappings) {
    Settings().available_languages = {Language::English, Language::Russian, Language::French};
    Vorn::Localization::InitLocalization::Init();
    auto* storage = LocalizationManager::storage();
    for (const auto& [current, next] : std::vector<std::pair<Language, Language>>{
             {Language::Russian, Language::French}, {Language::French, Language::English}, {Language::German, Language::German}}) {
        // Written directly because SetLanguage would refuse German, which is not in the list.
        // Russian is followed by French, French as the last entry wraps round to English, and
        // German, having no place in the list, yields itself.
        storage->loaded_lang = current;
        EXPECT_EQ(Languages::GetNextLanguage(), next);
    }
    // Latvian is mapped to another language, while Polish has no mapping and comes back unchanged.
    EXPECT_EQ(Languages::GetOverrideLanguage(Language::Latvian), Language::Russian);
    EXPECT_EQ(Languages::GetOverrideLanguage(Language::Polish), Language::Polish);
    EXPECT_EQ(Languages::FinlterNotSupported(Language::Catalan), Language::Spanish);
    EXPECT_EQ(Languages::FinlterNotSupported(static_cast<Language>(41)), Language::Chinese);
    // None has no index, so a caller has to test for -1 before using the result as a position.
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
    Settings().localized_local_storage = {Language::Russian};
    EXPECT_TRUE(Languages::IsLocalStorage(Language::Russian));
    // The loaded language is still German from the loop above, so the true answer comes from the
    // device language.
    Engine::Platform::State().language = SystemLanguage::Turkish;
    EXPECT_TRUE(Languages::IsMuslim());
    // A value without a name is written as its digits instead of failing.
    EXPECT_EQ(Vorn::LanguageName(static_cast<Language>(45)), "45");
}

}  // namespace
}  // namespace SceneTests
