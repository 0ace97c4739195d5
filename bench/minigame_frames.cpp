// The busiest frames of the mini-games beyond drawing (the display draws nothing): every pop
// object of the pop-object game in flight at once (31), the water spray held over forty dirt
// crumbs of the brushing game, each taking a hit a frame, and sixty products of the products
// sorter in the air together. The pop game is its authored scene; the other two are their
// authored scenes with more crumbs or bigger pools (see BusyScene.h). A frame is the game's
// components, its tweens and the physics step. Target: under 1 ms a frame (msPerFrame); the
// counter busy says how many objects the measured frames carried.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/BusyScene.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "framework/core/ObjectPooler.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/minigames/sorter/Products.h"

namespace {

constexpr int kCrumbs = 40;
constexpr int kThrown = 60;

// Times each benchmark iteration's frame; `busy` counts what a frame carries.
void MeasureFrames(benchmark::State& state, Engine::Testing::Harness& h, const std::function<size_t()>& busy) {
    double seconds = 0.0;
    size_t carried = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        carried += busy();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["msPerFrame"] = frames > 0 ? seconds * 1000.0 / frames : 0;
    state.counters["busy"] = frames > 0 ? static_cast<double>(carried) / frames : 0;
}

template <class T>
size_t CountActive(const std::function<bool(const T&)>& keep = {}) {
    size_t n = 0;
    for (T* object : Engine::FindObjectsOfType<T>())
        if (object->IsActiveAndEnabled() && (!keep || keep(*object))) ++n;
    return n;
}

// The pop-object game once all 31 objects are out: the first lands 8 s after its release,
// the last is released at 6.2 s, so 1.5 s of frames carry all of them in flight.
void BM_PopObjectsAllInFlight(benchmark::State& state) {
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless("PopObjects");
    if (!display) {
        state.SkipWithError("the pop-object game does not open");
        return;
    }
    Engine::Random::SetSeed(2);
    for (int frame = 0; frame < 60 * 20 && Velmora::MicroGamesController::PooledObjectIndex() < 31; ++frame) h.Step();
    if (Velmora::MicroGamesController::PooledObjectIndex() < 31) {
        state.SkipWithError("the pop-object game did not release its 31 objects");
        return;
    }
    MeasureFrames(state, h, [] { return CountActive<Velmora::MicroGameItem>(); });
}

// The brushing game's spray phase with forty crumbs under a jet wide enough to reach them
// all: each crumb takes a hit, shakes and feeds the bar every frame. The crumbs are made
// tough and the bar's step 0, so that every measured frame is such a frame.
void BM_SprayOverFortyCrumbs(benchmark::State& state) {
    Bench::BusyScene scene("BrushingTeeth");
    std::vector<int> crumbs;
    if (scene.Ok())
        for (Bench::Json& entity : scene.Entities())
            if (entity["name"].get<std::string>().rfind("Crumb", 0) == 0) crumbs.push_back(entity["id"].get<int>());
    Bench::Json* jet = scene.Ok() ? scene.FindNamed("Jet") : nullptr;
    if (crumbs.empty() || jet == nullptr) {
        state.SkipWithError("the brushing game has no crumbs or no jet");
        return;
    }
    Bench::BusyScene::Component(*jet, "CircleCollider2D")["fields"]["radius"] = 6.0;  // before copies move it
    const int teeth = (*scene.Find(crumbs.front()))["parent"].get<int>();
    const size_t authored = crumbs.size();
    for (int i = static_cast<int>(authored); i < kCrumbs; ++i) {
        const int original = crumbs[static_cast<size_t>(i) % authored];
        const int copy = scene.Copy(original, teeth, "Crumb" + std::to_string(i + 1)).at(original);
        Bench::Json& position = (*scene.Find(copy))["transform"]["position"];
        position[1] = position[1].get<float>() - 0.35f * static_cast<float>(i / static_cast<int>(authored));
        crumbs.push_back(copy);
    }
    for (int id : crumbs) Bench::BusyScene::Component(*scene.Find(id), "MiniBadPart")["fields"]["health"] = 1 << 30;

    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless(scene.Write());
    if (!display) {
        state.SkipWithError("the busy brushing game does not open");
        return;
    }
    h.Advance(3.0);
    // Every area clean: the brush leaves and the spray comes in.
    for (Velmora::BadPart* area : Engine::FindObjectsOfType<Velmora::BadPart>()) area->garbageHp = 0;
    auto controllers = Engine::FindObjectsOfType<Velmora::BadPartsController>();
    if (controllers.empty()) {
        state.SkipWithError("the brushing game has no phase switch");
        return;
    }
    controllers.front()->ChangeInstrument();
    // The jet reaches the crumbs as soon as the spray comes in: the bar stays where it is.
    for (Velmora::ScoreProduct* bar : Engine::FindObjectsOfType<Velmora::ScoreProduct>()) bar->numIncreaseScore = 0.0f;
    h.Advance(2.5);
    Engine::Entity* spray = Engine::Entity::Find("WaterSpray");
    Engine::Entity* teethEntity = Engine::Entity::Find("Teeth");
    Engine::Camera* camera = Engine::Camera::Main();
    if (spray == nullptr || !spray->IsActiveInHierarchy() || teethEntity == nullptr || camera == nullptr) {
        state.SkipWithError("the spray did not come in");
        return;
    }
    // The finger picks the spray up and holds it over the teeth.
    auto screen = [camera](const Engine::Vector3& world) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        return Engine::Vector2{p.x, p.y};
    };
    const Engine::Vector2 from = screen(spray->GetTransform().Position());
    const Engine::Vector2 to = screen(teethEntity->GetTransform().Position());
    Engine::Input::InjectTouchBegin(0, from);
    h.Step();
    for (int step = 1; step <= 20; ++step) {
        const float t = static_cast<float>(step) / 20.0f;
        Engine::Input::InjectTouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        h.Step();
    }
    MeasureFrames(state, h, [] {
        return CountActive<Velmora::MiniBadPart>([](const Velmora::MiniBadPart& crumb) { return !crumb.IsLaunched(); });
    });
    Engine::Input::InjectTouchEnd(0, to);
    h.Step();
}

