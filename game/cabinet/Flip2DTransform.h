#pragma once
// Mirrors an object along x and/or y by the side of a centre line it stands on, with a short
// scale tween: carried across the patient's face, it turns to face the other way.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Velmora {

enum class Axis2D : uint8_t { None = 0, X = 1, Y = 2, All = 3 };

}  // namespace Velmora

namespace Velmora::DentistCabinet {

class Flip2DTransform : public Engine::Behaviour {
public:
    enum class FlipState : int8_t { Flipped = -2, Flipping = -1, Unflipping = 0, NotFlipped = 1 };

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    FlipState state(int axis) const { return m_state[axis]; }

    Axis2D m_axis = Axis2D::X;
    Engine::Vector2 m_center;
    Engine::Ref<Engine::Transform> m_space;
    float m_flipTime = 0.25f;

private:
    void Follow(int axis, float position, float line);

    Engine::Tween m_tween[2];
    FlipState m_state[2] = {FlipState::NotFlipped, FlipState::NotFlipped};
    bool m_started[2] = {false, false};
    Engine::Vector2 m_defaultScale{1.0f, 1.0f};
};

}  // namespace Velmora::DentistCabinet
