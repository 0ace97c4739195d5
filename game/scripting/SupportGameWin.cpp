/*
 * At start, finds the buffered visit in _tasks and passes the number and record at the same index
 * to the completion controller; with no match it deactivates that controller's entity.
 */
#include "game/scripting/SupportGameWin.h"

#include "engine/core/Entity.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

void SupportGameWin::Start() {
    auto visit = Vorn::BufferManager::GetVar<Engine::Ref<Engine::Asset>>(Constants::taskKey);
    AdditionalSceneController* controller = _completionController.Get();
    bool listed = false;
    for (size_t i = 0; i < _tasks.size(); ++i) {
        if (visit == nullptr || _tasks[i].Get() != visit.Get()) continue;
        listed = true;
        // A match without a number still counts as listed, so the controller stays active with its
        // own settings.
        if (controller && i < _nameLevel.size())
            controller->ChangeSettings(_nameLevel[i], i < _levels.size() ? _levels[i] : nullptr);
    }
    if (!listed && controller) controller->GetEntity().SetActive(false);
}

}  // namespace Velmora
