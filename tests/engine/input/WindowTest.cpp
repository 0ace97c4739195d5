/*
 * Sends a real X click through a virtual X server and checks that it arrives at a shape as pointer
 * events. The test points DISPLAY at the server, opens a software-rendered window, lets xdotool
 * click its centre and steps frames until the recorder has noted the click. It skips itself where
 * xdotool or Xvfb is missing. The journal is checked after the window is closed and DISPLAY is
 * restored.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/testing/Xvfb.h"
#include "tests/engine/input/PointerTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

using namespace Engine;
using namespace PointerTest;

namespace {

TEST(Window, ARealXPointerClickReachesAClickableShape) {
    if (!std::filesystem::exists("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
    Testing::Xvfb server;
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not available";
    const char* oldDisplay = std::getenv("DISPLAY");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    std::string keep = oldDisplay ? oldDisplay : "";
    // Has to come before the display opens, as SDL finds its X server through this variable.
    setenv("DISPLAY", server.Name().c_str(), 1);

    // Lives outside the block below, so it outlasts the recorder that writes to it.
    Journal journal;
#if defined(__SANITIZE_ADDRESS__)
    // The X libraries SDL loads for a window keep buffers they never free, and SDL unloads them
    // before the leak check could name them. Our own code is leak-checked by the headless tests.
    __lsan_disable();
#endif
    {
        Testing::Harness harness;
        Input::Reset();
        DisplayOptions options;
        options.width = 640;
        options.height = 360;
        options.vsync = false;
        options.softwareRenderer = true;
        options.iconPath = std::string(DENTIST_SOURCE_DIR) + "/content/Icons/tooth.svg";
        auto display = Display::Open(options);
        ASSERT_TRUE(display) << "no window on " << server.Name();
        EXPECT_FALSE(display->IsHeadless());
        auto& cam = Entity::Create("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        cam.AddComponent<ColliderRaycaster>();
        EventSystem::EnsureExists();
        auto& box = Entity::Create("box");
        box.AddComponent<PointerShape2D>().SetBox({2, 2});
        box.AddComponent<Recorder>().journal = &journal;
        harness.Step(5);  // the window maps

        int wx = 0, wy = 0;
        SDL_GetWindowPosition(display->Window(), &wx, &wy);
        // Away first: a --sync move to where the pointer already is would wait for nothing.
        std::string command = "DISPLAY=" + server.Name() + " xdotool mousemove 1 1 mousemove --sync " + std::to_string(wx + 320) +
                              " " + std::to_string(wy + 180) + " click 1";
        // The centre, (320, 180) of 640x360, shows the world origin, where the 2x2 box sits. The
        // command ends before another frame is stepped, so the click is picked up by the loop
        // below.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // Allows 300 frames with a 5 ms pause each, at least 1.5 s, and leaves as soon as the
        // click is noted.
        for (int frame = 0; frame < 300 && std::find(journal.begin(), journal.end(), "box:click") == journal.end(); ++frame) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        display.reset();
        Input::Reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    // An unset DISPLAY was kept as an empty string, so here it is unset again.
    if (keep.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", keep.c_str(), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box:down"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box:click"), journal.end());
}

}  // namespace
