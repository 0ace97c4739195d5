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

#include "tests/engine/input/PointerTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

using namespace Engine;
using namespace PointerTest;

namespace {

// An X server of our own for the length of one test.
class Xvfb {
public:
    Xvfb() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        for (int number = 97; number < 110; ++number) {
            std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (std::filesystem::exists(lock)) continue;  // someone else's
            std::string name = std::string(":").append(std::to_string(number));
            const char* argv[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
            if (posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int i = 0; i < 200; ++i) {  // up to 10 s for the server to listen
                if (std::filesystem::exists(socket)) {
                    display_ = name;
                    return;
                }
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = 0;
                    break;  // it gave up (display taken): try the next number
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            Stop();
        }
    }
    ~Xvfb() { Stop(); }
    const std::string& Name() const { return display_; }

private:
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }
    pid_t pid_ = 0;
    std::string display_;
};

TEST(Window, ARealXPointerClickReachesAClickableShape) {
    if (!std::filesystem::exists("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
    Xvfb server;
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not available";
    const char* oldDisplay = std::getenv("DISPLAY");
    std::string keep = oldDisplay ? oldDisplay : "";
    setenv("DISPLAY", server.Name().c_str(), 1);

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
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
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
    if (keep.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", keep.c_str(), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box:down"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "box:click"), journal.end());
}

}  // namespace
