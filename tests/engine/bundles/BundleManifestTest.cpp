/*
 * Checks how BundleManifest reads and writes JSON and how it travels inside a content bundle. Text
 * goes through Parse, the lookups and ToJson and back again; a manifest filled through Add is
 * packed by BundleBuilder, opened by ContentBundle and read out with FromBundle. A failed parse
 * yields no manifest, gives its reason through the optional `error` argument and logs an error.
 */
#include "engine/bundles/BundleManifest.h"

#include <gtest/gtest.h>

#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/ContentBundle.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

namespace {
const std::string kHashA = "0123456789abcdef0123456789abcdef";
const std::string kHashB = "ffffffffffffffffffffffffffffffff";
const std::string kSha = std::string(64, 'a');
}  // namespace

TEST(BundleManifest, ParsesBundlesWithOptionalChecks) {
    // The raw strings break off at the JSON quotes, so each hash is spliced in between a pair of
    // them.
    auto manifest = BundleManifest::Parse(R"({"format": 1, "bundles": {
        "voice_en": {"hash": ")" + kHashA + R"(", "size": 1234, "sha256": ")" + kSha + R"("},
        "common": {"hash": ")" + kHashB + R"("}}})");
    ASSERT_TRUE(manifest);
    // Sorted by name, although the text lists voice_en first.
    EXPECT_EQ(manifest->AllBundles(), (std::vector<std::string>{"common", "voice_en"}));
    EXPECT_EQ(manifest->GetHash("voice_en"), kHashA);
    // An unknown bundle gives an empty string, which no valid hash can be.
    EXPECT_EQ(manifest->GetHash("voice_de"), "");
    const BundleVersion* voice = manifest->Find("voice_en");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->size, 1234u);
    EXPECT_EQ(voice->sha256, kSha);
    const BundleVersion* common = manifest->Find("common");
    ASSERT_NE(common, nullptr);
    // A check left out stays distinct from a real one: no size at all rather than 0, and an empty
    // sha256.
    EXPECT_FALSE(common->size);
    EXPECT_EQ(common->sha256, "");

    auto again = BundleManifest::Parse(manifest->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), manifest->ToJson());
}

TEST(BundleManifest, OneBadEntryFailsTheWholeManifest) {
    // Puts a valid entry before the one under test, so a parser that merely skipped bad entries
    // would still return a manifest and fail the test. `body` goes in as raw JSON, which lets a
    // case supply something other than an object.
    auto entry = [](const std::string& name, const std::string& body) {
        return R"({"format": 1, "bundles": {"good": {"hash": ")" + kHashA + R"("}, ")" + name + R"(": )" + body + "}}";
    };
    struct Case {
        std::string json;
        std::string reason;
    };
    // The last case nests 100000 arrays where 64 levels are allowed; the parser has to stop at the
    // limit with an error instead of following them all down.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {R"({"bundles": {}})", "\"format\" must be 1"},
        {R"({"format": 1, "bundles": []})", "\"bundles\" must be an object"},
        {entry("../evil", R"({"hash": ")" + kHashA + R"("})"), "not of the form"},
        {entry(".hidden", R"({"hash": ")" + kHashA + R"("})"), "not of the form"},
        {entry("x", R"("hash")"), "must be an object"},
        {entry("x", R"({})"), "hash must be a string"},
        {entry("x", R"({"hash": "0123456789ABCDEF0123456789ABCDEF"})"), "32 lowercase hex"},
        {entry("x", R"({"hash": "abc"})"), "32 lowercase hex"},
        {entry("x", R"({"hash": ")" + kHashA + R"(", "size": -1})"), "size must be a whole number"},
        {entry("x", R"({"hash": ")" + kHashA + R"(", "size": 1.5})"), "size must be a whole number"},
        {entry("x", R"({"hash": ")" + kHashA + R"(", "sha256": "zz"})"), "64 lowercase hex"},
        {entry("x", std::string(100000, '[') + std::string(100000, ']')), "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Declared inside the loop so that a message from one case can't satisfy the next.
        std::string error;
        EXPECT_FALSE(BundleManifest::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
        EXPECT_TRUE(log.Contains(LogKind::Error, "BundleManifest")) << c.json;
    }
}

TEST(BundleManifest, TravelsAsAnAssetOfTheManifestBundle) {
    BundleManifest manifest;
    ASSERT_TRUE(manifest.Add({"voice_en", kHashA, 10, kSha}));
    std::string error;
    // A refused Add leaves the manifest usable, unlike a bad entry in Parse: voice_en is still
    // read back below.
    EXPECT_FALSE(manifest.Add({"bad/name", kHashA, {}, {}}, &error));
    EXPECT_FALSE(error.empty());

    BundleBuilder builder("StandaloneLinux");
    std::string json = manifest.ToJson();
    ASSERT_TRUE(builder.AddAsset(std::string(BundleManifest::kAssetName), std::string(BundleManifest::kAssetType),
                                 "AssetBundleManifest.json", ToBytes(json)));
    auto loaded = ContentBundle::LoadFromMemory(*builder.Build());
    ASSERT_NE(loaded.bundle, nullptr) << loaded.error;
    auto read = BundleManifest::FromBundle(*loaded.bundle);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetHash("voice_en"), kHashA);

    BundleBuilder empty("other");
    auto noManifest = ContentBundle::LoadFromMemory(*empty.Build());
    ASSERT_NE(noManifest.bundle, nullptr);
    // `error` still holds the text of the refused Add, so its being non-empty would prove nothing;
    // the search for the asset name does.
    EXPECT_FALSE(BundleManifest::FromBundle(*noManifest.bundle, &error));
    EXPECT_NE(error.find("AssetBundleManifest"), std::string::npos) << error;
}
