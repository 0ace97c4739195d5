#pragma once
// Tells listeners when a camera moves, turns, zooms or changes its field of view. One live
// observer per camera, shared by everything that watches it:
//
//   CameraObserver* observer = CameraObserver::Get(camera);   // reuses the camera's own
//   observer->translated.Add(...);
//   ...
//   CameraObserver::Release(camera);   // true when it was unregistered (nobody listens)
//
// By default it watches position and orthographic size, polled after the frame's ordinary
// work. A released observer stays on its camera and is taken up again by the next Get, so a
// camera never collects observers; an observer made while another lives on the same camera
// does not replace it, and a dying one removes only its own entry.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/foundation/ValueObserver.h"

namespace Velmora {

enum class UpdateType : int32_t { Normal = 0, Late = 1, Fixed = 2 };

struct CameraObserverSettings {
    bool m_watchPosition = true;
    bool m_watchRotation = false;
    bool m_watchOrthoScale = true;
    bool m_watchFOV = false;

    bool watchPosition() const { return m_watchPosition; }
    bool watchRotation() const { return m_watchRotation; }
    bool watchOrthoScale() const { return m_watchOrthoScale; }
    bool watchFOV() const { return m_watchFOV; }
    static CameraObserverSettings Default() { return {}; }
    static CameraObserverSettings All() { return {true, true, true, true}; }
    CameraObserverSettings Copy() const { return *this; }
};

class CameraObserver : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Camera>;
    using VectorHandler = Engine::Delegate<void(Engine::Vector3, Engine::Vector3)>;
    using FloatHandler = Engine::Delegate<void(float, float)>;

    static CameraObserver* Get(Engine::Camera* camera);
    static bool Release(Engine::Camera* camera);
    // The registered observer of the camera, or null; never adds one.
    static CameraObserver* Registered(const Engine::Camera* camera);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    bool hasListeners() const;
    void UpdateSettings(const CameraObserverSettings& settings) { m_settings = settings; }
    const CameraObserverSettings& settings() const { return m_settings; }

    // The second form of each refuses a callback already in the list.
    static bool AddUnique(Engine::Event<Engine::Vector3, Engine::Vector3>& event, const VectorHandler& handler);
    static bool AddUnique(Engine::Event<float, float>& event, const FloatHandler& handler);

    Engine::Event<Engine::Vector3, Engine::Vector3> translated;
    Engine::Event<Engine::Vector3, Engine::Vector3> rotated;
    Engine::Event<float, float> orthoSize;
    Engine::Event<float, float> fov;

    CameraObserverSettings m_settings;
    UpdateType m_whenUpdate = UpdateType::Late;

private:
    void Poll(UpdateType when);
    void Register();

    Engine::Ref<Engine::Camera> m_camera;
    std::optional<ValueObserver<Engine::Vector3>> m_position;
    std::optional<ValueObserver<Engine::Vector3>> m_rotation;
    std::optional<ValueObserver<float>> m_orthoSize;
    std::optional<ValueObserver<float>> m_fov;
};

}  // namespace Velmora
