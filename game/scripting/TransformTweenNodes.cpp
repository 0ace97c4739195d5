/*
 * Each node reads the transform's current value, works out a target from it with Operate and hands
 * the resulting tween to Install. Move and scale use AxisTween, which writes just the masked axes,
 * while rotation tweens the whole vector and masks its target instead.
 */
#include "game/scripting/TransformTweenNodes.h"

#include "engine/tween/TransformTweens.h"
#include "game/scripting/TweenNodeMath.h"

namespace Doable {

using namespace TweenNodeMath;
using Engine::Vector3;

void MoveNode::DoNode() {
    Engine::Transform* t = &GetTransform();
    const bool world = m_space == Engine::Space::World;
    const Vector3 current = world ? t->Position() : t->LocalPosition();
    // The target is fixed here, once per run, so with Add a second run moves on from wherever the
    // first one ended.
    const Vector3 target = Operate(m_operationType, current, m_value);
    auto get = [t, world] { return world ? t->Position() : t->LocalPosition(); };
    auto set = [t, world](Vector3 v) { world ? t->SetPosition(v) : t->SetLocalPosition(v); };
    Install(AxisTween(m_axis, get, set, target, m_time));
}

void RotateNode::DoNode() {
    Engine::Transform& t = GetTransform();
    const bool world = m_space == Engine::Space::World;
    const Vector3 current = world ? t.EulerAngles() : t.LocalEulerAngles();
    Vector3 target = Operate(OperationWithoutMultiply(), current, m_value);
    for (int axis = 0; axis < 3; ++axis)
        if (!(static_cast<int>(m_axis) & (1 << axis))) {
            Vector3 c = current;
            AxisOf(target, axis) = AxisOf(c, axis);
        }
    Install(world ? Engine::Tweens::Rotate(t, target, m_time, Engine::RotateMode::Fast)
                  : Engine::Tweens::LocalRotate(t, target, m_time, Engine::RotateMode::Fast));
}

void ScaleNode::DoNode() {
    Engine::Transform* t = &GetTransform();
    // With Multiply, a scale of (2, 2, 2) and a value of (1.5, 1, 1) give (3, 2, 2).
    const Vector3 target = Operate(m_operationType, t->LocalScale(), m_value);
    Install(AxisTween(m_axis, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, target, m_time));
}

}  // namespace Doable
