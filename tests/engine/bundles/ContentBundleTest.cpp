/*
 * Follows a content bundle from building to unloading: assets are packed, loaded from memory, from
 * a file or on a worker thread, and read back. Valid archives come from BundleBuilder; the others
 * are written by RawZip, altered by Patch, or made by cutting and changing the bytes of a built
 * one. A load gives either a bundle or an error text, and a read gives bytes or fills `error`, so
 * the tests look at both halves of that pair. Unload tells the listeners first and then ends
 * reading.
 */
#include "engine/bundles/ContentBundle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleLoadOperation.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

namespace {

// Two clips and two texts, one of them without data. The order in which they are added is the
// order AssetNames reports, which the round trip compares.
BundleBuilder VoiceBundle() {
    BundleBuilder builder("voice_en");
    builder.AddAsset("hello", "AudioClip", "Sounds/hello.ogg", ToBytes("OggS-hello"));
    builder.AddAsset("bye", "AudioClip", "Sounds/bye.ogg", ToBytes("OggS-bye"));
    builder.AddAsset("lines", "TextAsset", "Texts/lines.json", ToBytes(R"({"hello": "Привет"})"));
    builder.AddAsset("empty", "TextAsset", "Texts/empty.txt", {});
    return builder;
}

// Despite the name it doesn't stop the test: EXPECT records the failure and an empty vector goes
// on to the caller, where loading it fails in turn.
Bytes BuildOrDie(const BundleBuilder& builder) {
    std::string error;
    auto bytes = builder.Build(&error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(Bytes{});
}

BundleLoadResult LoadBytes(const Bytes& bytes, const BundleLimits& limits = {}) {
    return ContentBundle::LoadFromMemory(bytes, limits);
}

// Waits for a worker without depending on how fast it is.
void WaitUntilDone(const BundleLoadOperation& operation) {
    // Polls up to 2000 times with 5 ms between, so it gives up after ten seconds at the earliest,
    // while a quick worker costs only a nap or two. ASSERT_TRUE leaves just this helper: after a
    // timeout the calling test carries on with the failure recorded.
    for (int i = 0; i < 2000 && !operation.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(operation.IsDone());
}

}  // namespace

TEST(ContentBundle, RoundTripFromFileAndMemory) {
    ScratchFolder scratch;
    ASSERT_TRUE(VoiceBundle().WriteToFile(scratch / "voice_en.bundle"));
    auto fromFile = ContentBundle::LoadFromFile(scratch / "voice_en.bundle");
    auto fromMemory = LoadBytes(ReadFile(scratch / "voice_en.bundle"));

    // Runs the same checks on both bundles through raw pointers; ownership stays with the two
    // results, which outlive the loop.
    for (ContentBundle* bundle : {fromFile.bundle.get(), fromMemory.bundle.get()}) {
        ASSERT_NE(bundle, nullptr) << fromFile.error << fromMemory.error;
        EXPECT_TRUE(bundle->IsLoaded());
        EXPECT_EQ(bundle->Name(), "voice_en");
        EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"hello", "bye", "lines", "empty"}));
        EXPECT_EQ(bundle->AssetNamesOfType("AudioClip"), (std::vector<std::string>{"hello", "bye"}));
        EXPECT_TRUE(bundle->AssetNamesOfType("Sprite").empty());
        EXPECT_TRUE(bundle->Contains("lines"));
        EXPECT_FALSE(bundle->Contains("Hello"));  // names match exactly
        EXPECT_EQ(bundle->TypeOf("bye"), "AudioClip");

        EXPECT_EQ(ToText(*bundle->ReadAsset("hello", "AudioClip")), "OggS-hello");
        EXPECT_EQ(ToText(*bundle->ReadAsset("lines")), R"({"hello": "Привет"})");  // any type
        // An empty asset is a successful read of zero bytes, distinct from the failed reads below,
        // which return no value at all.
        EXPECT_EQ(bundle->ReadAsset("empty", "TextAsset")->size(), 0u);

        std::string error;
        // The asset exists but under another type, and the error names the type it really has.
        EXPECT_FALSE(bundle->ReadAsset("hello", "TextAsset", &error));
        EXPECT_NE(error.find("AudioClip"), std::string::npos) << error;
        // An empty type accepts any type, so only the name can be what fails here.
        EXPECT_FALSE(bundle->ReadAsset("missing", "", &error));
        EXPECT_NE(error.find("missing"), std::string::npos) << error;
    }
    EXPECT_EQ(fromFile.bundle->Source(), scratch / "voice_en.bundle");
}

