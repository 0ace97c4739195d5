/*
 * Draws one pool at random and releases its objects through a chain of delayed calls, then signals
 * the end through a static event. Start makes the draw and runs the game; OnStartMicroGame leads
 * to the same handler, but has an effect only once Start has set `started_`. MicroGame re-arms
 * itself after each release until the static counter reaches kReleases, then arms Finish instead.
 * The delayed calls belong to this component, so OnDisable breaks the chain by killing its tweens.
 */
#include "game/minigames/popobjects/MicroGamesController.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolManager.h"

namespace Velmora {

void MicroGamesController::Start() {
    s_pooledObjectIndex = 0;
    _pool = nullptr;
    PoolManager* manager = PoolManager::instance.Get();
    if (manager == nullptr) {
        PoolManager::InitSingletone();
        manager = PoolManager::instance.Get();
    }
    if (manager == nullptr || manager->pools.empty()) {
        Engine::Log::Error("The pop-object game has no pool to release objects from");
    } else {
        // Points into the manager's own vector, so pools must not be added or removed while the
        // game holds this pointer.
        _pool = &manager->pools[Engine::Random::Index(manager->pools.size())];
    }
    started_ = true;
    StartMicroGameHandler();
}

void MicroGamesController::OnEnable() {
    OnStartMicroGame.AddListener(Engine::Delegate<void()>::Bind(this, &MicroGamesController::StartMicroGameHandler));
}

void MicroGamesController::OnDisable() {
    OnStartMicroGame.RemoveListener(Engine::Delegate<void()>::Bind(this, &MicroGamesController::StartMicroGameHandler));
    KillSceneTweens();
}

void MicroGamesController::StartMicroGameHandler() {
    if (!started_) return;  // raised before the pool was drawn: Start runs the game
    OnEnableButtons.Invoke(false);
    MicroGame();
}

void MicroGamesController::MicroGame() {
    // The counter goes up even when the pool is missing or has run dry, so the game still reaches
    // its end. With a delay of 0.2 s the 31 releases span 30 gaps, about 6 s, and Finish runs at
    // about 11 s.
    if (s_pooledObjectIndex < kReleases) {
        ReleaseOne();
        ++s_pooledObjectIndex;
    }
    if (s_pooledObjectIndex < kReleases) {
        Engine::Tweens::DelayedCall(this, _spawnDelay, [this] { MicroGame(); });
    } else {
        // Counted from the last release itself, not from one more spawn delay after it.
        Engine::Tweens::DelayedCall(this, kConfettiDelay, [this] { Finish(); });
    }
}

void MicroGamesController::ReleaseOne() {
    if (_pool == nullptr) return;
    if (_pool->GetPooledObject(true) == nullptr)
        Engine::Log::Warning("The pop-object pool \"" + _pool->name + "\" ran out of objects");
}

void MicroGamesController::Finish() {
    if (Engine::ParticleSystem* confetti = _confettiParticles.Get()) confetti->Play();
    OnEnableButtons.Invoke(true);
}

// Only what this game set moving: the loading screen and other scenes' tweens run on.
void MicroGamesController::KillSceneTweens() {
    // Drops the pending release or Finish call. Tweens on the pooled objects' transforms have
    // other targets, so they need the loop below.
    Engine::Tweens::Kill(this);
    if (_pool == nullptr) return;
    PoolManager* manager = PoolManager::instance.Get();
    if (manager == nullptr) return;
    for (Pool& pool : manager->pools)
        for (const auto& instance : pool.Instances())
            if (Engine::Entity* entity = instance.Get()) Engine::Tweens::Kill(&entity->GetTransform());
}

void MicroGamesController::Register(Engine::TypeRegistry& registry) {
    registry.Component<MicroGamesController>("MicroGamesController")
        .Base("Behaviour")
        .Field("_spawnDelay", &MicroGamesController::_spawnDelay, 0.2f)
        .Field("_confettiParticles", &MicroGamesController::_confettiParticles)
        .Field("OnStartMicroGame", &MicroGamesController::OnStartMicroGame);
}

}  // namespace Velmora
