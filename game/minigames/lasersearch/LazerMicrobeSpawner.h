#pragma once
// Puts laser microbes on screen at random points of an ellipse around `m_parent`: at most
// `maxMicrobesOnScreen` at a time and `totalMicrobesToSpawn` in all (0: no limit), one every
// `microbeRespawnRate` seconds (scaled) while spawning runs. Every death raises the score bar
// and restarts spawning; the routine stops itself as soon as a spawn is not allowed, so a
// kill on a full screen starts nothing (its microbe is still counted on screen) and the next
// kill does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "framework/core/UnorderedList.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class ScoreProduct;
class SearchMicrobe;

class LazerMicrobeSpawner : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    void Expand();
    void Spawn();
    void ForceSpawn(int count);
    void StartSpawning();
    void StopSpawning();
    bool CanSpawn() const;
    void OnMicrobeKilled(SearchMicrobe* microbe);

    int maxMicrobesOnScreen() const { return m_maxMicrobesOnScreen; }
    void maxMicrobesOnScreen(int value);
    int totalMicrobesToSpawn() const { return m_totalMicrobesToSpawn; }
    void totalMicrobesToSpawn(int value);
    float microbeRespawnRate() const { return m_microbeRespawnRate; }
    void microbeRespawnRate(float value);
    int activeCount() const { return m_activeMicrobes.Count(); }
    int queuedCount() const { return m_microbesQueue.Count(); }
    int timesSpawned() const { return m_timesSpawned; }
    bool isSpawning() const { return m_spawnRoutine.IsRunning(); }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Event<> microbeSpawned;
    bool m_initializeOnStart = true;
    Engine::Ref<Engine::Entity> m_parent;
    Engine::Vector2 m_spawnBounds{1.0f, 1.0f};
    int m_maxMicrobesOnScreen = 5;
    int m_totalMicrobesToSpawn = 9;
    float m_microbeRespawnRate = 2.5f;
    std::vector<Engine::Ref<Engine::EntityTemplate>> m_lazerMicrobeTemplates;
    Engine::Ref<ScoreProduct> m_score;

private:
    Engine::Routine SpawnRoutine();
    void Subscribe(bool on);

    std::vector<Engine::Ref<SearchMicrobe>> m_microbeInstances;
    Zarn::UnorderedList<Engine::Ref<SearchMicrobe>> m_activeMicrobes = Zarn::UnorderedList<Engine::Ref<SearchMicrobe>>(0);
    Zarn::UnorderedList<Engine::Ref<SearchMicrobe>> m_microbesQueue = Zarn::UnorderedList<Engine::Ref<SearchMicrobe>>(0);
    Engine::RoutineHandle m_spawnRoutine;
    // Set by StopSpawning: the routine is over, but its handle still blocks a restart.
    bool m_spawnBlocked = false;
    bool m_initialized = false;
    int m_timesSpawned = 0;
};

}  // namespace Velmora
