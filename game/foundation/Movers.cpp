/*
 * Moves or fits objects through five independent components that share no state. ColliderMover and
 * PhysicsFollower work in two steps: one callback updates an expected point and another brings the
 * object closer to it, so the two can run at different rates. The border clamp and the ray are
 * worked out afresh on each update, while the pivot fitting runs only when Validate is called.
 */
#include "game/foundation/Movers.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/SpriteExtensions.h"
#include "game/foundation/CameraSpacePosition.h"

namespace Velmora {

using Engine::Vector3;

// ---- TransformBorders ----

Vector3 TransformBorders::Clamped(Vector3 value, const Vector3& low, const Vector3& high) const {
    // Borders given the wrong way round still clamp between them.
    auto clamp = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    if (HasAxis(m_axis, Axis::X)) value.x = clamp(value.x, low.x, high.x);
    if (HasAxis(m_axis, Axis::Y)) value.y = clamp(value.y, low.y, high.y);
    if (HasAxis(m_axis, Axis::Z)) value.z = clamp(value.z, low.z, high.z);
    return value;
}

void TransformBorders::Update() {
    Engine::Transform& t = GetTransform();
    switch (m_space) {
        case BorderSpace::Self:
            t.SetLocalPosition(Clamped(t.LocalPosition(), m_minAnchor, m_maxAnchor));
            break;
        case BorderSpace::World:
            t.SetPosition(Clamped(t.Position(), m_minAnchor, m_maxAnchor));
            break;
        case BorderSpace::Camera: {
            const Engine::Camera* camera = Engine::Camera::Main();
            if (!camera) return;
            // The object's own distance serves as the depth at which both anchors become world
            // points, so the borders follow the camera.
            const float depth = Vector3::Distance(t.Position(), camera->GetTransform().Position());
            const Vector3 low = CameraSpacePosition::PositionOf(*camera, m_minAnchor2D, depth, m_minAnchor);
            const Vector3 high = CameraSpacePosition::PositionOf(*camera, m_maxAnchor2D, depth, m_maxAnchor);
            t.SetPosition(Clamped(t.Position(), low, high));
            break;
        }
    }
}

// ---- ColliderMover ----

void ColliderMover::Awake() { m_expectedWorldPosition = GetTransform().Position(); }

void ColliderMover::OnDrag(Engine::PointerEventData& data) {
    const float height = static_cast<float>(Engine::Screen::Height());
    const float width = static_cast<float>(Engine::Screen::Width());
    // Blends the drag scale from 1 at m_heightToWidth 0 to width / height at 1, which is 0.5 on a
    // 500 by 1000 screen. The fallback avoids a division by zero height.
    const float scale = height > 0.0f ? (height + (width - height) * m_heightToWidth) / height : 1.0f;
    Vector3& e = m_expectedWorldPosition;
    e.x += data.delta.x * m_moveCoefficients.x * scale;
    e.y += m_moveCoefficients.y * scale;
    e.z += data.delta.y * m_moveCoefficients.z * scale;
    // std::clamp needs each bound's x to be no greater than its y. Clamping the stored point also
    // keeps a drag past the edge from building up, so dragging back responds at once.
    e.x = std::clamp(e.x, m_xBounds.x, m_xBounds.y);
    e.z = std::clamp(e.z, m_zBounds.x, m_zBounds.y);
}

void ColliderMover::Update() {
    const Vector3 position = GetTransform().Position();
    if (position.x == m_expectedWorldPosition.x && position.y == m_expectedWorldPosition.y &&
        position.z == m_expectedWorldPosition.z)
        return;
    // Smoothing 0 gives 1, a jump to the point; 0.5 gives 0.525, so a gap of 2 closes by 1.05 this
    // frame; 1 still gives 0.05.
    const float k = std::clamp(1.0f - 0.95f * m_smoothing, 0.0f, 1.0f);
    GetTransform().SetPosition(position + (m_expectedWorldPosition - position) * k);
}

// ---- PhysicsFollower ----

void PhysicsFollower::Awake() {
    m_rigidbody = GetComponent<Engine::Rigidbody>();
    if (m_target) m_expectedPosition = m_target->Position();
}

void PhysicsFollower::LateUpdate() {
    // Without a target the last expected point stays, and the body goes on being pulled to it.
    if (m_target) m_expectedPosition = m_target->TransformPoint(m_localOffset);
}

void PhysicsFollower::FixedUpdate() {
    Engine::Rigidbody* body = m_rigidbody.Get();
    if (!body) return;
    const float gain = std::sqrt(std::max(0.0f, 1.0f - 0.99f * m_smoothing));
    const Vector3 v = body->GetVelocity();
    const Vector3 d = m_expectedPosition - body->GetPosition();
    const float distance = d.Magnitude();
    if (distance <= 0.0f) return;
    const Vector3 towards = d / distance;
    const float speed = v.Magnitude();
    const float closing = speed > 0.0f ? speed * Vector3::Dot(v / speed, towards) : 0.0f;
    // closing is the speed along the line to the point. At distance 5, closing 2 and mass 1 this
    // gives 3; at closing 8 it gives -3, which brakes. The gain applies after the cap, so
    // smoothing 0.5 leaves about 71 of a capped 100.
    const float magnitude = std::min(m_maxAddedForce, (distance - closing) * body->GetMass());
    body->AddForce(towards * magnitude * gain, Engine::ForceMode::Force);
}

// ---- Raycaster ----

void Raycaster::Update() {
    const Engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    const Vector3 origin = camera->GetTransform().Position();
    const Vector3 through = camera->ScreenToWorldPoint(Vector3(mouse.x, mouse.y, camera->NearClipPlane()));
    Vector3 direction = through - origin;
    // Covers a near-plane point that falls on the camera position, which leaves no direction to
    // normalize.
    if (direction.Magnitude() <= 0.0f) direction = camera->GetTransform().Forward();
    const Engine::Ray ray(origin, direction.Normalized());
    Engine::RaycastHit hit;
    m_lastEnd = Engine::Physics::Raycast(ray, hit, m_maxDistance) ? hit.point : origin + ray.direction * m_maxDistance;
}

// ---- PivotNegation ----

void PivotNegation::Validate() {
    Engine::SpriteRenderer* renderer = m_renderer.Get();
    if (!renderer || !renderer->GetSprite() || m_spriteSize == 0.0f) return;
    const Engine::Sprite& sprite = *renderer->GetSprite();
    const float larger = SpriteExtensions::GetMaxBoundsSize(sprite);
    if (larger <= 0.0f) return;
    const float s = m_spriteSize / larger;
    renderer->GetTransform().SetLocalScale({s, s, 1});
    // A local position is in the parent's units, which the sprite's own scale does not affect, so
    // the offset is multiplied by s: a larger side of 3 with m_spriteSize 1.5 gives s = 0.5, and
    // an offset of 1 becomes 0.5.
    const Engine::Vector2 pivot = SpriteExtensions::GetPivotOffset(sprite);
    renderer->GetTransform().SetLocalPosition({s * pivot.x, s * pivot.y, 0});
}

}  // namespace Velmora
