// Content addresses and bundle downloads from a loopback server: the cache, retries, the
// stall watch, truncation, 404 per platform, the alternative server, and abandoned runs.
#include "BundleTestSupport.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/ContentBundle.h"
#include "framework/core/WarningPanel.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::Language;
using Vorn::PathInfo;
using Vorn::AssetBundles::BundleHash;
using Vorn::AssetBundles::LoadAssetBundle;

// These tests need the fixture's settings and platform state to compute addresses; none of them
// starts a load.
class AddressesTest : public BundleFixture {};

// Table-driven: a row puts its inputs into the global settings and platform state, then compares
// the whole address, so a wrong separator or folder order fails as clearly as a wrong root.
TEST_F(AddressesTest, AddressesFollowTheServerLayout) {
    struct Case {
        const char* what;
        PathInfo path;
        std::string root;
        std::vector<Language> local;
        Language language;
        Engine::PlatformKind platform;
        uint32_t version;
        std::string expected;  // "R/" is the root, "S/" the streaming-assets folder
    };
    // This value leaves the version folder out altogether. A real version sits between the
    // platform folder and the file name.
    const uint32_t none = PathInfo::without_version_folder;
    // Traced for the second row: root "R/", Android gives "AndroidBundles/", version 12 gives
    // "12/", and since the file part is just ".locale", the language is put before it in lower
    // case, "english.locale". Addresses in the streaming folder carry no version even when one is
    // set, and their double slash comes from "S/" being joined with a further slash.
    const std::vector<Case> cases{
        {"server, no version folder", {"main", ".locale"}, "R/", {}, Language::English, Engine::PlatformKind::Desktop, none,
         "R/StandaloneLinuxBundles/english.locale"},
        {"server with version 12", {"main", ".locale"}, "R/", {}, Language::English, Engine::PlatformKind::Android, 12,
         "R/AndroidBundles/12/english.locale"},
        {"the manifest names no language", {"main", "iOSBundles"}, "R/", {}, Language::None, Engine::PlatformKind::IOS, 12,
         "R/iOSBundles/12/iOSBundles"},
        {"main without a storage root is local", {"main", ".locale"}, "", {}, Language::Russian, Engine::PlatformKind::Desktop, 12,
         "S//StandaloneLinuxBundles/russian.locale"},
        {"a shipped language never goes to the server", {"main", ".locale"}, "R/", {Language::Russian}, Language::Russian,
         Engine::PlatformKind::Android, 12, "S//AndroidBundles/russian.locale"},
        {"an own root", {"https://cdn.example/x/", "nonlanguage.locale"}, "R/", {}, Language::None,
         Engine::PlatformKind::Desktop, none, "https://cdn.example/x/StandaloneLinuxBundles/nonlanguage.locale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The inputs are process-wide, so each row writes every one it varies; otherwise a row
        // would inherit the root, the shipped languages or the version of the row before.
        Settings().global_bundle_storage_path = c.root;
        Settings().localized_local_storage = c.local;
        Settings().custom_global_assets_version = c.version;
        Engine::Platform::State().kind = c.platform;
        Engine::Platform::State().streamingAssetsPath = "S/";
        EXPECT_EQ(c.path.Path(c.language), c.expected);
    }
    // From here on the shipped language is English, and Russian stands for one that has to come
    // from the server.
    Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
    Settings().global_bundle_storage_path = "https://cdn.example/content/";
    Settings().localized_local_storage = {Language::English};
    // WithPostfix puts the postfix straight after the storage root, with no platform folder
    // between them.
    EXPECT_EQ(PathInfo::WithPostfix(".locale", false).ToString(), "https://cdn.example/content/.locale");
    // An own root with an empty file part: the language name alone becomes the file name. English
    // is shipped, so its address shrinks to a resource path, while Russian keeps the full https
    // address.
    const PathInfo texts{"https://cdn.example/content/Texts/", ""};
    EXPECT_EQ(texts.PathResource(Language::English, true, false), "Texts/english") << "a shipped table: the root's last folder";
    EXPECT_EQ(texts.PathResource(Language::Russian, true, false), "https://cdn.example/content/Texts/russian");
    EXPECT_TRUE(texts.IsHttps(Language::Russian, true));
    EXPECT_TRUE(texts.IsLocal(Language::English, true));
    EXPECT_EQ(PathInfo("main", "a"), PathInfo(std::string("main"), std::string("a")));
    for (const auto& [address, refused] : std::vector<std::pair<std::string, bool>>{
             {"http://x/a", true}, {"file:/etc/passwd", true}, {"HTTP://x", true}, {"https://x/a", false}, {"LanguageText/Text", false}})
        EXPECT_EQ(PathInfo::IsRefusedScheme(address), refused) << address;
}

TEST_F(AddressesTest, VersionHashesHaveOneForm) {
    // The version is written as a number in hex, right-aligned in 32 digits: 12 becomes c after 31
    // zeros.
    EXPECT_EQ(BundleHash::FromVersion(12).ToHex(), "0000000000000000000000000000000c");
    const auto parsed = BundleHash::FromHex("c3d504a28b7f256e1d6790c93ebeb2ff");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToHex(), "c3d504a28b7f256e1d6790c93ebeb2ff");
    // Parsing is strict: four digits are too few, and g is not a hex digit. Both give an empty
    // result rather than a partly filled hash.
    EXPECT_FALSE(BundleHash::FromHex("c3d5"));
    EXPECT_FALSE(BundleHash::FromHex("g3d504a28b7f256e1d6790c93ebeb2ff"));
}

