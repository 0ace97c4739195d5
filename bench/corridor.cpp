// A frame of the corridor runner beyond drawing: its components (scrolling pieces, passers-by,
// static obstacles, the hero, the input, the target search) and the physics step that finds
// hits and examinations. Target: under 1 ms a frame; the counter entityGrowth must stay 0, as
// the corridor only recycles what the scene holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "game/hub/corridor/Corridor.h"

namespace {

void BM_CorridorFrame(benchmark::State& state) {
    Engine::Testing::Harness h;
    Engine::Input::Reset();
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::DisplayOptions options;
    options.headless = true;
    auto display = Engine::Display::Open(options);
    App::StartupOptions boot;
    boot.contentRoot = std::string(DENTIST_SOURCE_DIR) + "/content";
    boot.scene = "Corridor";
    if (!display || !App::Boot(boot)) {
        state.SkipWithError("the corridor does not open");
        return;
    }
    h.Advance(1.5);
    Corridor* corridor = Corridor::Instance;
    if (corridor == nullptr) {
        state.SkipWithError("the corridor scene has no corridor");
        return;
    }
    corridor->DistanceToComplete = 1e9f;  // it never finishes while measured
    for (int frame = 0; frame < 1200; ++frame) {  // every pool (sounds, passers-by) in use once
        if (corridor->timer() > 20.0f) Corridor::BonusTime(20.0f);
        h.Step();
    }
    const size_t entities = h.GetRuntime().EntityCount();
    double seconds = 0.0;
    for (auto _ : state) {
        if (corridor->timer() > 20.0f) Corridor::BonusTime(20.0f);
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["msPerFrame"] = state.iterations() ? seconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
    state.counters["entityGrowth"] =
        static_cast<double>(h.GetRuntime().EntityCount()) - static_cast<double>(entities);
    display.reset();
}

BENCHMARK(BM_CorridorFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
