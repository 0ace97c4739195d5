// Preferences of a long-played game: 1,000 keys of mixed types, loaded at start-up and saved
// (atomically, with fsync) whenever the game queues a save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/FilePrefsStore.h"

namespace {

// The process id in the name keeps simultaneous runs apart. Both benchmarks share this folder and
// remove it when they finish, so each must call this again first; an existing folder is accepted.
std::string BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The remainder of i picks the type, so 1,000 keys give 334 integers, 333 floats and 333 strings.
// Key 4, for example, becomes "Level4Best" with 1.0.
void Fill(Engine::FilePrefsStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        std::string key = "Level" + std::to_string(i);
        switch (i % 3) {
            case 0: store.SetInt(key + "Stars", i); break;
            case 1: store.SetFloat(key + "Best", i * 0.25f); break;
            default: store.SetString(key + "Done", "-8584897546854775808"); break;
        }
    }
}

void BM_PrefsLoad1000(benchmark::State& state) {
    std::string path = BenchFolder() + "/load.json";
    {
        // This store lives only in the inner block, so it is gone before timing starts and the
        // timed stores have to get their values from the saved file.
        Engine::FilePrefsStore store(path);
        Fill(store, 1000);
        store.Save();
    }
    for (auto _ : state) {
        Engine::FilePrefsStore store(path);
        benchmark::DoNotOptimize(store.GetInt("Level0Stars", -1));
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_PrefsLoad1000)->Unit(benchmark::kMicrosecond);

void BM_PrefsSave1000(benchmark::State& state) {
    std::string path = BenchFolder() + "/save.json";
    Engine::FilePrefsStore store(path);
    Fill(store, 1000);
    int counter = 0;
    for (auto _ : state) {
        store.SetInt("SaveCounter", ++counter);  // a change, or Save has nothing to write
        benchmark::DoNotOptimize(store.Save());
    }
    // The parent of the file is the whole bench folder, so nothing stays behind in the temporary
    // directory.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_PrefsSave1000)->Unit(benchmark::kMicrosecond);

}  // namespace
