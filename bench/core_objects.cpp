// Per-item costs of the object model and the frame loop: entities, updates, routines, refs.
#include <benchmark/benchmark.h>

#include "engine/core/Routine.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

class A : public Behaviour {};
class B : public Behaviour {};
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void CreateAndDestroy10kEntities(benchmark::State& state) {
    Testing::Harness h;
    h.GetLog();
    std::vector<Entity*> made;
    made.reserve(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            auto& e = Entity::Create("e");
            e.AddComponent<A>();
            e.AddComponent<B>();
            made.push_back(&e);
        }
        for (Entity* e : made) Destroy(e);
        made.clear();
        h.Step();  // deferred destruction and release happen at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(CreateAndDestroy10kEntities)->Unit(benchmark::kMillisecond);

// Making and quitting with many roots, and destroying one wide tree: dead entities leave their
// lists in one pass at the end (once quadratic: tens of seconds for 40,000 roots).
void Quit40kRoots(benchmark::State& state) {
    for (auto _ : state) {
        Testing::Harness h;
        for (int i = 0; i < 40000; ++i) Entity::Create("root");
    }  // the harness's runtime destroys them all here
    state.SetItemsProcessed(state.iterations() * 40000);
}
BENCHMARK(Quit40kRoots)->Unit(benchmark::kMillisecond);

void DestroyAWide37kTree(benchmark::State& state) {
    Testing::Harness h;
    for (auto _ : state) {
        auto& top = Entity::Create("top");
        for (int i = 0; i < 37000; ++i) Entity::Create("child", &top);
        Destroy(&top);
        h.Step();
    }
    state.SetItemsProcessed(state.iterations() * 37000);
}
BENCHMARK(DestroyAWide37kTree)->Unit(benchmark::kMillisecond);

void Frame10kUpdatingBehaviours(benchmark::State& state) {
    Testing::Harness h;
    for (int i = 0; i < 10000; ++i) Entity::Create("t").AddComponent<Ticker>();
    h.Step();
    for (auto _ : state) h.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Frame10kUpdatingBehaviours)->Unit(benchmark::kMicrosecond);

Routine WaitForever() {
    for (;;) co_await NextFrame{};
}

void Resume10kWaitingRoutines(benchmark::State& state) {
    Testing::Harness h;
    auto& host = Entity::Create("host").AddComponent<A>();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(WaitForever());
    for (auto _ : state) h.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Resume10kWaitingRoutines)->Unit(benchmark::kMicrosecond);

void RefChecks(benchmark::State& state) {
    Testing::Harness h;
    std::vector<Ref<Entity>> refs;
    for (int i = 0; i < 1000; ++i) refs.emplace_back(&Entity::Create("r"));
    for (int i = 0; i < 1000; i += 2) DestroyImmediate(refs[i].Get());
    for (auto _ : state) {
        int alive = 0;
        for (const auto& r : refs) alive += r == nullptr ? 0 : 1;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RefChecks);

}  // namespace