TEST(ContentBundle, BuildsAreByteIdentical) {
    // A size or digest taken from one build has to hold for the next build of the same assets.
    EXPECT_EQ(BuildOrDie(VoiceBundle()), BuildOrDie(VoiceBundle()));
}

TEST(ContentBundle, HostileEntryNamesFailTheWholeBundle) {
    // The index is valid and mentions just ok.txt, so the extra entry alone decides the outcome:
    // names are checked across the archive, not only for entries the index uses.
    const std::string index = Index("evil", R"([{"name": "ok", "path": "ok.txt", "type": "TextAsset"}])");
    const std::vector<std::string> hostile = {
        "../x",  "/etc/passwd", "a\\b",  "a//b",   "C:/Windows/x", "c:x",     "./a",
        "a/./b", "a/../../b",   "a/..",  "trail/", "a\x01z",       "\xff.txt",
    };
    for (const auto& name : hostile) {
        LogCapture log;
        auto zip = RawZip({{"bundle.json", index}, {"ok.txt", "fine"}, {name, "payload"}});
        auto result = LoadBytes(zip);
        EXPECT_EQ(result.bundle, nullptr) << name;
        EXPECT_NE(result.error.find("refused"), std::string::npos) << name << ": " << result.error;
        EXPECT_TRUE(log.Contains(LogKind::Error, "refused")) << name;
    }
    // A directory entry with no data is fine; the same trailing slash on data is not.
    auto withFolder = LoadBytes(RawZip({{"Sounds/", ""}, {"bundle.json", index}, {"ok.txt", "fine"}}));
    EXPECT_NE(withFolder.bundle, nullptr) << withFolder.error;
}

TEST(ContentBundle, NulHiddenInAnEntryNameIsRefused) {
    // libzip itself would show this name with the NUL turned into a space.
    const std::string index = Index("evil", "[]");
    // libzip takes names as C strings, which end at the first NUL, so the archive is written with
    // a Q in that place and patched afterwards. Both names have 13 characters: 8, then the Q or
    // NUL, then 4. Without the explicit length the replacement would stop after "evil.txt".
    auto zip = Patch(RawZip({{"bundle.json", index}, {"evil.txtQ.ogg", "x"}}), "evil.txtQ.ogg",
                     std::string_view("evil.txt\0.ogg", 13));
    auto result = LoadBytes(zip);
    EXPECT_EQ(result.bundle, nullptr);
    EXPECT_NE(result.error.find("NUL"), std::string::npos) << result.error;
}

TEST(ContentBundle, DuplicatesAreRefused) {
    const std::string index = Index("dup", R"([{"name": "a", "path": "a.txt", "type": "TextAsset"}])");
    // libzip won't add the same name twice, so the second entry is written as b.txt and renamed in
    // the finished bytes. The index mentions only a.txt, so the patch doesn't touch its meaning.
    auto duplicateEntry = Patch(RawZip({{"bundle.json", index}, {"a.txt", "1"}, {"b.txt", "2"}}), "b.txt", "a.txt");
    auto result = LoadBytes(duplicateEntry);
    EXPECT_EQ(result.bundle, nullptr);
    EXPECT_NE(result.error.find("duplicate entry 'a.txt'"), std::string::npos) << result.error;

    const std::string twice = Index("dup", R"([{"name": "a", "path": "a.txt", "type": "TextAsset"},
                                              {"name": "a", "path": "b.txt", "type": "TextAsset"}])");
    // Both entries exist here under different paths, so the repeated asset name is the only clash.
    result = LoadBytes(RawZip({{"bundle.json", twice}, {"a.txt", "1"}, {"b.txt", "2"}}));
    EXPECT_EQ(result.bundle, nullptr);
    EXPECT_NE(result.error.find("duplicate asset name 'a'"), std::string::npos) << result.error;
}

