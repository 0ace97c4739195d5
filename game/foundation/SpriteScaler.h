#pragma once
// A design-time helper: dragging its handle away from the object (or towards it) scales the
// handle's offset and the sliced bounds sprite by how much farther the mouse got, so a frame
// can be sized by hand in a test scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/InputRelays.h"

namespace Velmora::Testing {

class SpriteScaler : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> m_boundsRenderer;
    Engine::Ref<Velmora::MouseCallbackProvider> m_buttonCallbackProvider;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();
    void Dragged();
    float DistanceToMouse() const;

    Engine::Vector2 m_startCentralPoint;
    float m_previousDistance = 0.0f;
};

}  // namespace Velmora::Testing
