/*
 * Drives Resources through real files: each case writes content with Write, loads it by a path
 * relative to the resources folder and without its extension, then checks the object, the cache or
 * the log. The cases share process-wide state, namely the cache, the type registry, the registered
 * loaders and the Settings counters, so some reset what they count. Work that is deferred, such as
 * destroying an asset or an asynchronous load, is seen only after the harness steps a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/core/data/DataFixture.h"

using namespace Engine;
using namespace DataTest;

namespace {

class ResourcesTest : public DataFixture {};

// A kind of file another library would plug in.
class Tune : public Asset {
public:
    // Filled by the loader registered below with the file's bytes, unchanged.
    std::string notes;
};

TEST_F(ResourcesTest, AssetRecordsKeepOneIdentityUntilUnloaded) {
    Write("Resources/Config/Main.asset.json",
          R"({"type": "Settings", "fields": {"title": "Main", "fallback": {"asset": "Config/Backup"}}})");
    // Main and Backup name each other as fallback, so resolving Main reaches Backup, which leads
    // back to Main. The load has to end on the one Main object instead of recursing or building a
    // second.
    Write("Resources/Config/Backup.asset.json", R"({"type": "Settings", "fields": {"title": "Backup", "fallback": {"asset": "Config/Main"}}})");
    // The counter is static and shared by the whole process; without the reset the totals of 1 and
    // 2 below would include unloads from elsewhere.
    Settings::unloadedCalls = 0;

    auto main = Resources::Load<Settings>("Config/Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->title, "Main");
    EXPECT_EQ(main->volume, 7) << "the registered default";
    EXPECT_EQ(main->GetPath(), "Config/Main");
    EXPECT_EQ(main->GetName(), "Main");
    EXPECT_EQ(main->loadedCalls, 1);
    EXPECT_EQ(Resources::Load<Settings>("Config/Main"), main) << "loading again gives the same object";
    EXPECT_EQ(Resources::Load<Asset>("Config/Main"), main);
    ASSERT_TRUE(main->fallback);
    EXPECT_EQ(main->fallback->fallback.Get(), main.get()) << "records that refer to each other resolve";

    // A Ref follows the asset's life: it reads null after the unload, although main still holds
    // its own pointer to the old object.
    Ref<Settings> held(main.get());
    Resources::Unload(*main);
    EXPECT_EQ(Settings::unloadedCalls, 1);
    EXPECT_EQ(held, nullptr) << "an unloaded asset reads as none";
    auto fresh = Resources::Load<Settings>("Config/Main");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), main.get());

    // The unload caused by Destroy is checked only after a frame has been stepped, unlike the
    // direct Unload above, which counts at once.
    Destroy(fresh.get());
    harness_.Step();
    EXPECT_EQ(Settings::unloadedCalls, 2) << "destroying an asset unloads it";
    EXPECT_FALSE(Resources::IsCached(*fresh));
}

TEST_F(ResourcesTest, MissingWrongAndBrokenPathsGiveNullAndSayWhy) {
    Write("Resources/Notes.txt", "hello");
    Write("Resources/Broken.asset.json", R"({"type": "Settings", "fields": {"volume": "loud"}})");
    struct Case {
        const char* path;
        const char* logged;
    };
    // Four separate failures: no file, a path that climbs out of the folder, a file of another
    // kind (Notes.txt is a text), and a record whose field has the wrong JSON type.
    const Case cases[] = {
        {"Nothing/Here", "no asset at 'Nothing/Here'"},
        {"../outside", "leaves the resources folder"},
        {"Notes", "the asset at 'Notes' is not a Settings"},
        {"Broken", "Broken.asset.json: /fields/volume: expected a whole number, got a string"},
    };
    for (const auto& c : cases) {
        // Cleared each round so that a message from an earlier case cannot satisfy this one.
        harness_.GetLog().Clear();
        EXPECT_EQ(Resources::Load<Settings>(c.path), nullptr) << c.path;
        EXPECT_TRUE(harness_.GetLog().Contains(c.logged)) << c.path;
    }
    EXPECT_FALSE(Resources::LoadTemplate("Nothing"));
    EXPECT_TRUE(harness_.GetLog().Contains("no template at 'Nothing'", LogKind::Warning));
}

TEST_F(ResourcesTest, TextsLoadByteForByteAndFoldersLoadEveryMatch) {
    // Cyrillic letters, a CRLF, a tab and a misspelling: newline translation, re-encoding or
    // tidying would change the bytes. The size check below counts UTF-8 bytes, not characters.
    const std::string text = "Привет, зубки!\r\n\ttypo: recieve\n";
    Write("Resources/Texts/Hello.txt", text);
    Write("Resources/Texts/Table.json", R"({"a": 1})");
    Write("Resources/Texts/Deeper/Cues.xml", "<cues/>");
    // A record in the same folder, to show that the requested type filters: it is absent from the
    // three texts and is the single Settings found.
    Write("Resources/Texts/Level.asset.json", R"({"type": "Settings"})");
    auto hello = Resources::LoadText("Texts/Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->Text(), text);
    EXPECT_EQ(hello->Bytes().size(), text.size());

    auto texts = Resources::LoadAll<TextAsset>("Texts");
    ASSERT_EQ(texts.size(), 3u);
    // Subfolders are searched too, and results come sorted by path: Deeper/Cues, Hello, Table.
    EXPECT_EQ(texts[0]->GetPath(), "Texts/Deeper/Cues");
    EXPECT_EQ(texts[1], hello) << "the cached object";
    EXPECT_EQ(texts[2]->Text(), R"({"a": 1})");
    EXPECT_EQ(Resources::LoadAll<Settings>("Texts").size(), 1u);
}

TEST_F(ResourcesTest, LoadersPlugInKindsAndAsyncLoadsCompleteOverFrames) {
    TypeRegistry::Get().Type<Tune>("Tune").Base("Asset");
    static int loads = 0;  // the loader outlives the test
    loads = 0;
    // Extensions may be given with or without the dot and in either case. The type name must be
    // one known to the registry, which is why Tune is registered first.
    Resources::RegisterLoader({".tune", "TUNE2"}, "Tune", [](const std::string& file, std::span<const std::uint8_t> bytes) {
        ++loads;
        auto tune = std::make_shared<Tune>();
        tune->notes.assign(bytes.begin(), bytes.end());
        EXPECT_TRUE(file.ends_with("Songs/Brush.tune")) << file;
        return tune;
    });
    Write("Resources/Songs/Brush.tune", "C D E");
    // Shares the path Songs/Brush with the tune, so only the requested type can decide which file
    // is loaded.
    Write("Resources/Songs/Brush.txt", "the lyrics");

    auto request = Resources::LoadAsync<Tune>("Songs/Brush");
    EXPECT_FALSE(request->IsDone());
    harness_.Step();
    EXPECT_FALSE(request->IsDone()) << "pending for a frame, like any asynchronous operation";
    harness_.Step();
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->GetAs<Tune>());
    EXPECT_EQ(request->GetAs<Tune>()->notes, "C D E");
    EXPECT_EQ(Resources::Load<Tune>("Songs/Brush"), request->GetAs<Tune>());
    EXPECT_EQ(Resources::LoadText("Songs/Brush")->Text(), "the lyrics") << "a typed load skips kinds that cannot match";
    // The asynchronous load fills the same cache the later Load reads, so the loader ran once for
    // both.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Resources::PathOf(*request->GetAsset()), "Songs/Brush");
}

TEST_F(ResourcesTest, ChangingTheRootUnloadsTheCache) {
    Write("Resources/A.asset.json", R"({"type": "Settings"})");
    auto a = Resources::Load<Settings>("A");
    ASSERT_TRUE(a);
    Ref<Settings> held(a.get());
    // The new root holds no A, so the failed load below also shows that no stale cached object is
    // handed out.
    Resources::SetRoot((root_ / "Elsewhere").string());
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(Resources::Load<Settings>("A"));
}

}  // namespace