TEST(ContentBundle, BrokenIndexFailsWithItsReason) {
    struct Case {
        std::string index;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"not json", "not valid JSON"},
        {"[]", "must be an object"},
        {R"({"name": "x", "assets": []})", "\"format\" must be 1"},
        {R"({"format": 2, "name": "x", "assets": []})", "\"format\" must be 1"},
        {R"({"format": 1, "name": "../x", "assets": []})", "\"name\""},
        {R"({"format": 1, "name": "x", "assets": {}})", "\"assets\" must be an array"},
        {Index("x", R"([{"name": "a", "path": "a.txt"}])"), "assets[0].type must be a string"},
        {Index("x", R"([{"name": "", "path": "a.txt", "type": "TextAsset"}])"), "empty asset name"},
        {Index("x", R"([{"name": "a", "path": "a.txt", "type": "Text Asset"}])"), "outside [A-Za-z0-9_]"},
        {Index("x", R"([{"name": "a", "path": "../a.txt", "type": "TextAsset"}])"), "'..' segment"},
        {Index("x", R"([{"name": "a", "path": "b.txt", "type": "TextAsset"}])"), "missing entry 'b.txt'"},
        {Index("x", R"([{"name": "a", "path": "dir/", "type": "TextAsset"}])"), "empty path segment"},
        {Index("x", R"([{"name": "a\u0000b", "path": "a.txt", "type": "TextAsset"}])"), "NUL"},
    };
    for (const auto& c : cases) {
        auto result = LoadBytes(RawZip({{"bundle.json", c.index}, {"a.txt", "1"}, {"dir/", ""}}));
        EXPECT_EQ(result.bundle, nullptr) << c.index;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.index << " -> " << result.error;
    }
    // A readable zip, but without an index nothing says which assets it holds.
    auto noIndex = LoadBytes(RawZip({{"a.txt", "1"}}));
    EXPECT_NE(noIndex.error.find("no bundle.json"), std::string::npos) << noIndex.error;
}

TEST(ContentBundle, TruncatedOrForeignFilesFailCleanly) {
    ScratchFolder scratch;
    Bytes whole = BuildOrDie(VoiceBundle());
    // The cuts range from keeping nothing to losing only the last byte. A zip ends with a record
    // of at least 22 bytes that leads to its directory, so 21 bytes can't hold one, and losing a
    // single byte at the end already damages it.
    for (std::size_t keep : {std::size_t{0}, std::size_t{1}, std::size_t{21}, whole.size() / 3, whole.size() / 2,
                             whole.size() - 23, whole.size() - 1}) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_EQ(LoadBytes(cut).bundle, nullptr) << keep;
        // The same cut also goes through the file loader, since both ways in have to refuse it.
        WriteFile(scratch / "cut.bundle", cut);
        auto result = ContentBundle::LoadFromFile(scratch / "cut.bundle");
        EXPECT_EQ(result.bundle, nullptr) << keep;
        EXPECT_FALSE(result.error.empty());
    }
    // Long enough to hold an end record, but there is none in it.
    EXPECT_EQ(LoadBytes(ToBytes(std::string(4096, 'x'))).bundle, nullptr);
    auto missing = ContentBundle::LoadFromFile(scratch / "nowhere.bundle");
    EXPECT_EQ(missing.bundle, nullptr);
    EXPECT_EQ(missing.error, "no such file");
}