// Sixty products thrown up together in the products sorter (its pools widened to hold them),
// measured while they rise and fall.
void BM_SixtyThrownProducts(benchmark::State& state) {
    Bench::BusyScene scene("ProductsSorter");
    Bench::Json* pooler = nullptr;
    if (scene.Ok())
        for (Bench::Json& entity : scene.Entities())
            if (entity.contains("components"))
                for (Bench::Json& component : entity["components"])
                    if (component["type"] == "ObjectPooler") pooler = &component;
    if (pooler == nullptr) {
        state.SkipWithError("the products sorter has no pooler");
        return;
    }
    for (Bench::Json& pool : (*pooler)["fields"]["pools"])
        if (pool["tag"] == "goodProduct" || pool["tag"] == "badProduct") pool["size"] = kThrown;
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless(scene.Write());
    if (!display) {
        state.SkipWithError("the busy products sorter does not open");
        return;
    }
    Engine::Random::SetSeed(3);
    h.Advance(1.0);
    ObjectPooler* objects = ObjectPooler::Instance.Get();
    auto spawners = Engine::FindObjectsOfType<Velmora::ProductSpawner>();
    if (objects == nullptr || spawners.empty()) {
        state.SkipWithError("the products sorter has no pooler or spawner");
        return;
    }
    const Engine::Vector3 from = spawners.front()->GetTransform().Position();
    for (int i = 0; i < kThrown; ++i)
        objects->SpawnFromPool(i % 2 == 0 ? Velmora::ProductTag::kGood : Velmora::ProductTag::kBad, {}, from);
    MeasureFrames(state, h, [] { return CountActive<Velmora::Product>(); });
}

BENCHMARK(BM_PopObjectsAllInFlight)->Iterations(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SprayOverFortyCrumbs)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixtyThrownProducts)->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace
