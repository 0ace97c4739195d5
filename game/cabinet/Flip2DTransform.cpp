/*
 * Compares the object's position with a centre line each frame and, when it has changed sides,
 * tweens the sign of its scale on that axis. The x and y axes keep separate tweens, states and
 * first-frame flags, indexed 0 and 1. Awake has to store the authored scale before the first
 * LateUpdate.
 */
#include "game/cabinet/Flip2DTransform.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora::DentistCabinet {

void Flip2DTransform::Awake() {
    const Engine::Vector3 scale = GetTransform().LocalScale();
    m_defaultScale = {scale.x, scale.y};
}

void Flip2DTransform::OnDestroy() {
    // The completion callbacks write to this object, so no tween may outlive it.
    m_tween[0].Kill();
    m_tween[1].Kill();
}

void Flip2DTransform::LateUpdate() {
    const Engine::Transform* space = m_space.Get();
    // With a space set, m_center is a point in that space and the line moves along with it;
    // without one it is in world coordinates.
    const Engine::Vector3 line = space ? space->TransformPoint({m_center.x, m_center.y, 0}) : Engine::Vector3(m_center.x, m_center.y, 0);
    const Engine::Vector3 position = GetTransform().Position();
    const auto axes = static_cast<uint8_t>(m_axis);
    if (axes & static_cast<uint8_t>(Axis2D::X)) Follow(0, position.x, line.x);
    if (axes & static_cast<uint8_t>(Axis2D::Y)) Follow(1, position.y, line.y);
}

// Left of (or below) the line keeps the authored scale; the other side mirrors it.
void Flip2DTransform::Follow(int axis, float position, float line) {
    // A position exactly on the line counts as mirrored.
    const bool mirrored = position >= line;
    FlipState& state = m_state[axis];
    const bool heading = mirrored ? (state == FlipState::Flipped || state == FlipState::Flipping)
                                  : (state == FlipState::NotFlipped || state == FlipState::Unflipping);
    // The first frame always places the object on its side.
    if (heading && m_started[axis]) return;
    const float authored = axis == 0 ? m_defaultScale.x : m_defaultScale.y;
    // Derived from the authored scale, not the current one, so a turn broken off halfway does not
    // change the size. An authored 0.5 goes to -0.5 and back to 0.5.
    const float target = mirrored ? -authored : authored;
    const float current = axis == 0 ? GetTransform().LocalScale().x : GetTransform().LocalScale().y;
    m_started[axis] = true;
    // On the first frame an object already at its authored scale on the unmirrored side needs no
    // tween.
    if (current == target && heading) return;
    m_tween[axis].Kill();
    state = mirrored ? FlipState::Flipping : FlipState::Unflipping;
    Engine::Transform& self = GetTransform();
    m_tween[axis] = (axis == 0 ? Engine::Tweens::ScaleX(self, target, m_flipTime) : Engine::Tweens::ScaleY(self, target, m_flipTime))
                        .SetRecyclable(true)
                        .OnComplete([this, axis, mirrored] { m_state[axis] = mirrored ? FlipState::Flipped : FlipState::NotFlipped; });
}

}  // namespace Velmora::DentistCabinet
