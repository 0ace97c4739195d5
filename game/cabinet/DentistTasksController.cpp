/*
 * Works through a visit as a queue whose head is the current treatment. Awake fetches the visit,
 * BuildRunList turns its entries into m_currentControllers, and the gameplay start launches the
 * head. Each completion pops the head, skips what is already completed, and starts the next one
 * after a delay. Only the head is listened to, and an empty queue leads to Finish.
 */
#include "game/cabinet/DentistTasksController.h"

#include "engine/core/Log.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/DentistCabinetController.h"

namespace Velmora::DentistCabinet {

Engine::Ref<DentistTasksController> DentistTasksController::s_instance;

void DentistTasksController::Awake() {
    if (s_instance && s_instance.Get() != this) {
        Engine::Log::Warning("A second cabinet task runner was removed");
        Engine::Destroy(this);
        return;
    }
    s_instance = this;
    m_task = BufferedVisit();
    if (!m_task) {
        m_task = m_defaultTask;
        // Stored so that other readers of the buffer agree with this runner; without it
        // TeethTaskController::RequestedCount would find no visit and use its own default count.
        Vorn::BufferManager::SetVar(Constants::taskKey, m_task);
    }
}

void DentistTasksController::OnEnable() {
    if (DentistCabinetController* cabinet = DentistCabinetController::Instance())
        cabinet->gameplayStarted().AddListener(
            Engine::Delegate<void()>::Bind(this, &DentistTasksController::OnGameplayStarted));
}

void DentistTasksController::OnDisable() {
    if (DentistCabinetController* cabinet = DentistCabinetController::Instance())
        cabinet->gameplayStarted().RemoveListener(
            Engine::Delegate<void()>::Bind(this, &DentistTasksController::OnGameplayStarted));
}

void DentistTasksController::Start() {
    BuildRunList();
    // Without a cabinet there is no gameplay event to wait for, so the runner starts itself.
    if (!DentistCabinetController::Instance()) OnGameplayStarted();
}

// The cabinet may start the gameplay before this runner's first frame (a cabinet without a
// zoom): the list is built by whichever comes first.
void DentistTasksController::BuildRunList() {
    // Building again would queue treatments that have already been popped.
    if (m_runListBuilt) return;
    m_runListBuilt = true;
    if (DentistTask* visit = m_task.Get()) {
        for (int i = 0; i < visit->taskCount(); ++i) {
            const DentistTaskType type = visit->GetTask(i).type;
            for (const auto& controller : m_taskControllers) {
                // The first controller of the type wins. Two entries of one type queue the same
                // controller twice.
                if (!controller || controller->taskType() != type) continue;
                m_currentControllers.push_back(controller);
                break;
            }
        }
    }
}

void DentistTasksController::OnDestroy() {
    // The delayed call would otherwise still be due to start a treatment for a runner that is
    // gone.
    Vorn::DelayedCallHandler::StopDelayedCall(m_pendingStart);
    if (!m_currentControllers.empty() && m_currentControllers.front() && m_listening)
        Listen(*m_currentControllers.front(), false);
    if (s_instance.Get() == this) s_instance = nullptr;
}

void DentistTasksController::Listen(DentistTaskController& controller, bool listen) {
    const auto handler = Engine::Delegate<void()>::Bind(this, &DentistTasksController::OnControllerCompleted);
    if (listen)
        controller.completed().AddListener(handler);
    else
        controller.completed().RemoveListener(handler);
    // One flag is enough because just the head is ever subscribed; OnDestroy uses it to know
    // whether there is something to remove.
    m_listening = listen;
}

// Stops at the first controller that can still run: completed, null, ready, completed becomes
// ready, completed. The last one is judged when it reaches the front.
void DentistTasksController::DropCompleted() {
    while (!m_currentControllers.empty() && (!m_currentControllers.front() || m_currentControllers.front()->isCompleted()))
        m_currentControllers.pop_front();
}

void DentistTasksController::OnGameplayStarted() {
    Engine::Log::Info("Scene started");
    BuildRunList();
    DropCompleted();
    if (m_currentControllers.empty()) {
        Finish();
        return;
    }
    // Listening comes before StartTask so that a treatment completing during its own start is
    // still noticed.
    Listen(*m_currentControllers.front(), true);
    m_currentControllers.front()->StartTask();
}

// Reached from the head's completed event, hence before that controller says its finish line.
void DentistTasksController::OnControllerCompleted() {
    if (m_currentControllers.empty()) return;
    if (m_currentControllers.front()) Listen(*m_currentControllers.front(), false);
    m_currentControllers.pop_front();
    DropCompleted();
    if (m_currentControllers.empty()) {
        Finish();
        return;
    }
    Listen(*m_currentControllers.front(), true);
    m_pendingStart = Vorn::DelayedCallHandler::Invoke(this, [this] { StartHead(); }, m_delayBetweenTasks);
    // Played between treatments; after the last one the method has already returned through
    // Finish.
    if (m_taskFinishedClip) Vorn::AudioController::PlaySound(m_taskFinishedClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

void DentistTasksController::StartHead() {
    // Cleared before StartTask, since a treatment that completes at once stores a new pending
    // start here, which clearing afterwards would lose.
    m_pendingStart = {};
    if (!m_currentControllers.empty() && m_currentControllers.front()) m_currentControllers.front()->StartTask();
}

void DentistTasksController::Finish() {
    if (DentistCabinetController* cabinet = DentistCabinetController::Instance())
        cabinet->FinishScene();
    else
        Engine::Log::Warning("[DentistTaskController] Scene finished, but controller not found.");
    // Both events are raised with or without a cabinet, after the cabinet has been told to finish.
    m_allTasksFinished.Invoke();
    m_allTasksFinishedEvent.Invoke();
}

}  // namespace Velmora::DentistCabinet
