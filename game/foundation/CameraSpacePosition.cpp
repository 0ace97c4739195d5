/*
 * Converts a viewport anchor into a point in camera space, then into the world, and places the
 * component's object there. The static forms that take a pointer check it and pass a reference on
 * to LocalPositionOf and PositionOf, which hold the formula. Reposition applies that formula to
 * the component's own anchor and offset. With m_stayOnPosition set, enabling subscribes Reposition
 * to the camera's shared observer and disabling unsubscribes it.
 */
#include "game/foundation/CameraSpacePosition.h"

#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/foundation/CameraObserver.h"

namespace Velmora {

using Engine::Vector3;

namespace {
const Engine::Camera& Required(const Engine::Camera* camera) {
    if (!camera) throw std::invalid_argument("camera");
    return *camera;
}
}  // namespace

// The orthographic size is half the view's height, hence the factor 2. With size 5 on a 1920 by
// 1080 screen, anchor (1, 0.5), depth 10 and no offset give x = 0.5 * 2 * 5 * 1.778 = 8.89, y = 0
// and z = 10.
Vector3 CameraSpacePosition::LocalPositionOf(const Engine::Camera& camera, Engine::Vector2 anchor, float depth,
                                             Vector3 offset) {
    if (!camera.IsOrthographic()) return {};
    const float size = camera.OrthographicSize();
    const float height = static_cast<float>(camera.PixelHeight());
    const float aspect = height > 0.0f ? static_cast<float>(camera.PixelWidth()) / height : 1.0f;
    return {offset.x + (anchor.x - 0.5f) * 2.0f * size * aspect, offset.y + (anchor.y - 0.5f) * 2.0f * size,
            offset.z + depth};
}

Vector3 CameraSpacePosition::PositionOf(const Engine::Camera& camera, Engine::Vector2 anchor, float depth, Vector3 offset) {
    // This test is needed although LocalPositionOf has its own: transforming its zero result would
    // give the camera's position, not the world's origin.
    if (!camera.IsOrthographic()) return {};
    return camera.GetTransform().TransformPoint(LocalPositionOf(camera, anchor, depth, offset));
}

Vector3 CameraSpacePosition::GetLocalPosition(const Engine::Camera* camera, Engine::Vector2 anchor, float depth,
                                              Vector3 offset) {
    return LocalPositionOf(Required(camera), anchor, depth, offset);
}

Vector3 CameraSpacePosition::GetPosition(const Engine::Camera* camera, Engine::Vector2 anchor, float depth, Vector3 offset) {
    return PositionOf(Required(camera), anchor, depth, offset);
}

Engine::Quaternion CameraSpacePosition::GetRotation(const Engine::Camera* camera, Vector3 position) {
    const Engine::Camera& cam = Required(camera);
    // An orthographic camera looks along parallel lines, so its own rotation suits an object
    // anywhere in view and the position doesn't matter.
    if (cam.IsOrthographic()) return cam.GetTransform().Rotation();
    return Engine::Quaternion::LookRotation(position - cam.GetTransform().Position());
}

void CameraSpacePosition::Start() {
    if (m_awakeType == Doable::AwakeType::Once) Reposition();
}

void CameraSpacePosition::OnEnable() {
    if (m_awakeType == Doable::AwakeType::OnEnable) Reposition();
    if (!m_stayOnPosition) return;
    if (!m_observer) m_observer = CameraObserver::Get(m_camera.Get());
    if (CameraObserver* observer = m_observer.Get()) {
        // Position and orthographic size are what an observer watches by default, so these two
        // events need no change to the shared settings.
        observer->translated.Add(CameraObserver::VectorHandler::Bind(this, &CameraSpacePosition::OnCameraMoved));
        observer->orthoSize.Add(CameraObserver::FloatHandler::Bind(this, &CameraSpacePosition::OnCameraZoomed));
    }
}

void CameraSpacePosition::OnDisable() {
    // Tests the observer and not m_stayOnPosition, so handlers are also removed when the flag was
    // switched off while enabled.
    if (CameraObserver* observer = m_observer.Get()) {
        observer->translated.Remove(CameraObserver::VectorHandler::Bind(this, &CameraSpacePosition::OnCameraMoved));
        observer->orthoSize.Remove(CameraObserver::FloatHandler::Bind(this, &CameraSpacePosition::OnCameraZoomed));
    }
}

void CameraSpacePosition::Reposition() {
    const Engine::Camera* camera = m_camera.Get();
    if (!camera) {
        Engine::Log::Error("CameraSpacePosition '" + GetEntity().GetName() + "' has no camera");
        return;
    }
    // The depth passed is 0, so the distance in front of the camera comes from m_offset.z alone.
    const Vector3 position = PositionOf(*camera, m_anchor, 0.0f, m_offset);
    GetTransform().SetPosition(position);
    if (m_lookAtCamera) GetTransform().SetRotation(GetRotation(position));
}

Vector3 CameraSpacePosition::GetPosition(Engine::Vector2 anchorAt, float depth, bool useOffset) const {
    const Engine::Camera* camera = m_camera.Get();
    // Unlike the static form, which throws, the member form answers a missing camera with the zero
    // vector.
    if (!camera) return {};
    return PositionOf(*camera, anchorAt, depth, useOffset ? m_offset : Vector3());
}

Engine::Quaternion CameraSpacePosition::GetRotation(Vector3 position) const {
    const Engine::Camera* camera = m_camera.Get();
    if (!camera) return Engine::Quaternion::Identity();
    return GetRotation(camera, position);
}

}  // namespace Velmora
