/*
 * Turns dragging into damage for the microbes under the instrument's head. The head's trigger
 * events keep m_microbes up to date, and each drag event calls Damage on the microbes listed
 * there. A pick starts the particles and the looping sound and switches the head collider on; a
 * release undoes this. The released listener is attached by a pick and removed by the release,
 * while the head is listened to from enable to disable.
 */
#include "game/cabinet/AntiMicrobeInstrument.h"

#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/media/AudioController.h"

namespace Velmora {

namespace {
constexpr Engine::Vector2 kCabinetMinAnchor{0.0f, 0.1f};
}  // namespace

void AntiMicrobeInstrument::Awake() {
    DraggableItem2D::Awake();
    m_pickedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::PickedInstrument));
    m_draggedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::OnDraggedInstrument));
    m_border = GetComponent<TransformBorders>();
    if (TransformBorders* border = m_border.Get())
        if (Engine::SceneManager::GetActiveScene().name == kCabinetScene) border->SetMinAnchor2D(kCabinetMinAnchor);
}

void AntiMicrobeInstrument::OnEnable() { ListenHead(true); }

void AntiMicrobeInstrument::OnDisable() {
    ListenHead(false);
    _soundEffect.Dispose();
    DraggableItem2D::OnDisable();
}

void AntiMicrobeInstrument::OnDestroy() {
    ListenHead(false);
    _soundEffect.Dispose();
    m_pickedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::PickedInstrument));
    m_draggedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::OnDraggedInstrument));
    // The instrument may be destroyed while held, when the released listener is still attached.
    m_releasedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::OnReleasedInstrument));
}

// Removing first makes the call repeatable: two calls with true leave one subscription of each,
// and OnDestroy after OnDisable has nothing more to undo.
void AntiMicrobeInstrument::ListenHead(bool listen) {
    Physics2DCallbackProvider* head = m_headProvider.Get();
    if (!head) return;
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &AntiMicrobeInstrument::OnHeadEnter);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &AntiMicrobeInstrument::OnHeadExit);
    head->triggerEnter.Remove(enter);
    head->triggerExit.Remove(exit);
    if (!listen) return;
    head->triggerEnter.Add(enter);
    head->triggerExit.Add(exit);
}

void AntiMicrobeInstrument::OnHeadEnter(Engine::Collider2D& other) {
    if (Microbe* microbe = other.GetEntity().GetComponentInParent<Microbe>()) m_microbes.Add(Engine::Ref<Microbe>(microbe));
}

void AntiMicrobeInstrument::OnHeadExit(Engine::Collider2D& other) {
    if (Microbe* microbe = other.GetEntity().GetComponentInParent<Microbe>()) m_microbes.Remove(Engine::Ref<Microbe>(microbe));
}

void AntiMicrobeInstrument::OnDraggedInstrument() {
    // Count() is read again on each pass, so the index stays in range even if the list shrinks
    // during Damage. Entries whose Ref is empty are passed over.
    for (int i = 0; i < m_microbes.Count(); ++i)
        if (Microbe* microbe = m_microbes[i].Get()) microbe->Damage(m_power);
}

void AntiMicrobeInstrument::PickedInstrument() {
    if (m_particles) m_particles->Play();
    // The sound loops, so a pick while it is still playing must not start a second one over it.
    if (!_soundEffect.IsPlaying() && _instrumentFXClip)
        _soundEffect = Vorn::AudioController::PlaySound(_instrumentFXClip->Clip(), Vorn::StreamGroup::FX, 1.0f, true);
    if (m_headCollider) m_headCollider->SetEnabled(true);
    GetTransform().SetParent(nullptr, true);
    const auto released = Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::OnReleasedInstrument);
    m_releasedEvent.RemoveListener(released);
    m_releasedEvent.AddListener(released);
}

void AntiMicrobeInstrument::OnReleasedInstrument() {
    if (m_particles) m_particles->Stop();
    if (_soundEffect.IsPlaying()) _soundEffect.Stop();
    _soundEffect = {};
    if (m_headCollider) m_headCollider->SetEnabled(false);
    m_releasedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &AntiMicrobeInstrument::OnReleasedInstrument));
}

}  // namespace Velmora
