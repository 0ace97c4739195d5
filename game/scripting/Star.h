#pragma once
// The map's star widget: shows or hides its lit image.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace Velmora::UI::Map {

class Star : public Engine::Behaviour {
public:
    void SetActive(bool active) {
        if (Engine::Entity* image = _onImage.Get()) image->SetActive(active);
    }

    Engine::Ref<Engine::Entity> _onImage;
};

}  // namespace Velmora::UI::Map
