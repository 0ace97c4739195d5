/*
 * Checks which debug channels print, what their lines look like and how caught exceptions are
 * turned into log text. A channel's state comes from a default, which depends on the build type or
 * the settings, unless an override has been set for it. Information needs an enabled channel,
 * while warnings, errors and exceptions get through regardless. Overrides and platform state are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "framework/core/VornDebug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CatchedException.h"

namespace {

using Engine::LogKind;
using Engine::Platform;
using Vorn::CatchedException;
using Vorn::Utility::VornDebug;
using Vorn::Utility::VornDebugExtensions;

// The loop that checks the toggle covers just the channels listed here, so a new channel has to be
// added by hand.
const std::vector<VornDebug> kChannels = {VornDebug::Game,         VornDebug::ADS,         VornDebug::Audio,
                                          VornDebug::Analytics,    VornDebug::AssetBundles, VornDebug::SceneLoader,
                                          VornDebug::Localization};

class VornDebugTest : public ::testing::Test {
protected:
    // Switching the toggle off removes the overrides, so each test starts from the defaults.
    void SetUp() override { VornDebugExtensions::SetDebugToggle(false); }
    void TearDown() override {
        VornDebugExtensions::SetDebugToggle(false);
        // Undoes the build type that the tests write straight into the platform state.
        Platform::Reset();
    }
};

TEST_F(VornDebugTest, ChannelDefaultsFollowTheBuildTypeAndTheSettings) {
    struct Case {
        VornDebug channel;
        bool inDevelopmentBuild;
        bool inReleaseBuild;
    };
    // Audio and SceneLoader follow the settings' switches (off by default), Analytics is off.
    const Case cases[] = {
        {VornDebug::Game, true, false},      {VornDebug::ADS, true, false},
        {VornDebug::AssetBundles, true, false}, {VornDebug::Localization, true, false},
        {VornDebug::Audio, false, false},    {VornDebug::SceneLoader, false, false},
        {VornDebug::Analytics, false, false},
    };
    // Both build types are tried on one channel without any reset between, so the default must be
    // worked out on each query and not remembered.
    for (const Case& c : cases) {
        Platform::State().developmentBuild = true;
        EXPECT_EQ(VornDebugExtensions::IsEnabled(c.channel), c.inDevelopmentBuild) << VornDebugExtensions::Tag(c.channel);
        Platform::State().developmentBuild = false;
        EXPECT_EQ(VornDebugExtensions::IsEnabled(c.channel), c.inReleaseBuild) << VornDebugExtensions::Tag(c.channel);
    }
}

TEST_F(VornDebugTest, OverridesWinOverDefaultsAndTheToggleClearsThem) {
    Platform::State().developmentBuild = true;
    // One channel that is on by default goes off and one that is off goes on, so the override is
    // seen to win in both directions.
    VornDebugExtensions::SetEnabled(VornDebug::Game, false);
    VornDebugExtensions::SetEnabled(VornDebug::Audio, true);
    EXPECT_FALSE(VornDebugExtensions::IsEnabled(VornDebug::Game));
    EXPECT_TRUE(VornDebugExtensions::IsEnabled(VornDebug::Audio));
    EXPECT_FALSE(VornDebugExtensions::IsDebugToggleOn()) << "the toggle shows the Game override";

    VornDebugExtensions::SetDebugToggle(true);
    EXPECT_TRUE(VornDebugExtensions::IsDebugToggleOn());
    for (VornDebug channel : kChannels) EXPECT_TRUE(VornDebugExtensions::IsEnabled(channel));

    // Off means "back to the defaults", not "everything off".
    VornDebugExtensions::SetDebugToggle(false);
    // Game is on again only because this is a development build; in a release build its default is
    // off.
    EXPECT_TRUE(VornDebugExtensions::IsEnabled(VornDebug::Game));
    EXPECT_FALSE(VornDebugExtensions::IsEnabled(VornDebug::Audio));
}

// The virtual destructor makes the type polymorphic. Without a virtual function, a base pointer
// could only yield the name Probe, not DerivedProbe.
struct Probe {
    virtual ~Probe() = default;
};
struct DerivedProbe : Probe {};

TEST_F(VornDebugTest, LinesCarryTheChannelTagAndInformationNeedsAnEnabledChannel) {
    Engine::Testing::LogCapture log;
    // In a release build Game is off, so "hidden" must not appear. Audio and SceneLoader are off
    // as well, yet their warning and error are expected.
    Platform::State().developmentBuild = false;
    VornDebugExtensions::Log(VornDebug::Game, "hidden");
    VornDebugExtensions::Warning(VornDebug::Audio, "careful");
    VornDebugExtensions::Error(VornDebug::SceneLoader, "broken");
    VornDebugExtensions::SetEnabled(VornDebug::ADS, true);
    VornDebugExtensions::Log(VornDebug::ADS, "shown");
    DerivedProbe probe;
    const Probe* asBase = &probe;
    VornDebugExtensions::Log(VornDebug::ADS, asBase, " has loaded");

    std::vector<std::pair<LogKind, std::string>> lines;
    for (const auto& m : log.Messages()) lines.emplace_back(m.kind, m.text);
    const std::vector<std::pair<LogKind, std::string>> expected = {
        {LogKind::Warning, "Vorn Audio \u25BA careful"},
        {LogKind::Error, "Vorn SceneLoader \u25BA broken"},
        {LogKind::Info, "Vorn ADS \u25BA shown"},
        {LogKind::Info, "Vorn ADS \u25BA DerivedProbe has loaded"},
    };
    EXPECT_EQ(lines, expected);
}

namespace inner {
// Sits in nested namespaces so that the short name has something to strip: the expected text says
// only LocalFailure.
struct LocalFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace inner

// Throws the value and catches it again to get a real exception_ptr, which keeps the exception
// alive after the catch block. E is deduced from the argument, so the exact type is kept.
template <class E>
std::exception_ptr Thrown(E value) {
    try {
        throw value;
    } catch (...) {
        return std::current_exception();
    }
}

TEST_F(VornDebugTest, CaughtExceptionsReadPrefixShortTypeNameAndMessage) {
    struct Case {
        std::exception_ptr caught;
        std::string message;
    };
    // The last case throws an int, which has no what(): its type is still named, and the text ends
    // after the dash.
    const Case cases[] = {
        {Thrown(std::invalid_argument("x")), "NextFrameCall invalid_argument - x"},
        {Thrown(std::logic_error("bad order")), "NextFrameCall logic_error - bad order"},
        {Thrown(inner::LocalFailure("lost")), "NextFrameCall LocalFailure - lost"},
        {Thrown(Vorn::AwakeStatic::SkipAwakeStatic()), "NextFrameCall SkipAwakeStatic - by Vorn Settings."},
        {Thrown(42), "NextFrameCall int - "},
    };
    for (const Case& c : cases) {
        CatchedException wrapper("NextFrameCall", c.caught);
        EXPECT_EQ(wrapper.what(), c.message);
        EXPECT_EQ(wrapper.StackTrace(), "\n^^^") << "C++ exceptions carry no trace of their own";
        // Two exception_ptr values are equal only if they refer to the same exception object, so
        // the wrapper must hand back the one it was given.
        EXPECT_EQ(wrapper.e(), c.caught);
    }
}

TEST_F(VornDebugTest, StackTracesLoseTheEmptyLocationMarkersAndEndWithTheMarkerLine) {
    const std::string marker = " (at <00000000000000000000000000000000>:0)";
    // The marker is removed on both lines, while a location that names a file stays, as the next
    // check shows. A closing marker line is added in either case.
    EXPECT_EQ(CatchedException::CleanStackTrace("A.B ()" + marker + "\nC.D ()" + marker), "A.B ()\nC.D ()\n^^^");
    EXPECT_EQ(CatchedException::CleanStackTrace("A.B () in file.cs:12"), "A.B () in file.cs:12\n^^^");
    // A wrapper of a wrapper keeps the inner trace.
    CatchedException first("Inner", Thrown(std::runtime_error("x")));
    // The inner wrapper's trace is already one marker line and the outer adds its own, hence two.
    // The messages nest in the same way, outer prefix first.
    CatchedException outer("Outer", Thrown(first));
    EXPECT_EQ(outer.what(), std::string("Outer CatchedException - Inner runtime_error - x"));
    EXPECT_EQ(outer.StackTrace(), "\n^^^\n^^^");
}

TEST_F(VornDebugTest, ChannelExceptionsAreLoggedThroughTheWrapperWithTheTagAsPrefix) {
    Engine::Testing::LogCapture log;
    try {
        throw std::runtime_error("backend down");
    } catch (...) {
        // current_exception has to be taken inside the catch block; outside it there is no
        // exception being handled and it returns null.
        VornDebugExtensions::Exception(VornDebug::Analytics, "Log Event", std::current_exception());
    }
    const auto messages = log.Messages();
    // ASSERT, because the checks below read the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, LogKind::Exception);
    // The prefix is the channel tag followed by the given text; after it come the short type name
    // and the message.
    EXPECT_EQ(messages[0].text, "Vorn Analytics \u25BA Log Event runtime_error - backend down");
    EXPECT_EQ(messages[0].stack, "\n^^^");
}

}  // namespace
