#pragma once
// The anchor formula of camera-space placement: a viewport anchor of an orthographic camera
// ((0, 0) lower left, (1, 1) upper right) plus an offset in world units, at a depth in front
// of the camera. Perspective cameras place everything at (0, 0, 0).
//
// As a component it puts its object at its anchor plus offset in front of its camera: once
// when it first starts (AwakeType Once, the default), each time it is enabled (OnEnable), and
// whenever code calls Reposition. Writing anchor or offset moves nothing until Reposition:
// code that moves or zooms the camera re-places its anchored objects where it needs them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/foundation/AwakeType.h"

namespace Velmora {

class CameraObserver;

class CameraSpacePosition : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reposition();
    // The anchor formula with this component's camera, and its offset when `useOffset`.
    Engine::Vector3 GetPosition(Engine::Vector2 anchor, float depth, bool useOffset) const;
    Engine::Quaternion GetRotation(Engine::Vector3 position) const;
    virtual Engine::Vector3 GetOffset() const { return m_offset; }

    Engine::Vector2 anchor() const { return m_anchor; }
    void SetAnchor(Engine::Vector2 value) { m_anchor = value; }
    Engine::Vector3 offset() const { return m_offset; }
    void SetOffset(Engine::Vector3 value) { m_offset = value; }

    Engine::Ref<Engine::Camera> m_camera;
    Doable::AwakeType m_awakeType = Doable::AwakeType::Once;
    // Also follow the camera: re-placed whenever it moves or zooms.
    bool m_stayOnPosition = false;
    bool m_lookAtCamera = false;
    Engine::Vector2 m_anchor{0.5f, 0.5f};
    Engine::Vector3 m_offset;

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

private:
    void OnCameraMoved(Engine::Vector3, Engine::Vector3) { Reposition(); }
    void OnCameraZoomed(float, float) { Reposition(); }

    Engine::Ref<CameraObserver> m_observer;
};

}  // namespace Velmora
