/*
 * Tests how remote configuration and remote settings load, which value wins, and when callers hear
 * about it. The desktop versions read remote-config.json from a temporary folder, config from its
 * "values" object and settings from its "settings" object, while the fakes take values set by the
 * test. Requests return at once, and their completion or Updated event arrives on the main thread
 * on a later frame, so the tests step the harness before checking. A failed load must keep
 * whatever was in force before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/DesktopRemoteConfig.h"
#include "engine/services/FakeRemoteConfig.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace Engine::Services {
namespace {

using TestSupport::StepUntil;
using TestSupport::TempDataFolder;

// What a completion saw: its answer and whether it ran on the main thread.
struct Completion {
    // Empty until the completion has run, which lets a test tell "not answered yet" from "answered
    // false".
    std::optional<bool> succeeded;
    bool onMainThread = false;
    IRemoteConfig::Completion Callback() {
        // Captures this, so the Completion must outlive the request it is passed to.
        return [this](bool ok) {
            succeeded = ok;
            onMainThread = MainThread::IsCurrent();
        };
    }
};

TEST(DesktopRemoteConfigTest, FetchedValuesWinOverDefaultsAndTheCompletionRunsOnTheMainThread) {
    Testing::Harness h;
    TempDataFolder folder;
    ASSERT_TRUE(Platform::WriteFile(folder.File("remote-config.json"),
                                    R"({"values": {"interval": 45, "rate_me": true, "greeting": "Привет", "ratio": 0.5,
                                                   "list": [1, 2]}})"));
    DesktopRemoteConfig config;
    config.SetDefaults({{"interval", 30}, {"only_default", "yes"}, {"pi", 3.25}});
    // The file already holds 45, but nothing is read before a fetch, so the default 30 still
    // applies.
    EXPECT_EQ(config.GetLong("interval"), 30);
    EXPECT_EQ(config.GetValue("interval").source, ConfigSource::Default);

    Completion done;
    config.FetchAndActivateAsync(done.Callback());
    ASSERT_TRUE(StepUntil(h, [&] { return done.succeeded.has_value(); }));
    EXPECT_TRUE(*done.succeeded);
    EXPECT_TRUE(done.onMainThread);

    // Every value can be read as text, whatever its JSON type. Strings lose their quotes, while
    // other types are written as compact JSON, so the list [1, 2] reads "[1,2]". A key found in
    // neither the file nor the defaults gives empty text with the Static source.
    struct Case {
        const char* key;
        const char* text;
        ConfigSource source;
    } cases[] = {
        {"interval", "45", ConfigSource::Remote},     {"rate_me", "true", ConfigSource::Remote},
        {"greeting", "Привет", ConfigSource::Remote}, {"list", "[1,2]", ConfigSource::Remote},
        {"only_default", "yes", ConfigSource::Default}, {"pi", "3.25", ConfigSource::Default},
        {"missing", "", ConfigSource::Static},
    };
    for (const auto& c : cases) {
        auto value = config.GetValue(c.key);
        EXPECT_EQ(value.text, c.text) << c.key;
        EXPECT_EQ(value.source, c.source) << c.key;
    }
    EXPECT_EQ(config.GetLong("interval"), 45);
    EXPECT_TRUE(config.GetBool("rate_me"));
    // The default is the text "yes", which counts as true.
    EXPECT_TRUE(config.GetBool("only_default"));
    EXPECT_DOUBLE_EQ(config.GetDouble("ratio"), 0.5);
    // 0.5 is cut to its whole part, 0.
    EXPECT_EQ(config.GetLong("ratio"), 0);
    EXPECT_FALSE(config.GetBool("missing"));
}

TEST(DesktopRemoteConfigTest, ABrokenOrMissingFileLeavesTheDefaults) {
    Testing::Harness h;
    TempDataFolder folder;
    DesktopRemoteConfig config;
    config.SetDefaults({{"interval", 30}});
    // A missing file counts as a successful fetch with nothing in it. Text that does not parse,
    // "values" that is not an object, and a top level that is not an object each fail with exactly
    // one logged error.
    struct Case {
        const char* contents;  // null: no file
        bool succeeds;
    } cases[] = {{nullptr, true}, {"{ not json", false}, {R"({"values": 5})", false}, {"[1]", false}};
    for (const auto& c : cases) {
        // Removes the file of the case before, as the "no file" case depends on it being absent.
        // remove does not fail when there is nothing to delete.
        std::filesystem::remove(folder.File("remote-config.json"));
        if (c.contents) {
            ASSERT_TRUE(Platform::WriteFile(folder.File("remote-config.json"), c.contents));
        }
        // The same harness serves all cases, so the log is emptied to count the errors of this
        // case alone.
        h.GetLog().Clear();
        Completion done;
        config.FetchAndActivateAsync(done.Callback());
        ASSERT_TRUE(StepUntil(h, [&] { return done.succeeded.has_value(); }));
        EXPECT_EQ(*done.succeeded, c.succeeds) << (c.contents ? c.contents : "no file");
        EXPECT_EQ(h.GetLog().ErrorCount(), c.succeeds ? 0u : 1u) << (c.contents ? c.contents : "no file");
        EXPECT_EQ(config.GetLong("interval"), 30);
        EXPECT_EQ(config.GetValue("interval").source, ConfigSource::Default);
    }
}

TEST(FakeRemoteConfigTest, ActivateMakesEarlierFetchedValuesActiveAndAFailedFetchKeepsThem) {
    Testing::Harness h;
    FakeRemoteConfig config;
    // Sets what the next fetch will bring; it does not make the value readable yet.
    config.SetRemoteValues({{"banner", "off"}});
    Completion activatedEarly;
    // Requested before the fetch on purpose: activation looks at what has been fetched at the time
    // of the call, so it answers false even though both completions are awaited together.
    config.ActivateAsync(activatedEarly.Callback());
    Completion fetched;
    config.FetchAsync(fetched.Callback());
    ASSERT_TRUE(StepUntil(h, [&] { return fetched.succeeded.has_value() && activatedEarly.succeeded.has_value(); }));
    EXPECT_FALSE(*activatedEarly.succeeded) << "nothing was fetched yet";
    EXPECT_EQ(config.GetValue("banner").source, ConfigSource::Static) << "fetched is not active";

    Completion activated;
    config.ActivateAsync(activated.Callback());
    // The values switch during the ActivateAsync call itself; only the completion waits for a
    // frame.
    EXPECT_EQ(config.GetString("banner"), "off");
    EXPECT_FALSE(activated.succeeded.has_value()) << "the completion comes on a later frame";
    h.Step();
    EXPECT_TRUE(activated.succeeded.value_or(false));

    config.SetFetchFails(true);
    Completion failed;
    config.FetchAndActivateAsync(failed.Callback());
    ASSERT_TRUE(StepUntil(h, [&] { return failed.succeeded.has_value(); }));
    EXPECT_FALSE(*failed.succeeded);
    // A failed fetch leaves the active value alone, so "off" is still read and not an empty
    // string.
    EXPECT_EQ(config.GetString("banner"), "off");
}

// AsBool goes by the text and not by the number, so "-7" is false although it is not zero. AsLong
// cuts towards zero, making "2.9" 2, and accepts exponents, making "1e3" 1000. Text that is no
// number gives 0, and so does "nan", which a plain floating-point parser would accept.
TEST(ConfigValueTest, ConversionsAreTheSdkOnes) {
    struct Case {
        const char* text;
        bool asBool;
        std::int64_t asLong;
        double asDouble;
    } cases[] = {
        {"true", true, 0, 0.0}, {"Yes", true, 0, 0.0},   {"1", true, 1, 1.0},        {"0", false, 0, 0.0},
        {"", false, 0, 0.0},    {"-7", false, -7, -7.0}, {"2.9", false, 2, 2.9},     {"abc", false, 0, 0.0},
        {"nan", false, 0, 0.0}, {"1e3", false, 1000, 1000.0},
    };
    for (const auto& c : cases) {
        ConfigValue value{c.text, ConfigSource::Remote};
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(value.AsDouble(), c.asDouble) << c.text;
    }
}

TEST(RemoteSettingsTest, DesktopSettingsComeFromTheFileAndChangeWithTheUpdatedEvent) {
    Testing::Harness h;
    TempDataFolder folder;
    ASSERT_TRUE(Platform::WriteFile(folder.File("remote-config.json"),
                                    R"({"settings": {"MinLevel": 3, "AdsOn": false, "Name": "x", "Ratio": 0.5}})"));
    DesktopRemoteSettings settings;
    int updated = 0;
    bool updatedOnMain = false;
    settings.Updated().Add(Delegate<void()>::Lambda([&] {
        ++updated;
        updatedOnMain = MainThread::IsCurrent();
    }));
    // The file is not read on construction, so the caller's fallback of 1 is returned until
    // Refresh has finished.
    EXPECT_EQ(settings.GetInt("MinLevel", 1), 1);
    settings.Refresh();
    ASSERT_TRUE(StepUntil(h, [&] { return updated > 0; }));
    EXPECT_TRUE(updatedOnMain);
    EXPECT_EQ(settings.GetInt("MinLevel", 1), 3);
    EXPECT_FALSE(settings.GetBool("AdsOn", true));
    EXPECT_EQ(settings.GetString("Name"), "x");
    // Unlike ConfigValue::AsLong, GetInt does not truncate: 0.5 gives the fallback 7. A value of
    // another type, such as the string "x", does the same.
    EXPECT_EQ(settings.GetInt("Ratio", 7), 7) << "not a whole number";
    EXPECT_EQ(settings.GetInt("Name", 7), 7);
    EXPECT_EQ(settings.GetString("Missing", "fallback"), "fallback");

    ASSERT_TRUE(Platform::WriteFile(folder.File("remote-config.json"), "{broken"));
    settings.Refresh();
    ASSERT_TRUE(StepUntil(h, [&] { return h.GetLog().ErrorCount() > 0; }));
    // Two extra frames give a wrongly raised Updated event time to arrive before the count is
    // checked.
    h.Step(2);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(settings.GetInt("MinLevel", 1), 3) << "a broken file changes nothing";
}

TEST(RemoteSettingsTest, FakeValuesArriveWithUpdated) {
    Testing::Harness h;
    FakeRemoteSettings settings;
    int updated = 0;
    settings.Updated().Add(Delegate<void()>::Lambda([&] { ++updated; }));
    settings.SetValues({{"MinLevel", "4"}});
    EXPECT_FALSE(settings.HasKey("MinLevel")) << "values change with the event, at the next frame";
    h.Step();
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(settings.GetInt("MinLevel"), 4);
    // Refresh raises Updated again even though no new values were set.
    settings.Refresh();
    h.Step();
    EXPECT_EQ(updated, 2);
}

}  // namespace
}  // namespace Engine::Services
