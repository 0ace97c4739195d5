/*
 * Runs the task of scrubbing bits of food off the teeth. The controller activates a random choice
 * of bits and creates the probe; the probe's working end collects the bits it touches and passes
 * each drag movement to them as damage. A bit whose health is used up raises its removed event, on
 * which the controller drops it from the active list and, after the last one, finishes the task
 * with a delay. Delayed calls and event subscriptions are undone when their owner goes away.
 */
#include "game/cabinet/GarbageTaskController.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"

namespace Velmora::DentistCabinet {

namespace {

// The probe is put away, and the task finishes, this long after the last bit (scaled time).
constexpr float kAfterLastBit = 1.0f;
constexpr float kHighlightScale = 0.75f;

void PlayFx(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    if (clip) Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

GarbageItem* GarbageOf(Engine::Collider2D& collider) { return collider.GetEntity().GetComponent<GarbageItem>(); }

}  // namespace

// ---- CleanableItem ----

void CleanableItem::OnEnable() {
    if (m_health) m_health->killed().AddListener(Engine::Delegate<void()>::Bind(this, &CleanableItem::OnKilled));
}

void CleanableItem::OnDisable() {
    if (m_health) m_health->killed().RemoveListener(Engine::Delegate<void()>::Bind(this, &CleanableItem::OnKilled));
}

void CleanableItem::OnEnter() { PlayFx(m_enterSound); }

void CleanableItem::OnExit() { PlayFx(m_exitSound); }

// The length of one drag movement is both the threshold test and the damage. With m_requiredSpeed
// at 5, a movement of (3, 4) has length 5 and does 5 damage, while (3, 0) does nothing.
void CleanableItem::OnStay(Engine::Vector2 movement) {
    if (!m_health || !m_health->isAlive()) return;
    const float distance = movement.Magnitude();
    if (distance < m_requiredSpeed) return;
    m_health->Damage(distance);
}

void CleanableItem::OnKilled() {
    // With a finish animation the object stays active until the animation's total time has passed;
    // without one it goes at once. In both cases removed is raised right away, so listeners do not
    // wait for the animation.
    if (Doable::DoableNode* node = m_finishAnimationNode.Get()) {
        node->Do();
        // The delayed call holds a reference to test, since the object may be destroyed while the
        // animation plays.
        Engine::Ref<Engine::Entity> object(&GetEntity());
        Vorn::DelayedCallHandler::Invoke(
            this,
            [object] {
                if (object) object->SetActive(false);
            },
            node->totalTime());
    } else {
        GetEntity().SetActive(false);
    }
    PlayFx(m_finishedSound);
    removed.Invoke();
}

// ---- Probe ----

void Probe::Awake() {
    DraggableItem2D::Awake();
    ListenSelf(true);
    // The starting orientation is read from the scene: the probe counts as flipped when its top
    // head lies below its bottom head. A missing head counts as height 0.
    const float top = m_topHeadProvider ? m_topHeadProvider->GetTransform().Position().y : 0.0f;
    const float bottom = m_bottomHeadProvider ? m_bottomHeadProvider->GetTransform().Position().y : 0.0f;
    m_flipped = top < bottom;
}

// Removing all four handlers first makes a repeated call harmless, as no handler is ever
// registered twice. ListenEnd follows the same pattern for the triggers of one end.
void Probe::ListenSelf(bool listen) {
    const auto clicked = Engine::Delegate<void()>::Bind(this, &Probe::OnClickedProbe);
    const auto picked = Engine::Delegate<void()>::Bind(this, &Probe::OnPickedProbe);
    const auto released = Engine::Delegate<void()>::Bind(this, &Probe::OnReleasedProbe);
    const auto dragged = Engine::Delegate<void()>::Bind(this, &Probe::OnDraggedProbe);
    m_clickedEvent.RemoveListener(clicked);
    m_pickedEvent.RemoveListener(picked);
    m_releasedEvent.RemoveListener(released);
    m_draggedEvent.RemoveListener(dragged);
    if (!listen) return;
    m_clickedEvent.AddListener(clicked);
    m_pickedEvent.AddListener(picked);
    m_releasedEvent.AddListener(released);
    m_draggedEvent.AddListener(dragged);
}

void Probe::ListenEnd(Physics2DCallbackProvider* end, bool listen) {
    if (!end) return;
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Probe::OnEndEnter);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Probe::OnEndExit);
    end->triggerEnter.Remove(enter);
    end->triggerExit.Remove(exit);
    if (!listen) return;
    end->triggerEnter.Add(enter);
    end->triggerExit.Add(exit);
}

