/*
 * Checks the ConstSettings helpers that turn platform state into version numbers, store links,
 * application aliases and icon paths. A test sets Platform::State() first, often through Play, and
 * then calls the static helpers, which read it. Refused input gives an empty text, std::nullopt or
 * a fallback number, and in several cases a log entry that the fixture's capture counts. The
 * platform state and the listing source are global, so TearDown resets both.
 */
#include "framework/core/ConstSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"
#include "framework/core/VornSettingsData.h"

namespace {

using Engine::LogKind;
using Engine::Platform;
using Engine::PlatformKind;
using Vorn::ConstSettings;
namespace fs = std::filesystem;

class ConstSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The source may hold a lambda that refers to a local of the finished test, so it must not
        // stay installed.
        ConstSettings::SetOwnListingSource(nullptr);
        Platform::Reset();
    }
    // Sets the kind and the application id together, so a test cannot combine a new platform with
    // an id left from an earlier call.
    void Play(PlatformKind kind, std::string applicationId = "com.velmora.dentist") {
        Platform::State().kind = kind;
        Platform::State().applicationId = std::move(applicationId);
    }
    Engine::Testing::LogCapture log;
};

TEST_F(ConstSettingsTest, VersionNumbersConcatenateTheDigits) {
    struct Case {
        const char* text;
        uint32_t number;
    };
    // Everything but the digits is dropped and the rest is read as one number: "2.0.15" gives
    // 2015. With no digits the result is 1. 4294967295 is the largest value a uint32_t holds and
    // is kept; one more does not wrap to 0 but gives 1.
    const Case cases[] = {{"1.2.10", 1210},   {"2.0.15", 2015},       {"v7 beta", 7},       {"", 1},
                          {"release", 1},     {"4294967295", 4294967295u}, {"4294967296", 1}, {"99.999.999.999", 1}};
    for (const Case& c : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(c.text), c.number) << c.text;

    Platform::State().version = "3.1.4";
    // Without an argument the version comes from the platform state, "3.1.4" giving 314.
    EXPECT_EQ(ConstSettings::GetVersionNumber(), 314u);
}

TEST_F(ConstSettingsTest, ContentVersionFollowsTheCustomVersion) {
    Platform::State().version = "2.0.15";
    struct Case {
        uint32_t custom;
        uint32_t version;
        const char* folder;
    };
    // A custom version of 0 means the application's own, here 2015 from "2.0.15". The largest
    // uint32_t gives version 1 with no folder name. Other values, such as 7, are used as they are
    // and name the folder.
    const Case cases[] = {{0, 2015, "2015"}, {4294967295u, 1, ""}, {7, 7, "7"}};
    for (const Case& c : cases) {
        Vorn::VornSettingsData record;
        record.custom_global_assets_version = c.custom;
        EXPECT_EQ(record.global_assets_version(), c.version) << c.custom;
        EXPECT_EQ(record.global_assets_version_folder(), c.folder) << c.custom;
    }
}

TEST_F(ConstSettingsTest, MarketLinksPerPlatformAndRefusedIdentifiers) {
    struct Case {
        PlatformKind kind;
        std::string alias;
        std::string url;
    };
    const std::string apple = ConstSettings::appleStoreUrl;
    // Android and the editor want a dotted package name, iOS a number made of digits alone, and
    // the desktop has no store link.
    const Case cases[] = {
        {PlatformKind::Android, "com.velmora.dentist", "market://details?id=com.velmora.dentist"},
        {PlatformKind::Editor, "com.velmora.dentist", "market://details?id=com.velmora.dentist"},
        {PlatformKind::IOS, "1234567890", apple + "1234567890"},
        {PlatformKind::Desktop, "com.velmora.dentist", ""},
        // Malformed identifiers from outside data never reach a link.
        {PlatformKind::Android, "com.velmora&id=evil", ""},
        {PlatformKind::Android, "../../etc", ""},
        {PlatformKind::Android, "com..dentist", ""},
        {PlatformKind::IOS, "com.velmora.dentist", ""},
        {PlatformKind::IOS, "12 34", ""},
    };
    for (const Case& c : cases) {
        Play(c.kind);
        EXPECT_EQ(ConstSettings::GetMarketURL(c.alias), c.url) << c.alias;
    }
    // One error for each of the five malformed ids; the desktop's empty link is not counted among
    // them.
    EXPECT_EQ(log.Count("refused the malformed store id", LogKind::Error), 5u);

    for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IOS, PlatformKind::Editor, PlatformKind::Desktop}) {
        Play(kind);
        // A one-letter alias is treated as empty, and the count below shows that this is reported
        // on all four platforms, the desktop included.
        EXPECT_EQ(ConstSettings::GetMarketURL("a"), "");
    }
    EXPECT_EQ(log.Count("ConstSettings: GetMarketURL( app_alias ) is empty", LogKind::Error), 4u);
}