class BundleDownloadTest : public BundleFixture {
protected:
    // Begins a load with the default number of attempts; an empty root means the main server. The
    // receiver is registered before LoadAsync so that no completion can slip past it, and it has
    // to outlive the run, because the callback points back at it. Options that must be set before
    // the start need a loader built by hand, as in the stall test.
    std::shared_ptr<LoadAssetBundle> Start(const std::string& file, BundleReceiver& receiver, const std::string& root = "") {
        auto loader = std::make_shared<LoadAssetBundle>((root.empty() ? server.Root() : root) + Folder() + file);
        loader->OnComplete(receiver.Take());
        loader->LoadAsync();
        return loader;
    }
};

// The first run fills the cache over the network, and the second has to be answered from there.
TEST_F(BundleDownloadTest, ACachedBundleLoadsOfflineWithoutARequest) {
    server.Put(Folder() + "english.locale", MakeBundle("english.locale"));
    BundleReceiver first;
    auto loader = Start("english.locale", first);
    ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }));
    ASSERT_EQ(first.calls, 1);
    ASSERT_NE(first.last, nullptr);
    EXPECT_EQ(first.last->Name(), "english.locale");
    EXPECT_TRUE(Log().Contains("Start Load: " + loader->bundle_url() + " Cached: False"));

    // Switched off only after the first download, so the second load can't succeed through the
    // network even by accident.
    Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::NotReachable);
    BundleReceiver second;
    auto again = Start("english.locale", second);
    // The short limit of 60 frames makes the test fail quickly if the loader waits for the network
    // instead of reading its cache.
    ASSERT_TRUE(RunUntilServed([&] { return again->isDone(); }, 60));
    EXPECT_NE(second.last, nullptr);
    EXPECT_EQ(server.Hits("main", Folder() + "english.locale"), 1);
    EXPECT_TRUE(again->cached_version);
}

TEST_F(BundleDownloadTest, EachFailureSpendsOneAttempt) {
    // Both faults must take the same path: a status that reports failure, and a body that ends
    // before its announced length.
    for (const auto& [fault, what] : std::vector<std::pair<Fault, std::string>>{{Fault::ServerError, "http 500"},
                                                                               {Fault::Truncate, "truncated"}}) {
        SCOPED_TRACE(what);
        // A file name for each fault keeps the hit counters and the cache entries of the two
        // passes apart.
        const std::string file = what == "http 500" ? "a.locale" : "b.locale";
        server.Put(Folder() + file, MakeBundle(file), fault);
        // Cleared so that the four error lines counted below belong to this pass alone.
        Log().Clear();
        BundleReceiver receiver;
        auto loader = Start(file, receiver);
        ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }, 3000));
        EXPECT_EQ(server.Hits("main", Folder() + file), 4) << "the first request and 3 retries";
        EXPECT_EQ(receiver.calls, 1);
        EXPECT_EQ(receiver.last, nullptr);
        EXPECT_EQ(Log().Count("Load error: ", LogKind::Error), 4u) << "one line per failure";
        // The loader begins with 3 attempts, so the count has to pass 2 on its way down.
        EXPECT_TRUE(Log().Contains("Attempts left:2"));
        EXPECT_TRUE(LoadAssetBundle::Cache().CachedVersions(file).empty()) << "nothing half-written stays";
    }
}

