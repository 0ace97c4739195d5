/*
 * Covers how an advert for another app of the same developer is built from store pages, and how
 * the app's own listing is refreshed. The page parsers are tested on plain strings; the fixture
 * then runs a local HTTP server, points the advert's hosts at it and serves page texts that a test
 * can swap. The flow goes from the own listing's artistId to the developer page, then to the first
 * app's page or lookup, and ends as content on the fake ad manager and a cache file. The server
 * answers on its own thread, while the test polls the HTTP client.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/net/HttpClient.h"
#include "services/ApplicationInfo.h"
#include "services/HouseAdvert.h"
#include "services/StorePages.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Vorn::ADS::LastPageAd;
using Vorn::ADS::StorePages;
namespace fs = std::filesystem;

// Filler that puts a link at a chosen depth, since the finders search a window of the page and
// give nothing when the page is too short.
std::string Padding(size_t bytes) { return std::string(bytes, ' '); }

// An Android app page as the parser expects it, with a description of `descriptionLength`.
std::string AppPage(const std::string& icon = "https://img.example/icon=w240-h240", size_t descriptionLength = 120) {
    // The first image carries =w64 and serves as a decoy: the parser has to pick the icon by its
    // =w240 mark, not by its place in the page.
    return "<html><img src=\"https://img.example/small=w64\"><img src=\"" + icon + "\">"
           "<h1 itemprop=\"name\"><span>Tooth Friends</span></h1>"
           "<a href=\"/store/apps/dev?id=5700313618786177705\">Velmora</a>"
           "<div data-screenshot-item-index=\"0\"><img srcset=\"https://img.example/shot1.png 2x\"></div>"
           "<meta itemprop=\"description\" content=\"" + std::string(descriptionLength, 'd') + "\">"
           "<div>Current Version</div><span>>Current Version<</span><span>2.4.1</span></html>";
}

// The id is inserted as it stands, so malformed ids reach the finder unescaped. The padding makes
// the page long enough to hold the window that the finder searches.
std::string DeveloperPage(const std::string& id) {
    return Padding(190000) + "x<a href=\"/store/apps/details?id=" + id + "\">app</a>" + Padding(20000);
}

TEST(StorePagesTest, AnAppPageGivesItsListingAndAPageWithoutTheIconGivesNone) {
    auto info = StorePages::ParseAndroidAppPage(AppPage());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->artworkUrl100, "https://img.example/icon=w240-h240");
    EXPECT_EQ(info->trackName, "Tooth Friends");
    // The id keeps its path and query but loses the leading slash, the same form the fixture
    // writes as artistId into the cached listing.
    EXPECT_EQ(info->artistId, "store/apps/dev?id=5700313618786177705");
    // The 2x density mark from the srcset attribute is not part of the address.
    EXPECT_EQ(info->imageURL(), "https://img.example/shot1.png");
    // The default description of 120 characters is cut to 95 plus three dots, 98 in all. One of
    // exactly 100, checked below, comes through whole.
    EXPECT_EQ(info->description, std::string(95, 'd') + "...");
    EXPECT_EQ(StorePages::ParseAndroidAppPage(AppPage("https://img.example/icon=w64")), std::nullopt) << "no =w240";
    // This text does contain =w240, so only the check on the scheme can turn it down.
    EXPECT_EQ(StorePages::ParseAndroidAppPage(AppPage("javascript:alert(1)//=w240")), std::nullopt) << "https only";
    EXPECT_EQ(StorePages::ParseAndroidAppPage(AppPage("https://img.example/icon=w240", 100))->description, std::string(100, 'd'));
}

TEST(StorePagesTest, OnlyIdsOfTheirFormLeaveAPage) {
    // An id is refused as a whole and not cut at the first bad character: com.x&hl=evil must not
    // come back as com.x.
    const struct {
        std::string id;
        bool accepted;
    } android[] = {{"com.velmora.brushing", true}, {"../../etc/passwd", false}, {"com.x&hl=evil", false},
                   {"a b", false},                {"com..x", false},           {"", false}};
    for (const auto& c : android) EXPECT_EQ(StorePages::FindAndroidApp(DeveloperPage(c.id)).has_value(), c.accepted) << c.id;
    EXPECT_EQ(StorePages::FindAndroidApp("<a href=\"/store/apps/details?id=com.x\">"), std::nullopt) << "a page shorter than its window";

    // The iOS finder expects its link at a different depth, with the id between HTML-escaped
    // quotes.
    const auto ios = [](const std::string& id) {
        return Padding(15000) + "https://apps.apple.com/us/app/x &quot;targetId&quot;:&quot;" + id + "&quot;" + Padding(85000);
    };
    EXPECT_EQ(StorePages::FindIOSApp(ios("1234567")), std::optional<std::string>("1234567"));
    EXPECT_EQ(StorePages::FindIOSApp(ios("12/../34")), std::nullopt);

    // A field that fails its check is emptied on its own while the rest of the listing survives,
    // and the numeric trackId 42 becomes text.
    auto lookup = StorePages::ParseIOSLookup(
        R"({"results": [{"trackId": 42, "bundleId": "com.x;rm", "artworkUrl100": "http://plain/icon.png", "trackName": "A\u0007B"}]})");
    ASSERT_TRUE(lookup.has_value());
    EXPECT_EQ(lookup->trackId, "42");
    EXPECT_EQ(lookup->bundleId, "") << "not a package id";
    EXPECT_EQ(lookup->artworkUrl100, "") << "not https";
    EXPECT_EQ(lookup->trackName, "AB") << "control characters stripped";
    EXPECT_EQ(StorePages::ParseIOSLookup(R"({"results": []})"), std::nullopt);
    EXPECT_EQ(StorePages::ParseIOSLookup("{cut"), std::nullopt);
}

TEST(StorePagesTest, BadBytesAreReadLenientlyAndTextsAreBounded) {
    // FF cannot occur in UTF-8, and C3 announces a second byte that never comes. Each is replaced
    // by one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(StorePages::DecodeLenient("ok\xFF\xC3"), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(StorePages::DecodeLenient("зуб"), "зуб");
    // The limit counts characters, not bytes: these two Cyrillic letters take four bytes.
    EXPECT_EQ(StorePages::CleanText("зубы", 2), "зу");
    // A window that starts inside a character still finds what follows.
    const std::string page = std::string("\x91\x92", 2) + AppPage();
    EXPECT_TRUE(StorePages::ParseAndroidAppPage(page).has_value());
}

// Owns a server whose thread lives from SetUp to TearDown. The handlers read the page strings on
// that thread, so a test should change them only while no request is running.
class HouseAdvertTest : public ServicesTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        fs::remove_all(cache_);
        fs::create_directories(cache_);
        Engine::Platform::State().temporaryCachePath = cache_.string();
        Engine::Platform::State().applicationId = "com.velmora.dentistclinic";
        // Drops a listing held from an earlier test, so that the file written next supplies the
        // artistId used to ask for the developer page.
        Vorn::AppStore::ApplicationInfo::ResetCurrent();
        std::ofstream(cache_ / "AppStoreInfo.json")
            << R"({"bundleId": "com.velmora.dentistclinic", "artistId": "store/apps/dev?id=5700313618786177705"})";
        server_.Get("/store/apps/dev", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(developerPage_, "text/html");
        });
        server_.Get("/store/apps/details", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(appPage_, "text/html");
        });
        // Binding before the thread starts makes the system-chosen port known at once, so the host
        // address can be built without waiting for the server.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        LastPageAd::hosts().androidStore = "http://127.0.0.1:" + std::to_string(port_);
        manager_ = &StartAdverts();
    }
    void TearDown() override {
        // Stopping makes listen_after_bind return, so the join can finish. A std::thread destroyed
        // while still joinable would terminate the process.
        server_.stop();
        thread_.join();
        // The hosts are shared static state, so they go back to their defaults before the next
        // test.
        LastPageAd::hosts() = {};
        Vorn::AppStore::ApplicationInfo::ResetCurrent();
        fs::remove_all(cache_);
        ServicesFixture::TearDown();
    }
    // Runs frames (polling the HTTP client) until the advert changes from the one given.
    bool WaitForContentOtherThan(const std::string& headline) {
        // Responses are handled through Poll, so each step has to call it. Waiting for the active
        // count to reach zero as well means no request is still open when the caller checks hits
        // and files.
        return StepUntil([&] {
            Engine::Net::HttpClient::Default().Poll();
            return manager_->GetHouseAdContent().headline != headline && Engine::Net::HttpClient::Default().ActiveCount() == 0;
        }, 3000);
    }
    // For flows that may leave the advert unchanged, where the end of the requests is the only
    // thing to wait for.
    bool RunUntilIdle() {
        return StepUntil([] {
            Engine::Net::HttpClient::Default().Poll();
            return Engine::Net::HttpClient::Default().ActiveCount() == 0;
        }, 3000);
    }

    fs::path cache_ = fs::temp_directory_path() / ("vorn-houseadvert-" + std::to_string(::getpid()));
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Incremented on the server thread and read by the test thread, hence atomic.
    std::atomic<int> hits_{0};
    std::string developerPage_ = DeveloperPage("com.velmora.brushing");
    std::string appPage_ = AppPage();
    Engine::Services::FakeMediationManager* manager_ = nullptr;
};

TEST_F(HouseAdvertTest, TheFirstAppOfTheDeveloperBecomesTheAdvertAndIsCached) {
    LastPageAd::Init();
    EXPECT_EQ(manager_->GetHouseAdContent().headline, LastPageAd::DefaultContent().headline) << "the default first";
    ASSERT_TRUE(WaitForContentOtherThan(LastPageAd::DefaultContent().headline));
    const auto& content = manager_->GetHouseAdContent();
    EXPECT_EQ(content.headline, "Tooth Friends");
    EXPECT_NE(content.destinationURL.find("/store/apps/details?id=com.velmora.brushing&referrer=utm_source%3DVornTargetAd"),
              std::string::npos);
    EXPECT_EQ(content.iconURL, "https://img.example/icon=w240-h240");
    EXPECT_TRUE(fs::exists(cache_ / LastPageAd::cacheFileName));

    // Within two days, or offline, the cache answers and nothing is asked.
    const int hits = hits_;
    // Emptied first, so that finding Tooth Friends again proves the second Init set it from the
    // cache.
    manager_->SetHouseAdContent({});
    LastPageAd::Init();
    EXPECT_EQ(manager_->GetHouseAdContent().headline, "Tooth Friends");
    EXPECT_EQ(hits_, hits);
}

TEST_F(HouseAdvertTest, BadPagesAndABadCacheLeaveTheDefaultAdvert) {
    // Only the page without a =w240 icon is expected to be dumped: it is an app page that arrived
    // but could not be parsed, while failures at the developer page leave no file. The huge page
    // holds a valid link, so its size alone must cause the refusal.
    const struct {
        const char* name;
        std::string developerPage;
        std::string appPage;
        bool dumpsPage;
    } cases[] = {
        {"a hostile id", DeveloperPage("../../secret"), AppPage(), false},
        {"no =w240 icon", DeveloperPage("com.velmora.brushing"), AppPage("https://img.example/icon"), true},
        {"a huge page", DeveloperPage("com.velmora.brushing") + std::string(LastPageAd::maxPageBytes, 'x'), AppPage(), false},
        {"an empty developer page", "", AppPage(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        developerPage_ = c.developerPage;
        appPage_ = c.appPage;
        fs::remove(cache_ / LastPageAd::failedPageFileName);
        // An update time left by the row before could keep Init from asking the server, and the
        // case would pass without being tested.
        Engine::Prefs::DeleteKey(LastPageAd::updateTimePref);
        LastPageAd::Init();
        ASSERT_TRUE(RunUntilIdle());
        harness->Step(3);
        EXPECT_EQ(manager_->GetHouseAdContent().headline, LastPageAd::DefaultContent().headline);
        EXPECT_EQ(fs::exists(cache_ / LastPageAd::failedPageFileName), c.dumpsPage);
        EXPECT_FALSE(fs::exists(LastPageAd::failedPageFileName)) << "never in the working directory";
    }
    // A cache whose link was changed is refused like a bad page.
    std::ofstream(cache_ / LastPageAd::cacheFileName)
        << R"json({"headline":"X","adText":"","destinationURL":"javascript:alert(1)","imageURL":"","iconURL":""})json";
    EXPECT_FALSE(LastPageAd::TryInitFromCache());
    // Cut-off JSON has to end as a plain false, with no exception reaching the caller.
    std::ofstream(cache_ / LastPageAd::cacheFileName) << "{\"headline\": ";
    EXPECT_FALSE(LastPageAd::TryInitFromCache());
}

}  // namespace

namespace {

// The own listing refreshed from the store: once every two days, callers joining a running
// refresh, and a failed refresh keeping what was known.
TEST_F(HouseAdvertTest, TheOwnListingRefreshesFromItsPageAndCallersJoinARunningRefresh) {
    using Vorn::AppStore::ApplicationInfo;
    // Without a recorded time the two-day limit does not apply, so the first call starts a real
    // refresh.
    Engine::Prefs::DeleteKey(ApplicationInfo::updateTimeStampPref);
    std::vector<std::string> heard;
    // The listener gets a null pointer when a refresh fails, recorded here as "none".
    auto listen = [&heard](const ApplicationInfo* info) { heard.push_back(info ? info->trackName : "none"); };

    EXPECT_TRUE(ApplicationInfo::UpdateCurrent(listen));
    EXPECT_TRUE(ApplicationInfo::UpdateCurrent(listen)) << "joins the running refresh";
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(heard, (std::vector<std::string>{"Tooth Friends", "Tooth Friends"}));
    // Two callers were answered by a single request.
    EXPECT_EQ(hits_, 1);
    ASSERT_NE(ApplicationInfo::GetCurrent(), nullptr);
    // The served page contains no bundle id, so the refreshed listing has to take it from
    // somewhere else than the page.
    EXPECT_EQ(ApplicationInfo::GetCurrent()->bundleId, "com.velmora.dentistclinic");
    std::ifstream cached(cache_ / "AppStoreInfo.json");
    const std::string text((std::istreambuf_iterator<char>(cached)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ApplicationInfo::Parse(text).trackName, "Tooth Friends") << "the cache reads back";

    EXPECT_FALSE(ApplicationInfo::UpdateCurrent(listen)) << "refreshed less than two days ago";
    // The listener is called even when no refresh starts, and before the call returns: the count
    // is three without another poll.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(hits_, 1);

    appPage_ = "<html>under maintenance</html>";
    // The second argument forces a refresh although the last one is less than two days old.
    EXPECT_TRUE(ApplicationInfo::UpdateCurrent(listen, true));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(heard.back(), "none");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackName, "Tooth Friends") << "a failed refresh keeps the listing";
    EXPECT_FALSE(ApplicationInfo::UpdateCurrent(listen)) << "and a new refresh may start again later";
}

}  // namespace

namespace {

// On iOS the developer page names the first app by its numeric id and the store's lookup
// service gives its listing as JSON; the advert links through the developer's link service.
TEST_F(HouseAdvertTest, OnIOSTheDeveloperPageAndTheLookupMakeTheAdvert) {
    Engine::Platform::State().kind = Engine::PlatformKind::IOS;
    // Drops any listing already loaded from the fixture's Android-style file, which is then
    // replaced by one whose artistId is a bare number, as the iOS developer path needs.
    Vorn::AppStore::ApplicationInfo::ResetCurrent();
    std::ofstream(cache_ / "AppStoreInfo.json", std::ios::trunc)
        << R"({"bundleId": "com.velmora.dentistclinic", "trackId": 1500000001, "artistId": "1400000002"})";
    int developerHits = 0, lookupHits = 0;
    std::string lookupQuery;
    // The captured digits must equal the artistId of the cached listing, which ties the request to
    // the own app's developer.
    server_.Get(R"(/us/developer/id(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        ++developerHits;
        EXPECT_EQ(req.matches[1], "1400000002");
        res.set_content(Padding(15000) + "https://apps.apple.com/us/app/x &quot;targetId&quot;:&quot;1234567&quot;" +
                            Padding(85000), "text/html");
    });
    // Any single word may stand before /lookup. The query is saved to check that the id found on
    // the developer page is the one looked up.
    server_.Get(R"(/(\w+)/lookup)", [&](const httplib::Request& req, httplib::Response& res) {
        ++lookupHits;
        lookupQuery = req.get_param_value("id");
        res.set_content(R"({"results": [{"trackId": 1234567, "bundleId": "com.velmora.brushing", "trackName": "Brush Buddies",
                            "description": "Short.", "artworkUrl100": "https://img.example/icon.png"}]})", "application/json");
    });
    const std::string loopback = "http://127.0.0.1:" + std::to_string(port_);
    // One server plays both services, and the paths tell the requests apart.
    LastPageAd::hosts().iosStore = loopback;
    LastPageAd::hosts().iosLookup = loopback;

    LastPageAd::Init();
    ASSERT_TRUE(WaitForContentOtherThan(LastPageAd::DefaultContent().headline));
    const auto& content = manager_->GetHouseAdContent();
    EXPECT_EQ(developerHits, 1);
    EXPECT_EQ(lookupHits, 1);
    EXPECT_EQ(lookupQuery, "1234567");
    EXPECT_EQ(content.headline, "Brush Buddies");
    EXPECT_EQ(content.iconURL, "https://img.example/icon.png");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(content.destinationURL.rfind(LastPageAd::hosts().dynamicLinkPrefix + "1234567", 0), 0u) << content.destinationURL;
    EXPECT_NE(content.destinationURL.find("&ibi=com.velmora.brushing&isi=1234567"), std::string::npos);
    // The campaign is the own app's trackId from the cached listing, while ibi and isi above name
    // the advertised app.
    EXPECT_NE(content.destinationURL.find("utm_campaign=1500000001&efr=1"), std::string::npos);
}

}  // namespace
