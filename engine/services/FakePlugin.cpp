/*
 * Records each call, then answers from two tables keyed by method name: one for the returned
 * value, one for the listener reply. A single mutex guards the calls and both tables, because the
 * test and the calling code may be on different threads.
 */
#include "engine/services/FakePlugin.h"

namespace Engine::Services {

FakePlugin::FakePlugin(std::string className) : className_(std::move(className)) {}

PluginValue FakePlugin::CallStatic(std::string_view method, const PluginArgs& args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(method), args});
    if (auto reply = replies_.find(method); reply != replies_.end()) {
        // Index 0 skips a leading activity. Without a listener there the reply is dropped, but the
        // call is still recorded and answered.
        if (auto listener = PluginArgsReader(args).Listener(0)) {
            // The task owns copies of the listener and reply, so a later SetListenerReply doesn't
            // alter an answer already posted.
            NativePlugins::PostToPluginThread(
                [listener, reply = reply->second] { listener->Invoke(reply.method, reply.args); });
        }
    }
    auto result = results_.find(method);
    return result == results_.end() ? PluginValue{} : result->second;
}

void FakePlugin::SetResult(std::string method, PluginValue value) {
    std::lock_guard lock(mutex_);
    results_[std::move(method)] = std::move(value);
}

void FakePlugin::SetListenerReply(std::string method, std::string listenerMethod, PluginArgs args) {
    std::lock_guard lock(mutex_);
    replies_[std::move(method)] = {std::move(listenerMethod), std::move(args)};
}

std::vector<FakePlugin::Call> FakePlugin::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

size_t FakePlugin::CallCount(std::string_view method) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& call : calls_)
        if (call.method == method) ++n;
    return n;
}

void FakePlugin::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace Engine::Services
