/*
 * Keeps microbes in two lists, waiting and active, and moves them between the two as they spawn
 * and die. Init fills the waiting list and subscribes to the static Killed event; StartSpawning
 * then runs a chain of delayed calls that spawns one microbe per step until CanSpawn says no. The
 * chain does not resume by itself after a death: a caller has to use StartSpawning again.
 */
#include "game/cabinet/MicrobeSpawner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/DelayedCallHandler.h"

namespace Velmora {

void MicrobeSpawner::Start() {
    if (m_initializeOnCreate) Init();
}

void MicrobeSpawner::OnDisable() {
    StopSpawning();
}

void MicrobeSpawner::OnDestroy() {
    Microbe::Killed().Remove(Engine::Delegate<void(Microbe*)>::Bind(this, &MicrobeSpawner::OnMicrobeKilled));
}

void MicrobeSpawner::setMaxMicrobesOnScreen(int value) { m_maxMicrobesOnScreen = std::clamp(value, 2, 10); }
void MicrobeSpawner::setTotalMicrobesToSpawn(int value) { m_totalMicrobesToSpawn = std::max(0, value); }
void MicrobeSpawner::setMicrobeRespawnRate(float value) { m_microbeRespawnRate = std::clamp(value, 1.0f, 10.0f); }

void MicrobeSpawner::Init() {
    // Both lists are replaced below, so a second pass would lose track of microbes already in
    // play.
    if (m_initialized) return;
    const int capacity = std::max(0, m_maxMicrobesOnScreen);
    m_activeMicrobes = Zarn::UnorderedList<Engine::Ref<Microbe>>(capacity);
    m_microbesQueue = Zarn::UnorderedList<Engine::Ref<Microbe>>(capacity);
    Expand();
    m_initialized = true;
    const auto killed = Engine::Delegate<void(Microbe*)>::Bind(this, &MicrobeSpawner::OnMicrobeKilled);
    Microbe::Killed().Remove(killed);
    Microbe::Killed().Add(killed);
}

// Adds one inactive instance per usable template, so three templates make the pool grow by three
// each time it runs dry.
void MicrobeSpawner::Expand() {
    Engine::Entity* parent = m_parent.Get();
    for (const auto& source : m_microbeTemplates) {
        if (!source) continue;
        Engine::Entity* made = Engine::Instantiate(*source, parent);
        Microbe* microbe = made ? made->GetComponent<Microbe>() : nullptr;
        if (!microbe) {
            Engine::Log::Error(GetEntity().GetName() + ": a microbe template's root has no Microbe");
            if (made) Engine::Destroy(made);
            continue;
        }
        made->SetActive(false);
        microbe->SetParticles(m_microbeParticles.Get());
        m_microbeInstances.emplace_back(microbe);
        m_microbesQueue.Add(Engine::Ref<Microbe>(microbe));
    }
}

void MicrobeSpawner::Spawn() {
    if (m_microbesQueue.Count() == 0) Expand();
    for (int i = 0; i < m_microbesQueue.Count(); ++i)
        if (!m_microbesQueue[i]) {
            m_microbesQueue.RemoveAt(i);
            break;
        }
    if (m_microbesQueue.Count() == 0) return;
    const int index = Engine::Random::Range(0, m_microbesQueue.Count());
    Engine::Ref<Microbe> taken = m_microbesQueue[index];
    m_microbesQueue.RemoveAt(index);
    Microbe* microbe = taken.Get();
    if (!microbe) return;  // destroyed: the spawn is lost
    m_activeMicrobes.Add(taken);
    microbe->GetEntity().SetActive(true);
    const Engine::Vector2 r = Engine::Random::InsideUnitCircle();
    // Scaling a point of the unit circle gives an ellipse round the local origin: bounds (3, 2)
    // and r (0.5, -0.5) place it at (1.5, -1).
    microbe->GetTransform().SetLocalPosition({m_spawnBounds.x * r.x, m_spawnBounds.y * r.y, 0.0f});
    if (!m_microbeOrders.empty()) microbe->SetOrder(m_microbeOrders[Engine::Random::Index(m_microbeOrders.size())]);
    microbe->Reinitialize();
    ++m_timesSpawned;
}

void MicrobeSpawner::ForceSpawn(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

bool MicrobeSpawner::CanSpawn() const {
    // With the defaults of 5 and 9, a ninth microbe may still come while four are active, a tenth
    // may not; a total of 0 or less means no limit.
    if (!m_initialized || m_activeMicrobes.Count() >= m_maxMicrobesOnScreen) return false;
    return m_totalMicrobesToSpawn <= 0 || m_timesSpawned < m_totalMicrobesToSpawn;
}

void MicrobeSpawner::StartSpawning() {
    if (m_spawnRoutine.IsRunning()) return;
    Init();
    NextSpawn();
}

// The routine: while spawning is allowed, wait the rate and spawn.
void MicrobeSpawner::NextSpawn() {
    // An empty handle makes IsRunning false when the chain ends here, so StartSpawning can start
    // it again.
    m_spawnRoutine = {};
    if (!CanSpawn() || !IsActiveAndEnabled()) return;
    m_spawnRoutine = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            // A failure is logged and swallowed, so one bad microbe does not break the chain.
            try {
                Spawn();
            } catch (const std::exception& error) {
                Engine::Log::Error(GetEntity().GetName() + ": a microbe failed to spawn: " + error.what());
            }
            NextSpawn();
        },
        m_microbeRespawnRate);
}

void MicrobeSpawner::StopSpawning() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_spawnRoutine);
    m_spawnRoutine = {};
}

void MicrobeSpawner::OnMicrobeKilled(Microbe* microbe) {
    if (!m_initialized || !microbe) return;
    const Engine::Ref<Microbe> ref(microbe);
    // The event is shared by all microbes; those this spawner does not have in play are left
    // alone.
    if (!m_activeMicrobes.Remove(ref)) return;
    m_microbesQueue.Add(ref);
}

}  // namespace Velmora
