// One frame of the microbe hunt with twenty times its authored microbes: 100 microbes flee from
// a hunter running circles among walls and 20 stunning obstacles, each casting its look-ahead
// ray every frame, while the hunter fires capture shots. The frame (AI, shots, physics and the
// rest of the loop) should stay under 1.5 ms, a tenth of a 60 Hz frame (the budgetShare
// counter is the share of 16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingMotion.h"

using namespace Engine;
using namespace Tamsel::MicrobeHunting;

namespace {

// The start grid has 11 columns and so has room for 121 microbes. A twelfth row would start at y =
// 16.6, beyond the top wall.
constexpr int kMicrobes = 100;
// The row runs from x = -27 to 27.15. One more obstacle would be centred at x = 30, on the inner
// face of the right wall.
constexpr int kObstacles = 20;

// Shared by the hunter and the microbes. It returns the move module, from which callers reach the
// entity to add their own components. Gravity is off and rotation frozen, so neither adds motion
// of its own.
MicrobeSceneMoveModule& Body(const std::string& name, Vector3 at, float radius, float speed) {
    Entity& e = Entity::Create(name);
    e.GetTransform().SetPosition(at);
    auto& body = e.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    body.SetBodyType(RigidbodyType2D::Static);
    e.AddComponent<CircleCollider2D>().SetRadius(radius);
    auto& move = e.AddComponent<MicrobeSceneMoveModule>();
    move._body = Ref<Rigidbody2D>(&body);
    move._baseSpeed = speed;
    return move;
}

// The size counts only for plain walls. A stunning obstacle is always a circle of radius 0.5,
// which is why its callers pass an empty size.
void Wall(Vector3 at, Vector2 size, bool stuns) {
    Entity& e = Entity::Create(stuns ? "Candy" : "Wall");
    e.GetTransform().SetPosition(at);
    if (stuns) {
        e.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    } else {
        e.AddComponent<BoxCollider2D>().SetSize(size);
    }
    e.AddComponent<MicrobeHuntingObstacle>()._collisionHunter = stuns;
}

void BM_HuntFrame100Microbes(benchmark::State& state) {
    Testing::Harness h;
    // The four walls enclose 60 by 30 units. The side walls are 32 high and so close the corners,
    // which keeps the fleeing microbes inside.
    Wall({0, 15.5f, 0}, {60, 1}, false);
    Wall({0, -15.5f, 0}, {60, 1}, false);
    Wall({-30.5f, 0, 0}, {1, 32}, false);
    Wall({30.5f, 0, 0}, {1, 32}, false);
    for (int i = 0; i < kObstacles; ++i)
        Wall({-27.0f + 2.85f * static_cast<float>(i), (i % 2 ? 7.0f : -7.0f), 0}, {}, true);

    MicrobeSceneMoveModule& hunterMove = Body("Hunter", {0, 0, 0}, 0.45f, 4.5f);
    // As a child of the hunter, the area is placed relative to it. It has a kinematic body of its
    // own, and its collider is a trigger, so it detects overlaps without pushing anything.
    Entity& area = Entity::Create("CaptureArea", &hunterMove.GetEntity());
    area.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& trigger = area.AddComponent<CircleCollider2D>();
    trigger.SetRadius(3.2f);
    trigger.SetTrigger(true);
    auto& capture = area.AddComponent<MicrobeCaptureModule>();
    // The four shots are created up front, so the measured frames do not pay for making these
    // entities.
    for (int i = 0; i < 4; ++i) capture._bullets.emplace_back(&Entity::Create("Shot").AddComponent<HunterBullet>());
    auto& hunter = hunterMove.GetEntity().AddComponent<Hunter>();
    hunter._moveModule = Ref<MicrobeSceneMoveModule>(&hunterMove);
    hunter._captureModule = Ref<MicrobeCaptureModule>(&capture);

    std::vector<Microbe*> microbes;
    // Fills the grid row by row: i = 12 is column 1 of row 1, at x = -20.8 and y = -9.4.
    for (int i = 0; i < kMicrobes; ++i) {
        const float x = -26.0f + 5.2f * static_cast<float>(i % 11);
        const float y = -12.0f + 2.6f * static_cast<float>(i / 11);
        MicrobeSceneMoveModule& move = Body("Microbe", {x, y, 0}, 0.4f, 3.2f);
        Entity& e = move.GetEntity();
        Entity& check = Entity::Create("CheckPoint", &e);
        auto& ai = e.AddComponent<MicrobeAI>();
        // The room's diagonal is about 67 units, so no microbe can ever get this far from the
        // hunter.
        ai._saveDistance = 1000.0f;  // every microbe flees all the time
        ai._runStateCompleteDelay = 1000.0f;
        ai._checkDistanceCooldown = 0.2f;
        ai._overcomeDistance = 0.9f;
        ai._checkPoint = Ref<Entity>(&check);
        auto& microbe = e.AddComponent<Microbe>();
        microbe._moveModule = Ref<MicrobeSceneMoveModule>(&move);
        microbe._ai = Ref<MicrobeAI>(&ai);
        microbes.push_back(&microbe);
    }
    // The scene runs one frame before the microbes are given their hunter, and the warm-up after
    // that stays untimed.
    h.Step();
    for (Microbe* m : microbes) m->Init(&hunter);
    h.Advance(1.0);  // every microbe has seen the hunter and runs

    double seconds = 0;
    int frame = 0;
    for (auto _ : state) {
        // The heading turns by 0.05 radians a frame, a full circle in about 126 frames.
        const float a = static_cast<float>(frame++) * 0.05f;
        hunter.MoveOrder({std::cos(a), std::sin(a)});
        // frame has already been raised above, so the shots are ordered on the 10th, 20th and 30th
        // iterations and not on the first.
        if (frame % 10 == 0) hunter.CaptureOrder();
        // This clock covers the step alone, while the benchmark's own time also includes giving
        // the orders.
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int fleeing = 0;
    // Shows whether the load held: 100 means every microbe was still running at the end, and a
    // lower number means lighter frames than intended.
    for (Microbe* m : microbes) fleeing += m->AI()->IsRunStateComplete() ? 0 : 1;
    state.counters["fleeing"] = fleeing;
    // Average seconds per step over one 60 Hz frame: 1.5 ms gives 0.09. The check avoids dividing
    // by zero when no iteration ran.
    state.counters["budgetShare"] = state.iterations() ? seconds / state.iterations() / (1.0 / 60.0) : 0;
}
BENCHMARK(BM_HuntFrame100Microbes)->Unit(benchmark::kMicrosecond);

}  // namespace
