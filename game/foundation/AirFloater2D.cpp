/*
 * Drives x, y and the z tilt with three independent tweens, each running a value between 0 and 1
 * through a curve and into an offset range. Start records the local pose as the centre and creates
 * the tweens; enabling and disabling only resume and pause them. A motion that is switched off has
 * an empty tween, which is why each use tests it first.
 */
#include "game/foundation/AirFloater2D.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/NextFrameCall.h"

namespace Velmora {
namespace {

float Lerp(Engine::Vector2 range, float t) { return range.x + (range.y - range.x) * t; }

}  // namespace

// The yoyo loop runs 0 to 1 and then back, so seconds is the time of one way: at 8 the object
// returns to its starting side after 16. The ease is linear so that the curves alone shape the
// motion.
Engine::Tween AirFloater2D::Cycle(float seconds, void (AirFloater2D::*step)(float)) {
    if (seconds <= 0.0f) return {};
    return Engine::Tweens::Virtual(0.0f, 1.0f, seconds, [this, step](float v) { (this->*step)(v); })
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(this);
}

void AirFloater2D::Start() {
    m_defaultPosition = GetTransform().LocalPosition();
    m_defaultRotation = GetTransform().LocalEulerAngles().z;
    m_moveXTween = Cycle(m_floatingTime.x, &AirFloater2D::StepX);
    m_moveYTween = Cycle(m_floatingTime.y, &AirFloater2D::StepY);
    m_rotateTween = Cycle(m_rotationTime, &AirFloater2D::StepRotation);
    // Each cycle jumps to a random point of itself on the next frame.
    Vorn::NextFrameCall::Add(
        [this] {
            const auto scatter = [](Engine::Tween& tween) {
                // Passing IsPlaying keeps a tween paused if the object was disabled before this
                // frame.
                if (tween) tween.Goto(Engine::Random::Value() * tween.Duration(false), tween.IsPlaying());
            };
            scatter(m_moveXTween);
            scatter(m_moveYTween);
            scatter(m_rotateTween);
        },
        this);
}

// Reads the current position and replaces x alone, so the work of StepY survives. With the range
// -10 to 10, a curve value of 0.75 puts the object 5 right of its centre.
void AirFloater2D::StepX(float v) {
    Engine::Vector3 p = GetTransform().LocalPosition();
    p.x = m_defaultPosition.x + Lerp(m_xPositionOffset, std::clamp(m_xFloatCurve.Evaluate(v), 0.0f, 1.0f));
    GetTransform().SetLocalPosition(p);
}

void AirFloater2D::StepY(float v) {
    Engine::Vector3 p = GetTransform().LocalPosition();
    p.y = m_defaultPosition.y + Lerp(m_yPositionOffset, std::clamp(m_yFloatCurve.Evaluate(v), 0.0f, 1.0f));
    GetTransform().SetLocalPosition(p);
}

void AirFloater2D::StepRotation(float v) {
    Engine::Vector3 e = GetTransform().LocalEulerAngles();
    // Unlike the position steps this does not clamp the curve, so a curve that overshoots 0 to 1
    // tilts past the range.
    e.z = m_defaultRotation + Lerp(m_rotationOffset, m_rotationCurve.Evaluate(v));
    GetTransform().SetLocalEulerAngles(e);
}

// On the first enable the tweens are still empty, as Start has not run yet.
void AirFloater2D::OnEnable() {
    for (Engine::Tween* tween : {&m_moveXTween, &m_moveYTween, &m_rotateTween})
        if (*tween) tween->Play();
}

void AirFloater2D::OnDisable() {
    for (Engine::Tween* tween : {&m_moveXTween, &m_moveYTween, &m_rotateTween})
        if (*tween) tween->Pause();
}

// The tweens loop without end and their callbacks use this object, so they have to be killed with
// it.
void AirFloater2D::OnDestroy() {
    for (Engine::Tween* tween : {&m_moveXTween, &m_moveYTween, &m_rotateTween})
        if (*tween) tween->Kill();
}

}  // namespace Velmora
