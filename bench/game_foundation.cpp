// The game foundation's per-frame cost, each read against an empty frame of the same run:
// the shared update loop with 1,000 subscribers (target: under 0.1 ms more), and one item
// dragged by the pointer over 50 receive zones among 200 idle items, against the same scene
// left idle (target: under 0.5 ms more).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceivableItem.h"
#include "game/foundation/ReceiveZone2D.h"
#include "game/foundation/UpdateCaller.h"

using namespace Engine;

namespace {

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

void EmptyFrame(benchmark::State& state) {
    Testing::Harness h;
    for (auto _ : state) h.Step();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void Frame1000LoopSubscribers(benchmark::State& state) {
    Testing::Harness h;
    for (int i = 0; i < 1000; ++i) {
        auto& ticker = Entity::Create("ticker").AddComponent<Ticker>();
        Velmora::UpdateCaller::update.Add(Delegate<void()>::Bind(&ticker, &Ticker::Tick));
    }
    h.Step();
    for (auto _ : state) h.Step();
}
BENCHMARK(Frame1000LoopSubscribers)->Unit(benchmark::kMicrosecond);

// 200 idle draggable items, 50 zones listing some of them, and one more item that the mouse
// drags back and forth over the zones when `dragging`.
void ZoneScene(benchmark::State& state, bool dragging) {
    Input::Reset();
    Testing::Harness h;
    DisplayOptions options;
    options.headless = true;
    options.iconPath.clear();
    auto display = Display::Open(options);
    Entity& camera = Entity::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>().SetOrthographicSize(5);
    camera.AddComponent<ColliderRaycaster>();
    EventSystem::EnsureExists();

    auto item = [](Vector3 at) -> Velmora::DraggableReceivableItem& {
        Entity& e = Entity::Create("item");
        e.GetTransform().SetPosition(at);
        e.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        e.AddComponent<BoxCollider2D>().SetSize({0.3f, 0.3f});
        e.AddComponent<Velmora::DraggableItem2D>();
        return e.AddComponent<Velmora::DraggableReceivableItem>();
    };
    std::vector<Velmora::DraggableReceivableItem*> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(&item({-8.0f + 0.08f * static_cast<float>(i), -4.5f, 0}));
    Velmora::DraggableReceivableItem& dragged = item({-7, 0, 0});
    for (int i = 0; i < 50; ++i) {
        Entity& e = Entity::Create("zone");
        e.SetLayer(2);
        e.GetTransform().SetPosition({-7.0f + 0.28f * static_cast<float>(i), 0, 0});
        auto& box = e.AddComponent<BoxCollider2D>();
        box.SetSize({0.25f, 2});
        box.SetTrigger(true);
        auto& zone = e.AddComponent<Velmora::ReceiveZone2D>();
        zone.AddItem(idle[static_cast<size_t>(i)]);
        zone.AddItem(&dragged);  // listed: every zone it crosses keeps it pending
    }
    h.Step();
    auto* drag = dragged.GetComponent<Velmora::DraggableItem2D>();
    if (dragging) {
        Input::InjectMouseMove({100, 360});
        h.Step();
        drag->Pickup();
    }
    int frame = 0;
    for (auto _ : state) {
        if (dragging) {
            // Across all 50 zones and back, 72 pixels per world unit.
            const float x = 100.0f + static_cast<float>(frame % 120 < 60 ? frame % 60 : 60 - frame % 60) * 17.0f;
            Input::InjectMouseMove({x, 360});
            ++frame;
        }
        h.Step();
    }
    if (dragging) drag->ForceRelease();
    display.reset();
    Input::Reset();
}

void IdleScene200ItemsAnd50Zones(benchmark::State& state) { ZoneScene(state, false); }
BENCHMARK(IdleScene200ItemsAnd50Zones)->Unit(benchmark::kMicrosecond);

void OneItemDraggedOver50Zones(benchmark::State& state) { ZoneScene(state, true); }
BENCHMARK(OneItemDraggedOver50Zones)->Unit(benchmark::kMicrosecond);

}  // namespace
