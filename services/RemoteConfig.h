#pragma once
// Typed remote values by key, always with the caller's default, and a word when fresh values
// are active. On a phone the values come from the remote-config service (ConfigService);
// elsewhere, or when that service cannot be made, InvalidService answers every question with
// the default and calls every Update callback at once.
//
//   RemoteConfig::Update([] { Thresholds::Read(); });                 // main thread, later frame
//   int seconds = RemoteConfig::GetInt("interval", 30);
//   std::optional<nlohmann::json> table = RemoteConfig::GetDictionary("VornAdsDepthLevel");
//
// Main thread only. The service's completions arrive on the main thread (the engine delivers
// them there), so the waiting callbacks are only ever touched there.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/scenes/ILoadable.h"

namespace Vorn::Services {

class RemoteConfig {
public:
    // The service behind the facade; also a loadable, so a transition can wait for it.
    class IService : public ILoadable {
    public:
        // Adds a callback run once the values are active (ignored where they never will be).
        virtual void OnUpdated(std::function<void()> callback) = 0;
        // Each throws std::out_of_range naming the key when it cannot answer it.
        virtual std::string GetString(const std::string& key) = 0;
        virtual int GetInt(const std::string& key) = 0;
        virtual bool GetBool(const std::string& key) = 0;
    };

    // Answers nothing: every getter throws, it is always done.
    class InvalidService final : public IService {
    public:
        std::string identifier() const override { return "RemoteConfig update"; }
        bool isDone() const override { return true; }
        float progress() const override { return 1.0f; }
        std::string GetProgressBytesString() const override { return {}; }
        LoadSteps GetEnumerator() override { return {}; }
        void Dispose() override {}
        void OnUpdated(std::function<void()>) override {}
        std::string GetString(const std::string& key) override;
        int GetInt(const std::string& key) override;
        bool GetBool(const std::string& key) override;
    };

    // The current service, made on first use.
    static IService& GetService();
    // Runs the callback once the values are active: at once when they already are.
    static void Update(std::function<void()> callback);
    static bool IsUpdated() { return GetService().isDone(); }
    // The next scene transition waits behind its fade for the values.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, const std::string& defaultValue = {}, bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
    // The value parsed as a JSON object; none for a missing, empty or non-object value.
    static std::optional<nlohmann::json> GetDictionary(const std::string& key, bool throwOnNotFound = false);

    // Forgets the service (a new runtime, tests).
    static void ResetState();

private:
    static std::shared_ptr<IService>& service();
    // The service's answer, or the default when it has none (or the failure, when asked).
    template <class T, class Getter>
    static T Answer(Getter getter, const std::string& key, T defaultValue, bool throwOnNotFound);
};

// The phone's remote-config service: activates the values of an earlier run, then fetches
// and activates fresh ones; done either way, and its waiting callbacks run on the next frame.
class ConfigService final : public RemoteConfig::IService, public std::enable_shared_from_this<ConfigService> {
public:
    // Starts the activation and the fetch.
    static std::shared_ptr<ConfigService> Create();

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return isDone_; }
    float progress() const override { return isDone_ ? 1.0f : 0.0f; }
    std::string GetProgressBytesString() const override { return {}; }
    LoadSteps GetEnumerator() override;
    void Dispose() override {}
    void OnUpdated(std::function<void()> callback) override;
    std::string GetString(const std::string& key) override;
    int GetInt(const std::string& key) override;
    bool GetBool(const std::string& key) override;

private:
    ConfigService() = default;
    void Finish();
    bool isDone_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace Vorn::Services
