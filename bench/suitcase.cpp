// The instrument suitcase's start beyond its scene load: the item database of nine instruments
// with four skins each, a visit needing eight of them. The first frame after the load makes
// the sprite views, the variant items and one button per instrument. Target: under one frame
// (16.7 ms); the counter budgetShare is the part of a frame the start takes, and steadyFrame
// (ms) a later frame of the same scene for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/BootHeadless.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/DentistTask.h"
#include "game/kit/ItemDatabase.h"
#include "game/kit/SkinController.h"
#include "game/kit/SuitCaseItems.h"

namespace {

constexpr const char* kScene = "SuitCase_1_Collect";

std::shared_ptr<Velmora::DentistTask> VisitOfEight() {
    using T = Velmora::DentistTaskType;
    auto visit = std::make_shared<Velmora::DentistTask>("VisitOfEight");
    for (T type : {T::SmellInMouth, T::Caries, T::BlackTeeth, T::YellowTeeth, T::AnalgesicInjection, T::UFLight, T::Garbage,
                   T::Saliva})
        visit->m_tasks.push_back({type, 1});
    return visit;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_SuitcaseStart(benchmark::State& state) {
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless(kScene, {.drawn = true});
    if (!display) {
        state.SkipWithError("the suitcase does not open");
        return;
    }
    h.Step();
    Velmora::ItemDatabase* database = Velmora::ItemDatabase::GetInstance();
    if (!database || database->length() != 9) {
        state.SkipWithError("the item database does not hold nine instruments");
        return;
    }
    const auto visit = VisitOfEight();
    double start = 0.0;
    double steady = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<Velmora::DentistTask>(visit.get()));
        if (!Engine::SceneManager::LoadScene(kScene)) {
            state.SkipWithError("the suitcase did not load");
            break;
        }
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        h.Step();
        start += Seconds(begin);
        state.PauseTiming();
        const auto later = std::chrono::steady_clock::now();
        h.Step();
        steady += Seconds(later);
        state.ResumeTiming();
    }
    auto* manager = Engine::FindObjectOfType<Velmora::SuitCaseCollect::InstrumentSkinManager>();
    if (!manager || manager->skinButtons().size() != 8) state.SkipWithError("the suitcase did not make eight instrument buttons");
    const double iterations = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["budgetShare"] = start / iterations / (1.0 / 60.0);
    state.counters["steadyFrame"] = steady / iterations * 1000.0;
    display.reset();
}

BENCHMARK(BM_SuitcaseStart)->Unit(benchmark::kMillisecond);

}  // namespace
