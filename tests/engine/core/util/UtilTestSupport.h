/*
 * Both classes tie a resource to a scope: the constructor acquires it and the destructor gives it
 * back, so a test cleans up even when an assertion returns early.
 */
#pragma once
// Small fixtures of the utility tests: a private temporary folder and a log capture.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::UtilTest {

class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running in parallel, and the counter separates
        // folders within one.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("dentist-util-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a crashed run may have left a folder of this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload does not throw; an exception leaving a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

    // Names in the folder that start with prefix.
    std::vector<std::string> Find(const std::string& prefix) const {
        std::vector<std::string> found;
        // The iteration order is unspecified, so sort the result before comparing it with a list.
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        }
        return found;
    }

private:
    std::filesystem::path path_;
};

class LogCapture {
public:
    LogCapture() {
        // The listener keeps this object's address, so the object must stay in place; deleting the
        // copy operations rules out moves too.
        id_ = Log::AddListener([this](const LogMessage& m) {
            std::lock_guard lock(mutex_);
            messages_.push_back(m);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts(LogKind kind) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& m : messages_)
            if (m.kind == kind) texts.push_back(m.text);
        return texts;
    }

private:
    int id_ = 0;
    // Mutable so that the const Texts can lock it against a thread that is logging.
    mutable std::mutex mutex_;
    std::vector<LogMessage> messages_;
};

}  // namespace Engine::UtilTest
