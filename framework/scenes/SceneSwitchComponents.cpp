/*
 * Both components end in SceneLoader::SwitchToScene, one from a click and the other from a key
 * listener that is registered only while the component is enabled.
 */
#include "framework/scenes/SceneSwitchComponents.h"

#include "framework/core/AnalyticsManager.h"
#include "framework/core/KeyListener.h"
#include "framework/scenes/SceneLoader.h"

namespace Vorn {

void GoToSceneButton::Click(Engine::PointerEventData&) { Click(); }

void GoToSceneButton::Click() {
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    SceneLoader::SwitchToScene(!safeTarget.empty() ? safeTarget : SceneName(target), -1.0f);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::Callback::Bind(this, &SwitchBackToScene::OnKeyPressed));
}

void SwitchBackToScene::OnDisable() {
    // The callback is bound again from the same object and method as in OnEnable, because removal
    // has to name the callback that was added.
    KeyListener::OnKeyPressed() -= KeyListener::Callback::Bind(this, &SwitchBackToScene::OnKeyPressed);
}

void SwitchBackToScene::OnKeyPressed(Engine::KeyCode key) {
    if (key != Engine::KeyCode::Escape) return;
    if (!sceneName.empty()) SceneLoader::SwitchToScene(sceneName, -1.0f);
    else SceneLoader::SwitchToScene(target_scene, -1.0f);
}

}  // namespace Vorn
