#pragma once
// Zooms and moves a camera to a point of interest and back to the view it had when the
// defaults were last collected. A new focus or unfocus replaces the running tweens.
//
//   animator.CollectDefaults();              // when a task starts
//   animator.FocusCamera(tooth, 2.5f);       // close in
//   animator.UnfocusCamera();                // back to the collected view
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/foundation/TweenParams.h"

namespace Velmora {

class CameraFocusAnimator : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Camera>;

    void Awake() override;

    void FocusCamera(Engine::Vector3 worldPosition, float orthoSize);
    void UnfocusCamera();
    // Takes the camera's current world position and orthographic size as the unfocused view.
    void CollectDefaults();

    float orthoTime() const { return m_cameraOrthoTime; }
    void SetOrthoTime(float seconds) { m_cameraOrthoTime = seconds > 0 ? seconds : 0.0f; }
    float moveTime() const { return m_cameraMoveTime; }
    void SetMoveTime(float seconds) { m_cameraMoveTime = seconds > 0 ? seconds : 0.0f; }
    Engine::Vector3 defaultPosition() const { return m_defaultPosition; }
    float defaultOrtho() const { return m_defaultOrthoSize; }
    // Whether a zoom or move tween is running.
    bool isAnimating() const { return m_cameraMoveTween.IsActive() || m_cameraOrthoTween.IsActive(); }

    TweenParams m_cameraMoveParams;
    TweenParams m_cameraOrthoParams;
    float m_cameraOrthoTime = 1.0f;
    float m_cameraMoveTime = 1.0f;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Vector3 m_defaultPosition;
    float m_defaultOrthoSize = 0.0f;

private:
    Engine::Tween m_cameraMoveTween;
    Engine::Tween m_cameraOrthoTween;
};

}  // namespace Velmora
