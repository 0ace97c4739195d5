/*
 * Answers typed configuration questions through one shared service, chosen on first use and kept
 * until ResetState. The static getters go through Answer, which turns a service's exception into
 * the caller's default unless the caller asked for the failure. ConfigService reads its values
 * from the engine's registry and holds back update callbacks until its activate and fetch chain
 * ends, while InvalidService throws for every key.
 */
#include "services/RemoteConfig.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/core/Routine.h"
#include "engine/services/Registry.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::Services {
namespace {

[[noreturn]] void NotFound(const std::string& key) { throw std::out_of_range("Remote config key not found: " + key); }

// A value with the Static source counts as missing. The result refers to the argument itself, so
// callers must copy what they need within the same expression when they pass a temporary.
const Engine::Services::ConfigValue& Known(const Engine::Services::ConfigValue& value, const std::string& key) {
    if (value.source == Engine::Services::ConfigSource::Static) NotFound(key);
    return value;
}

}  // namespace

std::string RemoteConfig::InvalidService::GetString(const std::string& key) { NotFound(key); }
int RemoteConfig::InvalidService::GetInt(const std::string& key) { NotFound(key); }
bool RemoteConfig::InvalidService::GetBool(const std::string& key) { NotFound(key); }

std::shared_ptr<RemoteConfig::IService>& RemoteConfig::service() {
    static std::shared_ptr<IService> kept;
    return kept;
}

RemoteConfig::IService& RemoteConfig::GetService() {
    auto& kept = service();
    if (kept) return *kept;
    if (Engine::Platform::IsMobile()) {
        try {
            kept = ConfigService::Create();
        } catch (...) {
            Utils::LogException(std::current_exception(), "RemoteConfig");
        }
    }
    // Also reached on a phone when Create threw. The fallback is stored like a real service, so
    // creation is not tried again until ResetState.
    if (!kept) kept = std::make_shared<InvalidService>();
    return *kept;
}

void RemoteConfig::Update(std::function<void()> callback) {
    auto& service = GetService();
    if (!service.isDone()) {
        service.OnUpdated(std::move(callback));
        return;
    }
    if (callback) callback();
}

void RemoteConfig::UpdateWhileSceneLoading() {
    // Fills the slot first; service() alone may still hold a null pointer.
    GetService();
    SceneManagement::SceneLoaderBase::AddLoadable(service());
}

// Catches every exception, so a missing key and an integer out of range both give the default. The
// service is obtained inside the try as well.
template <class T, class Getter>
T RemoteConfig::Answer(Getter getter, const std::string& key, T defaultValue, bool throwOnNotFound) {
    try {
        return (GetService().*getter)(key);
    } catch (...) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue, bool throwOnNotFound) {
    return Answer<std::string>(&IService::GetString, key, defaultValue, throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Answer<int>(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Answer<bool>(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

std::optional<nlohmann::json> RemoteConfig::GetDictionary(const std::string& key, bool throwOnNotFound) {
    const std::string text = GetString(key, {}, throwOnNotFound);
    if (text.empty()) return std::nullopt;
    // Parsing with exceptions off marks bad text as discarded. So throwOnNotFound concerns only
    // the lookup: malformed JSON, or a valid array such as [1,2], still gives nullopt.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

void RemoteConfig::ResetState() { service().reset(); }

// ---------------------------------------------------------------- ConfigService

std::shared_ptr<ConfigService> ConfigService::Create() {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ConfigService> created(new ConfigService());
    std::weak_ptr<ConfigService> weak = created;
    auto& remote = Engine::Services::Registry::RemoteConfig();
    // Both completions ignore their success flag, so a failed activation still leads to the fetch
    // and a failed fetch still finishes. They hold weak pointers, so a service dropped by
    // ResetState is not kept alive, and no fetch starts for it.
    remote.ActivateAsync([weak](bool) {
        if (weak.expired()) return;
        Engine::Services::Registry::RemoteConfig().FetchAndActivateAsync([weak](bool) {
            if (auto self = weak.lock()) self->Finish();
        });
    });
    return created;
}

void ConfigService::Finish() {
    isDone_ = true;
    if (waiting_.empty()) return;
    // The list is moved into the deferred call, which then no longer needs this object. As isDone_
    // is already true, a callback added before the next frame runs at once, ahead of these.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    NextFrameCall::Add([callbacks = std::move(callbacks)] {
        for (auto& callback : callbacks) {
            // Caught one by one, so a throwing callback does not stop those after it.
            try {
                if (callback) callback();
            } catch (...) {
                Utils::LogException(std::current_exception(), "RemoteConfig updated");
            }
        }
    });
}

void ConfigService::OnUpdated(std::function<void()> callback) {
    if (!callback) return;
    if (isDone_) {
        callback();
        return;
    }
    waiting_.push_back(std::move(callback));
}

LoadSteps ConfigService::GetEnumerator() {
    // Keeps the service alive while a transition waits on it, even if ResetState drops the shared
    // one.
    auto self = shared_from_this();
    co_yield Engine::WaitUntil{[self] { return self->isDone(); }};
}

std::string ConfigService::GetString(const std::string& key) {
    return Known(Engine::Services::Registry::RemoteConfig().GetValue(key), key).text;
}

int ConfigService::GetInt(const std::string& key) {
    const auto value = Known(Engine::Services::Registry::RemoteConfig().GetValue(key), key).AsLong();
    // The service gives a wider integer: 3000000000 would not survive the cast, so it throws and
    // Answer supplies the default.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range("Remote config value out of the 32-bit range: " + key);
    return static_cast<int>(value);
}

bool ConfigService::GetBool(const std::string& key) {
    return Known(Engine::Services::Registry::RemoteConfig().GetValue(key), key).AsBool();
}

}  // namespace Vorn::Services
