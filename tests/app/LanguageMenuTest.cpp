// The main menu's language choice as a child meets it: the flag button opens a panel of
// flags, a flag switches every text at once, and the choice is stored for the next start.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/Startup.h"
#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Text.h"
#include "framework/scenes/BundleWidgets.h"
#include "framework/scenes/InitLocalization.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LocalizationManager.h"

namespace {

// Checks the language choice twice: as a scripted run of the whole app, judged by its log, and
// step by step with taps, judged by the texts on screen. The second test then clears the
// localization state and initialises it again, which stands for a restart without leaving the
// process. Language, preferences and platform state are shared by the process, so the tests reset
// what they changed.
const std::string kSource = DENTIST_SOURCE_DIR;

std::string TextOf(const char* entity) {
    Engine::Entity* found = Engine::Entity::Find(entity);
    auto* text = found ? found->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

// Taps midway between two opposite corners, for example x = 150 for corners at 100 and 200. The
// corners are used as screen points without conversion, which suits the menu because its canvas is
// an overlay.
void TapOn(Engine::Testing::Harness& h, const char* entity) {
    Engine::Entity* found = Engine::Entity::Find(entity);
    ASSERT_NE(found, nullptr) << entity;
    auto corners = found->GetRectTransform()->GetWorldCorners();
    Engine::Testing::InputDriver(h).Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

TEST(LanguageMenu, TheScriptedRunSwitchesBothWays) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    // At 1/60 second a frame this gives the script 20 seconds of game time.
    line.frames = 1200;
    line.scriptFile = kSource + "/tests/data/scripts/language-menu.script";
    Engine::Testing::LogCapture log;
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
    EXPECT_TRUE(log.Contains("SetLanguage: Russian"));
    EXPECT_TRUE(log.Contains("SetLanguage: English"));
    // The script must end on English; the log lines alone do not tell which switch came last.
    EXPECT_EQ(Vorn::Languages::GetLanguage(), Vorn::Language::English);
    EXPECT_EQ(log.ErrorCount(), 0u);
    Vorn::LocalizationManager::ResetState();
}

TEST(LanguageMenu, AFlagSwitchesEveryTextAndTheChoiceIsKept) {
    Engine::Testing::Harness h;
    Engine::Input::Reset();
    Engine::Prefs::DeleteAll();
    Engine::Platform::State().language = Engine::SystemLanguage::German;  // not shipped: English
    Engine::DisplayOptions options;
    options.headless = true;
    auto display = Engine::Display::Open(options);
    ASSERT_TRUE(display);
    App::StartupOptions boot;
    boot.contentRoot = kSource + "/content";
    ASSERT_TRUE(App::Boot(boot));
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name, "MainMenu");
    h.Advance(1.0);
    EXPECT_EQ(TextOf("Title"), "Dentist Clinic");
    EXPECT_EQ(TextOf("Label"), "Play");
    EXPECT_EQ(TextOf("LanguageCaption"), "Language: English");
    EXPECT_EQ(Engine::Entity::Find("LanguageButton")->GetComponent<Vorn::AssetBundles::LanguageBundleProgress>(), nullptr)
        << "bundle widgets are gone while bundles are off";

    TapOn(h, "LanguageButton");
    // Gives the panel time to open, so that the flag is in place when it is tapped.
    h.Advance(0.6);
    TapOn(h, "Russian");
    h.Step();
    EXPECT_EQ(TextOf("Title"), "Стоматология");
    EXPECT_EQ(TextOf("Label"), "Играть");
    EXPECT_EQ(TextOf("LanguageCaption"), "Язык: Русский");
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
    display.reset();

    // The next start: the stored choice wins over the device language.
    Vorn::LocalizationManager::ResetState();
    // The device language is still German here, which would lead to English, so Russian can only
    // come from the stored choice.
    Vorn::Localization::InitLocalization::Init();
    EXPECT_EQ(Vorn::Languages::GetLanguage(), Vorn::Language::Russian);
    EXPECT_EQ(Vorn::LocalizationManager::GetString("play_btn"), "Играть");
    // Clears the Russian state so that later tests in this process do not inherit it.
    Vorn::LocalizationManager::ResetState();
    Engine::Prefs::DeleteAll();
    Engine::Platform::Reset();
}

}  // namespace
