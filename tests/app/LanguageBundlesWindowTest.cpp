// The main menu in a real window with its voices on a content server (loopback): choosing
// Russian greys the English flag while the Russian one fills as its bundle arrives, then the
// menu is in Russian with the Russian voice in memory.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Startup.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "framework/scenes/BundleWidgets.h"
#include "framework/scenes/LocalizationBundles.h"
#include "tests/framework/scenes/BundleTestSupport.h"
#include "tests/support/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using Vorn::Language;
using Vorn::LocalizationManager;
using SceneTests::BundleServer;
using SceneTests::Fault;
using SceneTests::MakeBundle;

// Plays a language change from start to finish against a local bundle server, with real time
// passing so that the download can be watched frame by frame. Voice reads a sound from the source
// tree, which must be there, and MakeBundle packs such sounds into the bundles the server hands
// out. The test then points the process-wide settings at that server, boots to the main menu,
// switches the language and samples the flag's fill until the bundle is ready. Those settings
// outlive the test, so they are put back at its end.
std::vector<uint8_t> Voice(const std::string& language) {
    auto bytes = Engine::Platform::ReadFile(std::string(DENTIST_SOURCE_DIR) + "/content/Resources/Sounds/MultiLanguage/" + language +
                                            "/Hello.ogg");
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

TEST(LanguageBundlesWindow, TheNewFlagFillsWhileItsVoicesDownload) {
    TestSupport::XvfbServer server;  // points DISPLAY at itself until the test ends
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not available";
#if defined(__SANITIZE_ADDRESS__)
    // Comes after the skip above, so a skipped run never leaves leak checking turned off; the
    // matching enable is at the end of the test.
    __lsan_disable();  // the X libraries keep buffers they never free (see the engine's window test)
#endif
    const std::string folder = "StandaloneLinuxBundles/";
    BundleServer content;
    // The menu greets the child in its first language.
    content.Put(folder + "english.locale",
                MakeBundle("english.locale", {{"Hello", Voice("English")}, {"MainMenuHello", Voice("English")}}));
    // One recording serves for both sounds, as no check here looks at what they contain.
    content.Put(folder + "nonlanguage.locale", MakeBundle("nonlanguage.locale", {{"Pop", Voice("English")}, {"music", Voice("English")}}));
    // Served in small pieces, slowly enough to be seen filling.
    auto russian = MakeBundle("russian.locale", {{"Hello", Voice("Russian")}});
    content.Put(folder + "russian.locale", russian, Fault::Slow);

    // The process id keeps the caches of test runs going on at the same time apart, and a new
    // folder means the bundles really have to be downloaded.
    const auto cache = std::filesystem::temp_directory_path() / ("dentist-window-bundles-" + std::to_string(getpid()));
    {
        // The harness lives in this inner block so that it is gone before the static state is
        // reset below.
        Engine::Testing::Harness h;
        // As the app's engine services do: one poll of the HTTP client per frame.
        h.GetRuntime().AddHook(Engine::FramePhase::AsyncOperations, [] { Engine::Net::HttpClient::Default().Poll(); });
        Engine::Input::Reset();
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        Engine::Platform::State().language = Engine::SystemLanguage::English;
        Engine::Platform::State().persistentDataPath = (cache / "data").string();
        Engine::Platform::State().temporaryCachePath = (cache / "cache").string();
        Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/content");
        // settings() hands out a const reference, so the cast is needed to change the shared
        // object; VornSettings::Reload at the end drops these changes.
        auto& settings = const_cast<Vorn::VornSettingsData&>(Vorn::VornSettings::settings());
        settings.asset_bundle_storage_enabled = true;
        settings.global_bundle_storage_path = content.Root();
        Vorn::AssetBundles::LoadAssetBundle::allowLoopbackHttpForTests = true;
        // Both managers are cleared before the boot, so that nothing loaded by an earlier test in
        // this process passes for a download.
        Vorn::LocalizationManager::ResetState();
        Vorn::AssetBundles::BundlesManager::ResetState();

        Engine::DisplayOptions options;
        options.vsync = false;
        options.softwareRenderer = true;
        options.width = 640;
        options.height = 360;
        options.iconPath = std::string(DENTIST_SOURCE_DIR) + "/content/Icons/tooth.svg";
        auto display = Engine::Display::Open(options);
        ASSERT_TRUE(display) << "no window on " << server.Name();
        EXPECT_FALSE(display->IsHeadless());
        App::StartupOptions boot;
        ASSERT_TRUE(App::Boot(boot));
        // Steps frames until the condition holds or the count runs out, and asks once more at the
        // end so that a change in the last frame counts. The sleep gives the server real time to
        // send: 3000 frames last at least 6 seconds, 6000 at least 12.
        auto run = [&h](const std::function<bool()>& until, int frames) {
            for (int i = 0; i < frames && !until(); ++i) {
                h.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return until();
        };
        // Looked up anew on each call and null while there is no storage of this type, so the
        // first wait tests it before asking whether the language is ready.
        auto storage = [] { return dynamic_cast<Vorn::AssetBundles::LocalizationBundles*>(LocalizationManager::storage()); };
        ASSERT_TRUE(run([&] { return Engine::SceneManager::GetActiveScene().name == "MainMenu" && storage() &&
                                     storage()->IsLanguageReady(); }, 3000));
        EXPECT_EQ(Vorn::Languages::GetLanguage(), Language::English);
        EXPECT_NE(LocalizationManager::GetSound("hello"), nullptr) << "the English voice from the server";
        h.Advance(1.0);

        auto* button = Engine::Entity::Find("LanguageButton")->GetComponent<Engine::Image>();
        auto* filling = Engine::Entity::Find("NewLanguageFlag")->GetComponent<Engine::Image>();
        ASSERT_NE(Engine::Entity::Find("LanguageButton")->GetComponent<Vorn::AssetBundles::LanguageBundleProgress>(), nullptr);
        EXPECT_FALSE(filling->IsEnabled());
        Vorn::Languages::SetLanguage(Language::Russian);  // what the Russian flag's toggle does
        // One frame lets the widget notice the new language before its colours are read.
        h.Step();
        EXPECT_LT(button->GetColor().r, 1.0f) << "the current flag greys";
        EXPECT_TRUE(filling->IsEnabled());
        // Stays 0 if the fill jumps straight from empty to full, and the check after the wait then
        // fails. Otherwise it keeps the last value strictly between 0 and 1.
        float seenBetween = 0.0f;
        ASSERT_TRUE(run([&] {
            const float fill = filling->FillAmount();
            if (fill > 0.0f && fill < 1.0f) seenBetween = fill;
            // Waits for the filling flag to be hidden as well, because the colour check below
            // needs the widget to have finished, not just the download.
            return storage()->IsLanguageReady() && !filling->IsEnabled();
        }, 6000));
        EXPECT_GT(seenBetween, 0.0f) << "the new flag filled part-way while the bundle came in";
        EXPECT_FLOAT_EQ(button->GetColor().r, 1.0f);
        EXPECT_EQ(Vorn::Languages::GetLanguage(), Language::Russian);
        EXPECT_NE(LocalizationManager::GetSound("hello"), nullptr);
        EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
        EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
        display.reset();
        Engine::Input::Reset();
    }
    Vorn::AssetBundles::BundlesManager::ResetState();
    Vorn::LocalizationManager::ResetState();
    Vorn::AssetBundles::LoadAssetBundle::allowLoopbackHttpForTests = false;
    // Must follow the run, as the server's address and the storage switch were written into the
    // shared settings.
    Vorn::VornSettings::Reload();
    Engine::Platform::Reset();
    std::error_code ec;
    // The overload with an error code does not throw, so a file that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(cache, ec);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

}  // namespace
