/*
 * Tweens the orthographic size of the camera that Awake finds on the object. DoNode works out the
 * target and hands the tween to Install; without a camera it logs an error and installs nothing.
 */
#include "game/scripting/CameraOrthoNode.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "game/scripting/TweenNodeMath.h"

namespace Doable {

void CameraOrthoNode::Awake() {
    DoableTweenNode::Awake();
    m_camera = GetComponent<Engine::Camera>();
}

void CameraOrthoNode::DoNode() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera) {
        Engine::Log::Error("CameraOrthoNode '" + GetEntity().GetName() + "' needs a camera");
        return;
    }
    // The target is worked out once, from the size at the start of this run, so a relative
    // operation starts from the camera's present size.
    const float target = TweenNodeMath::Operate(m_operationType, camera->OrthographicSize(), m_value);
    Install(Engine::Tweens::To([camera] { return camera->OrthographicSize(); },
                               [camera](float size) { camera->SetOrthographicSize(size); }, target, m_time));
}

}  // namespace Doable
