/*
 * Routes a static call by class name to the plugin registered under it, and carries listener
 * callbacks on one worker thread. A plugin receives its listener among the arguments and later
 * posts a task that calls Invoke, which looks up the handler by method name. The registry and each
 * listener have their own mutex, held for lookups and changes but not while plugin or handler code
 * runs.
 */
#include "engine/services/NativePlugins.h"

#include "engine/core/Log.h"
#include "engine/services/DesktopPlugins.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

PluginListener::PluginListener(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

PluginListener& PluginListener::On(std::string method, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[std::move(method)] = std::move(handler);
    return *this;
}

void PluginListener::Invoke(const std::string& method, const PluginArgs& args) const {
    // The handler is copied under the lock and run after its release, so it may call On for this
    // same listener without deadlocking, and replacing it meanwhile doesn't destroy the one
    // running.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (auto it = handlers_.find(method); it != handlers_.end()) handler = it->second;
    }
    if (!handler) {
        Log::Warning("NativePlugins: " + interfaceName_ + " has no handler for " + method);
        return;
    }
    // An exception stops here, so it can't escape into the plugin thread that made the call.
    try {
        handler(args);
    } catch (...) {
        LogCurrentException("NativePlugins listener " + interfaceName_ + "." + method);
    }
}

namespace {

struct PluginRegistry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<INativePlugin>, std::less<>> plugins;

    PluginRegistry() {
        // The key is read before the pointer moves, since std::move is only a cast and the
        // assignment runs last. If two plugins share a class name, the later one stays.
        for (auto& plugin : MakeDesktopPlugins()) plugins[std::string(plugin->ClassName())] = std::move(plugin);
    }
};

PluginRegistry& Plugins() {
    static PluginRegistry* registry = new PluginRegistry();  // never destroyed: calls may come during exit
    return *registry;
}

// Created on first use by any of the three thread functions below, even a plain IsPluginThread
// query.
ServiceWorker& PluginThread() {
    static ServiceWorker* worker = new ServiceWorker("NativePlugins thread");  // as above
    return *worker;
}

}  // namespace

PluginValue NativePlugins::Call(std::string_view className, std::string_view method, const PluginArgs& args) {
    // The shared pointer keeps the plugin alive for the whole call even if Install replaces it
    // meanwhile. Find has released the registry lock by then, so the plugin may itself call or
    // install others.
    auto plugin = Find(className);
    if (!plugin) {
        Log::Error("NativePlugins: no plugin class " + std::string(className) + " (called " + std::string(method) + ")");
        return {};
    }
    try {
        return plugin->CallStatic(method, args);
    } catch (...) {
        LogCurrentException("NativePlugins " + std::string(className) + "." + std::string(method));
        return {};
    }
}

std::shared_ptr<INativePlugin> NativePlugins::Install(std::shared_ptr<INativePlugin> plugin) {
    if (!plugin) return nullptr;
    auto& registry = Plugins();
    std::lock_guard lock(registry.mutex);
    // A class not yet registered gets an empty slot here, so previous is null; passing that null
    // to Restore removes the class again, which undoes the Install.
    auto& slot = registry.plugins[std::string(plugin->ClassName())];
    auto previous = std::move(slot);
    slot = std::move(plugin);
    return previous;
}

void NativePlugins::Restore(std::string_view className, std::shared_ptr<INativePlugin> previous) {
    auto& registry = Plugins();
    std::lock_guard lock(registry.mutex);
    // The key is the className argument, not the plugin's own ClassName(), so pass the name that
    // was used for Install.
    if (previous)
        registry.plugins[std::string(className)] = std::move(previous);
    else if (auto it = registry.plugins.find(className); it != registry.plugins.end())
        registry.plugins.erase(it);
}

std::shared_ptr<INativePlugin> NativePlugins::Find(std::string_view className) {
    auto& registry = Plugins();
    std::lock_guard lock(registry.mutex);
    auto it = registry.plugins.find(className);
    return it == registry.plugins.end() ? nullptr : it->second;
}

void NativePlugins::PostToPluginThread(std::function<void()> task) { PluginThread().Post(std::move(task)); }
void NativePlugins::WaitForPluginThread() { PluginThread().WaitIdle(); }
bool NativePlugins::IsPluginThread() { return PluginThread().IsWorkerThread(); }

// For {activity, listener}, first_ is 1, Count() is 1 and Listener(0) reads args[1]; without the
// activity the same index reads args[0]. The reader keeps a reference, so the arguments must
// outlive it.
PluginArgsReader::PluginArgsReader(const PluginArgs& args)
    : args_(args), first_(!args.empty() && std::holds_alternative<PluginActivity>(args.front()) ? 1 : 0) {}

std::shared_ptr<PluginListener> PluginArgsReader::Listener(size_t index) const {
    auto* listener = Get<std::shared_ptr<PluginListener>>(index);
    return listener ? *listener : nullptr;
}

}  // namespace Engine::Services
