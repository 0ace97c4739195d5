// A frame of the corridor runner beyond drawing, at its busiest: three pieces of four doors,
// twelve passers-by, eight static obstacles, a backdrop of six parallax layers and the
// Y-sorting of everything that walks. The workload is the game's own corridor scene with its
// pools widened by copies of its passers-by, obstacles and doors (see BusyScene.h); nothing is
// drawn, so a frame is the components (scrolling, walking, spawning, the input, the target
// search, the sorting, the screen widgets) and the physics step that finds hits and
// examinations. Target: under 1 ms a frame (msPerFrame); entityGrowth must stay 0 over 10,000
// frames, as the corridor only recycles what the scene holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BusyScene.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "game/hub/corridor/Corridor.h"

namespace {

constexpr int kDoorsPerPiece = 4;
constexpr int kPassersBy = 12;
constexpr int kStaticObstacles = 8;
constexpr int kParallaxLayers = 6;
constexpr float kPieceWidth = 13.75f;
constexpr float kSpawningRate = 0.4f;

bool Widen(Bench::BusyScene& scene) {
    Bench::Json* corridor = scene.FindNamed("Corridor");
    if (corridor == nullptr) return false;
    // A copy: adding entities moves the scene's entities around.
    const Bench::Json fields = Bench::BusyScene::Component(*corridor, "Corridor")["fields"];
    // Doors: each piece gets copies of its first door until it has four, between the others.
    const float doorX[] = {-3.6f, 3.1f, -0.25f, 6.0f};
    for (const Bench::Json& ref : fields["ScrollingElements"]) {
        const int piece = ref["ref"].get<int>();
        auto points = [&]() -> Bench::Json& {
            return Bench::BusyScene::Component(*scene.Find(piece), "ScrollingElement")["fields"]["SpawningPoints"];
        };
        const int door = scene.ChildNamed(piece, "Door1");
        if (door < 0) return false;
        for (int i = static_cast<int>(points().size()); i < kDoorsPerPiece; ++i) {
            const auto ids = scene.Copy(door, piece, "Door" + std::to_string(i + 1));
            (*scene.Find(ids.at(door)))["transform"]["position"][0] = doorX[i];
            points().push_back({{"ref", ids.at(scene.ChildNamed(door, "Spawn"))}, {"component", "Transform"}});
        }
    }
    // Passers-by and static obstacles: copies of the authored ones, round robin, sent out
    // often enough that most of them are out at once.
    Bench::BusyScene::Component(*scene.FindNamed("Corridor"), "Corridor")["fields"]["SpawningRate"] = kSpawningRate;
    const int walkers = fields["MovingObstaclesContainer"]["ref"].get<int>();
    scene.Widen(walkers, kPassersBy);
    scene.Widen(fields["StaticObstaclesContainer"]["ref"].get<int>(), kStaticObstacles);
    // Everything that walks sorts by Y.
    for (Bench::Json& entity : scene.Entities())
        if ((entity.contains("parent") && entity["parent"] == walkers) || entity["name"] == "Mimsy")
            entity["components"].push_back({{"type", "LayerElement"}});
    scene.Add({{"id", scene.NewId()}, {"name", "Sorting"}, {"components", Bench::Json::array({{{"type", "LayerController"}}})}});
    // The backdrop: six layers of three recycled tiles, each slower than the one before.
    for (int layer = 0; layer < kParallaxLayers; ++layer) {
        const int id = scene.NewId();
        scene.Add({{"id", id},
                   {"name", "Parallax" + std::to_string(layer + 1)},
                   {"transform", {{"position", {0, 3.5 - 0.2 * layer, 0}}}},
                   {"components", Bench::Json::array({{{"type", "ScrollAndParalax"},
                                                       {"fields", {{"_spriteSize", kPieceWidth}, {"_paralaxSpeed", 0.1 + 0.1 * layer}}}}})}});
        for (int tile = 0; tile < 3; ++tile)
            scene.Add({{"id", scene.NewId()},
                       {"name", "Tile" + std::to_string(tile + 1)},
                       {"parent", id},
                       {"transform", {{"position", {kPieceWidth * tile, 0, 0}}}},
                       {"components", Bench::Json::array({{{"type", "SpriteRenderer"},
                                                           {"fields", {{"sprite", {{"asset", "Corridor/Art/Piece"}}},
                                                                       {"sortingOrder", -200 - layer}}}}})}});
    }
    return true;
}

void BM_CorridorFrame(benchmark::State& state) {
    Bench::BusyScene scene("Corridor");
    if (!scene.Ok() || !Widen(scene)) {
        state.SkipWithError("the corridor scene cannot be widened");
        return;
    }
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless(scene.Write());
    if (!display) {
        state.SkipWithError("the busy corridor does not open");
        return;
    }
    h.Advance(1.5);
    Corridor* corridor = Corridor::Instance;
    if (corridor == nullptr) {
        state.SkipWithError("the busy corridor has no corridor");
        return;
    }
    corridor->DistanceToComplete = 1e9f;  // it never finishes while measured
    auto keepRunning = [corridor] {
        if (corridor->timer() > 20.0f) Corridor::BonusTime(20.0f);
    };
    for (int frame = 0; frame < 1200; ++frame) {  // every pool (sounds, passers-by) in use once
        keepRunning();
        h.Step();
    }
    const size_t entities = h.GetRuntime().EntityCount();
    double seconds = 0.0;
    size_t walking = 0;
    for (auto _ : state) {
        keepRunning();
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        walking += corridor->ActiveObstacles().size();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["msPerFrame"] = frames > 0 ? seconds * 1000.0 / frames : 0;
    state.counters["passersByOut"] = frames > 0 ? static_cast<double>(walking) / frames : 0;
    state.counters["entities"] = static_cast<double>(entities);
    state.counters["entityGrowth"] =
        static_cast<double>(h.GetRuntime().EntityCount()) - static_cast<double>(entities);
}

// The authored corridor as the player sees it, drawn headless by the software renderer at
// 1280 x 720 (the scene frames' target: under 8 ms): what a scripted run of the corridor pays
// a frame. A screen-wide overlay drawn while clear, for one, doubles it.
void BM_CorridorDrawnFrame(benchmark::State& state) {
    Engine::Testing::Harness h;
    auto display = Bench::BootHeadless("Corridor", {.drawn = true});
    if (display) h.Advance(1.5);
    Corridor* corridor = Corridor::Instance;
    if (!display || corridor == nullptr) {
        state.SkipWithError("the corridor does not open");
        return;
    }
    corridor->DistanceToComplete = 1e9f;
    double seconds = 0.0;
    for (auto _ : state) {
        if (corridor->timer() > 20.0f) Corridor::BonusTime(20.0f);
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["msPerFrame"] = state.iterations() ? seconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
}

BENCHMARK(BM_CorridorFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorridorDrawnFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
