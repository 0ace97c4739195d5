/*
 * Turns the nodes' settings into tweens of a rectangle's position or size, or of a sprite's size.
 * Each DoNode pairs a getter and a setter for its property with a target, lets the axis choose
 * which components move, and passes the finished tween to Install. The callbacks hold the
 * rectangle or renderer by plain pointer, so it has to live as long as the tween does.
 */
#include "game/scripting/RectTweenNodes.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/scripting/TweenNodeMath.h"

namespace Doable {

using namespace TweenNodeMath;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Width alone for X and XZ, height alone for Y and YZ, both for XY and All; none for Z.
Engine::Tween SizeTween(Axis axis, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 target,
                        float duration) {
    switch (axis) {
        case Axis::X:
        case Axis::XZ:
            // Only the width is animated. The setter reads the height again at each step, so a
            // height changed meanwhile by something else is kept.
            return Engine::Tweens::To([get] { return get().x; }, [get, set](float w) { set({w, get().y}); }, target.x, duration);
        case Axis::Y:
        case Axis::YZ:
            return Engine::Tweens::To([get] { return get().y; }, [get, set](float h) { set({get().x, h}); }, target.y, duration);
        case Axis::XY:
        case Axis::All: return Engine::Tweens::To(std::move(get), std::move(set), target, duration);
        case Axis::Z: break;
    }
    return {};
}

}  // namespace

void RectMoveNode::Awake() {
    DoableTweenNode::Awake();
    m_rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!m_rectTransform) Engine::Log::Error("RectMoveNode '" + GetEntity().GetName() + "' needs a UI rectangle");
}

void RectMoveNode::DoNode() {
    Engine::RectTransform* rect = m_rectTransform;
    if (!rect) return;
    // Worked out once, from where the rectangle stands as the node runs, so an operation relative
    // to the position counts from there.
    const Vector3 target = Operate(m_operationType, rect->AnchoredPosition3D(), m_value);
    auto get = [rect] { return rect->AnchoredPosition3D(); };
    auto set = [rect](Vector3 v) { rect->SetAnchoredPosition3D(v); };
    if (m_axis != Axis::XY && m_axis != Axis::XZ && m_axis != Axis::YZ) {
        Install(AxisTween(m_axis, get, set, target, m_time));
        return;
    }
    // A pair runs as two numbers side by side, both after the node's delay.
    const int mask = static_cast<int>(m_axis);
    // The mask gives two component indexes, and 1 << index turns each back into a single axis. XZ
    // is 5: bit 1 is set, so first is 0 (X), and bit 4 is set, so second is 2 (Z). YZ is 6, which
    // gives 1 (Y) and 2 (Z).
    const int first = (mask & 1) ? 0 : 1;
    const int second = (mask & 4) ? 2 : 1;
    Engine::Tween a = AxisTween(static_cast<Axis>(1 << first), get, set, target, m_time);
    Engine::Tween b = AxisTween(static_cast<Axis>(1 << second), get, set, target, m_time);
    m_params.Fill(a);
    // The first tween already carries the delay in the sequence, so the joined one gets a copy of
    // the parameters with the delay zeroed.
    Velmora::TweenParams undelayed = m_params;
    undelayed.delay = 0.0f;
    undelayed.Fill(b);
    Install(Engine::Tweens::NewSequence().Append(a).Join(b), true);
}

void RectSizeNode::DoNode() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rect || m_axis == Axis::Z) {
        Engine::Log::Error("RectSizeNode '" + GetEntity().GetName() + "': " +
                           (rect ? "a size has no Z axis" : "needs a UI rectangle") + "; completing without a tween");
        Complete();
        return;
    }
    Install(SizeTween(m_axis, [rect] { return rect->SizeDelta(); }, [rect](Vector2 v) { rect->SetSizeDelta(v); }, m_value, m_time));
}

void SpriteSizeNode::Awake() {
    DoableTweenNode::Awake();
    m_renderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteSizeNode::DoNode() {
    Engine::SpriteRenderer* renderer = m_renderer.Get();
    if (!renderer || m_axis == Axis::Z) {
        Engine::Log::Error("SpriteSizeNode '" + GetEntity().GetName() + "': " +
                           (renderer ? "a size has no Z axis" : "needs a sprite renderer") + "; completing without a tween");
        Complete();
        return;
    }
    const Vector2 target = Operate(m_operationType, renderer->Size(), m_value);
    Install(SizeTween(m_axis, [renderer] { return renderer->Size(); }, [renderer](Vector2 v) { renderer->SetSize(v); }, target, m_time));
}

}  // namespace Doable
