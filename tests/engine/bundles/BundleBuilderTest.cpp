/*
 * Packs assets into bundles and reads them back through the loader, so the builder is judged by
 * what a reader accepts. The tests go from naming single files, through packing a folder and
 * refusing bad entries, to describing a finished bundle in a form that the cache can verify and
 * store.
 */
#include "engine/bundles/BundleBuilder.h"

#include <gtest/gtest.h>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/ContentBundle.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

TEST(BundleBuilder, FilesBecomeAssetsByNameAndSuffix) {
    struct Case {
        std::string path;
        std::string name;
        std::string type;
    };
    // Folders are dropped from the name and only known endings are cut off. "Panel.template.json"
    // loses both parts and becomes a Template, while "Tooth.sprite.json" loses only ".json" and
    // stays text. A file with no suffix keeps its whole name.
    const std::vector<Case> cases = {
        {"Sounds/hello.ogg", "hello", "AudioClip"},     {"beep.wav", "beep", "AudioClip"},
        {"Sprites/Tooth.svg", "Tooth", "Sprite"},       {"a/b/Photo.jpeg", "Photo", "Sprite"},
        {"Intro.mp4", "Intro", "VideoClip"},            {"Panel.template.json", "Panel", "Template"},
        {"Texts/lines.json", "lines", "TextAsset"},     {"Tooth.sprite.json", "Tooth.sprite", "TextAsset"},
        {"data.bytes", "data", "TextAsset"},            {"README", "README", "TextAsset"},
    };
    for (const auto& c : cases) {
        auto kind = BundleBuilder::AssetForFile(c.path);
        EXPECT_EQ(kind.name, c.name) << c.path;
        EXPECT_EQ(kind.type, c.type) << c.path;
    }
}

TEST(BundleBuilder, FolderRoundTrip) {
    ScratchFolder scratch;
    WriteFile(scratch / "content/Sounds/hello.ogg", ToBytes("ogg"));
    // Names with a leading dot are left out, whether the dot is on the file itself or, as in the
    // next line, on a folder above it.
    WriteFile(scratch / "content/Sounds/.hidden.ogg", ToBytes("skip me"));
    WriteFile(scratch / "content/.git/config", ToBytes("skip me too"));
    WriteFile(scratch / "content/Prefabs/Panel.template.json", ToBytes("{}"));

    BundleBuilder builder("common");
    std::string error;
    ASSERT_TRUE(builder.AddFolder(scratch / "content", &error)) << error;
    ASSERT_TRUE(builder.WriteToFile(scratch / "out/common.bundle", &error)) << error;
    auto loaded = ContentBundle::LoadFromFile(scratch / "out/common.bundle");
    ASSERT_NE(loaded.bundle, nullptr) << loaded.error;
    // The comparison covers order as well as content, so it also fails if the names come back in
    // another order.
    EXPECT_EQ(loaded.bundle->AssetNames(), (std::vector<std::string>{"Panel", "hello"}));
    EXPECT_EQ(ToText(*loaded.bundle->ReadAsset("Panel", "Template")), "{}");
    EXPECT_EQ(ToText(*loaded.bundle->ReadAsset("hello", "AudioClip")), "ogg");
}

TEST(BundleBuilder, RefusesWhatTheLoaderWouldRefuse) {
    BundleBuilder builder("b");
    std::string error;
    // This entry is the one that stays. The refusals below are, in turn, a name already taken, a
    // path already taken, a path that climbs out of the bundle and the path "bundle.json".
    EXPECT_TRUE(builder.AddAsset("a", "TextAsset", "a.txt", {}));
    EXPECT_FALSE(builder.AddAsset("a", "TextAsset", "other.txt", {}, &error));
    EXPECT_NE(error.find("two assets named 'a'"), std::string::npos) << error;
    EXPECT_FALSE(builder.AddAsset("b", "TextAsset", "a.txt", {}, &error));
    EXPECT_FALSE(builder.AddAsset("c", "TextAsset", "../c.txt", {}, &error));
    EXPECT_FALSE(builder.AddAsset("d", "TextAsset", "bundle.json", {}, &error));
    // The bundle's own name is checked too, though only when building, as the constructor has no
    // error to return.
    EXPECT_FALSE(BundleBuilder("../bad").Build(&error));

    ScratchFolder scratch;
    // Different folders and suffixes do not help: both files come out as an AudioClip named
    // "hello".
    WriteFile(scratch / "twice/a/hello.ogg", ToBytes("1"));
    WriteFile(scratch / "twice/b/hello.wav", ToBytes("2"));
    EXPECT_FALSE(builder.AddFolder(scratch / "twice", &error));
    EXPECT_NE(error.find("two assets named 'hello'"), std::string::npos) << error;
    // A refused folder adds nothing at all.
    auto loaded = ContentBundle::LoadFromMemory(*builder.Build());
    ASSERT_NE(loaded.bundle, nullptr) << loaded.error;
    // Only "a" was ever accepted, so this also shows that the four refused single assets left
    // nothing behind.
    EXPECT_EQ(loaded.bundle->AssetNames(), std::vector<std::string>{"a"});
}

TEST(BundleBuilder, DescribedBundlesPassTheCacheChecks) {
    ScratchFolder scratch;
    BundleBuilder voice("voice_en");
    voice.AddAsset("hello", "AudioClip", "hello.ogg", ToBytes("hello"));
    ASSERT_TRUE(voice.WriteToFile(scratch / "voice_en.bundle"));

    std::string error;
    auto version = BundleBuilder::Describe(scratch / "voice_en.bundle", &error);
    ASSERT_TRUE(version) << error;
    EXPECT_EQ(version->name, "voice_en");
    // The version hash is the first 32 characters of the SHA-256 digest, so it follows from the
    // content and changes with it.
    EXPECT_EQ(version->hash, version->sha256.substr(0, 32));
    EXPECT_EQ(version->size, fs::file_size(scratch / "voice_en.bundle"));

    BundleCache cache(scratch / "cache");
    // Store moves the source file into the cache, so the size has to be compared before this call.
    ASSERT_TRUE(cache.Store(*version, scratch / "voice_en.bundle", &error)) << error;
    EXPECT_TRUE(cache.IsCached("voice_en", version->hash));

    // A file that is not a bundle gets no description, even though it could be measured and hashed
    // like any other.
    WriteFile(scratch / "junk.bundle", ToBytes("junk"));
    EXPECT_FALSE(BundleBuilder::Describe(scratch / "junk.bundle", &error));
}
