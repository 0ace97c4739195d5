// Pointer raycasts over 1,000 shapes (overlapping, sorted by draw order), as the event system
// does once per pointer per frame. Target: a raycast well below 1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerShape2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

void BM_RaycastAll(benchmark::State& state) {
    Testing::Harness harness;
    Platform::State().screenWidth = 1280;
    Platform::State().screenHeight = 720;
    auto& cam = Entity::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    cam.AddComponent<ColliderRaycaster>();
    auto& events = EventSystem::EnsureExists();
    for (int i = 0; i < 1000; ++i) {
        auto& e = Entity::Create("target");
        // A 40 x 25 grid of 1.2-unit boxes over the view: neighbours overlap.
        e.GetTransform().SetPosition({-8.0f + (i % 40) * 0.4f, -4.5f + (i / 40) * 0.36f, 0});
        e.GetTransform().SetEulerAngles({0, 0, static_cast<float>(i % 45)});
        e.AddComponent<PointerShape2D>().SetBox({1.2f, 1.2f});
        e.AddComponent<SpriteRenderer>().SetSortingOrder(i % 7);
    }
    harness.Step();
    size_t hits = 0;
    float x = 0;
    for (auto _ : state) {
        auto results = events.RaycastAll({300 + x, 360});
        hits = results.size();
        benchmark::DoNotOptimize(results.data());
        x = x > 600 ? 0 : x + 7;
    }
    state.counters["hitsPerRay"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
