/*
 * Looks up tasks in a visit and passes the visit between scripts through the buffer, where Run
 * must store it before BufferedVisit is read.
 */
#include "game/cabinet/DentistTask.h"

#include <algorithm>

#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

bool DentistTask::GetTask(DentistTaskType type, DentistTaskData& task) const {
    for (const DentistTaskData& entry : m_tasks) {
        if (entry.type != type) continue;
        task = entry;
        return true;
    }
    // A miss resets the caller's task, so no earlier entry is left in it.
    task = {};
    return false;
}

bool DentistTask::HasTask(DentistTaskType type) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(), [type](const DentistTaskData& entry) { return entry.type == type; });
}

// Keeps what follows the last slash: "voice/intro" gives "intro", and a path without a slash is
// returned unchanged.
std::string ClipSoundName(const std::string& clipPath) {
    const size_t slash = clipPath.rfind('/');
    return slash == std::string::npos ? clipPath : clipPath.substr(slash + 1);
}

Engine::Ref<DentistTask> BufferedVisit() {
    return Vorn::BufferManager::GetVar<Engine::Ref<DentistTask>>(Constants::taskKey);
}

void DentistTaskSetter::Awake() {
    if (m_runOnAwake) Run();
}

void DentistTaskSetter::Run() { Vorn::BufferManager::SetVar(Constants::taskKey, m_task); }

}  // namespace Velmora
