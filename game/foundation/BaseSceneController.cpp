/*
 * Carries a scene from its start to the delayed switch to the next one. FinishScene runs the hook
 * before the event, and m_switchPending is already set by then in the default hook, so a listener
 * that calls FinishScene again has no effect.
 */
#include "game/foundation/BaseSceneController.h"

#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Velmora {

void BaseSceneController::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_DelayRoutine);
    m_switchPending = false;
}

void BaseSceneController::StartScene() {
    OnSceneStarted();
    m_gameplayStarted.Invoke();
}

void BaseSceneController::FinishScene() {
    if (m_switchPending) return;
    OnSceneFinished();
    m_gameplayFinished.Invoke();
}

// An override that does not call this leaves m_switchPending false, so FinishScene can run again.
void BaseSceneController::OnSceneFinished() {
    m_switchPending = true;
    m_DelayRoutine = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_switchPending = false;
            LoadNextScene();
        },
        m_transitionDelay);
}

void BaseSceneController::LoadNextScene() {
    const auto key = Vorn::BufferKey(Constants::nextSceneKey);
    const std::string scene = Vorn::BufferManager::GetVar<std::string>(key, m_nextScene);
    // Removed after the read, so a stored scene serves one switch and the next falls back to
    // m_nextScene.
    Vorn::BufferManager::RemoveVar(key);
    Vorn::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
}

}  // namespace Velmora
