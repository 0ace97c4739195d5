// A painting frame of the cabinet's drawings: a 64-texel brush stamped somewhere new on a
// 256, 1024 and 2048 texel square sprite (target: under 50 us, the largest within 1.5 times
// the smallest, since a stamp costs what the brush covers), against an empty frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/cabinet/DrawingSprite.h"

using namespace Engine;

namespace {

void EmptyFrame(benchmark::State& state) {
    Testing::Harness h;
    for (auto _ : state) h.Step();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void PaintingFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Input::Reset();
    Testing::Harness h;
    auto texture = std::make_shared<Texture>(side, side);
    texture->Fill({220, 220, 220, 255});
    Entity& e = Entity::Create("Filling");
    e.SetActive(false);
    e.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(texture));  // 100 texels a unit
    auto& drawing = e.AddComponent<Velmora::DrawingSprite>();
    auto brush = std::make_shared<Texture>(64, 64);
    brush->Fill({255, 0, 0, 255});
    drawing._brushSprite = Sprite::Create(brush);
    drawing._brushSize = {1, 1, 1};
    drawing._neededProgress = 2.0f;  // never done: every frame paints
    e.SetActive(true);
    h.Step();
    Input::InjectTouchBegin(0, {10, 10});
    drawing.SetActive(true);
    drawing.instrumentPicked = true;
    const float half = side / 200.0f;
    float x = -half, y = -half;
    for (auto _ : state) {
        drawing.offset = {x, y, 0};
        h.Step();
        x += 0.37f;  // somewhere new each frame, wrapping over the sprite
        if (x > half) {
            x = -half;
            y += 0.29f;
            if (y > half) y = -half;
        }
    }
    Input::Reset();
}
BENCHMARK(PaintingFrame)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

}  // namespace
