#pragma once
// A tween node of its camera's orthographic size.
#include "engine/render/Camera.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable {

class CameraOrthoNode : public DoableTweenNode {
public:
    float m_value = 0.0f;

    void Awake() override;

protected:
    void DoNode() override;

private:
    Engine::Ref<Engine::Camera> m_camera;
};

}  // namespace Doable