void Probe::OnEnable() { ListenEnd(WorkingEnd(), true); }

void Probe::OnDisable() {
    // Both ends are released, so this does not depend on which one is working at the moment.
    ListenEnd(m_topHeadProvider.Get(), false);
    ListenEnd(m_bottomHeadProvider.Get(), false);
    DraggableItem2D::OnDisable();
}

void Probe::OnDestroy() {
    ListenSelf(false);
    m_rotateTween.Kill();
    if (m_scrubPlayingSound.IsPlaying()) m_scrubPlayingSound.Stop();
}

void Probe::StopParticles() {
    if (Engine::ParticleSystem* particles = WorkingParticles()) particles->Stop(true);
}

// A click arms the flag, a pick clears it and a release tests it. A tap that never became a pick
// therefore flips the probe, while a carried probe keeps its orientation.
void Probe::OnClickedProbe() { m_touchStarted = true; }

void Probe::OnPickedProbe() {
    GetTransform().SetParent(nullptr, true);
    m_touchStarted = false;
}

void Probe::OnReleasedProbe() {
    if (m_touchStarted) Flip();
    m_touchStarted = false;
}

void Probe::OnEndEnter(Engine::Collider2D& other) {
    GarbageItem* item = GarbageOf(other);
    if (!item || m_enteredItems.Contains(item)) return;
    // Tested before the item is added, so the particles start with the first bit and are not
    // restarted by further ones.
    if (m_enteredItems.Count() == 0)
        if (Engine::ParticleSystem* particles = WorkingParticles()) particles->Play();
    m_enteredItems.Add(item);
    item->OnEnter();
}

void Probe::OnEndExit(Engine::Collider2D& other) {
    GarbageItem* item = GarbageOf(other);
    // An item already taken off the list, by Flip or by the sweep in OnDraggedProbe, gets no exit
    // call and plays no exit sound.
    if (!item || !m_enteredItems.Remove(item)) return;
    item->OnExit();
    if (m_enteredItems.Count() == 0) StopParticles();
}

