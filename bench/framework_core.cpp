// Costs of the framework core's shared mechanisms: safe event raises, typed buffer reads,
// next-frame calls queued from many threads, and pool hand-outs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolManager.h"
#include "framework/core/SafeEvent.h"

namespace {

struct Counter {
    long long hits = 0;
    void Hear(int value) { hits += value; }
};

void SafeEventRaise1000Subscribers(benchmark::State& state) {
    std::vector<Counter> counters(1000);
    Vorn::SafeEvent<void(int)> event;
    for (auto& c : counters) event += Engine::Delegate<void(int)>::Bind(&c, &Counter::Hear);
    for (auto _ : state) event.Invoke(1);
    benchmark::DoNotOptimize(counters[999].hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(SafeEventRaise1000Subscribers);

enum class Look { china, fat, black };
enum class MenuLook { first, second };

void BufferManagerTypedReads(benchmark::State& state) {
    Vorn::BufferManager::SetVar("SelectedPerson", Look::fat);
    Vorn::BufferManager::SetVar("NumberPatients", 3);
    Vorn::BufferManager::SetVar(Look::black, std::string("Map"));
    long long sum = 0;
    for (auto _ : state) {
        sum += static_cast<int>(Vorn::BufferManager::GetVar<Look>("SelectedPerson"));
        sum += static_cast<int>(Vorn::BufferManager::GetVar<MenuLook>("SelectedPerson", MenuLook::second));  // wrong type
        sum += Vorn::BufferManager::GetVar<int>("NumberPatients", 2);
        sum += static_cast<long long>(Vorn::BufferManager::GetVar<std::string>(Look::black).size());
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 4);
    Vorn::BufferManager::RemoveVar("SelectedPerson");
    Vorn::BufferManager::RemoveVar("NumberPatients");
    Vorn::BufferManager::RemoveVar(Look::black);
}
BENCHMARK(BufferManagerTypedReads);

// Every thread queues calls while thread 0 also plays the frame and runs the queue.
void NextFrameCallFromThreads(benchmark::State& state) {
    static long long ran = 0;
    long long queued = 0;
    for (auto _ : state) {
        Vorn::NextFrameCall::Add([] { ++ran; });
        if (state.thread_index() == 0 && (++queued & 255) == 0) Vorn::NextFrameCall::RunQueued();
    }
    if (state.thread_index() == 0) Vorn::NextFrameCall::RunQueued();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NextFrameCallFromThreads)->Threads(1)->Threads(8)->UseRealTime();

std::shared_ptr<Engine::EntityTemplate> StarTemplate() {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(R"({"entities": [{"id": 1, "name": "Star"}]})", "bench/Star.template.json",
                                                  Engine::DocumentKind::Template, errors);
    return std::make_shared<Engine::EntityTemplate>(document);
}

// Takes every instance of a full pool, then gives them all back. A request hands out the first
// free instance in list order, so emptying a pool of n costs n^2/2 checks: the 10,000 case
// shows that limit, the 100 case the size scenes use.
void PoolGetAndRelease(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Engine::Testing::Harness harness;
    auto star = StarTemplate();
    auto& manager = Engine::Entity::Create("Pools").AddComponent<PoolManager>();
    Pool* pool = manager.AddNewPool("Stars", star.get(), size);
    std::vector<Engine::Entity*> taken;
    taken.reserve(static_cast<size_t>(size));
    for (auto _ : state) {
        for (int i = 0; i < size; ++i) taken.push_back(pool->GetPooledObject(true));
        for (Engine::Entity* e : taken) e->SetActive(false);
        taken.clear();
    }
    state.SetItemsProcessed(state.iterations() * size);
}
BENCHMARK(PoolGetAndRelease)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
