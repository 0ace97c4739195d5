#pragma once
// A draggable item that slides only along its guide segment: from the positive point
// (`m_positiveOffset` along the item's up direction turned by `m_angle`) to the negative point
// (`m_negativeOffset` the other way). The line is measured from the item's rest position when
// `m_space` is the item itself, in `m_space` when it is another transform, and from the world
// origin without one. Keep at least one offset above zero: a guide of no length holds the item
// on its one point.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/DraggableItem2D.h"

namespace Velmora {

class DraggableBy2DLineItem : public DraggableItem2D {
public:
    float positiveOffset() const { return m_positiveOffset; }
    float negativeOffset() const { return m_negativeOffset; }
    float angleInDegrees() const { return m_angle; }
    // Stored wrapped into [0, 360): -90 reads back 270, 725 reads back 5.
    void setAngleInDegrees(float value);
    Engine::Transform* space() const { return m_space.Get(); }
    void setSpace(Engine::Transform* value) { m_space = value; }

    // The point at signed distance `distance` along the line.
    Engine::Vector3 SamplePoint(float distance) const;
    Engine::Vector3 GetPositivePoint() const { return SamplePoint(m_positiveOffset); }
    Engine::Vector3 GetNegativePoint() const { return SamplePoint(-m_negativeOffset); }

    Engine::Vector3 GetExpectedPosition(const Engine::Vector3& pointerWorld) override;

    float m_positiveOffset = 0.0f;
    float m_negativeOffset = 1.0f;
    float m_angle = 0.0f;
    Engine::Ref<Engine::Transform> m_space;
};

}  // namespace Velmora
