#pragma once
// A headless engine for tests: a runtime on a virtual clock, frame stepping, and a log
// capture. Later layers add input injection, the preference store and the platform switch.
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {

// Collects every log line written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    // Lines of the kind (or any kind) whose text contains the fragment.
    size_t Count(std::string_view fragment, std::optional<LogKind> kind = std::nullopt) const;
    bool Contains(std::string_view fragment, std::optional<LogKind> kind = std::nullopt) const {
        return Count(fragment, kind) > 0;
    }
    size_t ErrorCount() const;  // errors and exceptions
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogMessage> messages_;
    int listener_;
};

class Harness {
public:
    // Frames advance `frameDelta` seconds each (60 Hz by default).
    explicit Harness(float frameDelta = 1.0f / 60.0f);
    ~Harness();

    Runtime& GetRuntime() { return *runtime_; }
    VirtualClock& GetClock() { return *clock_; }
    LogCapture& GetLog() { return log_; }

    // Runs one frame, advancing the virtual clock by the frame delta.
    void Step();
    void Step(int frames);
    // Runs frames until at least `seconds` of unscaled time have passed.
    void Advance(double seconds);
    float FrameDelta() const { return frameDelta_; }
    void SetFrameDelta(float seconds) { frameDelta_ = seconds; }

private:
    LogCapture log_;
    std::shared_ptr<VirtualClock> clock_;
    std::unique_ptr<Runtime> runtime_;
    float frameDelta_;
};

}  // namespace Engine::Testing
