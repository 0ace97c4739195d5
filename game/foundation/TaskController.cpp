/*
 * The state changes before the hook runs, so listeners see the new state and a repeated call is
 * ignored.
 */
#include "game/foundation/TaskController.h"

namespace Velmora {

void TaskController::StartTask() {
    if (m_state != TaskState::Idle) return;
    m_state = TaskState::Active;
    OnTaskStarted();
}

void TaskController::FinishTask() {
    if (m_state != TaskState::Active) return;
    m_state = TaskState::Completed;
    OnTaskFinished();
}

}  // namespace Velmora
