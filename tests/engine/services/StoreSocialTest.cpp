/*
 * Tests store links and the social service, on the desktop implementations and a scripted fake.
 * Store ids are validated before a URL is built, so a refused id never reaches the list of opened
 * URLs. Social requests return at once and call back on a later frame, which is why the tests
 * check both before and after a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/services/FakeStoreSocial.h"
#include "engine/services/Social.h"
#include "engine/services/Store.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace Engine::Services {
namespace {

TEST(StoreTest, StoreIdsMustHaveThePlatformsForm) {
    // An id is put straight into a URL, so characters such as "/", "&", "?" and spaces are
    // refused. iOS takes digits only, so even "id123" fails, while the other platforms take a
    // package name. Desktop builds a web link instead of a market link.
    struct Case {
        PlatformKind platform;
        const char* id;
        const char* url;  // null: refused
    } cases[] = {
        {PlatformKind::Android, "com.velmora.dentist_clinic", "market://details?id=com.velmora.dentist_clinic"},
        {PlatformKind::Android, "com.x/../y", nullptr},
        {PlatformKind::Android, "com.x&evil=1", nullptr},
        {PlatformKind::Android, "", nullptr},
        {PlatformKind::Android, "com.x y", nullptr},
        {PlatformKind::IOS, "1234567890", "itms-apps://itunes.apple.com/app/id1234567890"},
        {PlatformKind::IOS, "id123", nullptr},
        {PlatformKind::IOS, "com.velmora.dentist", nullptr},
        {PlatformKind::Desktop, "com.velmora.dentist", "https://play.google.com/store/apps/details?id=com.velmora.dentist"},
        {PlatformKind::Editor, "com.x?y", nullptr},
    };
    for (const auto& c : cases) {
        auto url = StorePageUrl(c.platform, c.id);
        EXPECT_EQ(url, c.url ? std::optional<std::string>(c.url) : std::nullopt) << c.id;
    }
    // Every character here is allowed, so it is the length of 256 that is refused.
    EXPECT_FALSE(StorePageUrl(PlatformKind::Android, std::string(256, 'a')));
}

TEST(StoreTest, DesktopStoreOpensOnlyValidatedPagesAndLogsRefusals) {
    Testing::Harness h;
    struct PlatformReset {
        ~PlatformReset() { Platform::Reset(); }
    } reset;
    Platform::State().kind = PlatformKind::Android;
    DesktopStore store;
    EXPECT_TRUE(store.OpenStorePage("com.velmora.dentist"));
    EXPECT_FALSE(store.OpenStorePage("com.velmora.dentist&x=1"));
    EXPECT_TRUE(h.GetLog().Contains("refused to open a store page", LogKind::Error));
    EXPECT_TRUE(store.OpenLink("https://example.org/privacy"));
    // The refused id leaves no entry between the two accepted links.
    EXPECT_EQ(Platform::State().openedUrls,
              (std::vector<std::string>{"market://details?id=com.velmora.dentist", "https://example.org/privacy"}));
}

TEST(SocialTest, DesktopAnswersEveryRequestWithFailureOnALaterFrame) {
    Testing::Harness h;
    DesktopSocial social;
    int answers = 0, successes = 0;
    auto count = [&](bool ok) {
        ++answers;
        successes += ok;
    };
    social.Authenticate(count);
    social.ReportScore("best", 120, count);
    social.ReportProgress("first_patient", 50.0, count);
    // The two UI calls take no callback, which is why three answers are expected from five calls.
    social.ShowAchievementsUI();
    social.ShowLeaderboardUI();
    EXPECT_EQ(answers, 0);
    h.Step();
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(social.IsAuthenticated());
    // A progress that is not a number is the caller's mistake, so it throws at once and is not
    // answered with a failure.
    EXPECT_THROW(social.ReportProgress("x", std::nan(""), count), std::invalid_argument);
}

TEST(SocialTest, FakeSignsInWhenScriptedAndRecordsReports) {
    Testing::Harness h;
    FakeSocial social;
    std::optional<bool> signedIn, reported;
    // Affects reports only; signing in still succeeds.
    social.SetReportsSucceed(false);
    social.Authenticate([&](bool ok) { signedIn = ok; });
    // Signing in takes effect together with its callback on the next frame, so the score below is
    // reported while still signed out.
    EXPECT_FALSE(social.IsAuthenticated());
    social.ReportScore("best", 7, [&](bool ok) { reported = ok; });
    h.Step();
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(social.IsAuthenticated());
    EXPECT_EQ(reported, false);
    // Calls are logged in the order they were made, including the report that failed.
    EXPECT_EQ(social.CallLog().All(), (std::vector<std::string>{"Authenticate()", "ReportScore(best, 7)"}));
}

}  // namespace
}  // namespace Engine::Services
