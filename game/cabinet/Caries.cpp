/*
 * Runs the decayed-tooth close-up from the first drill hit until it shrinks away. A zone passes
 * its health's hits on through a shared event and reports itself finished when it is destroyed;
 * CariesController counts the zones and calls OnCariesZoneFinished after the last. From there
 * drawing events lead on: the filling is painted, then the seal, and OnFinishedTask makes the
 * close-up hide itself. The Listen methods remove before they add, so repeated calls leave one
 * subscription per handler.
 */
#include "game/cabinet/Caries.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/BufferManager.h"

namespace Velmora::DentistCabinet {

namespace {
// A drilled-away zone lingers this long for its burst.
constexpr float kZoneLinger = 0.2f;
constexpr float kHideTime = 0.5f;

void Show(const Engine::Ref<Engine::Entity>& entity, bool shown) {
    if (entity) entity->SetActive(shown);
}
}  // namespace

// ---- CariesZone ----

Engine::Event<CariesZone*, float>& CariesZone::Crushed() {
    static Engine::Event<CariesZone*, float> event;
    return event;
}

void CariesZone::Awake() { m_collider = GetComponent<Engine::Collider2D>(); }

void CariesZone::Listen(bool listen) {
    Health* health = m_health.Get();
    if (!health) return;
    const auto damaged = Engine::Delegate<void(float)>::Bind(this, &CariesZone::OnDamaged);
    const auto killed = Engine::Delegate<void()>::Bind(this, &CariesZone::OnKilled);
    health->damaged().RemoveListener(damaged);
    health->killed().RemoveListener(killed);
    if (!listen) return;
    health->damaged().AddListener(damaged);
    health->killed().AddListener(killed);
}

void CariesZone::OnEnable() { Listen(true); }
void CariesZone::OnDisable() { Listen(false); }

// Comes after the linger and not at the kill, since OnKilled only schedules the destruction.
// Removing the zone for another reason raises it too, so a listener has to check isFinished.
void CariesZone::OnDestroy() { finished.Invoke(); }

// Turns the hit into a share of full health: 5 points against a maximum of 20 is 5 * 0.05 = 0.25.
// Without a Health the share is 0.
void CariesZone::OnDamaged(float amount) { Crushed().Invoke(this, amount * (m_health ? m_health->oneOverMaxHealth() : 0.0f)); }

void CariesZone::OnKilled() {
    // The zone stays for the linger time, so its collider goes off now to keep a drained zone from
    // being touched again.
    if (m_collider) m_collider->SetEnabled(false);
    if (const Engine::EntityTemplate* burst = m_particles.Get()) {
        if (Engine::Entity* made = Engine::Instantiate(*burst, &GetEntity())) {
            m_burst = made;
            if (auto* particles = made->GetComponent<Engine::ParticleSystem>()) particles->Play();
        }
    }
    Engine::Destroy(&GetEntity(), kZoneLinger);
}

// ---- Caries ----

void Caries::Awake() {
    if (m_dentalFilling) m_fillingDrawing = m_dentalFilling->GetComponent<DrawingSprite>();
    if (m_seal) m_sealDrawing = m_seal->GetComponent<DrawingSprite>();
    m_collider = GetComponent<Engine::Collider2D>();
    // Stays off until OnFillingDrawed turns it on, once the filling has been painted.
    if (m_collider) m_collider->SetEnabled(false);
}

void Caries::Listen(bool listen) {
    const auto filling = Engine::Delegate<void()>::Bind(this, &Caries::OnFillingDrawed);
    const auto seal = Engine::Delegate<void()>::Bind(this, &Caries::OnSealDrawed);
    if (DrawingSprite* drawing = m_fillingDrawing.Get()) {
        drawing->OnDrawed.Remove(filling);
        if (listen) drawing->OnDrawed.Add(filling);
    }
    if (DrawingSprite* drawing = m_sealDrawing.Get()) {
        drawing->OnDrawed.Remove(seal);
        if (listen) drawing->OnDrawed.Add(seal);
    }
}

void Caries::OnEnable() { Listen(true); }
void Caries::OnDisable() { Listen(false); }

void Caries::OnCariesZoneFinished() {
    if (m_particle) m_particle->Play();
    Show(m_caries, false);
    Show(m_dentalFilling, true);
    m_cariesState = CariesState::Seal;
}

void Caries::OnFillingDrawed() {
    if (m_cariesState == CariesState::Seal) m_cariesState = CariesState::UFLIght;
    if (m_fillingDrawing) m_fillingDrawing->SetEnabled(false);
    if (m_collider) m_collider->SetEnabled(true);
    Show(m_seal, true);
}

void Caries::OnSealDrawed() {
    Show(m_blocker, false);
    Show(m_dottedLine, false);
    OnFinishedTask.Invoke();
}

void Caries::OnCariesHelper() {
    Show(m_dottedLine, true);
    if (m_scaleNodeHelper) m_scaleNodeHelper->Do();
}

// ---- CariesTask ----

Engine::Event<>& CariesTask::OnCariesTaskStarted() {
    static Engine::Event<> event;
    return event;
}

void CariesTask::Listen(bool listen) {
    Caries* caries = m_caries.Get();
    if (!caries) return;
    const auto hide = Engine::Delegate<void()>::Bind(this, &CariesTask::HideTask);
    caries->OnFinishedTask.Remove(hide);
    if (listen) caries->OnFinishedTask.Add(hide);
}

void CariesTask::Start() {
    if (m_cariesList.empty()) {
        Engine::Log::Error(GetEntity().GetName() + ": the close-up has no variant of the decayed tooth");
    } else {
        // Every variant can be drawn.
        m_caries = m_cariesList[Engine::Random::Index(m_cariesList.size())];
        if (Caries* caries = m_caries.Get()) {
            caries->GetEntity().SetActive(true);
            // OnEnable ran before a variant was chosen and found nothing to listen to, so the
            // subscription is made here.
            Listen(true);
            Vorn::BufferManager::SetVar(bufferKey, Engine::Ref<Caries>(caries));
        }
    }
    // Raised even with no variant: CariesController then finds no zones and ends the drilling
    // instead of waiting. It follows the choice because the listener reads caries() at once.
    OnCariesTaskStarted().Invoke();
}

void CariesTask::OnEnable() { Listen(true); }
void CariesTask::OnDisable() { Listen(false); }

void CariesTask::HideTask() {
    // The reference is checked on completion because the close-up may be destroyed during the half
    // second.
    Engine::Ref<CariesTask> self(this);
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3(0.2f, 0.2f, 0.0f), kHideTime).OnComplete([self] {
        if (self) self->GetEntity().SetActive(false);
    });
}

}  // namespace Velmora::DentistCabinet
