/*
 * Checks that analytics calls end up as the right records, in the desktop implementation's file
 * and in the fake's memory. The desktop test makes all its calls first, then reads analytics.jsonl
 * back from a temporary data folder and compares the lines in call order. Calls made while
 * analytics is disabled and calls with bad names must leave no line. The name rule is also tested
 * on its own, without a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/DesktopAnalytics.h"
#include "engine/services/FakeAnalytics.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace Engine::Services {
namespace {

// Parses each line on its own, so a line that is not complete JSON, even a blank one, throws and
// fails the test. A file that cannot be opened gives an empty vector, which the caller's size
// check catches.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(DesktopAnalyticsTest, EventsAreJsonLinesWithTypedParametersAndAUtcTime) {
    Testing::Harness h;
    TestSupport::TempDataFolder folder;
    DesktopAnalytics analytics;
    analytics.LogEvent("level_start", {{"level", 3}, {"ratio", 0.25}, {"scene", "Кабинет"}});
    analytics.LogScreenView("Map", "MapScreen");
    analytics.SetUserProperty("age_group", "6-8");
    analytics.SetEnabled(false);
    // Dropped silently: it adds neither a line nor one of the two errors counted at the end.
    analytics.LogEvent("while_off");
    analytics.SetEnabled(true);
    analytics.LogEvent("2bad");                           // names start with a letter
    analytics.LogEvent("ok", {{"bad-name", 1}});          // and parameters follow the same rule

    auto lines = ReadLines(folder.File("analytics.jsonl"));
    // Three of the six logging calls survive. The "ok" event has a valid name, yet one bad
    // parameter name drops the whole event. ASSERT stops here on a mismatch, before lines[2] is
    // read out of range.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_TRUE(lines[0]["parameters"]["level"].is_number_integer());
    EXPECT_EQ(lines[0]["parameters"]["level"], 3);
    EXPECT_EQ(lines[0]["parameters"]["ratio"], 0.25);
    EXPECT_EQ(lines[0]["parameters"]["scene"], "Кабинет");
    EXPECT_EQ(lines[1]["event"], "screen_view");
    EXPECT_EQ(lines[1]["parameters"]["screen_name"], "Map");
    EXPECT_EQ(lines[1]["parameters"]["screen_class"], "MapScreen");
    EXPECT_EQ(lines[2]["user_property"], "age_group");
    EXPECT_EQ(lines[2]["value"], "6-8");
    const std::string time = lines[0]["time"];
    // The length pins the milliseconds and zero padding: 10 for the date, 1 for T, 8 for the time,
    // 4 for the fraction and 1 for Z make 24.
    EXPECT_EQ(time.size(), 24u) << time;  // 2025-03-01T10:15:00.250Z
    EXPECT_EQ(time.back(), 'Z');
    EXPECT_EQ(h.GetLog().Count("dropped", LogKind::Error), 2u);
}

TEST(AnalyticsNames, FollowTheSdkRule) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"level_start", true}, {"A1", true},         {"", false},      {"1a", false},
                 {"_a", false},         {"has space", false}, {"dash-ed", false}, {"x", true}};
    // An empty problem text means the name is accepted.
    for (const auto& c : cases) EXPECT_EQ(AnalyticsNameProblem(c.name).empty(), c.ok) << c.name;
    // 40 characters is the longest accepted name; 41 is refused.
    EXPECT_TRUE(AnalyticsNameProblem(std::string(40, 'a')).empty());
    EXPECT_FALSE(AnalyticsNameProblem(std::string(41, 'a')).empty());
}

TEST(FakeAnalyticsTest, KeepsWhatWasLoggedWhileEnabled) {
    FakeAnalytics analytics;
    analytics.LogScreenView("Map", "MapScreen");
    analytics.SetEnabled(false);
    analytics.LogEvent("hidden");
    analytics.SetEnabled(true);
    analytics.LogEvent("shop_open", {{"coins", 12}});
    auto views = analytics.EventsNamed("screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Parameter("screen_name"), "Map");
    EXPECT_EQ(analytics.Events().size(), 2u);
    // The fake returns parameters as text, so the integer 12 is compared as "12".
    EXPECT_EQ(analytics.EventsNamed("shop_open")[0].Parameter("coins"), "12");
    // The call log keeps the call made while disabled, although it produced no event.
    EXPECT_EQ(analytics.CallLog().Count("LogEvent(hidden)"), 1u);
}

}  // namespace
}  // namespace Engine::Services
