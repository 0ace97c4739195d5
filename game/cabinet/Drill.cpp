/*
 * Turns trigger contacts of the drill head into boring. The first unfinished zone under the head
 * starts debris, animation and sound, and the list of entered zones decides when they end. A
 * zone's entry in that list and the subscription to its finished event are added and removed
 * together. When the last entry goes because its zone is finished, all three effects stop; when an
 * unfinished zone is left, only the debris does.
 */
#include "game/cabinet/Drill.h"

#include "engine/core/Entity.h"
#include "framework/media/AudioController.h"

namespace Velmora::DentistCabinet {

namespace {
constexpr float kEmptyMix = 0.2f;
}  // namespace

void Drill::Awake() {
    DraggableItem2D::Awake();
    m_pickedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &Drill::OnPicked));
}

// Both handlers are removed before they are added, so repeated calls leave one subscription. This
// relies on delegates bound anew to the same method comparing equal.
void Drill::Listen(bool listen) {
    Physics2DCallbackProvider* head = m_headCollider.Get();
    if (!head) return;
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Drill::OnHeadEnter);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Drill::OnHeadExit);
    head->triggerEnter.Remove(enter);
    head->triggerExit.Remove(exit);
    if (!listen) return;
    head->triggerEnter.Add(enter);
    head->triggerExit.Add(exit);
}

void Drill::OnEnable() { Listen(true); }

void Drill::OnDisable() {
    Listen(false);
    DraggableItem2D::OnDisable();
}

void Drill::OnDestroy() {
    // A zone can outlive the drill, and its event must not keep a delegate to a destroyed object.
    for (const auto& zone : m_entered)
        if (zone) Unsubscribe(*zone);
    m_sound = {};
}

void Drill::OnPicked() { GetTransform().SetParent(nullptr, true); }

void Drill::Unsubscribe(CariesZone& zone) { zone.finished.Remove(Engine::Delegate<void()>::Bind(this, &Drill::OnZoneFinished)); }

void Drill::OnHeadEnter(Engine::Collider2D& other) {
    CariesZone* zone = other.GetEntity().GetComponent<CariesZone>();
    if (!zone || zone->isFinished() || m_entered.Contains(zone)) return;
    // Tested before the zone is added, so a second zone touched at the same time does not restart
    // the effects.
    if (m_entered.Count() == 0) StartBoring();
    zone->finished.Add(Engine::Delegate<void()>::Bind(this, &Drill::OnZoneFinished));
    m_entered.Add(zone);
}

void Drill::OnHeadExit(Engine::Collider2D& other) {
    CariesZone* zone = other.GetEntity().GetComponent<CariesZone>();
    if (!zone || !m_entered.Contains(zone)) return;
    // A drilled-away zone leaves the head as its collider goes off: it counts as finished.
    if (zone->isFinished()) {
        OnZoneFinished();
        return;
    }
    m_entered.Remove(zone);
    Unsubscribe(*zone);
    // The drill goes on whirring until a zone is drilled away or the task ends.
    if (m_entered.Count() == 0 && m_particles) m_particles->Stop(true);
}

void Drill::StartBoring() {
    m_boring = true;
    if (m_particles) m_particles->Play();
    if (m_animator)
        if (Engine::AnimationState* state = m_animator->GetAnimationState()) state->SetAnimation(0, "animation", true);
    // The sound may still run from an earlier contact that ended without finishing the zone; a
    // second copy must not start over it.
    if (m_drillClip && !m_sound.IsPlaying())
        m_sound = Vorn::AudioController::PlaySound(m_drillClip->Clip(), Vorn::StreamGroup::FX, m_volume, true);
}

void Drill::StopBoring() {
    m_boring = false;
    if (m_particles) m_particles->Stop(true);
    if (m_animator)
        if (Engine::AnimationState* state = m_animator->GetAnimationState()) state->SetEmptyAnimation(0, kEmptyMix);
    if (m_sound.IsPlaying() || m_sound.IsPaused()) m_sound.Stop();
    m_sound = {};
}

// The event does not say which zone ended, so the whole list is swept and i advances only past
// zones that stay. With two zones entered and one finished, one remains and the boring goes on.
void Drill::OnZoneFinished() {
    for (int i = 0; i < m_entered.Count();) {
        CariesZone* zone = m_entered[i].Get();
        if (zone && !zone->isFinished()) {
            ++i;
            continue;
        }
        if (zone) Unsubscribe(*zone);
        m_entered.RemoveAt(i);
    }
    if (m_entered.Count() == 0) StopBoring();
}

}  // namespace Velmora::DentistCabinet
