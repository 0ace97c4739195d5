#pragma once
// An X server of a test's own (Xvfb) for the length of one test, and DISPLAY pointed at it
// meanwhile. Name() is empty when Xvfb is missing or no display number was free: skip then.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace TestSupport {

class XvfbServer {
public:
    explicit XvfbServer(const std::string& screen = "1280x720x24") {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        for (int number = 97; number < 130; ++number) {
            std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (std::filesystem::exists(lock)) continue;  // someone else's
            std::string name = std::string(":").append(std::to_string(number));
            const char* argv[] = {"/usr/bin/Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
            if (posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int i = 0; i < 200; ++i) {  // up to 10 s for the server to listen
                if (std::filesystem::exists(socket)) {
                    display_ = name;
                    Point();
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
    ~XvfbServer() {
        if (!display_.empty()) {
            if (kept_.empty()) unsetenv("DISPLAY");
            else setenv("DISPLAY", kept_.c_str(), 1);
        }
        Stop();
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& Name() const { return display_; }
    // Runs xdotool on this server; its exit code.
    int Xdotool(const std::string& arguments) const {
        return std::system(("DISPLAY=" + display_ + " xdotool " + arguments).c_str());
    }
    static bool HasXdotool() { return std::filesystem::exists("/usr/bin/xdotool"); }

private:
    void Point() {
        const char* old = std::getenv("DISPLAY");
        kept_ = old ? old : "";
        setenv("DISPLAY", display_.c_str(), 1);
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }
    pid_t pid_ = 0;
    std::string display_;
    std::string kept_;
};

}  // namespace TestSupport
