/*
 * Puts downloaded files through the cache and looks at the disk afterwards, both for what was
 * stored and for what must not be left behind. A file arrives outside the cache, Store checks it
 * and moves it to a path made from bundle name and version hash, and the clearing calls later
 * remove versions and partial downloads. Store consumes its source whether it accepts or refuses
 * it, so the tests write a fresh file for each attempt.
 */
#include "engine/bundles/BundleCache.h"

#include <gtest/gtest.h>

#include "engine/bundles/FileDigest.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

namespace {

// Version hashes have 32 characters. These three are valid in form only and are not digests of the
// content stored under them, which the cache does not mind.
const std::string kV1 = "11111111111111111111111111111111";
const std::string kV2 = "22222222222222222222222222222222";
const std::string kV3 = "33333333333333333333333333333333";

struct CacheFixture : ::testing::Test {
    ScratchFolder scratch;
    // Must come after the scratch folder, because members are built in the order of declaration
    // and this one takes its path from it.
    BundleCache cache{scratch / "cache"};

    // A download that has just arrived, outside the cache.
    std::string Incoming(const std::string& content, const std::string& file = "incoming.bin") {
        // With the default name each call overwrites the same file, so only one incoming download
        // exists at a time.
        WriteFile(scratch / file, ToBytes(content));
        return scratch / file;
    }
    std::string IncomingBundle(const std::string& content) { return Incoming(BundleHolding(content)); }
    std::string Sha(const std::string& path) { return Sha256OfFile(path).value_or(""); }
};

}  // namespace

TEST_F(CacheFixture, StoreVerifiesThenPlacesTheVersion) {
    std::string source = IncomingBundle("bundle bytes");
    // The digest is taken before Store, which moves the file away.
    std::string sha = Sha(source);
    EXPECT_FALSE(cache.IsCached("voice_en", kV1));
    ASSERT_TRUE(cache.Store("voice_en", kV1, source, BundleHolding("bundle bytes").size(), sha));

    EXPECT_TRUE(cache.IsCached("voice_en", kV1));
    EXPECT_FALSE(cache.IsCached("voice_en", kV2));
    EXPECT_EQ(cache.PathFor("voice_en", kV1), scratch / ("cache/voice_en/" + kV1 + ".bundle"));
    EXPECT_EQ(ToText(ReadFile(cache.PathFor("voice_en", kV1))), BundleHolding("bundle bytes"));
    EXPECT_FALSE(fs::exists(source));  // moved, not copied
    EXPECT_EQ(cache.CachedVersions("voice_en"), std::vector<std::string>{kV1});

    // Storing the same version again replaces it; checks are optional.
    ASSERT_TRUE(cache.Store({"voice_en", kV1, {}, {}}, IncomingBundle("newer")));
    EXPECT_EQ(ToText(ReadFile(cache.PathFor("voice_en", kV1))), BundleHolding("newer"));

    // With nothing to check it against, a body cut short still has to open as a bundle.
    const std::string whole = BundleHolding("cut short");
    EXPECT_FALSE(cache.Store({"voice_en", kV2, {}, {}}, Incoming(whole.substr(0, whole.size() - 10))));
    EXPECT_FALSE(cache.Store({"voice_en", kV2, {}, {}}, Incoming("")));
    EXPECT_FALSE(cache.IsCached("voice_en", kV2));
    // Two refused attempts at the second version have left the first one in place.
    EXPECT_EQ(cache.CachedVersions("voice_en"), std::vector<std::string>{kV1});
}

