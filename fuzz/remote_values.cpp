// The remote values file (what a remote config fetch returns on the desktop), and every value
// in it read as each type a caller may ask for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Platform.h"
#include "engine/services/DesktopRemoteConfig.h"
#include "fuzz/Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepLogQuiet();
    static const std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("dentist-fuzz-remote-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        Engine::Platform::State().persistentDataPath = path.string();
        return path.string();
    }();
    std::ofstream(folder + "/remote-config.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (auto file = Engine::Services::RemoteConfigFile::Read()) {
        for (const auto* section : {&file->values, &file->settings})
            for (const auto& [key, text] : *section) {
                const Engine::Services::ConfigValue value{text};
                (void)value.AsBool();
                (void)value.AsLong();
                (void)value.AsDouble();
            }
    }
    return 0;
}
