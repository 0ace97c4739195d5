/*
 * Checks how the app's own store listing is found: a JSON cache file in the temporary cache path
 * is tried first, then a resource chosen by platform, and a parsed result is held in process-wide
 * state. The fixture points the cache path and the resource root at test data before each test and
 * puts these globals back afterwards. Each test picks a platform kind, writes a cache file when it
 * needs one, and then asks for the listing.
 */
#include "services/ApplicationInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "framework/core/ConstSettings.h"
#include "services/Register.h"

namespace {

using Engine::LogKind;
using Engine::Platform;
using Engine::PlatformKind;
using Vorn::AppStore::ApplicationInfo;
namespace fs = std::filesystem;

class ApplicationInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name depends only on the process id, so tests in one process share it;
        // clearing it first keeps an earlier cache file from answering.
        fs::remove_all(cache_);
        fs::create_directories(cache_);
        Platform::State().temporaryCachePath = cache_.string();
        Platform::State().applicationId = "com.velmora.dentistclinic";
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/services/AppStore");
        ApplicationInfo::ResetCurrent();
    }
    void TearDown() override {
        ApplicationInfo::ResetCurrent();
        Vorn::ConstSettings::SetOwnListingSource(nullptr);
        Engine::Resources::SetRoot("");
        Platform::Reset();
        fs::remove_all(cache_);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next read.
    void WriteCache(const std::string& text) { std::ofstream(cache_ / "AppStoreInfo.json") << text; }

    fs::path cache_ = fs::temp_directory_path() / ("vorn-appstore-" + std::to_string(::getpid()));
    Engine::Testing::LogCapture log;
};

TEST_F(ApplicationInfoTest, TheCacheComesFirstThenThePlatformsResourceAndTheResultIsKept) {
    Platform::State().kind = PlatformKind::IOS;
    WriteCache(R"({"bundleId": "com.velmora.dentistclinic", "trackId": "42"})");
    ASSERT_NE(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "42");
    WriteCache(R"({"bundleId": "changed", "trackId": "7"})");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "42") << "read once, kept for the process";

    ApplicationInfo::ResetCurrent();
    // Malformed JSON is logged as an exception and the lookup moves on to the iOS resource instead
    // of failing.
    WriteCache("{broken");
    const ApplicationInfo* info = ApplicationInfo::GetCurrent();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->bundleId, "com.velmora.dentistclinic");
    EXPECT_EQ(info->trackId, "1234567890") << "the built-in resource, a numeric id read as text";
    EXPECT_TRUE(log.Contains("Read AppStore Info from Cache invalid_argument", LogKind::Exception));
}

TEST_F(ApplicationInfoTest, NoUsableSourceGivesNothingAndTheNextCallTriesAgain) {
    Platform::State().kind = PlatformKind::Android;  // its resource is malformed
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_TRUE(log.Contains("Read AppStore Info from Resources invalid_argument", LogKind::Exception));
    Platform::State().kind = PlatformKind::Desktop;  // no resource at all
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);

    // No reset stands between the two null results and this successful read, which shows that a
    // failed lookup is not remembered.
    WriteCache(R"({"bundleId": "com.velmora.dentistclinic", "trackId": "9"})");
    ASSERT_NE(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "9");
}

TEST_F(ApplicationInfoTest, RegisteredListingGivesTheIosStoreLinks) {
    Vorn::RegisterServices(Engine::TypeRegistry::Get());
    Platform::State().kind = PlatformKind::IOS;
    EXPECT_EQ(Vorn::ConstSettings::GetApplicationAlias(), "1234567890");
    EXPECT_EQ(Vorn::ConstSettings::GetMarketURL(Vorn::ConstSettings::GetApplicationAlias()),
              std::string(Vorn::ConstSettings::appleStoreUrl) + "1234567890");
    // The listing loaded above belongs to com.velmora.dentistclinic, so once the application id
    // differs the alias comes back empty, even without a reset.
    Platform::State().applicationId = "com.velmora.other";
    EXPECT_EQ(Vorn::ConstSettings::GetApplicationAlias(), "") << "the listing of another bundle";
}

}  // namespace
