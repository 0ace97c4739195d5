/*
 * Keeps a pool of microbes and feeds them to the screen on a timer. Hidden ones wait in a queue; a
 * spawn moves a random one to the active list and a kill moves it back. The timed routine ends
 * when the screen is full or the total is reached, and each kill tries to start it again. Init
 * must have built the pool before timed spawning can run, so StartSpawning calls it too.
 */
#include "game/minigames/lasersearch/LazerMicrobeSpawner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/scorebar/ScoreProduct.h"

namespace Velmora {

namespace {
using KilledCallback = Vorn::SafeEvent<void(SearchMicrobe*)>::Callback;
}

void LazerMicrobeSpawner::maxMicrobesOnScreen(int value) { m_maxMicrobesOnScreen = std::clamp(value, 2, 10); }

// Negative values become 0, which CanSpawn reads as no limit.
void LazerMicrobeSpawner::totalMicrobesToSpawn(int value) { m_totalMicrobesToSpawn = std::max(0, value); }

void LazerMicrobeSpawner::microbeRespawnRate(float value) { m_microbeRespawnRate = std::clamp(value, 1.0f, 10.0f); }

// Initialised before any other component starts, so that a scene node may spawn at its start.
void LazerMicrobeSpawner::Awake() {
    if (m_initializeOnStart) Init();
}

void LazerMicrobeSpawner::Init() {
    // Later calls do nothing, so both Awake and StartSpawning may call this.
    if (m_initialized) return;
    // A negative maximum would turn into a huge size in the cast below, so it is raised to 0.
    const int capacity = std::max(0, m_maxMicrobesOnScreen);
    m_microbeInstances.clear();
    m_microbeInstances.reserve(static_cast<size_t>(capacity));
    m_activeMicrobes = Zarn::UnorderedList<Engine::Ref<SearchMicrobe>>(capacity);
    m_microbesQueue = Zarn::UnorderedList<Engine::Ref<SearchMicrobe>>(capacity);
    Expand();
    m_initialized = true;
    Subscribe(true);
}

void LazerMicrobeSpawner::Subscribe(bool on) {
    const auto callback = KilledCallback::Bind(this, &LazerMicrobeSpawner::OnMicrobeKilled);
    // Removing first keeps a single subscription, so a kill isn't scored twice after a repeated
    // call.
    SearchMicrobe::OnDeathMicrobe -= callback;
    if (on) SearchMicrobe::OnDeathMicrobe += callback;
}

// Adds one hidden instance per usable template, not one per free place on screen: three templates
// give three microbes, and three more whenever Spawn finds the queue empty.
void LazerMicrobeSpawner::Expand() {
    for (const Engine::Ref<Engine::EntityTemplate>& source : m_lazerMicrobeTemplates) {
        const Engine::EntityTemplate* made = source.Get();
        if (made == nullptr) continue;
        Engine::Entity* entity = Engine::Instantiate(*made, m_parent.Get());
        SearchMicrobe* microbe = entity ? entity->GetComponent<SearchMicrobe>() : nullptr;
        if (microbe == nullptr) {
            Engine::Log::Error(GetEntity().GetName() + ": a laser microbe template has no SearchMicrobe");
            // The unusable copy is destroyed, or it would stay in the scene outside the pool.
            if (entity) Engine::Destroy(entity);
            continue;
        }
        entity->SetActive(false);
        m_microbeInstances.emplace_back(microbe);
        m_microbesQueue.Add(Engine::Ref<SearchMicrobe>(microbe));
    }
}

void LazerMicrobeSpawner::Spawn() {
    if (m_microbesQueue.Count() == 0) Expand();
    for (int i = 0; i < m_microbesQueue.Count(); ++i) {
        if (m_microbesQueue[i] == nullptr) {
            m_microbesQueue.RemoveAt(i);
            // Removal changes the list being walked, so the loop stops after one dead entry.
            break;
        }
    }
    if (m_microbesQueue.Count() == 0) return;
    const int index = Engine::Random::Range(0, m_microbesQueue.Count());
    Engine::Ref<SearchMicrobe> picked = m_microbesQueue[index];
    m_microbesQueue.RemoveAt(index);
    SearchMicrobe* microbe = picked.Get();
    // An entry that died in the queue is dropped here without counting as a spawn.
    if (microbe == nullptr) return;
    m_activeMicrobes.Add(picked);
    microbe->GetEntity().SetActive(true);
    const Engine::Vector2 r = Engine::Random::InsideUnitCircle();
    // Scaling a point of the unit circle gives an ellipse around the parent's origin: bounds of 3
    // and 2 reach x from -3 to 3 and y from -2 to 2, but not the corners.
    microbe->GetTransform().SetLocalPosition({m_spawnBounds.x * r.x, m_spawnBounds.y * r.y, 0.0f});
    microbe->Reinitialize();
    ++m_timesSpawned;
}

// Skips CanSpawn, so it may exceed the screen limit, yet the spawns count toward the total: with a
// total of 9, forcing 4 leaves 5 for the timer.
void LazerMicrobeSpawner::ForceSpawn(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

bool LazerMicrobeSpawner::CanSpawn() const {
    if (!m_initialized) return false;
    if (m_activeMicrobes.Count() >= m_maxMicrobesOnScreen) return false;
    return m_totalMicrobesToSpawn <= 0 || m_timesSpawned < m_totalMicrobesToSpawn;
}

void LazerMicrobeSpawner::StartSpawning() {
    if (m_spawnRoutine.IsRunning() || m_spawnBlocked) return;
    Init();
    // A disabled component gets its pool built but no routine.
    if (!IsActiveAndEnabled()) return;
    m_spawnRoutine = StartRoutine(SpawnRoutine());
}

Engine::Routine LazerMicrobeSpawner::SpawnRoutine() {
    while (CanSpawn()) {
        // The wait comes before the spawn, so the first microbe appears after one full interval.
        co_await Engine::WaitForSeconds{m_microbeRespawnRate};
        try {
            Spawn();
        } catch (const std::exception& error) {
            // Logged and swallowed, so one failed spawn doesn't end the routine.
            Engine::Log::Error(GetEntity().GetName() + ": a laser microbe could not spawn: " + error.what());
        }
    }
}

void LazerMicrobeSpawner::StopSpawning() {
    if (!m_spawnRoutine.IsRunning()) return;
    StopRoutine(m_spawnRoutine);
    // Keeps later kills from restarting the routine; OnDisable lifts the block.
    m_spawnBlocked = true;
}

void LazerMicrobeSpawner::OnMicrobeKilled(SearchMicrobe* microbe) {
    if (!m_initialized) return;
    if (ScoreProduct* score = m_score.Get()) score->IncreaseScore();
    StartSpawning();
    const Engine::Ref<SearchMicrobe> killed(microbe);
    // The event is static, so only a microbe found in this active list is queued again. That also
    // keeps a repeated report from queuing it twice.
    if (m_activeMicrobes.Remove(killed)) m_microbesQueue.Add(killed);
}

// Clears the handle and the block, so spawning can be started afresh after enabling. The kill
// subscription stays until OnDestroy.
void LazerMicrobeSpawner::OnDisable() {
    StopRoutine(m_spawnRoutine);
    m_spawnRoutine = {};
    m_spawnBlocked = false;
}

void LazerMicrobeSpawner::OnDestroy() { Subscribe(false); }

// Fields are bound directly and bypass the clamps of the setters. With the defaults, nine timed
// spawns at 2.5 s take at least 22.5 s, and longer if five microbes fill the screen.
void LazerMicrobeSpawner::Register(Engine::TypeRegistry& registry) {
    registry.Component<LazerMicrobeSpawner>("LazerMicrobeSpawner")
        .Base("Behaviour")
        .Field("m_initializeOnStart", &LazerMicrobeSpawner::m_initializeOnStart, true)
        .Field("m_parent", &LazerMicrobeSpawner::m_parent)
        .Field("m_spawnBounds", &LazerMicrobeSpawner::m_spawnBounds)
        .Field("m_maxMicrobesOnScreen", &LazerMicrobeSpawner::m_maxMicrobesOnScreen, 5)
        .Field("m_totalMicrobesToSpawn", &LazerMicrobeSpawner::m_totalMicrobesToSpawn, 9)
        .Field("m_microbeRespawnRate", &LazerMicrobeSpawner::m_microbeRespawnRate, 2.5f)
        .Field("m_lazerMicrobeTemplates", &LazerMicrobeSpawner::m_lazerMicrobeTemplates)
        .Field("m_score", &LazerMicrobeSpawner::m_score)
        .Method("StartSpawning", &LazerMicrobeSpawner::StartSpawning)
        .Method("StopSpawning", &LazerMicrobeSpawner::StopSpawning)
        .Method("ForceSpawn", &LazerMicrobeSpawner::ForceSpawn);
}

}  // namespace Velmora