TEST(ContentBundle, DamagedDataFailsOnReadNotOnLoad) {
    // Stored uncompressed, so that one byte of the payload can be flipped in place.
    const std::string index = Index("d", R"([{"name": "a", "path": "a.bin", "type": "TextAsset"}])");
    Bytes zip = RawZip({{"bundle.json", index}, {"a.bin", std::string(64, 'A')}}, /*store=*/true);
    // Changes the last of the 64 bytes and keeps the length, while the CRC in the archive still
    // belongs to the original. The load succeeds because it doesn't verify the payload; ReadAsset
    // does and fails.
    zip = Patch(zip, std::string(64, 'A'), std::string(63, 'A') + "B");
    auto result = LoadBytes(zip);
    ASSERT_NE(result.bundle, nullptr) << result.error;
    std::string error;
    EXPECT_FALSE(result.bundle->ReadAsset("a", "", &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST(ContentBundle, DeclaredSizesAboveTheLimitsAreRefused) {
    BundleBuilder builder("big");
    // With two assets of 3000 bytes each and bundle.json, the archive has three entries and more
    // than 6000 bytes of unpacked data.
    builder.AddAsset("a", "TextAsset", "a.txt", Bytes(3000, 'a'));
    builder.AddAsset("b", "TextAsset", "b.txt", Bytes(3000, 'b'));
    Bytes zip = BuildOrDie(builder);

    // One limit is tightened at a time while the others keep their defaults, so the error can be
    // put down to that limit. Here a single entry of 3000 bytes exceeds 2000.
    BundleLimits entryLimit;
    entryLimit.maxEntryBytes = 2000;
    auto result = LoadBytes(zip, entryLimit);
    EXPECT_EQ(result.bundle, nullptr);
    EXPECT_NE(result.error.find("more than the limit"), std::string::npos) << result.error;

    BundleLimits totalLimit;
    // 3000 + 3000 is above 5000 even before the index is counted.
    totalLimit.maxTotalBytes = 5000;
    result = LoadBytes(zip, totalLimit);
    EXPECT_EQ(result.bundle, nullptr);
    EXPECT_NE(result.error.find("in total"), std::string::npos) << result.error;

    BundleLimits countLimit;
    // The index counts as an entry too: the two assets alone would fit a limit of 2.
    countLimit.maxEntries = 2;
    EXPECT_EQ(LoadBytes(zip, countLimit).bundle, nullptr);

    BundleLimits roomy;
    // The entry limit is inclusive, since entries of exactly 3000 bytes pass. The total leaves
    // 1000 bytes beyond the 6000 of the assets, enough for the index.
    roomy.maxEntryBytes = 3000;
    roomy.maxTotalBytes = 7000;
    EXPECT_NE(LoadBytes(zip, roomy).bundle, nullptr);
}

TEST(ContentBundle, UnloadTellsListenersThenStopsReads) {
    auto result = LoadBytes(BuildOrDie(VoiceBundle()));
    ASSERT_NE(result.bundle, nullptr);
    ContentBundle& bundle = *result.bundle;

    std::vector<std::string> calls;
    // Listeners run in the order they were added. Unload(true) hands its flag through, and
    // to_string prints it as 1, hence "first 1 OggS-bye" below.
    bundle.AddUnloadListener([&](ContentBundle& b, bool unloadObjects) {
        // Still readable while listeners let go of what they made.
        calls.push_back("first " + std::to_string(unloadObjects) + " " + ToText(*b.ReadAsset("bye")));
    });
    // Sits between two listeners that record a call, so the test shows that an exception is logged
    // and doesn't keep the later ones from running.
    bundle.AddUnloadListener([](ContentBundle&, bool) { throw std::runtime_error("listener broke"); });
    // The returned id is what takes this listener off again before Unload.
    int removed = bundle.AddUnloadListener([&](ContentBundle&, bool) { calls.push_back("removed"); });
    bundle.AddUnloadListener([&](ContentBundle& b, bool) {
        // If the inner call weren't ignored, it would start another round of listeners and `calls`
        // would hold more than two strings.
        b.Unload(false);  // re-entry does nothing
        calls.push_back("last");
    });
    bundle.RemoveUnloadListener(removed);

    LogCapture log;
    bundle.Unload(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1 OggS-bye", "last"}));
    EXPECT_TRUE(log.Contains(LogKind::Exception, "listener broke"));

    EXPECT_FALSE(bundle.IsLoaded());
    // The name outlives the contents: it still answers, while the asset list is empty and reads
    // fail.
    EXPECT_EQ(bundle.Name(), "voice_en");
    EXPECT_TRUE(bundle.AssetNames().empty());
    EXPECT_FALSE(bundle.Contains("hello"));
    std::string error;
    EXPECT_FALSE(bundle.ReadAsset("hello", "", &error));
    EXPECT_NE(error.find("unloaded"), std::string::npos) << error;

    // The bundle is already unloaded, so nobody is told a second time.
    bundle.Unload(true);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(ContentBundle, DestroyingAnUnloadedBundleKeepsLoadedObjects) {
    auto result = LoadBytes(BuildOrDie(VoiceBundle()));
    ASSERT_NE(result.bundle, nullptr);
    std::vector<bool> flags;
    // The destructor tells the listeners as well, and it passes false, so objects already made
    // from the bundle are kept.
    result.bundle->AddUnloadListener([&](ContentBundle&, bool unloadObjects) { flags.push_back(unloadObjects); });
    // Destroying the bundle here runs the listener while `flags` still exists. At the end of the
    // scope `flags` would go first, being declared after `result`.
    result.bundle.reset();
    EXPECT_EQ(flags, std::vector<bool>{false});
}

TEST(ContentBundle, ReadsFromSeveralThreadsAtOnce) {
    BundleBuilder builder("many");
    for (int i = 0; i < 40; ++i) {
        std::string name = "a";  // appended: GCC 12 warns falsely (-Wrestrict) on "literal" + string
        name += std::to_string(i);
        std::string path = "t/";
        path += std::to_string(i);
        path += ".txt";
        // Every asset has its own length, 1000 + i, so a read that mixed up two assets shows as a
        // wrong size: a7 has to give 1007 bytes.
        builder.AddAsset(name, "TextAsset", path,
                         Bytes(1000 + static_cast<std::size_t>(i), static_cast<std::uint8_t>('a' + i % 26)));
    }
    auto result = LoadBytes(BuildOrDie(builder));
    ASSERT_NE(result.bundle, nullptr);
    std::vector<std::thread> threads;
    // The threads only count failures; the assertion waits until all of them have been joined.
    std::atomic<int> bad{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 40; ++i) {
                // Four threads read the same 40 assets from one bundle, and the test takes no
                // lock, so ReadAsset has to do whatever coordination it needs itself.
                auto bytes = result.bundle->ReadAsset(std::string("a").append(std::to_string(i)));
                if (!bytes || bytes->size() != 1000u + static_cast<std::size_t>(i)) ++bad;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(bad.load(), 0);
}

TEST(ContentBundle, AsyncLoadHandsOverOnce) {
    ScratchFolder scratch;
    ASSERT_TRUE(VoiceBundle().WriteToFile(scratch / "voice.bundle"));
    auto operation = ContentBundle::LoadFromFileAsync(scratch / "voice.bundle");
    // Taking the result any earlier could give "still loading" instead of the bundle.
    WaitUntilDone(*operation);
    EXPECT_EQ(operation->Progress(), 1.0f);
    // Ownership of the bundle moves to the caller, so a second call has nothing left to give and
    // says so in its error.
    auto result = operation->TakeResult();
    ASSERT_NE(result.bundle, nullptr) << result.error;
    EXPECT_EQ(ToText(*result.bundle->ReadAsset("hello")), "OggS-hello");

    auto again = operation->TakeResult();
    EXPECT_EQ(again.bundle, nullptr);
    EXPECT_NE(again.error.find("already taken"), std::string::npos);

    WriteFile(scratch / "junk.bundle", ToBytes("junk"));
    auto failing = ContentBundle::LoadFromFileAsync(scratch / "junk.bundle");
    // A failed load also counts as done, so the wait ends the same way and the reason comes with
    // the result.
    WaitUntilDone(*failing);
    auto failed = failing->TakeResult();
    EXPECT_EQ(failed.bundle, nullptr);
    EXPECT_NE(failed.error.find("not a zip"), std::string::npos) << failed.error;
}

TEST(ContentBundle, AsyncLoadTakenEarlyOrDroppedIsHarmless) {
    // Has to outlive the worker, which reads a file inside it; operation.reset() joins the worker
    // before the folder is removed.
    ScratchFolder scratch;
    ASSERT_TRUE(VoiceBundle().WriteToFile(scratch / "voice.bundle"));
    auto operation = ContentBundle::LoadFromFileAsync(scratch / "voice.bundle");
    // Whatever the worker has got to: either the whole bundle or a clear "not yet".
    auto early = operation->TakeResult();
    if (!early.bundle) {
        EXPECT_NE(early.error.find("still loading"), std::string::npos) << early.error;
    }
    operation.reset();  // joins the worker; the sanitizers see anything left behind
}

TEST(ContentBundle, MangledArchivesFailOrReadButNeverCrash) {
    // Fixed seed: the same mangled archives every run; the sanitizers catch any overrun.
    Bytes whole = BuildOrDie(VoiceBundle());
    // The C++ standard fixes the numbers mt19937 produces for a seed, but not those of the
    // library's distributions, so plain remainders are used below.
    std::mt19937 random(20240611);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes mangled = whole;
        // The remainder is 0 to 7, which makes 1 to 8 changed bytes per round.
        int flips = 1 + static_cast<int>(random() % 8);
        // About half of the positions are drawn from the last 160 bytes and the rest from the
        // whole archive. With 1000 bytes the first kind falls between 840 and 999; min() keeps the
        // subtraction from going below zero for a shorter archive.
        for (int f = 0; f < flips; ++f) {
            // Mostly near the end, where the central directory sits.
            std::size_t at = random() % 2 ? mangled.size() - 1 - random() % std::min<std::size_t>(160, mangled.size())
                                          : random() % mangled.size();
            // The new byte can equal the old one, so a round may leave the archive as it was; a
            // successful load is therefore not a failure in itself.
            mangled[at] = static_cast<std::uint8_t>(random());
        }
        auto result = LoadBytes(mangled);
        if (!result.bundle) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++loaded;
        // A bundle that still loads may hold damaged assets, so each read has to give either bytes
        // or a reason.
        for (const auto& name : result.bundle->AssetNames()) {
            std::string error;
            auto bytes = result.bundle->ReadAsset(name, "", &error);
            EXPECT_TRUE(bytes || !error.empty()) << name;
        }
    }
    // At least one of the 400 archives has to be refused; otherwise the loop would never have
    // reached the loader's error path.
    EXPECT_LT(loaded, 400);
}
