// The UI toolkit per frame. Targets: building the draw items of a 200-element canvas (150
// sliced images of one sprite and 50 texts) stays under a millisecond (about 0.2 ms in
// Release on the project machine) and its images batch into one draw call (drawCalls: one
// per distinct text texture plus one); a whole headless frame of it, SDL's software
// rasterizer filling every pixel included, stays inside the 16.7 ms budget (about 10 ms);
// laying out a 500-element canvas (50 rows of 9 cells, a third of them texts, in a vertical
// group) stays under a millisecond (about 0.4 ms), so a layout change never stalls a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

std::shared_ptr<Sprite> FrameSprite() {
    auto texture = std::make_shared<Texture>(24, 24);
    texture->Fill({240, 220, 160, 255});
    texture->Apply();
    SpriteOptions options;
    options.border = {6, 6, 6, 6};
    return Sprite::Create(texture, options);
}

Entity& Place(const std::string& name, Entity& parent, Vector2 position, Vector2 size) {
    Entity& e = Entity::Create(name, &parent, true);
    e.GetRectTransform()->SetAnchoredPosition(position);
    e.GetRectTransform()->SetSizeDelta(size);
    return e;
}

struct UiFrame {
    Testing::Harness harness;
    std::unique_ptr<Display> display;
    Canvas* canvas = nullptr;

    explicit UiFrame(bool hooks) {
        DisplayOptions options;
        options.headless = true;
        options.installHooks = hooks;
        display = Display::Open(options);
        Entity& cam = Entity::Create("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        canvas = &Entity::Create("Canvas", nullptr, true).AddComponent<Canvas>();
    }
    ~UiFrame() { display.reset(); }
};

void Fill200(UiFrame& frame) {
    auto sprite = FrameSprite();
    for (int i = 0; i < 150; ++i) {
        Image& image = Place("image", frame.canvas->GetEntity(), {-600.0f + (i % 15) * 80.0f, -300.0f + (i / 15) * 60.0f},
                             {70, 50})
                           .AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetType(Image::Type::Sliced);
    }
    for (int i = 0; i < 50; ++i) {
        Text& text = Place("text", frame.canvas->GetEntity(), {-560.0f + (i % 10) * 120.0f, 320.0f - (i / 10) * 40.0f},
                           {110, 30})
                         .AddComponent<Text>();
        text.SetText("Label " + std::to_string(i % 10));
        text.SetFontSize(18);
    }
}

void BM_Canvas200ElementsDrawItems(benchmark::State& state) {
    UiFrame frame(false);
    Fill200(frame);
    frame.harness.Step();
    Canvas::ForceUpdateCanvases();
    RenderQueue queue;
    for (auto _ : state) {
        queue.Clear();
        frame.canvas->CollectOverlay(1280, 720, queue);
        benchmark::DoNotOptimize(queue.ItemCount());
    }
    state.counters["items"] = static_cast<double>(queue.ItemCount());
}
BENCHMARK(BM_Canvas200ElementsDrawItems)->Unit(benchmark::kMicrosecond);

void BM_Canvas200ElementsFullFrame(benchmark::State& state) {
    UiFrame frame(true);
    Fill200(frame);
    frame.harness.Step();
    for (auto _ : state) frame.harness.Step();
    const RenderStats& stats = frame.display->GetRenderSystem().LastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["items"] = stats.items;
}
BENCHMARK(BM_Canvas200ElementsFullFrame)->Unit(benchmark::kMillisecond);

void BM_Layout500Elements(benchmark::State& state) {
    UiFrame frame(false);
    Entity& list = Place("list", frame.canvas->GetEntity(), {}, {1200, 700});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(2);
    int elements = 1;
    for (int r = 0; r < 50; ++r) {
        Entity& row = Place("row", list, {}, {0, 0});
        row.AddComponent<HorizontalLayoutGroup>().SetSpacing(4);
        ++elements;
        for (int c = 0; c < 9; ++c) {
            Entity& cell = Place("cell", row, {}, {0, 0});
            if (c % 3 == 0) {
                cell.AddComponent<Text>().SetText("Cell");
            } else {
                auto& element = cell.AddComponent<LayoutElement>();
                element.SetPreferredWidth(40.0f + c);
                element.SetFlexibleWidth(static_cast<float>(c % 2));
            }
            ++elements;
        }
    }
    frame.harness.Step();
    for (auto _ : state) LayoutRebuilder::Rebuild(frame.canvas->GetEntity());
    state.counters["elements"] = elements;
}
BENCHMARK(BM_Layout500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