void Probe::OnDraggedProbe() {
    const Engine::Vector2 movement = dragDelta();
    for (int i = 0; i < m_enteredItems.Count();) {
        GarbageItem* item = m_enteredItems[i].Get();
        // A destroyed or deactivated bit is dropped here, without relying on an exit trigger. The
        // index stays put after a removal, because another entry may now be in that place.
        if (!item || !item->GetEntity().IsActiveInHierarchy()) {
            m_enteredItems.RemoveAt(i);
            if (m_enteredItems.Count() == 0) {
                StopParticles();
                return;
            }
            continue;
        }
        item->OnStay(movement);
        ++i;
    }
    // The scrub sound is started again only once the previous one has ended and while a bit is
    // touched, so it dies out by itself when the dragging stops.
    if (m_enteredItems.Count() > 0 && m_scrubSound && !m_scrubPlayingSound.IsPlaying())
        m_scrubPlayingSound = Vorn::AudioController::PlaySound(m_scrubSound->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

void Probe::Flip() {
    // A tap during a running turn is ignored; the turn starts from the current rotation, so a
    // second one would begin at a slanted angle.
    if (m_rotateTween.IsActive()) return;
    // A later pick applies the picked pose: it keeps the new orientation.
    m_whenPickedParams.rotation = m_whenPickedParams.rotation * Engine::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    Engine::Transform* t = &GetTransform();
    // Each step is computed from this starting rotation, so no error builds up over the frames.
    // The turn ends at -180 degrees, the same orientation as the 180 degrees put into the picked
    // pose.
    const Engine::Quaternion from = t->LocalRotation();
    m_rotateTween = m_flipParams.Fill(
        Engine::Tweens::Virtual(0.0f, -180.0f, m_flipTime,
                                [t, from](float angle) { t->SetLocalRotation(from * Engine::Quaternion::Euler(0.0f, 0.0f, angle)); })
            .SetTarget(this)
            .OnComplete([this] { m_rotateTween = {}; }));
    // The bits under the old end no longer count. The particles and the trigger handlers of that
    // end have to be stopped before m_flipped changes, because the working end is looked up anew
    // on each call.
    m_enteredItems.Clear();
    StopParticles();
    ListenEnd(WorkingEnd(), false);
    m_flipped = !m_flipped;
    // A disabled probe is not hooked up here; OnEnable does it for the end that is working by
    // then.
    if (IsEnabled() && GetEntity().IsActiveInHierarchy()) ListenEnd(WorkingEnd(), true);
    PlayFx(m_flipSound);
}

// ---- GarbageTaskController ----

int GarbageTaskController::RequestedAmount() const {
    // Without a buffered visit the default amount applies; a visit that has no garbage task asks
    // for 0. The visit's number is capped at the number of bits, so 8 requested with 5 in the list
    // gives 5.
    Engine::Ref<DentistTask> visit = BufferedVisit();
    if (!visit) return m_defaultAmount;
    DentistTaskData entry;
    if (!visit->GetTask(DentistTaskType::Garbage, entry)) return 0;
    return std::min(entry.integer, static_cast<int>(m_garbageItems.size()));
}

void GarbageTaskController::Start() {
    for (size_t i = 0; i < m_garbageItems.size(); ++i) {
        if (GarbageItem* item = m_garbageItems[i].Get())
            item->GetEntity().SetActive(false);
        else
            Engine::Log::Warning("Empty garbage item with index '" + std::to_string(i) +
                                 "'. Remove it or fill with approproate reference.");
    }
    const int amount = RequestedAmount();
    if (amount <= 0) m_state = TaskState::Completed;
    std::vector<int> indices;
    for (size_t i = 0; i < m_garbageItems.size(); ++i) indices.push_back(static_cast<int>(i));
    // Each drawn index is erased from the pool, so no bit is chosen twice. Skipped bits still use
    // up a draw: with 3 requested and one on a broken root, only 2 appear.
    for (int draw = 0; draw < amount && !indices.empty(); ++draw) {
        const size_t pick = Engine::Random::Index(indices.size());
        const int index = indices[pick];
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(pick));
        GarbageItem* item = m_garbageItems[static_cast<size_t>(index)].Get();
        // An empty entry or a bit without a tooth cannot be placed; the draw is used up, as for
        // a bit on a broken root.
        if (!item || !item->bindedTooth()) {
            if (item) Engine::Log::Warning(item->GetEntity().GetName() + ": a bit of food without its tooth is left out");
            continue;
        }
        if (item->bindedTooth()->toothState() == ToothState::Broken_Root) continue;
        item->removed.Add(Engine::Delegate<void()>::Bind(this, &GarbageTaskController::OnItemRemoved));
        item->GetEntity().SetActive(true);
        // The active list stores positions in m_garbageItems, so that vector must keep its order
        // while the task runs.
        m_activeItems.Add(index);
    }
    // Every draw may have been skipped; with nothing to clean no removal would ever finish the
    // task, so it is completed here.
    if (m_activeItems.Count() == 0) m_state = TaskState::Completed;
    m_instrument = MakeInstrument<Probe>(m_key, m_defaultTemplate.Get(),
                                         m_instrumentHolderSpace ? &m_instrumentHolderSpace->GetEntity() : nullptr, *this);
    if (m_instrument) m_instrument->GetEntity().SetName("Probe");
}

void GarbageTaskController::OnDisable() { Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween); }

