#pragma once
// A gentle drift for things that hang in the air (balloons, clouds, toys): the object sways
// in x and y and tilts about z around where it started, each on its own endless back-and-forth
// cycle. Every floater starts at a random point of its cycles so a group never moves in step.
// A cycle of 0 s switches that motion off.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Velmora {

class AirFloater2D : public Engine::Behaviour {
public:
    Engine::Vector2 m_rotationOffset{-2.0f, 2.0f};  // degrees
    float m_rotationTime = 10.0f;
    Engine::AnimationCurve m_rotationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Vector2 m_xPositionOffset{-10.0f, 10.0f};
    Engine::Vector2 m_yPositionOffset{-15.0f, 15.0f};
    Engine::Vector2 m_floatingTime{8.0f, 15.0f};  // seconds of the x and of the y cycle
    Engine::AnimationCurve m_xFloatCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_yFloatCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween Cycle(float seconds, void (AirFloater2D::*step)(float));
    void StepX(float v);
    void StepY(float v);
    void StepRotation(float v);

    Engine::Vector3 m_defaultPosition;
    float m_defaultRotation = 0.0f;
    Engine::Tween m_moveXTween, m_moveYTween, m_rotateTween;
};

}  // namespace Velmora
