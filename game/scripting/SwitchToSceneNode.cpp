/*
 * Lets the wait node finish its own completion, then requests the switch to m_scene.
 */
#include "game/scripting/SwitchToSceneNode.h"

#include "framework/scenes/SceneLoaderBase.h"

namespace Doable {

void SwitchToSceneNode::OnComplete() {
    WaitNode::OnComplete();
    Vorn::SceneManagement::SceneLoaderBase::SwitchToScene(m_scene, -1.0f);
}

}  // namespace Doable
