#pragma once
// An X server of our own (Xvfb, 1280x720) for the length of one window test: it takes the
// first free display number from :97; Name() is empty when none could be started.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace Engine::Testing {

class Xvfb {
public:
    Xvfb() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        for (int number = 97; number < 110; ++number) {
            std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (std::filesystem::exists(lock)) continue;  // someone else's
            // Appended rather than "literal" + string: GCC 12 warns falsely (-Wrestrict) on that form.
            std::string name(":");
            name += std::to_string(number);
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

}  // namespace Engine::Testing
