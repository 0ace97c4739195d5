#pragma once
// The cabinet's microbe spawner: a pool of microbes made from templates under a parent, spawned
// at random points of an ellipse, a few on screen at a time and a limited number in all. A
// microbe that has died goes back to the pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "game/cabinet/Microbe.h"
#include "game/foundation/SortingOrderParams.h"

namespace Velmora {

class MicrobeSpawner : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -10;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Builds the pool, once.
    void Init();
    // One microbe now, whatever the limits.
    virtual void Spawn();
    void ForceSpawn(int count);
    // Starts the spawning routine unless it runs; it ends by itself once CanSpawn is false.
    virtual void StartSpawning();
    void StopSpawning();
    bool CanSpawn() const;

    // Microbes alive on screen.
    virtual int activeCount() const { return m_activeMicrobes.Count(); }
    int maxMicrobesOnScreen() const { return m_maxMicrobesOnScreen; }
    void setMaxMicrobesOnScreen(int value);
    int totalMicrobesToSpawn() const { return m_totalMicrobesToSpawn; }
    void setTotalMicrobesToSpawn(int value);
    float microbeRespawnRate() const { return m_microbeRespawnRate; }
    void setMicrobeRespawnRate(float value);
    int timesSpawned() const { return m_timesSpawned; }
    bool isSpawning() const { return m_spawnRoutine.IsRunning(); }

    Engine::Event<Microbe*> microbeSpawned;
    bool m_initializeOnCreate = false;
    Engine::Ref<Engine::Entity> m_parent;
    Engine::Vector2 m_spawnBounds;
    int m_maxMicrobesOnScreen = 5;
    int m_totalMicrobesToSpawn = 9;
    float m_microbeRespawnRate = 2.5f;
    std::vector<Engine::Ref<Engine::EntityTemplate>> m_microbeTemplates;
    Engine::Ref<Engine::ParticleSystem> m_microbeParticles;
    std::vector<SortingOrderParams> m_microbeOrders;

private:
    void Expand();
    void NextSpawn();
    void OnMicrobeKilled(Microbe* microbe);

    std::vector<Engine::Ref<Microbe>> m_microbeInstances;
    Zarn::UnorderedList<Engine::Ref<Microbe>> m_activeMicrobes;
    Zarn::UnorderedList<Engine::Ref<Microbe>> m_microbesQueue;
    Engine::RoutineHandle m_spawnRoutine;
    bool m_initialized = false;
    int m_timesSpawned = 0;
};

}  // namespace Velmora
