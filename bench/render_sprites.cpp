// 2,000 rotated sprites of one texture drawn per frame, headless at 1280x720: batched into
// few SDL calls against one call per sprite. Targets: the batched frame issues at most a few
// calls (drawCalls), and batching never costs time (oneByOneOverBatched >= 1). Headless, SDL's
// software rasterizer fills every pixel itself, so the ratio stays near 1 there (about 40 ms a
// frame in Release on the project machine); the call count is what a GPU renderer pays for.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

struct SpriteField {
    Testing::Harness harness;
    std::unique_ptr<Display> display;

    SpriteField() {
        DisplayOptions options;
        options.headless = true;
        options.installHooks = false;
        display = Display::Open(options);
        auto& cam = Entity::Create("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        auto texture = std::make_shared<Texture>(32, 32);
        texture->Fill({255, 200, 120, 255});
        texture->Apply();
        SpriteOptions sprite;
        sprite.pixelsPerUnit = 100;
        auto shared = Sprite::Create(texture, sprite);
        for (int i = 0; i < 2000; ++i) {
            auto& e = Entity::Create("s");
            e.GetTransform().SetPosition({-8.5f + (i % 50) * 0.35f, -4.5f + (i / 50) * 0.23f, 0});
            e.GetTransform().SetEulerAngles({0, 0, static_cast<float>(i % 90)});
            auto& r = e.AddComponent<SpriteRenderer>();
            r.SetSprite(shared);
            r.SetSortingOrder(i % 5);
        }
        harness.Step();  // Awake, OnEnable, Start
    }
    ~SpriteField() { display.reset(); }
};

void BM_DrawSprites(benchmark::State& state) {
    SpriteField field;
    field.display->GetRenderSystem().SetBatching(state.range(0) != 0);
    for (auto _ : state) field.display->Render();
    state.counters["drawCalls"] = field.display->GetRenderSystem().LastFrameStats().drawCalls;
    state.SetLabel(state.range(0) ? "batched" : "one by one");
}
BENCHMARK(BM_DrawSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BatchingGain(benchmark::State& state) {
    SpriteField field;
    auto& system = field.display->GetRenderSystem();
    double batched = 0, single = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        system.SetBatching(true);
        field.display->Render();
        auto t1 = std::chrono::steady_clock::now();
        system.SetBatching(false);
        field.display->Render();
        auto t2 = std::chrono::steady_clock::now();
        batched += std::chrono::duration<double>(t1 - t0).count();
        single += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["oneByOneOverBatched"] = batched > 0 ? single / batched : 0;
}
BENCHMARK(BM_BatchingGain)->Unit(benchmark::kMillisecond);

}  // namespace
