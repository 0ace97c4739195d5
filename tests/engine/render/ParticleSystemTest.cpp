/*
 * Checks how many particles an emitter holds as time passes, as it moves and as it is stopped, and
 * that the particles are drawn. Time advances through the harness, while Emit adds particles at
 * once. Tests that emit by hand or by distance and then step time first set the time rate to zero,
 * so that it adds nothing to the count.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// Fixed lifetime and zero start speed make counts follow from time alone and keep particles where
// they were emitted unless gravity acts.
ParticleSystem& MakeEmitter(const char* name, Entity* parent = nullptr) {
    auto& e = Entity::Create(name, parent);
    auto& p = e.AddComponent<ParticleSystem>();
    p.SetStartLifetime({1, 1});
    p.SetStartSpeed({0, 0});
    return p;
}

TEST(ParticleSystem, EmitsAtItsRateAndLetsParticlesDieAfterTheirLifetime) {
    Testing::Harness h;
    Random::SetSeed(7);
    auto& p = MakeEmitter("p");
    p.SetRateOverTime(30);
    EXPECT_TRUE(p.IsPlaying()) << "plays on awake";
    h.Advance(0.5);
    // 30 per second for half a second is 15; the margin of one allows for where the frames fall.
    EXPECT_NEAR(static_cast<int>(p.ParticleCount()), 15, 1);
    p.SetEmissionEnabled(false);
    // Longer than the one second lifetime, so even a particle emitted just before emission was
    // switched off is gone.
    h.Advance(1.1);
    EXPECT_EQ(p.ParticleCount(), 0u) << "lifetimes ran out, none emitted";
    EXPECT_TRUE(p.IsPlaying());
}

TEST(ParticleSystem, StopKeepsOrClearsAndReachesChildren) {
    Testing::Harness h;
    auto& parent = MakeEmitter("parent");
    auto& child = MakeEmitter("child", &parent.GetEntity());
    parent.Emit(5);
    child.Emit(3);
    parent.Stop(true, ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 3u) << "stopping only stops emitting";
    EXPECT_TRUE(child.IsAlive());
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying()) << "without children";
    // The child is already stopped but still holds its 3 particles, so this shows that clearing
    // reaches it anyway.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystem, RateOverDistanceFollowsMovementAndGravityPulls) {
    Testing::Harness h;
    auto& p = MakeEmitter("p");
    p.SetRateOverTime(0);
    p.SetRateOverDistanceMultiplier(4);
    p.SetSimulationSpace(ParticleSpace::World);
    p.SetGravityModifier(1);
    h.Step();
    EXPECT_EQ(p.ParticleCount(), 0u);
    for (int i = 0; i < 10; ++i) {
        // Each step moves 0.25 units, and at 4 per unit that is one particle a step.
        p.GetTransform().SetPosition({0.25f * (i + 1), 0, 0});
        h.Step();
    }
    EXPECT_EQ(p.ParticleCount(), 10u) << "2.5 units at 4 per unit";
    float y = p.Particles().front().position.y;
    EXPECT_LT(y, -0.01f) << "gravity moved the first particle down";
    p.SetMaxParticles(3);
    p.Clear();
    p.Emit(10);
    EXPECT_EQ(p.ParticleCount(), 3u) << "capped";
}

TEST(ParticleSystem, DrawsItsParticlesAsSprites) {
    Scene2D scene;
    auto& p = MakeEmitter("p");
    p.SetRateOverTime(0);
    p.SetSprite(SolidSprite({255, 128, 0, 255}));
    p.SetStartSize({2, 2});
    p.Emit(1);
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {255, 128, 0, 255}));
    // At size 2 the one-unit sprite is 48 pixels wide and ends near x = 184, so 190 is background.
    EXPECT_TRUE(Near(scene.Pixel(160 + 30, 120), {0, 0, 0, 255}));
}

}  // namespace
