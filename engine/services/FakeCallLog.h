#pragma once
// What the service fakes were asked, in call order, as "Method(arguments)" lines. Thread-safe.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Services {

class FakeCallLog {
public:
    void Add(std::string call);
    std::vector<std::string> All() const;
    // Calls whose line contains the fragment, e.g. Count("Show(").
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

}  // namespace Engine::Services
