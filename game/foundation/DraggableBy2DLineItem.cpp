/*
 * Builds the guide's two end points from the angle and the offsets, then projects the base class's
 * drag target onto the line between them, while following and smoothing stay with the base.
 */
#include "game/foundation/DraggableBy2DLineItem.h"

#include <cmath>

#include "framework/core/GeometryUtils.h"

namespace Velmora {

using Engine::Vector3;

void DraggableBy2DLineItem::setAngleInDegrees(float value) {
    float wrapped = std::fmod(value, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0.0f;  // a tiny negative value rounds up to 360
    m_angle = wrapped;
}

Vector3 DraggableBy2DLineItem::SamplePoint(float distance) const {
    float dx = 0.0f, dy = 0.0f;
    if (distance != 0.0f) {
        // Angle 0 points up and grows counterclockwise: at 90 degrees a distance of 2 gives (-2,
        // 0).
        const float a = m_angle * 3.14159265358979f / 180.0f;
        dx = -distance * std::sin(a);
        dy = distance * std::cos(a);
    }
    const Engine::Transform* space = m_space.Get();
    // The stored rest position is used here because the live transform moves with the drag and
    // would carry the guide along.
    if (space == &GetTransform()) {
        const Vector3& rest = m_originalParams.position;
        return {rest.x + dx, rest.y + dy, rest.z};
    }
    if (space) {
        Vector3 point = space->TransformPoint(Vector3(dx, dy, 0.0f));
        point.z = m_originalParams.position.z;
        return point;
    }
    return {dx, dy, 0.0f};
}

Vector3 DraggableBy2DLineItem::GetExpectedPosition(const Vector3& pointerWorld) {
    const Vector3 free = DraggableItem2D::GetExpectedPosition(pointerWorld);
    return GeometryUtils::ClosestPointOnLine(free, GetPositivePoint(), GetNegativePoint());
}

}  // namespace Velmora
