// A frame of each authored scene the player stays in, as the game shows it, drawn headless by
// the software renderer at 1280 x 720: the game boots into the scene (as `dentist --scene
// NAME` does), runs two seconds so that fades and start-up work are over, then frames are
// timed. Every scene of content/Scenes/build.json is timed but InitScene, which hands over to
// the main menu at once: its frames are the start-up's (see startup.cpp). Targets: the main menu under 4 ms a frame, every scene under 8 ms. Counters:
// msDrawing, the display's part of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "bench/BootHeadless.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"

namespace {

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless(scene, {.drawn = true, .prefs = nullptr});
    if (!display) {
        state.SkipWithError("the scene does not open");
        return;
    }
    h.Advance(2.0);
    if (Engine::SceneManager::GetActiveScene().name != scene) {
        state.SkipWithError("the scene did not become active");
        return;
    }
    double drawing = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        h.Step();
        // The same frame's drawing again, on its own, to tell it from the rest of the frame.
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        display->Render();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        state.ResumeTiming();
    }
    state.counters["msDrawing"] = 1000.0 * drawing / static_cast<double>(std::max(1LL, frames));
    display.reset();
}

// Every scene of the build list but the first (InitScene, the start-up's), in its order.
const bool registered = [] {
    std::ifstream in(std::string(DENTIST_SOURCE_DIR) + "/content/Scenes/build.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
        std::fprintf(stderr, "scene_frames: content/Scenes/build.json has no scene list\n");
        return false;
    }
    bool first = true;
    for (const auto& name : list["scenes"]) {
        if (!name.is_string() || std::exchange(first, false)) continue;
        const std::string scene = name.get<std::string>();
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene).c_str(), BM_SceneFrame, scene)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
