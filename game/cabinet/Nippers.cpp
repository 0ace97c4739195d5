/*
 * Catches a black tooth, pulls it and drops it, driven by the pick and release events, the head's
 * trigger and delayed calls. Capture swaps the pick handler from OnPicked to OnPickedWithTooth,
 * and Drop swaps it back. In between, the tooth in the mouth turns Empty and its picture moves to
 * m_toothRenderer. GetExpectedPosition holds the nippers to a line until m_canPullTooth is set;
 * after that the base class's free drag applies.
 */
#include "game/cabinet/Nippers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

namespace Velmora::DentistCabinet {

using Engine::Vector3;

namespace {

// Capture is possible this long after the first pick (scaled time).
constexpr float kCaptureDelay = 0.4f;
// The tooth leaves the mouth at the latest this long after the capture (scaled time).
constexpr float kTakeOutDelay = 0.1f;
// The pull along the line lasts this long (real time); then the tooth is carried freely.
constexpr float kPullTime = 0.65f;
// A host's phrase, now and then, this long after a capture (real time).
constexpr float kPhraseDelay = 5.0f;
// Sorting order of the held tooth once it is out of the mouth.
constexpr int kPulledToothOrder = 37;
constexpr float kUpperPositiveOffset = 0.1f;
constexpr float kLowerPositiveOffset = 0.5f;
constexpr float kNegativeOffset = 0.9f;

// The collider may sit on a child of the tooth, so the search climbs through its parents; null
// means it belongs to no tooth.
PatientTooth* ToothOf(Engine::Collider2D& collider) {
    for (Engine::Transform* t = &collider.GetTransform(); t; t = t->GetParent())
        if (auto* tooth = t->GetEntity().GetComponent<PatientTooth>()) return tooth;
    return nullptr;
}

}  // namespace

void Nippers::Awake() {
    DraggableBy2DLineItem::Awake();
    ListenPicked(true);
}

void Nippers::OnEnable() { ListenHead(true); }

void Nippers::OnDisable() {
    ListenHead(false);
    StopCalls();
    DraggableBy2DLineItem::OnDisable();
}

void Nippers::OnDestroy() {
    StopCalls();
    Vorn::DelayedCallHandler::StopDelayedCall(m_captureCall);
    m_effect = {};
}

void Nippers::StopCalls() {
    // m_captureCall is not in this list: OnPicked schedules it a single time, so cancelling it
    // here could leave m_canCapture false for good.
    for (Engine::RoutineHandle* call : {&m_phraseCall, &m_capturedCall, &m_takeOutCall, &m_pullCall}) {
        Vorn::DelayedCallHandler::StopDelayedCall(*call);
        *call = {};
    }
}

void Nippers::ListenHead(bool listen) {
    Physics2DCallbackProvider* head = m_headProvider.Get();
    if (!head) return;
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Nippers::OnHeadEnter);
    head->triggerEnter.Remove(enter);
    if (listen) head->triggerEnter.Add(enter);
}

void Nippers::ListenPicked(bool listen) {
    const auto handler = Engine::Delegate<void()>::Bind(this, &Nippers::OnPicked);
    m_pickedEvent.RemoveListener(handler);
    if (listen) m_pickedEvent.AddListener(handler);
}

void Nippers::ListenReleased(bool listen) {
    const auto handler = Engine::Delegate<void()>::Bind(this, &Nippers::OnReleased);
    m_releasedEvent.RemoveListener(handler);
    if (listen) m_releasedEvent.AddListener(handler);
}

void Nippers::ListenPickedWithTooth(bool listen) {
    const auto handler = Engine::Delegate<void()>::Bind(this, &Nippers::OnPickedWithTooth);
    m_pickedEvent.RemoveListener(handler);
    if (listen) m_pickedEvent.AddListener(handler);
}

void Nippers::DeActiveBorder() {
    if (_deActiveBorderNode) _deActiveBorderNode->Do();
}

void Nippers::PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    if (clip) m_effect = Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

// The halves get opposite angles: -5 turns the top to 5 and the bottom to -5. Running turns are
// killed first, so that two tweens don't drive the same half.
void Nippers::AnimateSquash(float angle) {
    m_topTween.Kill();
    m_bottomTween.Kill();
    if (Engine::Transform* top = m_topNipper.Get()) m_topTween = Engine::Tweens::LocalRotate(*top, {0, 0, -angle}, m_animationTime);
    if (Engine::Transform* bottom = m_bottomNipper.Get())
        m_bottomTween = Engine::Tweens::LocalRotate(*bottom, {0, 0, angle}, m_animationTime);
}

// Without a rest parent the stored position already is a world position.
Vector3 Nippers::RestWorld() const {
    const Engine::Transform* parent = m_originalParent.Get();
    return parent ? parent->TransformPoint(m_originalParams.position) : m_originalParams.position;
}

