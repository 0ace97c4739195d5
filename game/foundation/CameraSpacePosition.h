#pragma once
// The anchor formula of camera-space placement: a viewport anchor of an orthographic camera
// ((0, 0) lower left, (1, 1) upper right) plus an offset in world units, at a depth in front
// of the camera. Perspective cameras place everything at (0, 0, 0).
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Velmora {

class CameraSpacePosition {
public:
    // The point in the camera's own space. Each public form throws std::invalid_argument
    // naming "camera" without one.
    static Engine::Vector3 GetLocalPosition(const Engine::Camera* camera, Engine::Vector2 anchor, float depth,
                                            Engine::Vector3 offset);
    // The same point in the world.
    static Engine::Vector3 GetPosition(const Engine::Camera* camera, Engine::Vector2 anchor, float depth,
                                       Engine::Vector3 offset);
    // The camera's rotation (orthographic), or the rotation looking from the camera at `position`.
    static Engine::Quaternion GetRotation(const Engine::Camera* camera, Engine::Vector3 position);

    // The forms that trust their caller to give a camera.
    static Engine::Vector3 LocalPositionOf(const Engine::Camera& camera, Engine::Vector2 anchor, float depth,
                                           Engine::Vector3 offset);
    static Engine::Vector3 PositionOf(const Engine::Camera& camera, Engine::Vector2 anchor, float depth,
                                      Engine::Vector3 offset);
};

}  // namespace Velmora
