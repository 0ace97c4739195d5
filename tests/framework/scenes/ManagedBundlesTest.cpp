// The manifest counter, languages named by the manifest, and the sound storage that reads
// the language bundles from the server.
#include "BundleTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DateTime.h"
#include "framework/scenes/LocalizationBundles.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::Language;
using Vorn::Languages;
using Vorn::LocalizationManager;
using Vorn::AssetBundles::BundlesManager;
using Vorn::AssetBundles::LocalizationBundles;
using Vorn::AssetBundles::MainManifest;
using Vorn::AssetBundles::ManifestLogic;
using Vorn::SceneManagement::SceneLoaderBase;

class ManagedBundlesTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        // Set after the base SetUp; the scene-list test below switches it to Disabled again to
        // work from local copies.
        BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
    }
    // The manifest bundle listing these bundles (each built here and put on the server).
    void PublishManifest(const std::map<std::string, std::vector<uint8_t>>& bundles, Fault fault = Fault::None) {
        Engine::BundleManifest manifest;
        for (const auto& [name, bytes] : bundles) {
            Engine::BundleVersion version;
            version.name = name;
            // Taken from the very bytes put on the server below and cut to 32 hex characters, so
            // the manifest and the served bundle agree.
            version.hash = Engine::Hash::Sha256Hex(std::span<const uint8_t>(bytes)).substr(0, 32);
            version.size = bytes.size();
            manifest.Add(version);
            server.Put(Folder() + name, bytes);
        }
        const std::string json = manifest.ToJson();
        // The manifest is itself a bundle, holding the JSON list as its AssetBundleManifest asset.
        Engine::BundleBuilder builder("StandaloneLinuxBundles");
        builder.AddAsset("AssetBundleManifest", "BundleManifest", "manifest.json", std::vector<uint8_t>(json.begin(), json.end()));
        // The fault applies to the manifest alone; the bundles it lists are served normally.
        server.Put(Folder() + "StandaloneLinuxBundles", *builder.Build(), fault);
    }
    // Writes the time of the last manifest check into the past, in the binary string form of
    // DateTime. In the cases below 3 days lie within the delay and 8 days beyond it.
    static void StampDaysAgo(double days) {
        Engine::Prefs::SetString(MainManifest::timeCheckManifestPref,
                                 Engine::DateTime::UtcNow().AddDays(-days).ToBinaryString());
    }
};

