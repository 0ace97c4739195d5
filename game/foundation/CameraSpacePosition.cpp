#include "game/foundation/CameraSpacePosition.h"

#include <stdexcept>

#include "engine/core/Transform.h"

namespace Velmora {

using Engine::Vector3;

namespace {
const Engine::Camera& Required(const Engine::Camera* camera) {
    if (!camera) throw std::invalid_argument("camera");
    return *camera;
}
}  // namespace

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
    if (cam.IsOrthographic()) return cam.GetTransform().Rotation();
    return Engine::Quaternion::LookRotation(position - cam.GetTransform().Position());
}

}  // namespace Velmora