TEST_F(CacheFixture, MismatchesAreRejectedAndNothingStays) {
    // Digest of other content of the same length, kept in a separate file so that the loop below
    // does not overwrite it.
    std::string goodSha = Sha(Incoming("right", "right.bin"));
    struct Case {
        std::optional<std::uint64_t> size;
        std::string sha;
        std::string reason;
    };
    // The content under test, "wrong", has 5 bytes. The second case is off in both size and digest
    // and must report the size. The third has the right size, so only the digest can refuse it.
    // The last shows that a malformed digest is an error and does not switch the check off.
    const std::vector<Case> cases = {
        {4, "", "size 5 bytes, expected 4"},
        {6, goodSha, "expected 6"},
        {5, std::string(64, '0'), "sha256"},
        {{}, std::string(64, '0'), "sha256"},
        {{}, "NOT-A-DIGEST", "malformed expected sha256"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        std::string source = Incoming("wrong");
        std::string error;
        EXPECT_FALSE(cache.Store("voice_en", kV1, source, c.size, c.sha, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogKind::Error, "refused"));
        // A refused download is deleted, so a bad file cannot be picked up again later.
        EXPECT_FALSE(fs::exists(source));
        EXPECT_FALSE(cache.IsCached("voice_en", kV1));
    }
    std::vector<std::string> left = scratch.Files();
    // This file is left because it was never given to Store. No temporary file or folder of the
    // cache shows up beside it.
    EXPECT_EQ(left, std::vector<std::string>{"right.bin"});
}

TEST_F(CacheFixture, MalformedNamesNeverBecomePaths) {
    // Either part can spoil the path, so each pair has one bad half. The last hash has the right
    // length but is in capitals, which is refused as well.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"../evil", kV1}, {"/abs", kV1},        {".hidden", kV1}, {"a/b", kV1},
        {"", kV1},        {"voice", "../../x"}, {"voice", ""},    {"voice", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    };
    for (const auto& [name, hash] : bad) {
        EXPECT_EQ(cache.PathFor(name, hash), "") << name << " " << hash;
        EXPECT_EQ(cache.TemporaryPathFor(name, hash), "") << name << " " << hash;
        EXPECT_FALSE(cache.IsCached(name, hash));
        std::string source = Incoming("x");
        EXPECT_FALSE(cache.Store(name, hash, source)) << name << " " << hash;
        // The source is removed even when the name is refused before any path could be made.
        EXPECT_FALSE(fs::exists(source));
    }
    EXPECT_TRUE(cache.CachedVersions("../evil").empty());
    EXPECT_EQ(cache.ClearOtherVersions("..", kV1), 0);
    EXPECT_TRUE(scratch.Files().empty());
}

TEST_F(CacheFixture, ClearOtherVersionsKeepsOneAndSparesItsDownload) {
    for (const auto& hash : {kV1, kV2, kV3}) ASSERT_TRUE(cache.Store("voice_en", hash, IncomingBundle(hash)));
    ASSERT_TRUE(cache.Store("common", kV1, IncomingBundle("common")));
    // The two downloads differ only in version: the first belongs to one that will be cleared, the
    // second to the one that is kept.
    std::string staleDownload = cache.TemporaryPathFor("voice_en", kV1);
    std::string liveDownload = cache.TemporaryPathFor("voice_en", kV2);
    // The added ending means that clearing has to recognise files that begin with the temporary
    // path, not just that exact name.
    WriteFile(staleDownload + ".part", ToBytes("half"));
    WriteFile(liveDownload + ".part", ToBytes("half"));

    // The count covers stored versions only, here the first and the third. The stale partial file
    // goes too but is not counted.
    EXPECT_EQ(cache.ClearOtherVersions("voice_en", kV2), 2);
    EXPECT_EQ(cache.CachedVersions("voice_en"), std::vector<std::string>{kV2});
    EXPECT_FALSE(fs::exists(staleDownload + ".part"));
    EXPECT_TRUE(fs::exists(liveDownload + ".part"));
    // Another bundle stored under the same hash as a cleared version is untouched, since clearing
    // stays within one name.
    EXPECT_TRUE(cache.IsCached("common", kV1));
    EXPECT_EQ(cache.ClearOtherVersions("missing", kV1), 0);
}

TEST_F(CacheFixture, ClearAllRemovesOnlyWhatTheCacheWrote) {
    ASSERT_TRUE(cache.Store("voice_en", kV1, IncomingBundle("a")));
    ASSERT_TRUE(cache.Store("common", kV2, IncomingBundle("b")));
    // A partial download must go as well, even though its version was never stored.
    WriteFile(cache.TemporaryPathFor("common", kV3), ToBytes("partial"));
    WriteFile(scratch / "cache/readme.txt", ToBytes("not ours"));
    WriteFile(scratch / "cache/voice_en/notes.txt", ToBytes("not ours either"));

    cache.ClearAll();
    EXPECT_FALSE(cache.IsCached("voice_en", kV1));
    EXPECT_FALSE(cache.IsCached("common", kV2));
    EXPECT_EQ(scratch.Files(), (std::vector<std::string>{"cache/readme.txt", "cache/voice_en/notes.txt"}));
    // A bundle's folder is removed once it is empty. The one for "voice_en" stays because it still
    // holds a file that the cache did not write.
    EXPECT_FALSE(fs::exists(scratch / "cache/common"));

    // A cache whose folder does not exist counts as empty: clearing and listing both go through
    // without an error.
    BundleCache nowhere(scratch / "never-made");
    nowhere.ClearAll();
    EXPECT_TRUE(nowhere.CachedVersions("voice_en").empty());
}
