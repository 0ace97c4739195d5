/*
 * Turns drag movement into brushing progress. Trigger events of the head collider keep
 * m_activeTeeth, the yellow teeth now under the head, and each drag frame credits the distance
 * moved to them and announces it through Brushed. The foam starts with the first tooth in that
 * list and stops when the list runs empty; the sound also pauses when the brush rests or is let
 * go. Listeners are attached in OnEnable and detached in OnDisable.
 */
#include "game/cabinet/Toothbrush.h"

#include <cmath>

#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

namespace Velmora {

namespace {

// Below this the brush counts as standing still and the brushing sound pauses.
constexpr float kStillDistance = 0.01f;

// Climbs from the collider to the nearest PatientTooth, so colliders on child objects count too.
// The search ends at that tooth: if it is not yellow the result is null, whatever lies higher up.
PatientTooth* YellowToothOf(Engine::Collider2D& collider) {
    for (Engine::Transform* t = &collider.GetTransform(); t; t = t->GetParent())
        if (auto* tooth = t->GetEntity().GetComponent<PatientTooth>())
            return tooth->toothState() == ToothState::Yellow ? tooth : nullptr;
    return nullptr;
}

}  // namespace

// A function-local static, so all brushes share one event and a listener has to remove itself.
Engine::Event<PatientTooth*, float>& Toothbrush::Brushed() {
    static Engine::Event<PatientTooth*, float> event;
    return event;
}

void Toothbrush::Awake() {
    DraggableItem2D::Awake();
    m_lastPos = GetTransform().Position();
}

// The delegates are built afresh on each call, so removal relies on two delegates bound to the
// same object and method comparing equal.
void Toothbrush::Listen(bool listen) {
    Physics2DCallbackProvider* head = m_headCollider.Get();
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Toothbrush::OnHeadEnter);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Toothbrush::OnHeadExit);
    const auto picked = Engine::Delegate<void()>::Bind(this, &Toothbrush::OnPicked);
    const auto released = Engine::Delegate<void()>::Bind(this, &Toothbrush::OnReleased);
    if (listen) {
        if (head) {
            head->triggerEnter.Add(enter);
            head->triggerExit.Add(exit);
        }
        m_pickedEvent.AddListener(picked);
        m_releasedEvent.AddListener(released);
    } else {
        if (head) {
            head->triggerEnter.Remove(enter);
            head->triggerExit.Remove(exit);
        }
        m_pickedEvent.RemoveListener(picked);
        m_releasedEvent.RemoveListener(released);
    }
}

void Toothbrush::OnEnable() {
    Listen(true);
    if (m_particles) m_particles->Stop(true);
}

void Toothbrush::OnDisable() {
    Listen(false);
    DraggableItem2D::OnDisable();
}

void Toothbrush::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_pauseCall);
    if (m_sound.IsPlaying()) m_sound.Stop();
}

float Toothbrush::brushedDistance(const PatientTooth* tooth) const {
    const auto found = m_teethDistances.find(tooth);
    return found == m_teethDistances.end() ? 0.0f : found->second;
}

void Toothbrush::OnHeadEnter(Engine::Collider2D& other) {
    PatientTooth* tooth = YellowToothOf(other);
    if (!tooth || m_activeTeeth.Contains(tooth)) return;
    if (m_activeTeeth.Count() == 0) {
        if (m_particles) m_particles->Play();
        if (m_brushingClip && !m_sound.IsPlaying())
            m_sound = Vorn::AudioController::PlaySound(m_brushingClip->Clip(), Vorn::StreamGroup::FX, 1.0f, true);
    }
    // Keeps a distance already stored: a tooth left at 6 and touched again goes on from 6.
    m_teethDistances.try_emplace(tooth, 0.0f);
    m_activeTeeth.Add(tooth);
}

void Toothbrush::OnHeadExit(Engine::Collider2D& other) {
    PatientTooth* tooth = YellowToothOf(other);
    if (!tooth || !m_activeTeeth.Remove(tooth)) return;
    if (m_activeTeeth.Count() == 0) StopBrushing();
}

void Toothbrush::StopBrushing() {
    if (m_particles) m_particles->Stop(true);
    Vorn::DelayedCallHandler::StopDelayedCall(m_pauseCall);
    if (m_sound.IsPlaying() || m_sound.IsPaused()) m_sound.Stop();
    m_sound = {};
}

void Toothbrush::OnPicked() {
    GetTransform().SetParent(nullptr, true);
    if (m_activeTeeth.Count() > 0 && m_sound.IsPaused()) m_sound.Pause(false);
}

void Toothbrush::OnReleased() {
    if (m_activeTeeth.Count() == 0)
        StopBrushing();
    else if (m_sound.IsPlaying())
        m_sound.Pause(true);
}

void Toothbrush::OnDraggedUpdate() {
    DraggableItem2D::OnDraggedUpdate();
    const Engine::Vector3 position = m_lastWorldPosition;
    // Leaves before m_lastPos changes, because a NaN stored there would spoil the next distance.
    if (!std::isfinite(position.x)) return;
    const float d = (position - m_lastPos).Magnitude();
    if (m_sound.IsPlaying() || m_sound.IsPaused()) {
        // The m_pauseCall test lets the first still frame start the wait without later still
        // frames starting it again.
        if (d < kStillDistance && m_sound.IsPlaying() && !m_pauseCall)
            m_pauseCall = Vorn::DelayedCallHandler::Invoke(
                this,
                [this] {
                    m_pauseCall = {};
                    m_sound.Pause(true);
                },
                m_stopSoundDelay);
        else if (d > kStillDistance) {
            Vorn::DelayedCallHandler::StopDelayedCall(m_pauseCall);
            m_pauseCall = {};
            if (m_sound.IsPaused()) m_sound.Pause(false);
        }
    }
    // Only the divisor of the share falls back to 1. The cleaning test below still uses
    // m_requiredDistance, so at 0 the first movement cleans the tooth.
    const float required = m_requiredDistance > 0.0f ? m_requiredDistance : 1.0f;
    bool healed = false;
    for (int i = 0; i < m_activeTeeth.Count();) {
        PatientTooth* tooth = m_activeTeeth[i].Get();
        if (!tooth) {
            m_activeTeeth.RemoveAt(i);
            continue;
        }
        // Sent before the distance is added, so a listener that reads brushedDistance gets the
        // value without this frame's movement.
        Brushed().Invoke(tooth, d / required);
        float& distance = m_teethDistances[tooth];
        distance += d;
        if (distance > m_requiredDistance) {
            // i stays put after a removal, since another entry may now sit there. With 10
            // required, a tooth at 9.8 brushed by 0.3 reaches 10.1 and is clean; exactly 10 is not
            // enough.
            m_activeTeeth.RemoveAt(i);
            tooth->SetToothState(ToothState::Normal);
            healed = true;
            continue;
        }
        ++i;
    }
    // A cleaned tooth is no longer yellow, so OnHeadExit ignores it; the last one has to end foam
    // and sound here.
    if (healed && m_activeTeeth.Count() == 0) StopBrushing();
    m_lastPos = position;
}

}  // namespace Velmora
