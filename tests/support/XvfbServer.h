#pragma once
// An X server of a test's own (Xvfb) for the length of one test, and DISPLAY pointed at it
// meanwhile. Name() is empty when Xvfb is missing or no display number was free: skip then.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace TestSupport {

class XvfbServer {
public:
    explicit XvfbServer(const std::string& screen = "1280x720x24") {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        // The server picks a free display itself and writes its number to the pipe once it
        // listens, so tests running side by side never share one.
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
        const int spawned = posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ);
        close(fds[1]);
        if (spawned != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&readable, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;  // up to 10 s a step
        close(fds[0]);
        if (number.empty()) {
            Stop();
            return;
        }
        display_ = ":" + number;
        Point();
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
