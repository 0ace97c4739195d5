// The language button, the sliding panel, text keys and the bundle progress widgets.
#include "BundleTestSupport.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenes/BundleWidgets.h"
#include "framework/scenes/LanguageWidgets.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::Language;
using Vorn::Languages;
using Vorn::Localization::LangButton;
using Vorn::Localization::LanguageTextKey;
using Vorn::Localization::SlidingPanel;

// The picture is loaded once and shared, and each call wraps it in a new sprite under the given
// name. Tests can therefore tell sprites apart by pointer even when they look the same. Gives null
// if the picture can't be loaded.
std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
    static auto flag = Engine::Sprite::Load(std::string(DENTIST_SOURCE_DIR) + "/content/Resources/UI/Flags/English.svg");
    return flag ? Engine::Sprite::Create(flag->GetTexture(), flag->GetRect(), {}, name) : nullptr;
}

class LanguageWidgetsTest : public LocalizationFixture {};

TEST_F(LanguageWidgetsTest, FlagsAreFoundByLanguageNameAndCaptionsAreExact) {
    Vorn::Localization::InitLocalization::Init();
    Engine::Entity& e = Engine::Entity::Create("Flag", nullptr, true);
    e.AddComponent<Engine::Image>();
    auto& button = e.AddComponent<LangButton>();
    auto first = NamedSprite("english");
    auto later = NamedSprite("English");
    ASSERT_NE(first, nullptr);
    // The order matters: "english" and "English" name the same language, and the last one has to
    // replace the first. "Flag" is no language and has to be reported, without stopping the icons
    // after it from being read.
    button.lang_array = {first, NamedSprite("Russian"), NamedSprite("Flag"), later};
    // Called by hand, since the icons were assigned after the component had been added.
    button.ParseIcons();
    EXPECT_EQ(button.GetLangSprite(Language::English), later) << "the later icon of a language wins";
    EXPECT_TRUE(Log().Contains("Icon Key should be language name, but is: Flag", LogKind::Error));
    // No French icon is in the list, so this reaches the error path.
    button.SetSprite(Language::French);
    EXPECT_TRUE(Log().Contains("Language icon not found for name: French", LogKind::Error));

    // Russian and Ukrainian have a wording of their own, Kazakh falls back to the English one with
    // the English name, and Japanese shows its name without any prefix.
    for (const auto& [language, caption] : std::vector<std::pair<Language, std::string>>{
             {Language::Russian, "Язык: Русский"}, {Language::English, "Language: English"},
             {Language::Ukrainian, "Мова: Українська"}, {Language::Kazakh, "Language: Kazakh"}, {Language::Japanese, "日本語"}})
        EXPECT_EQ(LangButton::GetLangText(language), caption);
}

TEST_F(LanguageWidgetsTest, OneLanguageOffersNoChoiceAndTextKeysKeepTheirAuthoredText) {
    // With a single language there is nothing to choose, so the button is expected to hide the
    // whole settings entity given as its parent.
    Settings().available_languages = {Language::English};
    Settings().locale_text_format = Vorn::TextFormat::JsonSingleRoot;
    Vorn::Localization::InitLocalization::Init();
    Engine::Entity& settings = Engine::Entity::Create("LanguageSettings", nullptr, true);
    Engine::Entity& e = Engine::Entity::Create("Flag", &settings, true);
    // The entity is inactive while the component is added, so parentSettings is in place before
    // activation lets the button act on it.
    e.SetActive(false);
    e.AddComponent<LangButton>().parentSettings = &settings;
    e.SetActive(true);
    EXPECT_FALSE(settings.IsActiveSelf());

    // A second language is needed now, so that a language change can be seen in the labels.
    Settings().available_languages = {Language::English, Language::Russian};
    Engine::Entity& label = Engine::Entity::Create("Label", nullptr, true);
    label.AddComponent<Engine::Text>().SetText("Authored");
    // Same order as for the button: the key has to be set before the component becomes active and
    // looks it up.
    label.SetActive(false);
    auto& missing = label.AddComponent<LanguageTextKey>();
    missing.text_key = "no_such_key";
    Engine::Entity& play = Engine::Entity::Create("Play", nullptr, true);
    play.AddComponent<Engine::Text>().SetText("Play?");
    play.SetActive(false);
    play.AddComponent<LanguageTextKey>().text_key = "play_btn";
    label.SetActive(true);
    play.SetActive(true);
    // A key without a text leaves the label as it was written, both at first and after the
    // language change below, while a known key replaces "Play?".
    EXPECT_EQ(label.GetComponent<Engine::Text>()->GetText(), "Authored");
    EXPECT_EQ(play.GetComponent<Engine::Text>()->GetText(), "Play");
    // The labels follow the change without being reactivated.
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(play.GetComponent<Engine::Text>()->GetText(), "Играть");
    EXPECT_EQ(label.GetComponent<Engine::Text>()->GetText(), "Authored");
}

