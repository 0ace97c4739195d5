#pragma once
// Remote config: values the game reads by key, with defaults set by the game and values
// fetched from the remote side that become active on request. Registry::RemoteConfig() is
// the default instance. Reads and SetDefaults from any thread; completions arrive on the
// main thread at a later frame.
//
// Which value a key gives: the active fetched value (source Remote), else the default
// (Default), else the type's zero: "", false, 0, 0.0 (Static).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

enum class ConfigSource { Static = 0, Default = 1, Remote = 2 };

using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

struct ConfigValue {
    std::string text;
    ConfigSource source = ConfigSource::Static;

    // "1", "true", "t", "yes", "y", "on" (any case) are true; everything else false.
    bool AsBool() const;
    // Whole numbers; a decimal is cut toward zero; anything else 0.
    std::int64_t AsLong() const;
    double AsDouble() const;  // 0 when the text is not a number
};

class IRemoteConfig {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~IRemoteConfig() = default;

    // Replaces the defaults. Texts are kept as given; numbers and bools become their text.
    virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) = 0;
    // Fetches on a worker thread and keeps the values for a later ActivateAsync.
    virtual void FetchAsync(Completion done) = 0;
    // Makes the values fetched earlier active; done(false) when nothing new was fetched.
    virtual void ActivateAsync(Completion done) = 0;
    // Fetches and activates on a worker thread; done(false) when the fetch failed, and the
    // values active before stay active.
    virtual void FetchAndActivateAsync(Completion done) = 0;

    virtual ConfigValue GetValue(std::string_view key) const = 0;
    std::string GetString(std::string_view key) const { return GetValue(key).text; }
    bool GetBool(std::string_view key) const { return GetValue(key).AsBool(); }
    std::int64_t GetLong(std::string_view key) const { return GetValue(key).AsLong(); }
    double GetDouble(std::string_view key) const { return GetValue(key).AsDouble(); }
};

// The storage and threading both implementations share; they say only how to fetch.
class RemoteConfigBase : public IRemoteConfig {
public:
    ~RemoteConfigBase() override;

    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) override;
    void FetchAsync(Completion done) override;
    void ActivateAsync(Completion done) override;
    void FetchAndActivateAsync(Completion done) override;
    ConfigValue GetValue(std::string_view key) const override;

protected:
    RemoteConfigBase();
    // On the worker thread: what the remote side holds, or nothing when it cannot be read.
    virtual std::optional<std::map<std::string, std::string>> Fetch() = 0;
    virtual void Record(const std::string&) {}
    // Derived destructors call this first: no Fetch may run while they tear down.
    void StopWorker() { worker_.Stop(); }

private:
    void Complete(Completion done, bool succeeded);

    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    ServiceWorker worker_{"RemoteConfig fetch"};
};

// The text a default becomes: "true" / "false", decimal integers, shortest round-trip doubles.
std::string ConfigText(const ConfigDefault& value);

}  // namespace Engine::Services
