/*
 * Moves and zooms a camera to a point and back with two tweens, one for the orthographic size and
 * one for the position. Awake finds the camera and stores its pose, to which UnfocusCamera
 * returns. A new focus replaces one still in flight.
 */
#include "game/foundation/CameraFocusAnimator.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

void CameraFocusAnimator::Awake() {
    m_camera = GetComponent<Engine::Camera>();
    CollectDefaults();
}

void CameraFocusAnimator::CollectDefaults() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    m_defaultPosition = GetTransform().Position();
    m_defaultOrthoSize = camera->OrthographicSize();
}

// worldPosition is the place of the camera itself, z included, not just a point to look at. Size
// and position have their own times and may end apart.
void CameraFocusAnimator::FocusCamera(Engine::Vector3 worldPosition, float orthoSize) {
    Engine::Camera* camera = m_camera.Get();
    if (!camera) {
        Engine::Log::Error("CameraFocusAnimator '" + GetEntity().GetName() + "' needs a camera");
        return;
    }
    // Killed without completing, so the new tweens start from where the camera is now.
    if (m_cameraOrthoTween.IsActive()) m_cameraOrthoTween.Kill();
    m_cameraOrthoTween = m_cameraOrthoParams.Fill(
        Engine::Tweens::To([camera] { return camera->OrthographicSize(); },
                           [camera](float size) { camera->SetOrthographicSize(size); }, orthoSize, m_cameraOrthoTime)
            .SetTarget(camera));
    // Completion may come after this component is gone, so the callbacks hold a Ref and test it
    // before clearing the handle.
    Engine::Ref<CameraFocusAnimator> self(this);
    m_cameraOrthoTween.OnComplete([self] {
        if (self) self->m_cameraOrthoTween = {};
    });

    Engine::Transform* transform = &GetTransform();
    if (m_cameraMoveTween.IsActive()) m_cameraMoveTween.Kill();
    m_cameraMoveTween = m_cameraMoveParams.Fill(
        Engine::Tweens::To([transform] { return transform->Position(); },
                           [transform](Engine::Vector3 p) { transform->SetPosition(p); }, worldPosition, m_cameraMoveTime)
            .SetTarget(transform));
    m_cameraMoveTween.OnComplete([self] {
        if (self) self->m_cameraMoveTween = {};
    });
}

// Goes through FocusCamera, so it can also turn back a focus halfway, starting from the current
// view.
void CameraFocusAnimator::UnfocusCamera() { FocusCamera(m_defaultPosition, m_defaultOrthoSize); }

}  // namespace Velmora
