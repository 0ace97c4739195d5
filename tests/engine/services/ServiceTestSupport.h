#pragma once
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"

namespace Engine::Services::TestSupport {

// A fresh persistent-data folder for one test; the platform is put back afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("services-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                    .string();
        std::filesystem::create_directories(path_);
        Platform::State().persistentDataPath = path_;
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        Platform::Reset();
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Steps frames until the condition holds, waiting a little for worker threads between
// frames; false after a generous bound.
inline bool StepUntil(Testing::Harness& h, const std::function<bool()>& condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        h.Step();
    }
    return condition();
}

}  // namespace Engine::Services::TestSupport