TEST_F(BundleDownloadTest, AStalledTransferIsAbortedButASlowOneFinishes) {
    // The stall watch runs on virtual time: at 0.25 s a frame, 35 seconds of silence are 140
    // frames. Two such waits fit well within the 1200 frames allowed below.
    harness->SetFrameDelta(0.25f);
    server.Put(Folder() + "stall.locale", MakeBundle("stall.locale"), Fault::Stall);
    BundleReceiver stalled;
    auto loader = std::make_shared<LoadAssetBundle>(server.Root() + Folder() + "stall.locale");
    // One restart allowed means two requests in all. The limit has to be set before LoadAsync,
    // which is why Start is not used here.
    loader->AllowRestartAfterError(1).OnComplete(stalled.Take());
    loader->LoadAsync();
    ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }, 1200));
    EXPECT_EQ(server.Hits("main", Folder() + "stall.locale"), 2);
    EXPECT_TRUE(Log().Contains("Load error: Timeout. URL: "));
    EXPECT_EQ(stalled.last, nullptr);

    // About 3 s of real time for the body at 20 virtual seconds each: well past 35, while
    // 35 virtual seconds without a byte would take 1.75 real ones.
    auto big = MakeBundle("slow.locale", {{"voice", std::vector<uint8_t>(9000, 7)}});
    // The clip's 9000 bytes leave the server in pieces of at most 64, about 141 of them with 20 ms
    // before each, which makes the roughly 3 seconds.
    server.Put(Folder() + "slow.locale", big, Fault::Slow);
    // One frame is 0.1 virtual seconds and at least 5 real milliseconds, the 5 passed to
    // RunUntilServed below. Changing either number changes the ratio of virtual to real time on
    // which this test rests.
    harness->SetFrameDelta(0.1f);
    BundleReceiver slow;
    auto slowLoader = Start("slow.locale", slow);
    // Sampled in every frame and kept once true, so the check proves that the length was known
    // during the run and not just at its end.
    bool lengthSeen = false;
    ASSERT_TRUE(RunUntilServed([&] {
        lengthSeen = lengthSeen || slowLoader->content_length == static_cast<int64_t>(big.size());
        return slowLoader->isDone();
    }, 4000, 5));
    EXPECT_NE(slow.last, nullptr);
    EXPECT_EQ(server.Hits("main", Folder() + "slow.locale"), 1);
    EXPECT_TRUE(lengthSeen) << "the announced length is known while the body arrives";
    EXPECT_GT(Engine::Time::RealtimeSinceStartup(), 60.0);
}

// No file is put on the server, so the 404 comes from the missing entry. The address is built by
// the test, so the folder stays the desktop one for both platforms and the platform kind alone
// decides about the panel.
TEST_F(BundleDownloadTest, NotFoundAsksForAnUpdateOnPhonesOnlyAndEndsTheLoad) {
    for (const auto platform : {Engine::PlatformKind::Desktop, Engine::PlatformKind::Android}) {
        Engine::Platform::State().kind = platform;
        BundleReceiver receiver;
        const std::string file = platform == Engine::PlatformKind::Android ? "android.locale" : "desktop.locale";
        auto loader = Start(file, receiver);
        ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }));
        EXPECT_EQ(receiver.calls, 1);
        EXPECT_EQ(server.Hits("main", Folder() + file), 1) << "a 404 is not retried";
        EXPECT_EQ(static_cast<bool>(loader->server_panel), platform == Engine::PlatformKind::Android);
    }
    // The platform kind is global state, and the loop leaves it at Android.
    Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
}

TEST_F(BundleDownloadTest, AnErrorSwitchesToTheAlternativeServerForGood) {
    // Both roots serve the same table of files, so the alternative server has the bundle without a
    // second Put.
    Vorn::AssetBundles::BundlesManager::settings()->global_bundle_storage_alernativePath = server.Root("alt");
    server.Put(Folder() + "nonlanguage.locale", MakeBundle("nonlanguage.locale"));
    // The main root now answers 500 for files without a fault of their own, while the alternative
    // root keeps serving them.
    server.mainBroken = true;
    BundleReceiver receiver;
    auto loader = Start("nonlanguage.locale", receiver);
    ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }));
    EXPECT_NE(receiver.last, nullptr);
    EXPECT_EQ(loader->attempts_left, 3) << "the switch spends no attempt";
    EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer);
    EXPECT_TRUE(Log().Contains("Change server from: " + server.Root() + " to: " + server.Root("alt"), LogKind::Error));

    // Start still hands this loader an address on the main root, and main is still broken. The
    // static flag set by the first loader makes it swap the root before its first request, so main
    // sees no hit at all.
    server.Put(Folder() + "english.locale", MakeBundle("english.locale"));
    BundleReceiver later;
    auto next = Start("english.locale", later);
    ASSERT_TRUE(RunUntilServed([&] { return next->isDone(); }));
    EXPECT_EQ(server.Hits("main", Folder() + "english.locale"), 0) << "later loaders start on the alternative";
    EXPECT_EQ(server.Hits("alt", Folder() + "english.locale"), 1);
}

