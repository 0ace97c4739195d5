/*
 * Drives AnalyticsManager through its static calls and checks what a subscribed backend receives
 * and what reaches the log. The fixture binds a recording Backend to OnLogEvent before a test and
 * unbinds it afterwards, because the event belongs to the class and outlives the test. Control
 * runs from a Log, LogEvent or scene change, through the name and platform checks, to the
 * subscribers in turn. The platform kind has to be set before logging, since it decides whether an
 * event is forwarded at all.
 */
#include "framework/core/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

namespace {

using Engine::LogKind;
using Engine::Platform;
using Engine::PlatformKind;
using Vorn::AnalyticsFields;
using Vorn::AnalyticsManager;
using Vorn::AnalyticsValue;

// A subscriber with two faces: Send records what it hears, Fail throws in its place. Both have the
// signature of the log event, so one type can play the working and the broken backend.
struct Backend {
    struct Event {
        std::string name;
        std::optional<AnalyticsFields> fields;
    };
    std::vector<Event> events;
    // Name and fields are copied, so they can be examined after the logging call has returned.
    void Send(const std::string& name, const std::optional<AnalyticsFields>& fields) { events.push_back({name, fields}); }
    void Fail(const std::string&, const std::optional<AnalyticsFields>&) { throw std::runtime_error("offline"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

// Edits the screen name in place through the reference it is given. Its mode can be changed
// between scene changes while it stays subscribed.
struct ScreenRenamer {
    enum class Mode { Suffix, Drop, SuffixThenFail } mode = Mode::Suffix;
    std::string suffix;
    void Rename(std::string& name, const Engine::SceneInfo&) {
        if (mode == Mode::Drop) {
            name.clear();
            return;
        }
        name += suffix;
        // The throw comes after the suffix was added, so a test can tell a kept partial edit from
        // a name that was rolled back.
        if (mode == Mode::SuffixThenFail) throw std::logic_error("renamer broke");
    }
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsManager::OnLogEvent() += Handler::Bind(&backend, &Backend::Send); }
    void TearDown() override {
        // The handler is built anew from the same object and method, so removal relies on two such
        // handlers comparing equal. Without it the event would keep pointing at a backend that
        // dies with the fixture.
        AnalyticsManager::OnLogEvent() -= Handler::Bind(&backend, &Backend::Send);
        // The mode is static and a value other than 0 changes the reported screen names, so it
        // must not leak into the next test.
        AnalyticsManager::game_mode = 0;
        Platform::Reset();
    }
    using Handler = AnalyticsManager::EventHandler;
    Engine::Testing::Harness harness;
    Backend backend;
};

TEST_F(AnalyticsManagerTest, NamesOfOneToFortyCharactersAreForwarded) {
    Platform::State().kind = PlatformKind::Android;
    struct Case {
        std::string name;
        bool forwarded;
    };
    std::string cyrillic;
    // A limit counted in bytes would refuse this name at 80; that it passes shows the limit counts
    // characters.
    for (int i = 0; i < 40; ++i) cyrillic += "\u0451";  // 40 characters, 80 bytes
    const Case cases[] = {
        {std::string(40, 'a'), true}, {cyrillic, true},     {"level complete", true},  // the name rule is the editor's
        {std::string(41, 'a'), false}, {"", false},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the expected size is 1 or 0 and not a running total.
        backend.events.clear();
        AnalyticsManager::Log(c.name);
        EXPECT_EQ(backend.events.size(), c.forwarded ? 1u : 0u) << c.name;
    }
    // The log is not cleared in the loop: the 41-character name and the empty one give one error
    // apiece, hence 2.
    EXPECT_EQ(harness.GetLog().Count("Vorn Analytics \u25BA Invalid parameter name: Param names can be 1..40 characters long!",
                                     LogKind::Error),
              2u);
}

TEST_F(AnalyticsManagerTest, OnlyPhonesForwardAndOnlyTheEditorChecksNameCharacters) {
    // Both kinds try a good and a bad name. The single error expected below must come from the
    // editor, as the desktop checks no characters.
    for (PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Editor}) {
        Platform::State().kind = kind;
        AnalyticsManager::Log("Promo", "banner");
        AnalyticsManager::Log("bad.name", "banner");
    }
    EXPECT_TRUE(backend.events.empty());
    EXPECT_EQ(harness.GetLog().Count("Invalid parameter name: Param names may only contain alphanumeric characters and "
                                     "underscores '_', and must start with an alphabetic character.\nName: bad.name",
                                     LogKind::Error),
              1u);

    Platform::State().kind = PlatformKind::IOS;
    // Events given as enum values arrive under the text of their enumerator, here
    // "DownloadFromServer".
    AnalyticsManager::Log(Vorn::AnalyticsEvents::DownloadFromServer, "asset_bundle", std::string("english.locale"));
    AnalyticsManager::Log(Vorn::AnalyticsEvents::Promo, "");
    AnalyticsManager::LogStartApplication();
    ASSERT_EQ(backend.Names(), (std::vector<std::string>{"DownloadFromServer", "Promo", "StartApplication"}));
    EXPECT_EQ(backend.events[0].fields, (AnalyticsFields{{"asset_bundle", std::string("english.locale")}}));
    EXPECT_FALSE(backend.events[1].fields) << "an empty value text gives no fields";
}

TEST_F(AnalyticsManagerTest, AFailingBackendIsLoggedAndTheOthersStillHearTheEvent) {
    Platform::State().kind = PlatformKind::Android;
    Backend broken;
    // The broken backend is bound between the two working ones, so the event reaching `second`
    // proves that the calls go on after a throw.
    AnalyticsManager::OnLogEvent() += Handler::Bind(&broken, &Backend::Fail);
    Backend second;
    AnalyticsManager::OnLogEvent() += Handler::Bind(&second, &Backend::Send);
    AnalyticsManager::Log("LevelComplete", "level", int64_t{3});
    // Both backends are locals and have to be unbound before the test returns.
    AnalyticsManager::OnLogEvent() -= Handler::Bind(&broken, &Backend::Fail);
    AnalyticsManager::OnLogEvent() -= Handler::Bind(&second, &Backend::Send);

    EXPECT_EQ(backend.events.size(), 1u);
    EXPECT_EQ(second.events.size(), 1u);
    // The logged line joins the exception's type name and its what() text.
    EXPECT_TRUE(harness.GetLog().Contains("Vorn Analytics \u25BA Log Event runtime_error - offline", LogKind::Exception));
}

TEST_F(AnalyticsManagerTest, MessageTextsBecomeTypedFields) {
    struct Case {
        std::string message;
        AnalyticsFields fields;
    };
    // Parts are split at ';' and then at ':'. Plain digits become int64_t, digits with one dot a
    // double, and the rest stays text, including "-3", "1.2.3" and the eleven-digit number. A part
    // without a colon goes under "message". In "n: 7 ;;;" the blanks are trimmed and the empty
    // parts skipped; "a:b:c" keeps "b" and drops "c".
    const Case cases[] = {
        {"level:5;time:2.5;note:hi;x",
         {{"level", int64_t{5}}, {"time", 2.5}, {"note", std::string("hi")}, {"message", std::string("x")}}},
        {"delta:-3", {{"delta", std::string("-3")}}},
        {"big:99999999999", {{"big", std::string("99999999999")}}},
        {"v:1.2.3", {{"v", std::string("1.2.3")}}},
        {"n: 7 ;;;", {{"n", int64_t{7}}}},
        {"a:b:c", {{"a", std::string("b")}}},
        {":::;", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::ParseFields(c.message), c.fields) << c.message;
    // Both parts lack a colon and so claim the key "message". A key used twice is an error, not an
    // overwrite, as the next case shows with "k".
    EXPECT_THROW(AnalyticsManager::ParseFields("x;y"), std::invalid_argument);
    EXPECT_THROW(AnalyticsManager::ParseFields("k:1;k:2"), std::invalid_argument);
    // The fields come back in the order they were written, which is not alphabetical, and 2.5 is
    // printed without padding zeros.
    EXPECT_EQ(AnalyticsManager::FieldsToText(AnalyticsManager::ParseFields("level:5;time:2.5;note:hi")),
              "level:5;time:2.5;note:hi");

    Platform::State().kind = PlatformKind::Android;
    AnalyticsManager::LogEvent(Vorn::AnalyticsEvents::Custom, "level:5");
    AnalyticsManager::LogEvent("Plain");
    ASSERT_EQ(backend.events.size(), 2u);
    EXPECT_EQ(backend.events[0].fields, (AnalyticsFields{{"level", int64_t{5}}}));
    EXPECT_FALSE(backend.events[1].fields);
}

TEST_F(AnalyticsManagerTest, SceneChangesAreReportedAsScreenViews) {
    Platform::State().kind = PlatformKind::Android;
    auto enter = [](const char* name) {
        Engine::SceneInfo scene = Engine::SceneManager::CreateScene(name);
        // Making the scene active is the sole trigger; the test makes no logging call of its own.
        Engine::SceneManager::SetActiveScene(scene);
    };
    enter("Map");
    // A mode other than 0 is appended to the scene name, so "BrushingTeeth" becomes
    // "BrushingTeeth_2".
    AnalyticsManager::game_mode = 2;
    enter("BrushingTeeth");
    AnalyticsManager::game_mode = 0;
    // A scene called "None" is not reported, which is why two events are expected after three
    // changes.
    enter("None");
    ASSERT_EQ(backend.Names(), (std::vector<std::string>{"LogScreen", "LogScreen"}));
    EXPECT_EQ(backend.events[0].fields, (AnalyticsFields{{"message", std::string("Map")}}));
    EXPECT_EQ(backend.events[1].fields, (AnalyticsFields{{"message", std::string("BrushingTeeth_2")}}));

    // A screen-view subscriber renames, drops (empty name) or fails (the name so far is kept).
    using ScreenHandler = AnalyticsManager::ScreenViewHandler;
    ScreenRenamer renamer{ScreenRenamer::Mode::Suffix, "_v2"};
    AnalyticsManager::OnScreenViewLog() += ScreenHandler::Bind(&renamer, &ScreenRenamer::Rename);
    enter("Reception");
    renamer.mode = ScreenRenamer::Mode::Drop;
    enter("RateMeScene");
    renamer = {ScreenRenamer::Mode::SuffixThenFail, "_x"};
    enter("Checkout");
    AnalyticsManager::OnScreenViewLog() -= ScreenHandler::Bind(&renamer, &ScreenRenamer::Rename);

    // Two earlier events plus "Reception" and "Checkout"; the dropped "RateMeScene" leaves no
    // event, not even one with an empty name.
    ASSERT_EQ(backend.events.size(), 4u);
    EXPECT_EQ(backend.events[2].fields, (AnalyticsFields{{"message", std::string("Reception_v2")}}));
    EXPECT_EQ(backend.events[3].fields, (AnalyticsFields{{"message", std::string("Checkout_x")}}));
    EXPECT_TRUE(harness.GetLog().Contains("Vorn Analytics \u25BA OnScreenViewLog logic_error - renamer broke",
                                          LogKind::Exception));
}

}  // namespace
