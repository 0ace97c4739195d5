// Per-tween cost of a frame with 10,000 tweens running: transform moves on their own entities,
// plain getter/setter floats, and the same tweens nested in sequences. An empty frame is the
// baseline to read the others against.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Steps a harness with a fixed load of endlessly looping tweens and times one frame per iteration.
// Because the loops never finish, the load stays the same however many iterations are run. Each
// loaded benchmark takes one step before timing, to keep first-frame work out, and reports its
// items as tweens, so the rate can be read per tween.
constexpr int kTweens = 10000;

void EmptyFrame(benchmark::State& state) {
    Testing::Harness h;
    for (auto _ : state) h.Step();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void Frame10kMoveTweens(benchmark::State& state) {
    Testing::Harness h;
    for (int i = 0; i < kTweens; ++i) {
        auto& e = Entity::Create("mover");
        // Durations run from 1 to 7 s, so the tweens do not all turn round in the same frame.
        Tweens::Move(e.GetTransform(), {1.0f, 2.0f, 0.0f}, 1.0f + static_cast<float>(i % 7)).SetLoops(-1, LoopType::Yoyo);
    }
    h.Step();
    for (auto _ : state) h.Step();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(Frame10kMoveTweens)->Unit(benchmark::kMicrosecond);

void Frame10kFloatTweens(benchmark::State& state) {
    Testing::Harness h;
    // Sized once and never grown: the lambdas below hold pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + static_cast<float>(i % 7))
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    h.Step();
    for (auto _ : state) h.Step();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(Frame10kFloatTweens)->Unit(benchmark::kMicrosecond);

void Frame10kTweensIn1kSequences(benchmark::State& state) {
    Testing::Harness h;
    std::vector<float> values(kTweens, 0.0f);
    for (int s = 0; s < kTweens / 10; ++s) {
        Sequence sequence = Tweens::NewSequence().SetLoops(-1, LoopType::Yoyo);
        for (int k = 0; k < 10; ++k) {
            float* v = &values[static_cast<size_t>(s * 10 + k)];
            Tween t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f);
            // Each even tween is appended and the odd one after it joins it, making five pairs
            // played in turn. One pass lasts 5 * 0.5 = 2.5 s.
            if (k % 2 == 0) sequence.Append(t);
            else sequence.Join(t);
        }
    }
    h.Step();
    for (auto _ : state) h.Step();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(Frame10kTweensIn1kSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