TEST_F(BundleDownloadTest, AnAbandonedRunReachesNobodyAndReuseStartsAfresh) {
    server.Put(Folder() + "english.locale", MakeBundle("english.locale"), Fault::Stall);
    BundleReceiver receiver;
    auto loader = Start("english.locale", receiver);
    // Dispose has to meet a transfer in flight, so wait until the request has reached the server
    // or its length has come back.
    ASSERT_TRUE(RunUntilServed([&] { return loader->content_length > 0 || server.Hits("main", Folder() + "english.locale") > 0; }));
    loader->Dispose();
    // The server would keep this connection open for up to 20 real seconds, so an active count of
    // zero after a few hundred short frames comes from the abort and not from the server giving
    // up.
    EXPECT_TRUE(RunUntilServed([] { return Engine::Net::HttpClient::Default().ActiveCount() == 0; }, 500))
        << "the transfer was aborted";
    EXPECT_EQ(receiver.calls, 0);

    // The bytes stay as they were put; only the fault goes, so the same address now succeeds.
    server.SetFault(Folder() + "english.locale", Fault::None);
    BundleReceiver reused;
    // Reset drops the earlier receiver, so a new one has to be registered after it and before
    // LoadAsync. The old receiver's count staying 0 below shows that the first run is really
    // forgotten.
    loader->Reset().OnComplete(reused.Take());
    loader->LoadAsync();
    ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }));
    EXPECT_EQ(reused.calls, 1);
    EXPECT_NE(reused.last, nullptr);
    EXPECT_EQ(receiver.calls, 0);

    // SetURL in the middle of a run: only the new address's bundle is handed over.
    server.Put(Folder() + "russian.locale", MakeBundle("russian.locale"));
    BundleReceiver moved;
    loader->Reset().OnComplete(moved.Take());
    loader->SetWaitNetworkReachable(false).LoadAsync();
    // No frame is stepped between the two LoadAsync calls, so the first run is overtaken before it
    // can report.
    loader->SetURL(server.Root() + Folder() + "russian.locale");
    loader->LoadAsync();
    ASSERT_TRUE(RunUntilServed([&] { return loader->isDone(); }));
    // Extra frames after completion give a late result of the overtaken run the chance to show up
    // as a second call.
    harness->Step(5);
    ASSERT_EQ(moved.calls, 1);
    EXPECT_EQ(moved.last->Name(), "russian.locale");
}

TEST_F(BundleDownloadTest, OfflineWithoutWaitingGivesNoneAndPlainHttpIsRefused) {
    Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::NotReachable);
    BundleReceiver receiver;
    auto loader = Start("english.locale", receiver);
    // Start has already begun a run with the default waiting behaviour. Changing the flag, then
    // calling Reset and registering again, begins a second run under the new setting.
    loader->SetWaitNetworkReachable(false);
    loader->Reset().OnComplete(receiver.Take());
    loader->LoadAsync();
    ASSERT_TRUE(RunUntilServed([&] { return receiver.calls > 0; }, 30));
    EXPECT_TRUE(Log().Contains("Skip Load: " + loader->bundle_url() + " Not Reachable network"));

    // Takes back the allowance given in SetUp, so the server's own http address falls under the
    // https rule. The network is still reported as unreachable here, so the refusal doesn't depend
    // on being online, and the hit count of 0 shows that nothing was sent.
    LoadAssetBundle::allowLoopbackHttpForTests = false;
    BundleReceiver plain;
    auto refused = Start("english.locale", plain);
    ASSERT_TRUE(RunUntilServed([&] { return plain.calls > 0; }, 30));
    EXPECT_EQ(plain.last, nullptr);
    EXPECT_TRUE(Log().Contains("only https addresses are downloaded", LogKind::Error));
    EXPECT_EQ(server.Hits("main", Folder() + "english.locale"), 0);
}

}  // namespace
}  // namespace SceneTests