TEST_F(ManagedBundlesTest, TheManifestCounterMovesOnOnlyWhenANewManifestArrives) {
    struct Case {
        const char* what;
        int stored;
        double daysAgo;  // below 0: no stamp
        bool online;
        bool force;
        bool serverFails;
        // The counter used in the request, while storedAfter is what the preference holds once the
        // answer has come. They differ only when the refresh fails.
        uint32_t read;
        int storedAfter;
    };
    // The counter runs from 0 to 15 and wraps: 15 past the delay asks with 0. It moves on when the
    // stamp is too old or absent, or when forced, but not while offline. The failing row asks with
    // 7 and keeps 6, so the step is not used up by an answer that never came.
    const std::vector<Case> cases{
        {"within the delay", 0, 3, true, false, false, 0, 0},
        {"past the delay", 0, 8, true, false, false, 1, 1},
        {"no stamp yet", 4, -1, true, false, false, 5, 5},
        {"15 moves on to 0", 15, 8, true, false, false, 0, 0},
        {"15 is read as 15", 15, 3, true, false, false, 15, 15},
        {"offline never counts", 3, 8, false, false, false, 3, 3},
        {"forced", 3, 3, true, true, false, 4, 4},
        {"a failed refresh keeps the counter", 6, 8, true, false, true, 7, 6},
    };
    PublishManifest({{"english.locale", MakeBundle("english.locale")}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left in memory; DeleteAll then removes its counter and time
        // stamp. Both are needed for a row to depend only on its own values.
        MainManifest::ResetState();
        Engine::Prefs::DeleteAll();
        Engine::Prefs::SetInt(MainManifest::lastManifestCachePref, c.stored);
        // For a negative value nothing is written, and DeleteAll has already removed any earlier
        // stamp.
        if (c.daysAgo >= 0) StampDaysAgo(c.daysAgo);
        server.SetFault(Folder() + "StandaloneLinuxBundles", c.serverFails ? Fault::ServerError : Fault::None);
        Engine::Net::Reachability::SetOverride(c.online ? Engine::Net::NetworkReachability::ViaLocalAreaNetwork
                                                        : Engine::Net::NetworkReachability::NotReachable);
        int calls = 0;
        auto loader = MainManifest::GetManifest([&](auto) { ++calls; }, c.force);
        ASSERT_NE(loader, nullptr);
        // The counter is one word of the hash, so a new value makes a different hash although the
        // content version in word 3 stays the same.
        EXPECT_EQ(loader->bundle_hash.words[2], c.read);
        EXPECT_EQ(loader->bundle_hash.words[3], 1u) << "the content version keeps its own word";
        // The callback comes in every row, offline and after a server error included. Waiting for
        // it also keeps calls alive for as long as the lambda refers to it.
        ASSERT_TRUE(RunUntilServed([&] { return calls > 0; }));
        EXPECT_EQ(Engine::Prefs::GetInt(MainManifest::lastManifestCachePref), c.storedAfter);
    }
}

TEST_F(ManagedBundlesTest, OnlyLanguageBundlesNameLanguages) {
    Settings().localized_local_storage = {Language::French};
    Engine::BundleManifest manifest;
    // Only the first two name a language with the .locale ending, and case does not matter. The
    // other four go to others: nonlanguage, a bare number, a language without the ending, and
    // none.
    for (const char* name : {"english.locale", "RUSSIAN.locale", "nonlanguage.locale", "42.locale", "german", "none.locale"})
        manifest.Add({name, std::string(32, 'a'), std::nullopt, ""});
    std::vector<std::string> others;
    const auto languages = MainManifest::GetAvailableInManifes(&manifest, &others);
    ASSERT_TRUE(languages);
    // French comes from the local storage list and stands ahead of the manifest's languages.
    // Russian precedes English although it was added later: in byte order an upper-case R sorts
    // before a lower-case e.
    EXPECT_EQ(*languages, (std::vector<Language>{Language::French, Language::Russian, Language::English})) << "in the manifest's order";
    EXPECT_EQ(others.size(), 4u);
    // A null manifest gives an empty optional, which is different from a list without languages.
    EXPECT_FALSE(MainManifest::GetAvailableInManifes(nullptr));
    EXPECT_EQ(BundlesManager::GetBundle("nothing"), nullptr);
    // An unknown name gives null, but an index past the end throws, so callers of the two forms
    // need different checks.
    EXPECT_THROW(BundlesManager::GetBundle(2), std::out_of_range);
}

TEST_F(ManagedBundlesTest, TheLanguageIsReadyOnlyWithItsClipsAndAFailedChoiceIsUndone) {
    // Longer frames let timed waits pass in fewer of them, which shortens the repeated failures
    // below.
    harness->SetFrameDelta(0.1f);
    // Not among the published languages; with English and Russian on offer it leads to Russian, as
    // in the start-up choice.
    Engine::Platform::State().language = Engine::SystemLanguage::Ukrainian;
    PublishManifest({{"english.locale", MakeBundle("english.locale", {{"hello", WavBytes("MultiLanguage/English/hello.wav")}})},
                     {"russian.locale", MakeBundle("russian.locale", {{"hello", WavBytes("MultiLanguage/Russian/hello.wav")}})},
                     {"nonlanguage.locale", MakeBundle("nonlanguage.locale", {{"click", WavBytes("NonLanguage/click.wav")}})}});
    std::vector<Language> targets;
    struct Listener {
        std::vector<Language>* out;
        void Heard(Language language) { out->push_back(language); }
    } listener{&targets};

    LocalizationBundles::Init();
    auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
    ASSERT_NE(storage, nullptr);
    // Subscribed only after Init, yet it hears the Russian choice, so that choice is made in a
    // later frame and not within Init.
    storage->AddTargetChanged(Engine::Delegate<void(Language)>::Bind(&listener, &Listener::Heard));
    ASSERT_TRUE(RunUntilServed([&] { return storage->IsLanguageReady(); }));
    EXPECT_EQ(targets, std::vector<Language>{Language::Russian});
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
    EXPECT_NE(LocalizationManager::GetSound("HELLO"), nullptr);
    // Waited for separately, because being ready covers the clips of the language and the
    // language-independent bundle may arrive later.
    ASSERT_TRUE(RunUntilServed([&] { return LocalizationManager::GetSound("click") != nullptr; }));
    EXPECT_EQ(Languages::available_languages(), (std::vector<Language>{Language::English, Language::Russian}))
        << "the manifest names the languages";

    // Set only now, so the first load is untouched and the switch to English is the one that
    // fails.
    server.SetFault(Folder() + "english.locale", Fault::ServerError);
    Languages::SetLanguage(Language::English);
    // Readiness is withdrawn at once, before a frame has run, while the new clips are still
    // missing.
    EXPECT_FALSE(storage->IsLanguageReady());
    ASSERT_TRUE(RunUntilServed([&] { return storage->IsLanguageReady(); }, 4000));
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian) << "the loaded language is in force again";
    // Listeners hear the attempted English and then Russian again, so one that acted on the first
    // call gets the chance to go back.
    EXPECT_EQ(targets, (std::vector<Language>{Language::Russian, Language::English, Language::Russian}));
    // English was not requested before the switch, so all four hits belong to the one failed
    // choice: it is undone only after repeated requests.
    EXPECT_EQ(server.Hits("main", Folder() + "english.locale"), 4);
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentLanguage"), 30);
}

