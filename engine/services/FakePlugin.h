#pragma once
// A native plugin for tests, standing in for any class: records every call with its
// arguments, answers what the test set per method, and can answer a call's listener from
// the plugin thread, as a device would.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/NativePlugins.h"

namespace Engine::Services {

class FakePlugin final : public INativePlugin {
public:
    struct Call {
        std::string method;
        PluginArgs args;  // as passed, activity included
    };

    explicit FakePlugin(std::string className);

    std::string_view ClassName() const override { return className_; }
    PluginValue CallStatic(std::string_view method, const PluginArgs& args) override;

    // What `method` returns (std::monostate unless set).
    void SetResult(std::string method, PluginValue value);
    // When `method` is called with a listener, the plugin thread calls listenerMethod(args)
    // on it. Setting it again replaces the reply.
    void SetListenerReply(std::string method, std::string listenerMethod, PluginArgs args = {});

    std::vector<Call> Calls() const;
    size_t CallCount(std::string_view method) const;
    void ClearCalls();

private:
    struct Reply {
        std::string method;
        PluginArgs args;
    };
    std::string className_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, PluginValue, std::less<>> results_;
    std::map<std::string, Reply, std::less<>> replies_;
};

}  // namespace Engine::Services
