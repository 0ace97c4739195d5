// The foundation's presentation costs: one Y-sorting refresh of 500 elements, 100 of them with
// a child element (target: under 1 ms; about 0.25 ms in Release on the project machine), and a
// zoom frame with 50 auto-refreshing camera-space sprites, read against the same scene with the
// camera standing still (target: under 0.5 ms more; about 0.015 ms more).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/foundation/CameraSpaceSprite.h"
#include "game/foundation/LayerController.h"
#include "game/foundation/LayerElement.h"

using namespace Engine;

namespace {

// Only the position change and ManualLayerRefresh run inside the timed loop. No frame is stepped
// in this benchmark, so Init and the refresh are both called by hand, and the controller's list is
// filled directly.
void LayerRefresh500Elements(benchmark::State& state) {
    Testing::Harness h;
    auto& controller = Entity::Create("Layers").AddComponent<Dovrel::LayerController>();
    for (int i = 0; i < 500; ++i) {
        Entity& e = Entity::Create("Walker");
        // 37 and 101 share no factor, so the heights jump about instead of rising with i: 0, 37,
        // 74, then 111 % 101 = 10. With 500 walkers on 101 heights, each height is shared by four
        // or five of them, so the sort also meets ties.
        e.GetTransform().SetPosition({0, static_cast<float>((i * 37) % 101), 0});
        e.AddComponent<SpriteRenderer>();
        auto& element = e.AddComponent<Dovrel::LayerElement>();
        if (i < 100) {
            Entity& bag = Entity::Create("Bag");
            bag.GetTransform().SetParent(&e.GetTransform());
            bag.AddComponent<SpriteRenderer>();
            auto& child = bag.AddComponent<Dovrel::LayerElement>();
            child.Init();
            // The child goes into the same list as its parent and ahead of it, so the list ends up
            // with 600 entries.
            controller.list_LayerElements.emplace_back(&child);
        }
        element.Init();
        controller.list_LayerElements.emplace_back(&element);
    }
    int turn = 0;
    for (auto _ : state) {
        // Someone walks every refresh, so the order really changes.
        controller.list_LayerElements[static_cast<size_t>(turn++ % 500)]->GetTransform().SetPosition({0, float(turn % 97), 0});
        controller.ManualLayerRefresh();
    }
}
BENCHMARK(LayerRefresh500Elements)->Unit(benchmark::kMicrosecond);

void SpriteScene(benchmark::State& state, bool zooming) {
    DisplayOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    options.iconPath.clear();
    auto display = Display::Open(options);
    Testing::Harness h;
    Entity& cameraObject = Entity::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    SpriteOptions sprite;
    // A border of 2 on each side of the 8 by 8 texture leaves a 4 by 4 centre for sliced drawing
    // to stretch.
    sprite.border = {2, 2, 2, 2};
    auto shared = Sprite::Create(std::make_shared<Texture>(8, 8), sprite);
    for (int i = 0; i < 50; ++i) {
        Entity& e = Entity::Create("Backdrop");
        // The entity stays inactive while it is put together, so the camera and offset are already
        // set when the fitting component goes live.
        e.SetActive(false);
        auto& renderer = e.AddComponent<SpriteRenderer>();
        renderer.SetSprite(shared);
        renderer.SetDrawMode(SpriteDrawMode::Sliced);
        auto& fitted = e.AddComponent<Velmora::CameraSpaceSprite>();
        fitted.m_camera = &camera;
        fitted.m_minOffset = {float(i), 0};
        e.SetActive(true);
    }
    // One frame runs before timing starts, which keeps first-frame work out of both the still and
    // the zooming figure.
    h.Step();
    int frame = 0;
    for (auto _ : state) {
        // The size runs through 4.05, 4.10 and so on up to 4.95, then drops to 4.0 on every
        // twentieth frame. Two successive frames never share a size, so no zoom frame can pass as
        // a still one.
        if (zooming) camera.SetOrthographicSize(4.0f + static_cast<float>(++frame % 20) * 0.05f);
        h.Step();
    }
}

void Still50CameraSpaceSprites(benchmark::State& state) { SpriteScene(state, false); }
BENCHMARK(Still50CameraSpaceSprites)->Unit(benchmark::kMicrosecond);

void Zoom50CameraSpaceSprites(benchmark::State& state) { SpriteScene(state, true); }
BENCHMARK(Zoom50CameraSpaceSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