TEST_F(ManagedBundlesTest, SceneListsLoadAndUnloadBundlesWithTheirTransitions) {
    BundlesManager::settings()->manifest_state = ManifestLogic::Disabled;
    Settings().global_bundle_storage_path = "";  // local copies in the build's folder
    const auto local = cache / "streaming" / "StandaloneLinuxBundles";
    std::filesystem::create_directories(local);
    // Points the local lookup at the scratch folder, where the two bundle files are written under
    // the platform's folder name.
    Engine::Platform::State().streamingAssetsPath = (cache / "streaming").string();
    for (const char* name : {"english.locale", "nonlanguage.locale"}) {
        auto bytes = MakeBundle(name);
        Engine::Platform::WriteFile((local / name).string(), std::string(bytes.begin(), bytes.end()));
    }
    // A reference, so the scene list and the unload flag below reach the manager's own entry and
    // not a copy.
    auto& mapOnly = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
    mapOnly.dependentScenesArray = {"Map"};
    mapOnly.unloadOnOtherScenes = true;
    // Called once the files and scene lists are in place, with null because there is no manifest
    // in this mode. The test never loads mapOnly itself; the transitions do it.
    BundlesManager::PrepareLoaders(nullptr);

    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(mapOnly.isLoaded()) << "entering a listed scene loads it behind the fade";
    SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(mapOnly.isLoaded()) << "a scene outside the list unloads it";

    auto& voices = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    BundleReceiver first;
    // The receiver is registered before the load starts so that it cannot miss the result.
    voices.OnNextLoad(first.Take()).LoadAsync();
    ASSERT_TRUE(RunUntil([&] { return first.calls > 0; }));
    ASSERT_NE(first.last, nullptr);
    // Drops the lines of the first load, whose start message would otherwise break the last check.
    Log().Clear();
    BundleReceiver again;
    // No frame runs between this call and the check, so the receiver must be called before
    // LoadAsync returns.
    voices.OnNextLoad(again.Take()).LoadAsync();
    EXPECT_EQ(again.last, first.last) << "the bundle in memory is handed over at once";
    EXPECT_TRUE(Log().Contains("Already loaded bundle: english.locale"));
    EXPECT_FALSE(Log().Contains("Start Local load"));
}

}  // namespace
}  // namespace SceneTests