void Nippers::SetRestWorld(const Vector3& world) {
    const Engine::Transform* parent = m_originalParent.Get();
    m_originalParams.position = parent ? parent->InverseTransformPoint(world) : world;
}

void Nippers::OnPicked() {
    GetTransform().SetParent(nullptr, true);
    m_flip.Kill();
    m_move.Kill();
    AnimateSquash(m_openAngle);
    ListenReleased(true);
    // The wait runs once, from the first pick. m_canCapture is never reset, so after a drop the
    // next tooth can be caught at once.
    if (m_canCapture || m_captureScheduled) return;
    m_captureScheduled = true;
    m_captureCall = Vorn::DelayedCallHandler::Invoke(this, [this] { m_canCapture = true; }, kCaptureDelay);
}

// Removes itself after one release; OnPicked or OnPickedWithTooth has to add it again. While a
// tooth is held, only the first release after the take-out closes the nippers.
void Nippers::OnReleased() {
    PlayEffect(m_closeNippersSound);
    AnimateSquash(m_closedAngle);
    ListenReleased(false);
}

void Nippers::OnHeadEnter(Engine::Collider2D& other) {
    if (PatientTooth* tooth = ToothOf(other)) {
        if (m_canCapture && !m_selectedTooth && tooth->toothState() == ToothState::Black) Capture(*tooth);
        return;
    }
    if (m_selectedTooth && other.GetEntity().CompareTag(playZoneTag)) Drop();
}

void Nippers::Capture(PatientTooth& tooth) {
    ListenReleased(false);
    ListenPicked(false);
    // A pull left over from the last tooth must not free this one.
    StopCalls();
    m_pullScheduled = false;
    m_canPullTooth = false;
    if (Engine::Random::Range(0, 2) == 1 && m_dqPhraseClip) {
        Engine::Ref<Doable::VornSoundNode> phrase = m_dqPhraseClip;
        m_phraseCall = Vorn::DelayedCallHandler::Invoke(
            this,
            [phrase] {
                if (phrase) phrase->Do();
            },
            kPhraseDelay, true);
    }
    m_selectedTooth = &tooth;
    KillTweens();
    m_topTween.Kill();
    m_bottomTween.Kill();
    m_move.Kill();
    m_flip.Kill();
    PlayEffect(m_closeNippersSound);
    AnimateSquash(tooth.data() ? tooth.data()->nippersCaptureAngle() : m_closedAngle);

    Engine::Transform& self = GetTransform();
    Vector3 target = tooth.GetNippersPosition();
    target.z = self.Position().z;
    m_move = Engine::Tweens::Move(self, target, m_animationTime);
    const Engine::Transform* space = m_flipSpace.Get();
    // m_worldY is a height in the flip space if there is one, otherwise in the world: with no
    // space and a value of -1, a tooth at y 0.5 counts as upper.
    const float lineY = space ? space->TransformPoint({0, m_worldY, 0}).y : m_worldY;
    m_isPickedUpperTooth = tooth.GetTransform().Position().y > lineY;
    const float pickedY = m_whenPickedParams.Has(TransformOverrides::Scale) ? m_whenPickedParams.scale.y : self.LocalScale().y;
    // Taking the absolute value first makes the sign depend on the jaw alone, so a flip left by an
    // upper tooth doesn't carry over to a lower one.
    m_flip = Engine::Tweens::ScaleY(self, m_isPickedUpperTooth ? -std::fabs(pickedY) : std::fabs(pickedY), m_animationTime);

    // The rest position becomes the origin of the pull line, so the real one is saved here, before
    // SetRestWorld overwrites it, and Drop restores it.
    m_originalPosition = m_originalParams.position;
    Vector3 rest = target;
    rest.z = RestWorld().z;
    SetRestWorld(rest);
    if (m_headOrder) m_headOrder->SetState(true);
    m_positiveOffset = m_isPickedUpperTooth ? kUpperPositiveOffset : kLowerPositiveOffset;
    m_negativeOffset = kNegativeOffset;
    setAngleInDegrees(0.0f);
    if (!toothCaptured.Empty()) {
        Engine::Ref<PatientTooth> captured(&tooth);
        // Waits for the jump to end. A drop before then cancels the call, so a listener can get
        // toothRemoved without toothCaptured.
        m_capturedCall = Vorn::DelayedCallHandler::Invoke(
            this,
            [this, captured] {
                m_capturedCall = {};
                if (captured) toothCaptured.Invoke(captured.Get());
            },
            m_animationTime);
    }
    m_canRemoveTooth = true;
    ListenPickedWithTooth(true);
    m_lastOffset = 0.0f;
    m_takeOutCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_takeOutCall = {};
            OnPickedWithTooth();
        },
        kTakeOutDelay);
}

