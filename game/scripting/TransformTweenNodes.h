#pragma once
// Tween nodes of the object's transform: its position (world or local), its rotation as Euler
// angles, its local scale.
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable {

// The authored value and the axes it applies to.
class TransformTweenNode : public DoableTweenNode {
public:
    Axis m_axis = Axis::All;
    Engine::Vector3 m_value;
};

class MoveNode : public TransformTweenNode {
public:
    Engine::Space m_space = Engine::Space::World;

protected:
    void DoNode() override;
};

// Euler angles; the angles outside the mask keep their current value.
class RotateNode : public TransformTweenNode {
public:
    Engine::Space m_space = Engine::Space::World;

protected:
    void DoNode() override;
};

class ScaleNode : public TransformTweenNode {
protected:
    void DoNode() override;
};

}  // namespace Doable
