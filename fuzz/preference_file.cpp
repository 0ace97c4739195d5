// The preference file as the game finds it on disk: any bytes at all.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FilePrefsStore.h"
#include "fuzz/Quiet.h"

// Writes the input as prefs.json, opens a store on it, reads one value of each type, then changes
// one and saves. The folder is emptied on each run, so nothing saved by one input reaches the
// next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        KeepLogQuiet();
        auto path = std::filesystem::temp_directory_path() / ("dentist-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const auto file = folder / "prefs.json";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed before the store is given its
    // path.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::FilePrefsStore store(file.string());
    store.GetInt("Round", 0);
    store.GetFloat("Half", 0.0f);
    store.GetString("Name", "");
    store.SetString("Name", "fuzz");
    store.Save();
    return 0;
}
