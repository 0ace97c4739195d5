/*
 * Drives a runtime frame by frame on a clock that moves only when told to, and records log lines
 * for tests to inspect. The recorder locks its list on each access, since lines can be logged from
 * other threads.
 */
#include "engine/testing/Harness.h"

namespace Engine::Testing {

LogCapture::LogCapture() {
    listener_ = Log::AddListener([this](const LogMessage& message) {
        std::lock_guard lock(mutex_);
        messages_.push_back(message);
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(listener_); }

std::vector<LogMessage> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

// Counts lines, not occurrences; an empty fragment matches each line of the kind.
size_t LogCapture::Count(std::string_view fragment, std::optional<LogKind> kind) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& m : messages_)
        if ((!kind || m.kind == *kind) && m.text.find(fragment) != std::string::npos) ++n;
    return n;
}

size_t LogCapture::ErrorCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& m : messages_)
        if (m.kind == LogKind::Error || m.kind == LogKind::Exception) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

Harness::Harness(float frameDelta) : clock_(std::make_shared<VirtualClock>()), frameDelta_(frameDelta) {
    RuntimeOptions options;
    options.clock = clock_;
    runtime_ = std::make_unique<Runtime>(options);
}

// The runtime goes first, while the clock and the log capture still exist.
Harness::~Harness() { runtime_.reset(); }

void Harness::Step() {
    clock_->Advance(frameDelta_);
    runtime_->Step();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Harness::Advance(double seconds) {
    // The small slack keeps rounding in the summed time from costing an extra frame. With a delta
    // of 0.25, both 1.0 and 0.9 seconds take four frames; zero takes none. The delta must be
    // positive for time to reach the end.
    const double end = runtime_->GetTimeState().unscaledTime + seconds - 1e-9;
    while (runtime_->GetTimeState().unscaledTime < end) Step();
}

}  // namespace Engine::Testing
