/*
 * Keeps call lines in order under one mutex; readers receive copies or counts, so what they hold
 * doesn't change when another call is added.
 */
#include "engine/services/FakeCallLog.h"

namespace Engine::Services {

void FakeCallLog::Add(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> FakeCallLog::All() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Counts matching lines, not occurrences; an empty fragment matches every line.
size_t FakeCallLog::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& call : calls_)
        if (call.find(fragment) != std::string::npos) ++n;
    return n;
}

void FakeCallLog::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace Engine::Services
