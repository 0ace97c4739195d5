// Tweens across the game's pause, and the registry of tweens started through QVirtual.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PauseManager.h"
#include "framework/core/QVirtual.h"
#include "framework/core/Register.h"
#include "framework/core/TweenInit.h"

namespace {

TEST(TweenInit, ThePauseStopsEveryTweenAndTheResumeRestartsOnlyThoseItStopped) {
    Engine::Testing::Harness harness;
    Engine::TypeRegistry registry;
    Vorn::Register(registry);
    // The hook must be in place before SetPause is called, or the pause would not reach the
    // tweens.
    registry.RunStartupHooks(Engine::StartupPhase::AfterSceneLoad);  // both set-ups and the pause hook

    auto& entity = Engine::Entity::Create("Mover");
    float a = 0, b = 0;
    // Ten seconds is far longer than the nine frames this test runs, so neither tween can finish
    // and look stopped for that reason.
    auto running = Engine::Tweens::Virtual(0, 10, 10, [&](float v) { a = v; }).SetUpdate(true).SetTarget(&entity);
    auto pausedByGame = Engine::Tweens::Virtual(0, 10, 10, [&](float v) { b = v; }).SetUpdate(true).SetTarget(&entity);
    harness.Step(2);
    // Paused by hand before the game pauses, so it is not among the tweens the pause stops, and
    // the resume must leave it alone.
    pausedByGame.Pause();

    Vorn::PauseManager::SetPause(true);
    EXPECT_FALSE(running.IsPlaying());
    const float held = a;
    harness.Step(5);
    EXPECT_EQ(a, held);

    Vorn::PauseManager::SetPause(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(pausedByGame.IsPlaying());
    harness.Step(2);
    EXPECT_GT(a, held);
}

TEST(QVirtual, KillAllStopsWhatRunsWithoutCompletingItAndEmptiesTheRegistry) {
    Engine::Testing::Harness harness;
    // The registry is reached through static calls and may hold tweens from earlier tests; the
    // exact count below needs an empty start.
    QVirtual::KillAll();
    auto& mover = Engine::Entity::Create("Mover");
    int completed = 0;
    // 0.01 s is shorter than one frame, so this call is over within the three steps.
    auto finished = QVirtual::DelayedCall(0.01f, [&] { ++completed; });
    harness.Step(3);
    EXPECT_EQ(completed, 1);
    auto move = QVirtual::DoMove(mover.GetTransform(), {5, 0, 0}, 1.0f);
    move.OnComplete([&] { ++completed; });
    auto slide = QVirtual::DoLocalMoveX(mover.GetTransform(), 3.0f, 1.0f);
    auto path = QVirtual::DoPath(mover.GetTransform(), {{1, 1, 0}, {2, 0, 0}}, 1.0f);
    QVirtual::AddToQueue(move);  // registered once
    // Three moves and the finished delayed call, which stays registered for now, make 4. Adding
    // the move again does not make it 5.
    EXPECT_EQ(QVirtual::Count(), 4u);
    harness.Step(2);

    QVirtual::KillAll();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(slide.IsActive());
    EXPECT_FALSE(path.IsActive());
    EXPECT_EQ(completed, 1);  // the move was not completed
    EXPECT_EQ(QVirtual::Count(), 0u);
}

TEST(QVirtual, FinishedTweensDoNotPileUp) {
    Engine::Testing::Harness harness;
    QVirtual::KillAll();
    for (int round = 0; round < 20; ++round) {
        // 20 rounds of 50 make 1000 tweens. The limit of 128 allows some finished ones to linger
        // but shows that they are cleared out along the way.
        for (int i = 0; i < 50; ++i) QVirtual::DelayedCall(0.001f, [] {});
        harness.Step(2);
    }
    EXPECT_LE(QVirtual::Count(), 128u);
    auto& owner = Engine::Entity::Create("Owner");
    bool called = false;
    QVirtual::DelayedCall(0.05f, [&] { called = true; }, true, &owner);
    Engine::DestroyImmediate(&owner);
    // Ten frames are about 0.17 s, well past the 0.05 s delay, so only the owner's death can have
    // stopped the call.
    harness.Step(10);
    EXPECT_FALSE(called);
}

}  // namespace
