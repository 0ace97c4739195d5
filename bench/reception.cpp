// Opening the patients reception beyond its scene load: seating three patients (figure, look,
// visit card, idle start) and composing two errand patients' looks. Target: under one frame
// (16.7 ms); the counter budgetShare is the part of a frame it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/BootHeadless.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/hub/reception/PatientsReception.h"

namespace {

void BM_OpenReception(benchmark::State& state) {
    Engine::Testing::Harness h;
    auto prefs = std::make_shared<Engine::MemoryPrefsStore>();
    // The value must be in the store before the boot below, which receives this same store.
    prefs->SetInt(std::string(Constants::firstTimeMap), 1);
    auto display = Bench::BootHeadless("PatientsReception", {.drawn = true, .prefs = prefs});
    if (!display) {
        state.SkipWithError("the reception does not open");
        return;
    }
    h.Advance(1.0);
    auto* reception = Engine::FindObjectOfType<Velmora::Reception::PatientsReceptionSpawnController>();
    auto errandTemplate = Engine::Resources::LoadTemplate("Reception/ErrandPatient");
    // One errand patient is made up front and kept for the whole run, so its creation is not
    // timed. A missing template leaves errand null, which in turn leaves builder null, and the
    // single check below covers both.
    Engine::Entity* errand = errandTemplate ? Engine::Instantiate(*errandTemplate) : nullptr;
    auto* builder = errand ? errand->GetComponent<Velmora::Reception::PatientBuilder>() : nullptr;
    if (!reception || !builder) {
        state.SkipWithError("the reception or its errand patient is missing");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Patients seated by the previous pass are destroyed off the clock, so each pass spawns
        // three anew instead of adding to them. Empty entries are skipped.
        for (const auto& patient : reception->PatientsInstances())
            if (patient) Engine::DestroyImmediate(&patient->GetEntity());
        // Spawn must not find a value left under this key by an earlier pass.
        Vorn::BufferManager::RemoveVar(Constants::numberPatients);
        state.ResumeTiming();
        // The library's timer gives no running total to this function, so a second clock measures
        // the same work for the counter. It starts after the reset above and therefore leaves it
        // out.
        const auto start = std::chrono::steady_clock::now();
        reception->Spawn(3);
        // Two calls on the one builder stand for the two errand patients.
        benchmark::DoNotOptimize(builder->GenereitSkin());
        benchmark::DoNotOptimize(builder->GenereitSkin());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Average seconds per pass divided by a sixtieth of a second: 100 passes taking 0.5 s average
    // 5 ms, which gives 0.3. A value of 1 is a whole frame, and zero passes report 0.
    state.counters["budgetShare"] = state.iterations() ? seconds / static_cast<double>(state.iterations()) / (1.0 / 60.0) : 0;
    display.reset();
}

BENCHMARK(BM_OpenReception)->Unit(benchmark::kMillisecond);

}  // namespace
