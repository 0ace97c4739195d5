/*
 * Runs the saliva task from choosing a hinted zone to accepting the tube. Start settles whether
 * the task is needed, creates the tube and registers it with the zones; OnTaskStarted then opens
 * every zone and begins listening to the tube. Picking the tube starts a timer that focuses on the
 * hinted zone, releasing it withdraws the hint, and a zone reporting the tube finishes the task.
 * m_currentIndex ties these steps together, while the stored call handles let later steps cancel
 * what earlier ones scheduled.
 */
#include "game/cabinet/SalivaController.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DelayedCallHandler.h"
#include "game/cabinet/TaskInstrument.h"
#include "game/foundation/ReceivableItem.h"

namespace Velmora::DentistCabinet {

namespace {
// The holder slides in this long (real time) after the task starts.
constexpr float kShowHolderDelay = 2.0f;
constexpr float kHintScale = 2.0f;
}  // namespace

void SalivaController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    if (!visit) {
        // With no visit the configured index decides: 2 makes zone 2 the hinted one, while -1
        // leaves m_currentIndex at -1 and the task completes at once.
        if (m_defaultCollectIndex >= 0) m_currentIndex = m_defaultCollectIndex;
        if (m_currentIndex < 0) m_state = TaskState::Completed;
    } else if (!visit->HasTask(DentistTaskType::Saliva)) {
        // No zone index equals -1, so the loop below switches every zone off.
        m_currentIndex = -1;
        m_state = TaskState::Completed;
    } else if (m_zones.empty()) {
        Engine::Log::Warning(GetEntity().GetName() + ": a saliva task without zones has nowhere to put the tube");
        m_state = TaskState::Completed;
    } else {
        m_currentIndex = Engine::Random::Range(0, static_cast<int>(m_zones.size()));
    }
    if (!isCompleted()) {
        if (m_showNode) m_showNode->Do();
        ListenZones(true);
    }
    // The tube is made even when the task is already Completed; only the zone subscription above
    // depends on the state.
    m_salivaTube = MakeInstrument<DraggableItem2D>(m_key, m_defaultTemplate.Get(),
                                                   m_tubeHolderSpace ? &m_tubeHolderSpace->GetEntity() : nullptr, *this);
    ReceivableItem* receivable = nullptr;
    if (m_salivaTube) {
        m_salivaTube->GetEntity().SetName("SalivaTube");
        receivable = m_salivaTube->GetComponent<ReceivableItem>();
        if (!receivable) Engine::Log::Error(GetEntity().GetName() + ": the tube has no ReceivableItem; no zone can take it");
    }
    for (size_t i = 0; i < m_zones.size(); ++i) {
        ReceiveZone2D* zone = m_zones[i].Get();
        if (!zone) continue;
        // Until the task starts only the hinted zone is active; OnTaskStarted switches on the
        // rest.
        zone->GetEntity().SetActive(static_cast<int>(i) == m_currentIndex);
        if (!receivable) continue;
        // Slot 0 is overwritten if the zone already has one, so the tube replaces that entry
        // instead of being added beside it.
        if (zone->itemCount() > 0)
            zone->SetItem(0, receivable);
        else
            zone->AddItem(receivable);
    }
}

void SalivaController::OnEnable() {
    if (isActive()) ListenTube(true);
}

void SalivaController::OnDisable() {
    if (isActive()) ListenTube(false);
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
}

void SalivaController::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_showHolderCall);
    ListenZones(false);
    ListenTube(false);
}

void SalivaController::ListenTube(bool listen) {
    ListenPickAndRelease(m_salivaTube.Get(), this, &SalivaController::OnTubePicked, &SalivaController::OnTubeReleased, listen);
}

void SalivaController::ListenZones(bool listen) {
    const auto received = Engine::Delegate<void(ReceivableItem*)>::Bind(this, &SalivaController::OnTubeReceived);
    for (const auto& zone : m_zones) {
        if (!zone) continue;
        // Removing first keeps one subscription per zone however often this is called with true;
        // with false the removal is all that happens.
        zone->itemReceived().Remove(received);
        if (listen) zone->itemReceived().Add(received);
    }
}

void SalivaController::OnTaskStarted() {
    ListenTube(true);
    if (m_tubeHolderSpace) m_tubeHolderSpace->Reposition();
    if (m_hideHolderNode) m_hideHolderNode->Cancel();
    Engine::Ref<Doable::DoableTweenNode> show = m_showHolderNode;
    // The handle is kept because both an early delivery and OnDestroy must be able to stop this
    // call.
    m_showHolderCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [show] {
            if (show) show->Do();
        },
        kShowHolderDelay, true);
    // Any zone may take the tube, so all are opened here; m_currentIndex only steers the hint.
    for (const auto& zone : m_zones)
        if (zone) zone->GetEntity().SetActive(true);
    if (m_salivaTube) m_salivaTube->GetEntity().SetActive(true);
    DentistTaskController::OnTaskStarted();
}

void SalivaController::OnTaskFinished() {
    ListenTube(false);
    if (DraggableItem2D* tube = m_salivaTube.Get())
        if (Engine::Collider2D* collider = tube->collider()) collider->SetEnabled(false);
    DentistTaskController::OnTaskFinished();
}

void SalivaController::OnTubePicked() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    // Start does not check the configured index against the zone count, so an index of 5 with
    // three zones ends here and simply gives no hint.
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_zones.size()) || !m_zones[static_cast<size_t>(m_currentIndex)])
        return;
    const Engine::Vector3 at = m_zones[static_cast<size_t>(m_currentIndex)]->GetTransform().Position();
    m_tween = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, at] {
            // The call has fired, so its handle is dropped; from here the hint is tracked by
            // m_focusIndex, which RemoveHint needs to undo it.
            m_tween = {};
            m_focusIndex = FocusOnController::Instance()->Focus(at, Engine::Vector3{kHintScale, kHintScale, kHintScale});
        },
        m_helperDelay, true);
}

// Covers both stages of the hint: a timer still waiting is stopped, and a focus already shown is
// undone. An m_focusIndex of -1 means nothing is focused, so repeated calls are harmless.
void SalivaController::RemoveHint() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    m_tween = {};
    if (m_focusIndex >= 0)
        if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->Unfocus(m_focusIndex);
    m_focusIndex = -1;
}

void SalivaController::OnTubeReleased() { RemoveHint(); }

void SalivaController::OnTubeReceived(ReceivableItem* item) {
    // The item is matched through the DraggableItem2D on its entity, so anything other than this
    // task's own tube is ignored.
    if (!isActive() || !item || !m_salivaTube || item->GetEntity().GetComponent<DraggableItem2D>() != m_salivaTube.Get()) return;
    Swap(m_showNode.Get(), m_hideNode.Get());
    // A tube delivered 1.5 s after the start would otherwise see the holder's show node run at 2
    // s, after the holder was swapped out.
    Vorn::DelayedCallHandler::StopDelayedCall(m_showHolderCall);
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
    RemoveHint();
    // Unsubscribing before FinishTask keeps a further zone event from finishing the task again.
    ListenZones(false);
    FinishTask();
}

}  // namespace Velmora::DentistCabinet