void GarbageTaskController::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayRoutine);
    ListenProbe(false);
    for (const auto& item : m_garbageItems)
        if (item) item->removed.Remove(Engine::Delegate<void()>::Bind(this, &GarbageTaskController::OnItemRemoved));
}

void GarbageTaskController::ListenProbe(bool listen) {
    ListenPickAndRelease(m_instrument.Get(), this, &GarbageTaskController::OnProbePicked, &GarbageTaskController::OnProbeReleased, listen);
}

void GarbageTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (m_instrumentHolderSpace) m_instrumentHolderSpace->Reposition();
    Swap(m_hideHolderNode.Get(), m_showHolderNode.Get());
    ListenProbe(true);
    if (m_instrument) m_instrument->GetEntity().SetActive(true);
    ScheduleHighlight();
}

void GarbageTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    // A release raised by this call would schedule a new highlight through OnProbeReleased, which
    // is why the highlight is cancelled after it and not before.
    if (Probe* probe = m_instrument.Get()) probe->ForceReleaseWithMove();
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    UnfocusAll();
    Engine::Ref<Probe> probe = m_instrument;
    // This wait starts when the task finishes and is separate from the one OnItemRemoved puts
    // before FinishTask. The probe's events stay connected until it ends.
    m_delayRoutine = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, probe] {
            ListenProbe(false);
            if (probe) probe->GetEntity().SetActive(false);
        },
        kAfterLastBit);
}

void GarbageTaskController::OnProbePicked() {
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
    // While the probe is held, neither a pending highlight nor one already shown should remain;
    // the release starts the wait anew.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    UnfocusAll();
}

void GarbageTaskController::OnProbeReleased() { ScheduleHighlight(); }

void GarbageTaskController::ScheduleHighlight() {
    // Dropping the earlier call first keeps at most one highlight pending, and the full delay
    // counts from the latest start or release.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = Vorn::DelayedCallHandler::Invoke(this, [this] { Highlight(); }, m_helperDelay, true);
}

void GarbageTaskController::Highlight() {
    // This call has just run, so its handle is cleared and later stops have nothing to act on.
    m_delayHelperTween = {};
    for (int index : m_activeItems) {
        GarbageItem* item = m_garbageItems[static_cast<size_t>(index)].Get();
        if (item && item->GetEntity().IsActiveSelf())
            FocusOnController::Instance()->Focus(item->GetTransform().Position(),
                                                 Engine::Vector3{kHighlightScale, kHighlightScale, kHighlightScale});
    }
}

// The event does not name its sender, so the finished bit is searched for in the active list. One
// entry is removed per event, and the loop ends at once because the list has changed.
void GarbageTaskController::OnItemRemoved() {
    for (int i = 0; i < m_activeItems.Count(); ++i) {
        GarbageItem* item = m_garbageItems[static_cast<size_t>(m_activeItems[i])].Get();
        if (!item || !item->isFinished()) continue;
        item->removed.Remove(Engine::Delegate<void()>::Bind(this, &GarbageTaskController::OnItemRemoved));
        m_activeItems.RemoveAt(i);
        break;
    }
    UnfocusAll();
    // The particles and the delayed finish belong to the last bit only; earlier removals end here
    // with the highlights cleared.
    if (m_activeItems.Count() > 0) return;
    for (const auto& particles : m_completeParticles)
        if (particles) particles->Play();
    m_delayRoutine = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            // The task may have stopped being active during the delay, so its state is tested
            // again before finishing.
            if (isActive()) FinishTask();
        },
        kAfterLastBit);
}

}  // namespace Velmora::DentistCabinet
