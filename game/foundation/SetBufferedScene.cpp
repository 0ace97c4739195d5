/*
 * Execute hands the scene name on through a BufferManager variable, so a reader of that key needs
 * no reference to this component.
 */
#include "game/foundation/SetBufferedScene.h"

#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

void SetBufferedScene::Execute() {
    if (m_sceneName.empty()) return;
    const auto key = Vorn::BufferKey(Constants::nextSceneKey);
    if (!m_override && !Vorn::BufferManager::GetVar<std::string>(key).empty()) return;
    Vorn::BufferManager::SetVar(key, m_sceneName);
}

}  // namespace Velmora
