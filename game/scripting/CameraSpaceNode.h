#pragma once
// A tween node of its object's camera-space placement: it tweens the placement's anchor, its
// offset or both, and re-places the object on every step so it follows them.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable::Custom {

class CameraSpaceNode : public DoableTweenNode {
public:
    enum class CameraSpaceMoveType : uint8_t { Anchor = 0, Offset = 1, Both = 2 };

    CameraSpaceMoveType m_moveType = CameraSpaceMoveType::Both;
    Axis m_anchorAxis = Axis::XY;
    Engine::Vector2 m_anchor;
    Axis m_offsetAxis = Axis::All;
    Engine::Vector3 m_offset;

    void Awake() override;
    // Stops the re-placing too, then cancels as every tween node does.
    bool Cancel() override;

protected:
    void DoNode() override;
    void OnComplete() override;

private:
    Engine::Tween AnchorTween(Velmora::CameraSpacePosition& placement);
    Engine::Tween OffsetTween(Velmora::CameraSpacePosition& placement);
    void StopRepositioning();

    Engine::Ref<Velmora::CameraSpacePosition> m_cameraSpacePosition;
    Engine::Tween m_repositionTween;
};

}  // namespace Doable::Custom
