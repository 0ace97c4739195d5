#pragma once
// A testing aid: clicking its collider copies the current touches into `touch` (the last one
// stays), so a tester can read finger ids and positions in a running scene. Multi-touch is
// switched on while it exists. Its scene-view drawing belongs to the editor and is inert here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/render/Camera.h"

namespace Velmora {

class Toucher : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void Awake() override;
    void OnMouseDown() override;

    Engine::Ref<Engine::Camera> m_camera;
    std::vector<Engine::Color> m_colors;
    Engine::Touch touch;
};

}  // namespace Velmora