TEST_F(LanguageWidgetsTest, ThePanelSlidesAndTurnsBackFromWhereItIs) {
    // The index is divided by the count less one: 2 of 5 gives 2 / 4 = 0.5 and 4 of 5 gives 1. A
    // single entry would divide by zero and gives 1 instead.
    EXPECT_FLOAT_EQ(SlidingPanel::GetScrollPos(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(SlidingPanel::GetScrollPos(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(SlidingPanel::GetScrollPos(4, 5), 1.0f);

    Engine::Entity& e = Engine::Entity::Create("Panel", nullptr, true);
    // The height of 100 is the distance of the slide, which is where the -100 in the checks comes
    // from.
    e.GetRectTransform()->SetSizeDelta({200, 100});
    auto& panel = e.AddComponent<SlidingPanel>();
    harness->Step();
    EXPECT_FALSE(panel.sliderShown);
    panel.ShowMenu();
    // Longer than the slide takes, so the panel has come to rest.
    harness->Advance(0.6);
    EXPECT_TRUE(panel.sliderShown);
    EXPECT_NEAR(e.GetRectTransform()->AnchoredPosition().y, -100.0f, 1e-3);
    EXPECT_FALSE(panel.isMoving);

    panel.ShowMenu();
    // Short enough to catch the panel on its way back, somewhere above -100.
    harness->Advance(0.2);
    const float halfway = e.GetRectTransform()->AnchoredPosition().y;
    EXPECT_GT(halfway, -100.0f);
    panel.ShowMenu();  // a second tap while it slides turns it round from there
    // After one frame the panel must be no higher than where it was caught. Starting over from the
    // closed position would make it jump up and fail here.
    harness->Step();
    EXPECT_LE(e.GetRectTransform()->AnchoredPosition().y, halfway);
    harness->Advance(0.6);
    EXPECT_NEAR(e.GetRectTransform()->AnchoredPosition().y, -100.0f, 1e-3);
}

class BundleWidgetsTest : public BundleFixture {};

TEST_F(BundleWidgetsTest, ProgressShowsOnceAndANewTargetStartsOver) {
    // Bundle 0 from the build's own folder: a local file, loaded at once.
    Settings().global_bundle_storage_path = "";
    // Without a storage root the bundle is looked for in the streaming folder, so the file is laid
    // out there under the platform folder, just as the address tests expect.
    Engine::Platform::State().streamingAssetsPath = (cache / "streaming").string();
    std::filesystem::create_directories(cache / "streaming" / "StandaloneLinuxBundles");
    auto bytes = MakeBundle("english.locale");
    Engine::Platform::WriteFile((cache / "streaming" / "StandaloneLinuxBundles" / "english.locale").string(),
                                std::string(bytes.begin(), bytes.end()));

    Engine::Entity& e = Engine::Entity::Create("Flag", nullptr, true);
    // Inactive until the flag, the button and both children exist, because the widget looks for
    // its parts when it becomes active.
    e.SetActive(false);
    auto& flag = e.AddComponent<Engine::Image>();
    auto& button = e.AddComponent<LangButton>();
    Engine::Entity& fill = Engine::Entity::Create("NewFlag", &e, true);
    fill.AddComponent<Engine::Image>();
    Engine::Entity& label = Engine::Entity::Create("Percent", &e, true);
    label.AddComponent<Engine::Text>().SetText("authored");
    auto& widget = e.AddComponent<Vorn::AssetBundles::LanguageBundleProgress>();
    e.SetActive(true);
    ASSERT_EQ(widget.langButton.Get(), &button);
    // Progress is still 0 in these frames, the same as at the start, so the label must keep its
    // text.
    harness->Step(3);
    EXPECT_EQ(label.GetComponent<Engine::Text>()->GetText(), "authored") << "an unchanged 0 updates nothing";

    Vorn::AssetBundles::BundlesManager::GetBundle(0).LoadAsync();
    ASSERT_TRUE(RunUntilServed([] { return Vorn::AssetBundles::BundlesManager::GetBundle(0).isLoaded(); }));
    harness->Step();
    // At full progress the label holds a single space, not "100%" and not an empty text.
    EXPECT_EQ(label.GetComponent<Engine::Text>()->GetText(), " ");
    EXPECT_FLOAT_EQ(fill.GetComponent<Engine::Image>()->FillAmount(), 1.0f);

    // Called directly, with the bundle already loaded: the progress is at 1 from the start and
    // never changes, so a widget that waited for a change would stay grey.
    widget.OnTargetChanged(Language::Russian);
    EXPECT_LT(flag.GetColor().r, 1.0f) << "the current flag greys while the new one loads";
    harness->Step(3);
    EXPECT_FLOAT_EQ(flag.GetColor().r, 1.0f) << "a progress already at 1 still ends the change";
    // The fill image is needed only during a change and is switched off when it ends.
    EXPECT_FALSE(fill.GetComponent<Engine::Image>()->IsEnabled());
}

TEST_F(BundleWidgetsTest, WithBundlesOffTheWidgetsRemoveThemselves) {
    // SetUp has turned storage on, so it has to go off before the components are added.
    Settings().asset_bundle_storage_enabled = false;
    Engine::Entity& e = Engine::Entity::Create("Widgets", nullptr, true);
    e.AddComponent<Engine::Image>();
    e.AddComponent<Vorn::AssetBundles::BundleLoadingProgress>();
    e.AddComponent<Vorn::AssetBundles::ImageFromBundle>();
    e.AddComponent<Vorn::AssetBundles::UpdateAssetBundlesButton>();
    // One frame is enough for the components to notice the setting and go.
    harness->Step();
    EXPECT_EQ(e.GetComponent<Vorn::AssetBundles::BundleBehaviour>(), nullptr);
}

}  // namespace
}  // namespace SceneTests
