/*
 * Drives two painting tasks through a shared instrument base and a shared controller base. While
 * the instrument's head rests on a drawing with the matching tag, OnHeadStay keeps feeding it the
 * head's position; when the drawing reports completion, OnDrawed raises OnFinishedTask and the
 * controller finishes the task. The controller's Start must place the instrument before the other
 * steps have anything to act on, and it keeps the instrument inactive until OnTaskStarted.
 * Subclasses supply the tag, the working effects, the concrete instrument and the delay before the
 * holder is shown.
 */
#include "game/cabinet/SealingTasks.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/foundation/CameraSpacePosition.h"

namespace Velmora::DentistCabinet {

namespace {
// Seconds over which track 0 blends from the working animation to the empty one.
constexpr float kEmptyMix = 0.2f;
// The instrument is put away this long after the task ends (scaled time).
constexpr float kPutAwayDelay = 1.0f;
}  // namespace

// ---- PaintingInstrument ----

void PaintingInstrument::Awake() {
    DraggableItem2D::Awake();
    m_pickedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &PaintingInstrument::OnPicked));
}

void PaintingInstrument::Listen(bool listen) {
    Physics2DCallbackProvider* head = m_headCollider.Get();
    if (!head) return;
    const auto stay = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &PaintingInstrument::OnHeadStay);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &PaintingInstrument::OnHeadExit);
    // Both handlers are removed before being added, so enabling twice still leaves one of each.
    head->triggerStay.Remove(stay);
    head->triggerExit.Remove(exit);
    if (!listen) return;
    head->triggerStay.Add(stay);
    head->triggerExit.Add(exit);
}

void PaintingInstrument::OnEnable() { Listen(true); }

void PaintingInstrument::OnDisable() {
    Listen(false);
    DraggableItem2D::OnDisable();
}

void PaintingInstrument::OnDestroy() {
    // The drawings hold delegates bound to this instrument, so each one it subscribed to is
    // released here; references that have gone null are skipped.
    for (const auto& drawing : m_subscribed)
        if (drawing) drawing->OnDrawed.Remove(Engine::Delegate<void()>::Bind(this, &PaintingInstrument::OnDrawed));
    m_sound = {};
}

void PaintingInstrument::OnPicked() {
    // The controller runs its hide node on the first pick, and an instrument still parented to the
    // holder would be subject to whatever that does to it.
    GetTransform().SetParent(nullptr, true);
    m_touchStarted = false;
}

void PaintingInstrument::OnHeadStay(Engine::Collider2D& other) {
    Engine::Entity& entity = other.GetEntity();
    auto* renderer = entity.GetComponent<Engine::SpriteRenderer>();
    DrawingSprite* drawing = entity.GetComponent<DrawingSprite>();
    // Set before the checks below, so drawing() gives the drawing on the last touched entity, or
    // null if it had none, whether or not it was painted.
    m_drawing = drawing;
    if (!renderer || !drawing || !entity.CompareTag(tag())) return;
    OnPainting();
    drawing->SetActive(true);
    const Engine::Collider2D* head = m_headCollider ? m_headCollider->collider() : nullptr;
    // Refreshed on every stay event so the drawing follows the head; without a head collider the
    // instrument's own position stands in.
    drawing->offset = head ? head->GetTransform().Position() : GetTransform().Position();
    drawing->instrumentPicked = isPicked();
    // Stay events repeat for as long as the head rests there. Without this check, fifty of them
    // would add fifty handlers and one completion would raise OnFinishedTask fifty times.
    const bool known = std::any_of(m_subscribed.begin(), m_subscribed.end(), [drawing](const auto& d) { return d.Get() == drawing; });
    if (!known) {
        drawing->OnDrawed.Add(Engine::Delegate<void()>::Bind(this, &PaintingInstrument::OnDrawed));
        m_subscribed.emplace_back(drawing);
    }
}

void PaintingInstrument::OnHeadExit(Engine::Collider2D& other) {
    OnLeft();
    if (DrawingSprite* drawing = other.GetEntity().GetComponent<DrawingSprite>()) {
        m_drawing = drawing;
        drawing->SetActive(false);
        drawing->instrumentPicked = isPicked();
    }
}

void PaintingInstrument::OnDrawed() {
    // The subclass hook runs first, so its effects are already stopped when listeners of
    // OnFinishedTask end the task.
    OnDrawingCompleted();
    OnFinishedTask.Invoke();
}

void PaintingInstrument::StopBoring() {
    if (m_particles) m_particles->Stop(true);
    // A paused sound is tested separately because it may not count as playing, yet it still has to
    // be stopped.
    if (m_sound.IsPlaying() || m_sound.IsPaused()) m_sound.Stop();
    m_sound = {};
}

