#pragma once
// Remote config and settings for tests. The "remote side" holds what the test puts there;
// a fetch can be made to fail. Fetches still run on a worker thread and completions still
// arrive on the main thread at a later frame, as on a device.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/services/FakeCallLog.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteSettings.h"

namespace Engine::Services {

class FakeRemoteConfig final : public RemoteConfigBase {
public:
    ~FakeRemoteConfig() override { StopWorker(); }

    // What the next fetches find.
    void SetRemoteValues(std::map<std::string, std::string> values);
    void SetFetchFails(bool fails) { fetchFails_ = fails; }
    FakeCallLog& CallLog() { return calls_; }

private:
    std::optional<std::map<std::string, std::string>> Fetch() override;
    void Record(const std::string& call) override { calls_.Add(call); }

    std::mutex mutex_;
    std::map<std::string, std::string> remote_;
    std::atomic<bool> fetchFails_{false};
    FakeCallLog calls_;
};

class FakeRemoteSettings final : public RemoteSettingsBase {
public:
    // The values arrive, with Updated, at the next drain; Refresh delivers them again.
    void SetValues(std::map<std::string, std::string> values);
    void Refresh() override;
    FakeCallLog& CallLog() { return calls_; }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> remote_;
    FakeCallLog calls_;
};

}  // namespace Engine::Services