TEST_F(ConstSettingsTest, OwnStoreLinkCarriesTheReferralOnAndroid) {
    Play(PlatformKind::Android, "abc");
    // The referral is one parameter of the market link, so its own '=' and '&' are written as %3D
    // and %26. Left plain, they would split it into parameters of the outer link.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=abc&referrer=utm_source%3DOpenSelf%26utm_medium%3Dvorn_referral");
    // Empty parts, here the medium and the last argument, are left out together with their names,
    // and the blank becomes %20.
    EXPECT_EQ(ConstSettings::GetUTMLink("abc", "promo&x", "", "spring sale", ""),
              "market://details?id=abc&referrer=utm_source%3Dpromo%26x%26utm_campaign%3Dspring%20sale");
    EXPECT_EQ(ConstSettings::GetUTMLink("abc", "", "m", "c", ""), "market://details?id=abc") << "no source, no referral";

    Play(PlatformKind::Editor, "abc");
    // The editor builds the same market link as Android but without the referral.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "market://details?id=abc");
    Play(PlatformKind::Desktop, "abc");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
}

TEST_F(ConstSettingsTest, IosAliasComesFromTheOwnListingOfThisBundle) {
    Play(PlatformKind::IOS, "com.velmora.dentist");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "") << "no listing source";

    ConstSettings::OwnListing listing{"com.velmora.other", "555"};
    // The lambda refers to `listing`, so the assignments below change what the source returns
    // without installing it again.
    ConstSettings::SetOwnListingSource([&]() -> std::optional<ConstSettings::OwnListing> { return listing; });
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "") << "a listing of another bundle";
    listing = {"com.velmora.dentist", ""};
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "") << "no track id";
    listing = {"com.velmora.dentist", "1234567890"};
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "1234567890");
    // The platform passed in wins over the current one: on Android the alias is the application
    // id, and no listing is needed.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(PlatformKind::Android), "com.velmora.dentist");

    const std::string apple = ConstSettings::appleStoreUrl;
    // The numeric id appears four times: in the host name, at the end of the inner store link, and
    // as ibi and isi.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              std::string(ConstSettings::kLinkHostPrefix) + "1234567890" + ConstSettings::kLinkHostDomain +
                  "/?link=" + apple + "1234567890&ibi=1234567890&isi=1234567890&utm_source=OpenSelf" +
                  "&utm_medium=vorn_referral&efr=1");

    // A source that throws counts as no listing; the exception is logged and does not reach the
    // caller.
    ConstSettings::SetOwnListingSource([]() -> std::optional<ConstSettings::OwnListing> {
        throw std::runtime_error("cache unreadable");
    });
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
    EXPECT_TRUE(log.Contains("GetApplicationAlias runtime_error - cache unreadable", LogKind::Exception));
}

TEST_F(ConstSettingsTest, PromotionalIconsLiveInTheDataFolderNamedByTheFirstAliasSegment) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vorn-icons-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Platform::State().persistentDataPath = root.string();

    // The part before the slash names the file. The call also creates the folder, as the next
    // check shows.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("group/app"), root.string() + "/VornPromo/group.png");
    EXPECT_TRUE(fs::is_directory(root / "VornPromo"));
    // Dots do not end the segment, so an alias without a slash is used whole.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("com.velmora.pets"), root.string() + "/VornPromo/com.velmora.pets.png");
    EXPECT_EQ(ConstSettings::GetStorageIconPath(""), std::nullopt);
    // Here the first segment is "..", and for "/absolute" it is empty; neither may name a file.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("../outside"), std::nullopt);
    EXPECT_EQ(ConstSettings::GetStorageIconPath("/absolute"), std::nullopt);

    // A data folder that cannot hold the icon folder.
    const fs::path blocker = root / "file";
    // The data path is then an ordinary file, so creating a folder beneath it fails whatever
    // rights the test runs with.
    std::ofstream(blocker) << "x";
    Platform::State().persistentDataPath = blocker.string();
    EXPECT_EQ(ConstSettings::GetStorageIconPath("group/app"), std::nullopt);
    EXPECT_TRUE(log.Contains("Create storage icon runtime_error", LogKind::Exception));
    fs::remove_all(root);
}

}  // namespace