// Called on every stay event, so it starts only what is not already running. Setting the animation
// again each time would keep restarting the loop from its beginning; after OnLeft the track no
// longer holds "animation", so the next touch starts it afresh.
void SealingTool::OnPainting() {
    if (m_particles && !m_particles->IsPlaying()) m_particles->Play();
    if (m_animator)
        if (Engine::AnimationState* state = m_animator->GetAnimationState()) {
            Engine::TrackEntry* current = state->GetCurrent(0);
            if (!current || current->GetAnimationName() != "animation") state->SetAnimation(0, "animation", true);
        }
}

void SealingTool::OnLeft() {
    if (m_animator)
        if (Engine::AnimationState* state = m_animator->GetAnimationState()) state->SetEmptyAnimation(0, kEmptyMix);
    if (m_particles) m_particles->Stop(true);
}

void UFLight::OnDrawingCompleted() {
    if (m_particles) m_particles->Stop(true);
}

// ---- PaintingTaskController ----

void PaintingTaskController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    // Without caries there is no filling or seal to paint: the task would wait for ever.
    if (!visit || !visit->HasTask(taskType()) || !visit->HasTask(DentistTaskType::Caries)) {
        // Returning here leaves m_instrument null, which is why the other methods test it before
        // use.
        m_state = TaskState::Completed;
        return;
    }
    m_instrument = Place();
    if (!m_instrument) return;
    // Stays hidden until OnTaskStarted activates it.
    m_instrument->GetEntity().SetActive(false);
    Listen(true);
}

// Gives the base Start its concrete tool; from then on the controller handles it only as a
// PaintingInstrument.
PaintingInstrument* SealingTaskController::Place() {
    return PlaceInstrument<SealingTool>(m_key, m_defaultTemplate.Get(), m_instrumentHolderSpace.Get(), "SealingTool",
                                        GetEntity());
}

PaintingInstrument* UFLightController::Place() {
    return PlaceInstrument<UFLight>(m_key, m_defaultTemplate.Get(), m_instrumentHolderSpace.Get(), "UFLight", GetEntity());
}

void PaintingTaskController::Listen(bool listen) {
    PaintingInstrument* instrument = m_instrument.Get();
    if (!instrument) return;
    const auto picked = Engine::Delegate<void()>::Bind(this, &PaintingTaskController::OnInstrumentPicked);
    const auto finished = Engine::Delegate<void()>::Bind(this, &PaintingTaskController::OnInstrumentFinished);
    instrument->picked().RemoveListener(picked);
    instrument->OnFinishedTask.Remove(finished);
    if (!listen) return;
    // Only the first pick matters, so once m_picked is set a disable and enable cycle does not
    // subscribe to picks again, though the finish event is still renewed.
    if (!m_picked) instrument->picked().AddListener(picked);
    instrument->OnFinishedTask.Add(finished);
}

void PaintingTaskController::OnEnable() {
    if (isActive()) Listen(true);
}

void PaintingTaskController::OnDisable() {
    if (isActive()) Listen(false);
    m_sound = {};
}

void PaintingTaskController::OnDestroy() {
    Listen(false);
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayRoutine);
    Vorn::DelayedCallHandler::StopDelayedCall(m_showCall);
}

void PaintingTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (!m_audioClip.empty())
        m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClip), Vorn::StreamGroup::VOICE, 1.0f, false);
    if (Engine::Entity* holder = m_instrumentHolderSpace.Get())
        if (auto* anchored = holder->GetComponent<CameraSpacePosition>()) anchored->Reposition();
    if (PaintingInstrument* instrument = m_instrument.Get()) instrument->GetEntity().SetActive(true);
    if (m_hideNode) m_hideNode->Cancel();
    // The UFLight task returns 0 and shows its holder immediately; the sealing task returns 3 and
    // goes through the delayed call below.
    if (showDelay() <= 0.0f) {
        if (m_showNode) m_showNode->Do();
        return;
    }
    Engine::Ref<Doable::DoableTweenNode> show = m_showNode;
    m_showCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, show] {
            m_showCall = {};
            if (show) show->Do();
        },
        showDelay(), true);
}

void PaintingTaskController::OnInstrumentPicked() {
    m_picked = true;
    if (m_instrument) m_instrument->picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &PaintingTaskController::OnInstrumentPicked));
    // The instrument is active from the start of the task, so it can be picked before the holder
    // is due. A pick after 2 s of the 3 s delay must stop the pending show, or it would run after
    // the hide below.
    Vorn::DelayedCallHandler::StopDelayedCall(m_showCall);
    m_showCall = {};
    if (m_showNode) m_showNode->Cancel();
    if (m_hideNode) m_hideNode->Do();
}

void PaintingTaskController::OnInstrumentFinished() {
    // A drawing can complete while this task is not the active one; such an event is ignored.
    if (isActive()) FinishTask();
}

void PaintingTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    // The handle is kept so OnDestroy can stop the put-away if the controller goes first.
    if (PaintingInstrument* instrument = m_instrument.Get()) m_delayRoutine = PutAway(*instrument, kPutAwayDelay, false, this);
    if (m_hideNode) m_hideNode->Do();
}

}  // namespace Velmora::DentistCabinet
