// The whole app in a real window on an X server of the test's own, driven by real X input
// (xdotool) from script lines: the developer menu's gate taken with clicks and typing, and
// the full-screen toggle after which what is drawn and what is hit still agree.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/Run.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "tests/support/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

// "WIDTHxHEIGHT" of the game's window as the X server has it.
std::string ShownSize(const TestSupport::XvfbServer& server) {
    const std::string command =
        "DISPLAY=" + server.Name() + " xdotool search --name 'Dentist Clinic' getwindowgeometry --shell 2>/dev/null";
    std::string out, width, height;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("WIDTH=", 0) == 0) width = line.substr(6);
        if (line.rfind("HEIGHT=", 0) == 0) height = line.substr(7);
    }
    return width + "x" + height;
}

// Script lines that act through the X server, as a tester's mouse and keyboard do. Each waits
// a little after acting: X events reach the game asynchronously.
void RegisterXCommands(const TestSupport::XvfbServer& server) {
    auto settle = [](App::ScriptStep& step) { return step.elapsed >= 0.3; };
    App::ScriptCommands::Register("x-click", [&server, settle](App::ScriptStep& step) {
        if (step.frames > 0) return settle(step);
        std::string failure;
        auto at = App::ScriptTargetPoint(step.line.args.at(0), failure);
        Engine::Display* display = Engine::Display::Current();
        if (!at || !display || !display->Window()) {
            step.failure = failure.empty() ? "no window" : failure;
            return false;
        }
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(display->Window(), &wx, &wy);
        // Screen pixels have their origin bottom-left; the window's points top-left.
        const float ppp = display->PixelsPerPoint();
        const int x = wx + static_cast<int>(at->x / ppp);
        const int y = wy + static_cast<int>((static_cast<float>(display->Height()) - at->y) / ppp);
        const std::string move = "mousemove 1 1 mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1";
        if (server.Xdotool(move) != 0) step.failure = "xdotool " + move + " failed";
        return false;
    });
    App::ScriptCommands::Register("x-key", [&server, settle](App::ScriptStep& step) {
        if (step.frames > 0) return settle(step);
        if (server.Xdotool("key " + step.line.args.at(0)) != 0) step.failure = "xdotool key failed";
        return false;
    });
    App::ScriptCommands::Register("x-type", [&server, settle](App::ScriptStep& step) {
        if (step.frames > 0) return settle(step);
        if (server.Xdotool("type --delay 30 " + step.line.args.at(0)) != 0) step.failure = "xdotool type failed";
        return false;
    });
    // What the game lays out for must be the window the X server shows (asked through
    // another X client), and the window must cover the screen while in full screen.
    App::ScriptCommands::Register("x-expect-window", [&server](App::ScriptStep& step) {
        Engine::Display* display = Engine::Display::Current();
        const std::string shown = ShownSize(server);
        const std::string laid = std::to_string(display->Width()) + "x" + std::to_string(display->Height());
        // The window system answers a size change when it gets to it: a loaded machine may take
        // a few seconds, so the sizes are watched until they agree.
        const bool settled = shown == laid && step.line.args.at(0) == shown;
        if (!settled && step.elapsed < 8.0) return false;
        if (shown != laid) step.failure = "the game lays out for " + laid + " but the window shows " + shown;
        else if (step.line.args.at(0) != shown) step.failure = "the window is " + shown + ", not " + step.line.args.at(0);
        return true;
    });
}

int RunInWindow(const TestSupport::XvfbServer& server, const std::string& name, const std::string& script) {
    RegisterXCommands(server);
    const auto path = std::filesystem::temp_directory_path() / ("dentist-window-" + name + ".script");
    std::ofstream(path) << script;
    App::CommandLine line;
    line.frames = 60 * 60;
    line.scriptFile = path.string();
#if defined(__SANITIZE_ADDRESS__)
    // The X libraries SDL loads for a window keep buffers they never free, and SDL unloads them
    // before the leak check could name them. Our own code is leak-checked by the headless runs.
    __lsan_disable();
#endif
    const int code = App::Run(line, {kSource + "/content", {}});
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return code;
}

const std::string kSixClicks =
    "expect-scene MainMenu 10\nwait 0.5\n"
    "x-click DeveloperMenuTap\nx-click DeveloperMenuTap\nx-click DeveloperMenuTap\n"
    "x-click DeveloperMenuTap\nx-click DeveloperMenuTap\nx-click DeveloperMenuTap\n"
    "expect-scene HiddenMenu 3\n";

TEST(WindowRun, TheGateTakesRealClicksTypingAndKeys) {
    if (!TestSupport::XvfbServer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    struct Case {
        const char* name;
        std::string script;
    } cases[] = {
        {"code-and-enter", kSixClicks + "x-click InputField\nx-type 9174\nx-click Enter\nwait 0.5\nx-click Close\n"
                                        "expect-scene MainMenu 5\nquit\n"},
        {"cancel", kSixClicks + "x-click Cancel\nexpect-scene MainMenu 5\nquit\n"},
        {"escape", kSixClicks + "x-key Escape\nexpect-scene MainMenu 5\nquit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::XvfbServer server;
        if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not available";
        Engine::Testing::LogCapture log;
        EXPECT_EQ(RunInWindow(server, c.name, c.script), 0);
        EXPECT_TRUE(log.Contains("script: active scene is HiddenMenu"));
    }
}

TEST(WindowRun, AfterF11WhatIsDrawnAndWhatIsHitAgree) {
    if (!TestSupport::XvfbServer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    // A screen larger than the window and no window manager: full screen may not take.
    TestSupport::XvfbServer server("1600x900x24");
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not available";
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunInWindow(server, "f11",
                          "expect-scene MainMenu 10\nwait 0.5\nx-expect-window 1280x720\nx-key F11\nwait 2\n"
                          "x-expect-window 1600x900\n"
                          "x-click DeveloperMenuTap\nx-click DeveloperMenuTap\nx-click DeveloperMenuTap\n"
                          "x-click DeveloperMenuTap\nx-click DeveloperMenuTap\nx-click DeveloperMenuTap\n"
                          "expect-scene HiddenMenu 3\nx-key F11\nwait 2\nx-expect-window 1280x720\n"
                          "x-click Cancel\nexpect-scene MainMenu 5\nquit\n"),
              0);
}

}  // namespace
