// Opening a content bundle of 200 small assets and reading every one, as a scene that pulls
// its voice lines and sprites from a bundle does. Loading validates every entry name, size
// and local header, and every read checks its CRC.
// Target: open + read all under 5 ms in a release build, so a bundle opens without a visible
// stall; reading alone well under 2 ms.
#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/ContentBundle.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kAssets = 200;

// Written once per process: voice-line sized text assets, half compressible, half not.
const std::string& BundlePath() {
    static const std::string path = [] {
        Engine::BundleBuilder builder("bench_assets");
        for (int i = 0; i < kAssets; ++i) {
            std::vector<std::uint8_t> bytes(1024 + static_cast<std::size_t>(i) * 8);
            for (std::size_t k = 0; k < bytes.size(); ++k) {
                bytes[k] = static_cast<std::uint8_t>(i % 2 ? (k * 2654435761u) >> 13 : 'a' + k % 7);
            }
            std::string name = "asset" + std::to_string(i);
            builder.AddAsset(name, i % 2 ? "AudioClip" : "TextAsset", "Assets/" + name + (i % 2 ? ".ogg" : ".txt"),
                             std::move(bytes));
        }
        std::string file = (std::filesystem::temp_directory_path() / "dentist-bench-bundle_load.bundle").string();
        builder.WriteToFile(file);
        return file;
    }();
    return path;
}

std::size_t ReadAll(const Engine::ContentBundle& bundle) {
    std::size_t total = 0;
    for (const auto& name : bundle.AssetNames()) {
        auto bytes = bundle.ReadAsset(name);
        total += bytes ? bytes->size() : 0;
    }
    return total;
}

void BM_OpenAndReadAll(benchmark::State& state) {
    const std::string& path = BundlePath();
    for (auto _ : state) {
        auto loaded = Engine::ContentBundle::LoadFromFile(path);
        if (!loaded.bundle) {
            state.SkipWithError(loaded.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(ReadAll(*loaded.bundle));
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(BM_OpenAndReadAll)->Unit(benchmark::kMillisecond);

void BM_ReadAllFromOpenBundle(benchmark::State& state) {
    auto loaded = Engine::ContentBundle::LoadFromFile(BundlePath());
    if (!loaded.bundle) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadAll(*loaded.bundle));
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(BM_ReadAllFromOpenBundle)->Unit(benchmark::kMillisecond);

}  // namespace
