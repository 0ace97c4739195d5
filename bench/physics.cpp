// Per-step cost of the 2D physics world: bodies, triggers and their callbacks, and the point
// query behind pointer hit tests.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

class Counter final : public Behaviour, public ITriggerHandler2D {
public:
    long long calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
};

// Deterministic spread of numbers in 0..1.
struct Lcg {
    unsigned state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

void Wall(Vector2 at, Vector2 size) {
    Entity& e = Entity::Create("Wall");
    e.GetTransform().SetPosition({at.x, at.y, 0});
    e.AddComponent<BoxCollider2D>().SetSize(size);
}

// A closed 40 x 24 room without gravity: 500 balls bounce about for ever (no friction, full
// bounce) through 200 trigger zones, so nothing falls asleep. `kinematicZones` makes the zones
// kinematic bodies that drift, which Box2D leaves to the engine's own overlap pass.
struct Room {
    std::vector<Rigidbody2D*> zones;
    std::vector<Counter*> counters;

    explicit Room(bool kinematicZones) {
        Physics2D::SetGravity({0, 0});
        Wall({0, -12.5f}, {42, 1});
        Wall({0, 12.5f}, {42, 1});
        Wall({-20.5f, 0}, {1, 26});
        Wall({20.5f, 0}, {1, 26});
        auto bouncy = std::make_shared<PhysicsMaterial2D>("Bouncy", 0.0f, 1.0f);
        Lcg random;
        for (int i = 0; i < 500; ++i) {
            Entity& e = Entity::Create("Ball");
            e.GetTransform().SetPosition({-19.0f + 38.0f * random.Next(), -11.0f + 22.0f * random.Next(), 0});
            auto& circle = e.AddComponent<CircleCollider2D>();
            circle.SetRadius(0.2f);
            circle.SetSharedMaterial(bouncy);
            auto& body = e.AddComponent<Rigidbody2D>();
            body.SetVelocity({-4.0f + 8.0f * random.Next(), -4.0f + 8.0f * random.Next()});
            body.SetDrag(0.0f);
        }
        for (int i = 0; i < 200; ++i) {
            Entity& e = Entity::Create("Zone");
            e.GetTransform().SetPosition({-18.0f + 36.0f * random.Next(), -10.0f + 20.0f * random.Next(), 0});
            auto& box = e.AddComponent<BoxCollider2D>();
            box.SetSize({1.5f, 1.5f});
            box.SetTrigger(true);
            counters.push_back(&e.AddComponent<Counter>());
            if (kinematicZones) {
                auto& body = e.AddComponent<Rigidbody2D>();
                body.SetBodyType(RigidbodyType2D::Kinematic);
                body.SetVelocity({random.Next() - 0.5f, random.Next() - 0.5f});
                zones.push_back(&body);
            }
        }
    }
};

void Run(benchmark::State& state, bool kinematicZones) {
    Testing::Harness h(0.02f);  // one fixed step per frame
    Room room(kinematicZones);
    h.Step(50);  // settle the first contacts
    for (auto _ : state) h.Step();
    long long calls = 0;
    for (Counter* c : room.counters) calls += c->calls;
    state.counters["trigger_calls_per_step"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

void FixedStep500Bodies200StaticTriggers(benchmark::State& state) { Run(state, false); }
BENCHMARK(FixedStep500Bodies200StaticTriggers)->Unit(benchmark::kMicrosecond);

void FixedStep500Bodies200KinematicTriggers(benchmark::State& state) { Run(state, true); }
BENCHMARK(FixedStep500Bodies200KinematicTriggers)->Unit(benchmark::kMicrosecond);

// The same room in Box2D alone, without entities, transforms or callbacks: the baseline the
// two above are read against (the engine's share is their difference).
void Box2DAloneSameRoom(benchmark::State& state) {
    b2World world({0, 0});
    auto wall = [&](b2Vec2 at, b2Vec2 size) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        world.CreateBody(&def)->CreateFixture(&box, 0.0f);
    };
    wall({0, -12.5f}, {42, 1});
    wall({0, 12.5f}, {42, 1});
    wall({-20.5f, 0}, {1, 26});
    wall({20.5f, 0}, {1, 26});
    Lcg random;
    for (int i = 0; i < 500; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {-19.0f + 38.0f * random.Next(), -11.0f + 22.0f * random.Next()};
        def.linearVelocity = {-4.0f + 8.0f * random.Next(), -4.0f + 8.0f * random.Next()};
        b2CircleShape circle;
        circle.m_radius = 0.2f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        fixture.restitution = 1.0f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.position = {-18.0f + 36.0f * random.Next(), -10.0f + 20.0f * random.Next()};
        b2PolygonShape box;
        box.SetAsBox(0.75f, 0.75f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < 50; ++i) world.Step(0.02f, 8, 3);
    for (auto _ : state) world.Step(0.02f, 8, 3);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Box2DAloneSameRoom)->Unit(benchmark::kMicrosecond);

// The pointer's hit test among the 700 colliders, including the transform sync it starts with.
void OverlapPointAllAmong700Colliders(benchmark::State& state) {
    Testing::Harness h(0.02f);
    Room room(false);
    h.Step(10);
    size_t found = 0;
    for (auto _ : state) found += Physics2D::OverlapPointAll({0.3f, 0.2f}).size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OverlapPointAllAmong700Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
