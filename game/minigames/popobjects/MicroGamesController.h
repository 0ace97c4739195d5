#pragma once
// The pop-object game: one kind of object (the scene's pools hold one kind each, one of them
// is drawn at start) is released 31 times in quick succession for the child to pop. Five
// seconds after the last release confetti bursts and OnEnableButtons(true) tells the scene
// that its buttons may be used again; the game starts with OnEnableButtons(false). Nothing is
// counted and nothing can be lost.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "framework/core/SafeEvent.h"

class Pool;

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class MicroGamesController : public Engine::Behaviour {
public:
    static constexpr int kReleases = 31;
    static constexpr float kConfettiDelay = 5.0f;

    // Objects released so far in this game (reset when the controller starts).
    static int PooledObjectIndex() { return s_pooledObjectIndex; }
    // false when the game starts, true when it has ended.
    static inline Vorn::SafeEvent<void(bool)> OnEnableButtons;

    // Raising it again disables the buttons and, the released count being kept, repeats only
    // the confetti and the buttons' release 5 s later.
    Engine::EventList<> OnStartMicroGame;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The pool drawn at start; null when the scene has none.
    Pool* ChosenPool() const { return _pool; }

    static void Register(Engine::TypeRegistry& registry);

    // ---- authored ----
    float _spawnDelay = 0.2f;
    Engine::Ref<Engine::ParticleSystem> _confettiParticles;

private:
    void StartMicroGameHandler();
    void MicroGame();
    void ReleaseOne();
    void Finish();
    void KillSceneTweens();

    static inline int s_pooledObjectIndex = 0;
    Pool* _pool = nullptr;
    bool started_ = false;
};

}  // namespace Velmora
