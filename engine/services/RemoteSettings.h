#pragma once
// Remote settings: a flat set of values the game reads with a fallback, refreshed on request,
// with an Updated event once new values are in. Reads from any thread; Updated is raised on
// the main thread, and the values change at that same moment.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine::Services {

class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    // The fallback when the key is missing or its value is not of the asked kind.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;  // "true"/"false"/"1"/"0"
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // Asks for the settings again; Updated follows at a later frame when they arrive.
    virtual void Refresh() = 0;
    // Main thread only: subscribe and unsubscribe there.
    virtual Event<>& Updated() = 0;
};

// The storage both implementations share.
class RemoteSettingsBase : public IRemoteSettings {
public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    bool GetBool(std::string_view key, bool fallback = false) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool HasKey(std::string_view key) const override;
    Event<>& Updated() override { return updated_; }

protected:
    RemoteSettingsBase();
    // Any thread: the values are swapped in and Updated raised at the next drain.
    void Apply(std::map<std::string, std::string> values);

private:
    std::optional<std::string> Find(std::string_view key) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    Event<> updated_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Engine::Services
