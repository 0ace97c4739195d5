/*
 * Tweens a placement's anchor, offset or both, and runs a second tween beside them that re-places
 * the object. DoNode builds both parts, and only the first goes through Install, so this class
 * looks after the second itself: a new run or Cancel kills it, and normal completion lets it go.
 * The setters alone are not relied on to move the object.
 */
#include "game/scripting/CameraSpaceNode.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/scripting/TweenNodeMath.h"

namespace Doable::Custom {

using namespace TweenNodeMath;
using Engine::Vector2;
using Engine::Vector3;

void CameraSpaceNode::Awake() {
    DoableTweenNode::Awake();
    m_cameraSpacePosition = GetComponent<Velmora::CameraSpacePosition>();
}

Engine::Tween CameraSpaceNode::AnchorTween(Velmora::CameraSpacePosition& placement) {
    // Fixed at the start of the run from the present anchor; the tween then heads for this value.
    const Vector2 target = Operate(m_operationType, placement.anchor(), m_anchor);
    Engine::Ref<Velmora::CameraSpacePosition> ref(&placement);
    auto get = [ref] { return ref ? ref->anchor() : Vector2{}; };
    auto set = [ref](Vector2 v) {
        if (ref) ref->SetAnchor(v);
    };
    switch (m_anchorAxis) {
        // An anchor has no z, so XZ means x alone and YZ below means y alone.
        case Axis::X:
        case Axis::XZ:
            // The setter reads y afresh on every step, so a change made to it elsewhere during the
            // tween is kept.
            return Engine::Tweens::To([get] { return get().x; }, [get, set](float x) { set({x, get().y}); }, target.x, m_time);
        case Axis::Y:
        case Axis::YZ:
            return Engine::Tweens::To([get] { return get().y; }, [get, set](float y) { set({get().x, y}); }, target.y, m_time);
        default: return Engine::Tweens::To(get, set, target, m_time);
    }
}

Engine::Tween CameraSpaceNode::OffsetTween(Velmora::CameraSpacePosition& placement) {
    const Vector3 target = Operate(m_operationType, placement.offset(), m_offset);
    Engine::Ref<Velmora::CameraSpacePosition> ref(&placement);
    return AxisTween(
        m_offsetAxis, [ref] { return ref ? ref->offset() : Vector3{}; },
        [ref](Vector3 v) {
            if (ref) ref->SetOffset(v);
        },
        target, m_time);
}

void CameraSpaceNode::DoNode() {
    // Comes before the placement check, so a leftover tween of an earlier run is stopped even when
    // this run cannot start.
    StopRepositioning();
    Velmora::CameraSpacePosition* placement = m_cameraSpacePosition.Get();
    if (!placement) {
        Engine::Log::Error("CameraSpaceNode '" + GetEntity().GetName() + "' needs a CameraSpacePosition on its object");
        return;
    }
    switch (m_moveType) {
        case CameraSpaceMoveType::Anchor: Install(AnchorTween(*placement)); break;
        case CameraSpaceMoveType::Offset: Install(OffsetTween(*placement)); break;
        case CameraSpaceMoveType::Both: {
            Engine::Tween anchor = AnchorTween(*placement);
            Engine::Tween offset = OffsetTween(*placement);
            // Each part gets the node's settings before the two are joined to run side by side.
            m_params.Fill(anchor);
            m_params.Fill(offset);
            Install(Engine::Tweens::NewSequence().Join(anchor).Join(offset), true);
            break;
        }
    }
    // Beside the node's tween, over the same time and settings: the object follows its moving
    // anchor and offset.
    Engine::Ref<Velmora::CameraSpacePosition> ref(placement);
    // The tweened value is ignored; this tween exists for its callback on each step.
    m_repositionTween = Engine::Tweens::Virtual(0.0f, m_time, m_time, [ref](float) {
        if (ref) ref->Reposition();
    });
    m_repositionTween.SetTarget(this);
    m_params.Fill(m_repositionTween);
}

void CameraSpaceNode::StopRepositioning() {
    if (m_repositionTween.IsActive()) m_repositionTween.Kill();
    // Dropping the handle as well leaves nothing of the old run for a later call to act on.
    m_repositionTween = {};
}

bool CameraSpaceNode::Cancel() {
    StopRepositioning();
    return DoableTweenNode::Cancel();
}

void CameraSpaceNode::OnComplete() {
    DoableTweenNode::OnComplete();
    // It ends by itself over the same time; the node only lets it go.
    m_repositionTween = {};
}

}  // namespace Doable::Custom
