/*
 * Serves remote config and remote settings from one local JSON file. RemoteConfigFile::Read parses
 * the whole file each time; Fetch then takes its values, while Refresh passes its settings to
 * Apply on a worker thread. An absent file counts as success with empty maps, whereas a broken one
 * gives nullopt.
 */
#include "engine/core/JsonParse.h"
#include "engine/services/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Engine::Services {

namespace {

// Reads one object of the file into texts; false when it is there but not an object.
bool ReadSection(const nlohmann::json& document, const char* name, std::map<std::string, std::string>& out) {
    // A section that is absent or null counts as empty, not as an error.
    auto it = document.find(name);
    if (it == document.end() || it->is_null()) return true;
    if (!it->is_object()) return false;
    for (const auto& [key, value] : it->items()) {
        if (value.is_null()) continue;
        // Strings are taken as they are because dump would add quotes: "Hi" stays Hi, 40 becomes
        // "40" and true becomes "true".
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

}  // namespace

std::string RemoteConfigFile::Path() { return Platform::PersistentDataPath() + "/remote-config.json"; }

std::optional<RemoteConfigFile> RemoteConfigFile::Read() {
    RemoteConfigFile contents;
    if (Platform::PersistentDataPath().empty()) return contents;  // no data folder: nothing remote
    const std::string path = Path();
    if (!Platform::FileExists(path)) return contents;
    auto text = Platform::ReadFile(path);
    if (!text) {
        Log::Error("RemoteConfig: cannot read " + path + "; the defaults stay");
        return std::nullopt;
    }
    std::string why;
    auto parsed = ParseJsonText(*text, why);
    if (!parsed || !parsed->is_object()) {
        Log::Error("RemoteConfig: " + path + " is not a JSON object" + (parsed ? "" : " (" + why + ")") + "; the defaults stay");
        return std::nullopt;
    }
    nlohmann::json& document = *parsed;
    // Both sections must be good for either to count: a bad "settings" also discards values
    // already read.
    if (!ReadSection(document, "values", contents.values) || !ReadSection(document, "settings", contents.settings)) {
        Log::Error("RemoteConfig: \"values\" and \"settings\" in " + path + " must be objects; the defaults stay");
        return std::nullopt;
    }
    return contents;
}

std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::Fetch() {
    auto file = RemoteConfigFile::Read();
    if (!file) return std::nullopt;
    return std::move(file->values);
}

void DesktopRemoteSettings::Refresh() {
    worker_.Post([this] {
        // The job uses a bare this, which is why the destructor stops the worker. For a broken
        // file Apply is not called.
        if (auto file = RemoteConfigFile::Read()) Apply(std::move(file->settings));
    });
}

}  // namespace Engine::Services