void Nippers::OnPickedWithTooth() {
    ListenPickedWithTooth(false);
    Vorn::DelayedCallHandler::StopDelayedCall(m_takeOutCall);
    m_takeOutCall = {};
    PatientTooth* tooth = m_selectedTooth.Get();
    // Once per capture: the tooth is out of the mouth already, or was dropped.
    if (!tooth || !m_canRemoveTooth) return;
    m_canRemoveTooth = false;
    if (Engine::SpriteRenderer* held = m_toothRenderer.Get()) {
        Engine::Transform& heldTransform = held->GetTransform();
        heldTransform.SetPosition(tooth->GetTransform().Position());
        heldTransform.SetRotation(tooth->GetTransform().Rotation());
        heldTransform.SetParent(m_toothRendererParent.Get(), true);
        heldTransform.SetLocalScale(GetTransform().LocalScale());
        if (Engine::SpriteRenderer* source = tooth->toothRenderer()) {
            held->SetSprite(source->GetSprite());
            held->SetSortingOrder(source->SortingOrder());
            held->SetSortingLayerName(source->SortingLayerName());
            held->SetFlipX(source->FlipX());
        }
        if (m_toothOrder) m_toothOrder->Collect();
    }
    tooth->SetToothState(ToothState::Empty);
    ListenReleased(true);
    PlayEffect(m_removeToothSound);
}

Vector3 Nippers::GetExpectedPosition(const Vector3& pointerWorld) {
    if (!m_selectedTooth || m_canPullTooth) return DraggableItem2D::GetExpectedPosition(pointerWorld);
    const Vector3 rest = RestWorld();
    const float a = m_angle * 3.14159265358979f / 180.0f;
    const Vector3 up = GetTransform().Rotation() * Vector3(0, 1, 0);
    // The nippers' up axis turned counterclockwise by m_angle: at 90 degrees (0, 1) becomes (-1,
    // 0). The flip for an upper tooth changes only the scale, so the axis points the same way for
    // both jaws.
    const Vector3 dir(up.x * std::cos(a) - up.y * std::sin(a), up.x * std::sin(a) + up.y * std::cos(a), 0.0f);
    const Vector3 negative = rest - dir * m_negativeOffset;
    const float length = m_negativeOffset + m_positiveOffset;
    float t = 0.0f;
    if (length > 0.0f) {
        const Vector3 along = pointerWorld - negative;
        // Projects the pointer onto the line as a share of its length. For a lower tooth, a
        // pointer 0.2 above the rest point gives 1.1 / 1.4, about 0.79, and so an offset of 0.2.
        t = std::clamp((along.x * dir.x + along.y * dir.y) / length, 0.0f, 1.0f);
    }
    float offset = -m_negativeOffset + (m_positiveOffset + m_negativeOffset) * t;
    // Works as a ratchet: if the pointer then sinks to 0.1, the lower tooth stays at 0.2, so it
    // never slides back into the jaw.
    offset = m_isPickedUpperTooth ? std::min(offset, m_lastOffset) : std::max(offset, m_lastOffset);
    m_lastOffset = offset;
    // The pull time counts from the first position asked for after the capture, not from the
    // capture itself; the flag keeps later calls from starting it again.
    if (!m_pullScheduled) {
        m_pullScheduled = true;
        m_pullCall = Vorn::DelayedCallHandler::Invoke(
            this,
            [this] {
                m_pullCall = {};
                m_canPullTooth = true;
                if (m_toothRenderer) m_toothRenderer->SetSortingOrder(kPulledToothOrder);
            },
            kPullTime, true);
    }
    return rest + dir * offset;
}

void Nippers::Drop() {
    StopCalls();
    m_pullScheduled = false;
    m_canRemoveTooth = false;
    m_canPullTooth = false;
    ListenPickedWithTooth(false);
    if (m_headOrder) m_headOrder->SetState(false);
    if (Engine::SpriteRenderer* held = m_toothRenderer.Get()) {
        held->GetTransform().SetParent(nullptr, true);
        if (m_toothOrder) m_toothOrder->SetState(true);
        // Listeners must take the sprite during this event, since it is cleared right after.
        toothPutOnTray.Invoke(held);
        held->SetSprite(nullptr);
        if (m_toothOrder) m_toothOrder->SetState(false);
    }
    m_originalParams.position = m_originalPosition;
    Engine::Ref<PatientTooth> tooth = m_selectedTooth;
    // Cleared before toothRemoved, so selectedTooth() is already null in its handlers and the
    // tooth reaches them only as the argument.
    m_selectedTooth = nullptr;
    toothRemoved.Invoke(tooth.Get());
    AnimateSquash(m_openAngle);
    PlayEffect(m_pickToothSound);
    ListenPicked(true);
    // Without the release handler, letting go after a drop leaves the nippers open until the next
    // pick adds it again.
    ListenReleased(false);
}

}  // namespace Velmora::DentistCabinet
