/*
 * Runs the drilling task from the hidden drill to the opened cavity. Once the task starts, the
 * drill appears and a delayed call creates the close-up, whose start event hands over the zones to
 * wait for. Each finished zone triggers a sweep of that list, and an empty list moves the tooth on
 * to its filling and finishes the task. Picking up the drill runs beside this and only controls
 * the show and hide nodes.
 */
#include "game/cabinet/CariesController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "framework/core/DelayedCallHandler.h"
#include "game/foundation/CameraSpacePosition.h"

namespace Velmora::DentistCabinet {

namespace {
// The close-up comes this long after the task starts, the drill's holder 3 s after that
// (real time); the drill is put away 1.5 s after the end (scaled time).
constexpr float kSpawnDelay = 1.0f;
constexpr float kShowDelay = 3.0f;
constexpr float kPutAwayDelay = 1.5f;
}  // namespace

void CariesController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    if (!visit || !visit->HasTask(DentistTaskType::Caries)) {
        m_state = TaskState::Completed;
        return;
    }
    m_instrument = PlaceInstrument<Drill>(m_key, m_defaultTemplate.Get(), m_instrumentHolderSpace.Get(), "Drill", GetEntity());
    if (!m_instrument) return;
    m_instrument->GetEntity().SetActive(false);
    ListenPicked(true);
}

void CariesController::ListenPicked(bool listen) {
    Drill* drill = m_instrument.Get();
    if (!drill) return;
    const auto picked = Engine::Delegate<void()>::Bind(this, &CariesController::OnInstrumentPicked);
    drill->picked().RemoveListener(picked);
    // After the first pick m_picked stays set, so enabling the controller again adds no listener.
    if (listen && !m_picked) drill->picked().AddListener(picked);
}

void CariesController::OnEnable() {
    CariesTask::OnCariesTaskStarted().Add(Engine::Delegate<void()>::Bind(this, &CariesController::OnCariesTaskStarted));
    if (isActive()) ListenPicked(true);
}

void CariesController::OnDisable() {
    CariesTask::OnCariesTaskStarted().Remove(Engine::Delegate<void()>::Bind(this, &CariesController::OnCariesTaskStarted));
    ListenPicked(false);
}

void CariesController::OnDestroy() {
    // Zones are separate objects that raise finished from their own OnDestroy, so those still
    // listed must let go of this controller first.
    for (const auto& zone : m_zoneInstances)
        if (zone) zone->finished.Remove(Engine::Delegate<void()>::Bind(this, &CariesController::OnZoneFinished));
    for (Engine::RoutineHandle* call : {&m_spawnCall, &m_showCall, &m_hideCall}) Vorn::DelayedCallHandler::StopDelayedCall(*call);
}

void CariesController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (Engine::Entity* holder = m_instrumentHolderSpace.Get())
        if (auto* anchored = holder->GetComponent<CameraSpacePosition>()) anchored->Reposition();
    if (Drill* drill = m_instrument.Get()) drill->GetEntity().SetActive(true);
    // Counted from the task's start, the close-up comes at 1 s and the show node at 1 + 3 = 4 s,
    // unless the drill has been picked by then.
    m_spawnCall = Vorn::DelayedCallHandler::Invoke(this, [this] { SpawnCloseUp(); }, kSpawnDelay, true);
}

void CariesController::SpawnCloseUp() {
    m_spawnCall = {};
    if (m_hideNode) m_hideNode->Cancel();
    Engine::Ref<Doable::DoableTweenNode> show = m_showNode;
    m_showCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, show] {
            m_showCall = {};
            if (show && !m_picked) show->Do();
        },
        kShowDelay, true);
    const Engine::EntityTemplate* closeUp = m_cariesTaskTemplate.Get();
    Engine::Entity* made = closeUp ? Engine::Instantiate(*closeUp, m_cariesTaskPosition ? &m_cariesTaskPosition->GetEntity() : nullptr) : nullptr;
    m_cariesTask = made ? made->GetComponent<CariesTask>() : nullptr;
    if (!m_cariesTask) {
        // Nothing to drill: the task would wait for ever.
        Engine::Log::Error(GetEntity().GetName() + ": no caries close-up to drill; the drilling is done");
        if (isActive()) FinishTask();
    }
}

void CariesController::OnCariesTaskStarted() {
    CariesTask* task = m_cariesTask.Get();
    // The event is static, so it arrives whichever close-up raised it. It is ignored until
    // SpawnCloseUp has stored m_cariesTask, so it must not be raised from inside Instantiate.
    if (!task || !isActive()) return;
    Caries* caries = task->caries();
    if (caries)
        for (const auto& zone : caries->CariesZones())
            if (zone && !m_zoneInstances.Contains(zone)) {
                zone->finished.Add(Engine::Delegate<void()>::Bind(this, &CariesController::OnZoneFinished));
                m_zoneInstances.Add(zone);
            }
    if (m_zoneInstances.Count() == 0) {
        Engine::Log::Warning(GetEntity().GetName() + ": the caries close-up has no zone to drill; the drilling is done");
        ZonesDone();
    }
}

void CariesController::OnInstrumentPicked() {
    m_picked = true;
    ListenPicked(false);
    // The pending show call and the show node are stopped before the hide node starts, so the two
    // do not run against each other.
    Vorn::DelayedCallHandler::StopDelayedCall(m_showCall);
    m_showCall = {};
    if (m_showNode) m_showNode->Cancel();
    if (m_hideNode) m_hideNode->Do();
}

void CariesController::OnZoneFinished() {
    // The index stays put after a removal, since another zone may now hold that slot. With A
    // drained and B alive, A goes from 0, B is then checked at 0 and kept, and one zone remains. A
    // zone that is gone or has no Health counts as finished.
    for (int i = 0; i < m_zoneInstances.Count();) {
        CariesZone* zone = m_zoneInstances[i].Get();
        if (zone && !zone->isFinished()) {
            ++i;
            continue;
        }
        m_zoneInstances.RemoveAt(i);
    }
    if (m_zoneInstances.Count() == 0) ZonesDone();
}

void CariesController::ZonesDone() {
    if (CariesTask* task = m_cariesTask.Get())
        if (Caries* caries = task->caries()) caries->OnCariesZoneFinished();
    if (isActive()) FinishTask();
}

void CariesController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    if (Drill* drill = m_instrument.Get()) {
        // The drill is put away after the delay, but its boring stops at once; the handle is kept
        // so that OnDestroy can stop the call.
        m_hideCall = PutAway(*drill, kPutAwayDelay, false, this);
        drill->StopBoring();
    }
    if (m_hideNode) m_hideNode->Do();
}

}  // namespace Velmora::DentistCabinet
