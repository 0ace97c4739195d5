#pragma once
// Remote config and remote settings on the desktop, both read from one optional file,
// <persistent-data>/remote-config.json, standing in for the remote side:
//   { "values":   { "ads_interval": 40, "show_rate_me": true, "greeting": "Hi" },
//     "settings": { "MinLevelForAds": 3 } }
// No file: nothing remote, every key gives its default. A file that does not parse, or whose
// "values" / "settings" is not an object, is logged as an error and read as a failed fetch.
// Numbers and bools are kept as their text; nested objects and arrays as their JSON text.
#include <map>
#include <optional>
#include <string>

#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteSettings.h"

namespace Engine::Services {

struct RemoteConfigFile {
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> settings;

    static std::string Path();
    // Empty maps without a file; nothing (logged) for a broken one.
    static std::optional<RemoteConfigFile> Read();
};

class DesktopRemoteConfig final : public RemoteConfigBase {
public:
    ~DesktopRemoteConfig() override { StopWorker(); }

private:
    std::optional<std::map<std::string, std::string>> Fetch() override;
};

class DesktopRemoteSettings final : public RemoteSettingsBase {
public:
    ~DesktopRemoteSettings() override { worker_.Stop(); }
    // Reads the file's "settings" on a worker thread; Updated follows unless the file is broken.
    void Refresh() override;

private:
    ServiceWorker worker_{"RemoteSettings refresh"};
};

}  // namespace Engine::Services
