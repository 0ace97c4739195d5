#include "game/foundation/DraggableItem2D.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/TouchesCache.h"
#include "game/foundation/UpdateCaller.h"

namespace Velmora {

using Engine::Vector3;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}

void DraggableItem2D::Awake() {
    m_collider = GetComponent<Engine::Collider2D>();
    Engine::Input::SetMultiTouchEnabled(false);
    CollectDefaults(true);
}

void DraggableItem2D::CollectDefaults(bool withParent) {
    m_originalParams = TransformParams(GetTransform());
    if (withParent) {
        Engine::Entity* parent = GetEntity().GetParent();
        m_originalParent = parent ? &parent->GetTransform() : nullptr;
    }
}

// ---- pointer input ----

void DraggableItem2D::OnPointerDown(Engine::PointerEventData& data) {
    // A second press on a pressed item (or one picked up from code) would subscribe the click
    // step a second time and leave it running after the release: the idle item would then
    // start a drag by itself.
    if (isDragging() || m_touched) return;
    TouchesCache::GetTouchByFingerId(data.pointerId, m_touch);
    m_touchId = data.pointerId;
    m_startScreenPosition = Vector3(data.position.x, data.position.y, 0.0f);
    UpdateCaller::updateUnsafe.Add(ClickedStep());
    m_touched = true;
    m_clickedEvent.Invoke();
}

void DraggableItem2D::OnPointerUp(Engine::PointerEventData& data) {
    if (data.pointerId != m_touchId) return;
    if (m_dragged) {
        const float duration = 0.5f * m_smoothing;
        if (m_returnBackWhenReleased)
            MoveToDefault();
        else if (m_allowMovementAfterRelease)
            StartMoveTween(StyleTween(Engine::Tweens::Move(GetTransform(), m_expectedWorldPosition, duration)));
    }
    ReleaseTouch();
    m_lastWorldPosition = NegativeInfinity();
}

// ---- the click phase and the drag ----

void DraggableItem2D::OnClickedUpdate() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    const long long threshold = events ? events->DragThreshold() : default_drag_threshold;
    float distance;
    if (TouchesCache::GetTouchByFingerId(m_touchId, m_touch)) {
        const float dx = m_touch.position.x - m_startScreenPosition.x;
        const float dy = m_touch.position.y - m_startScreenPosition.y;
        distance = dx * dx + dy * dy;
    } else {
        const Engine::Vector2 mouse = Engine::Input::MousePosition();
        const float dx = mouse.x - m_startScreenPosition.x;
        const float dy = mouse.y - m_startScreenPosition.y;
        const float dz = 0.0f - m_startScreenPosition.z;
        distance = dx * dx + dy * dy + dz * dz;
    }
    if (distance < static_cast<float>(threshold * threshold)) return;

    KillTweens();
    m_dragged = true;
    UpdateCaller::updateUnsafe.Remove(ClickedStep());
    UpdateCaller::updateUnsafe.Add(DraggedStep());
    ApplyPickedPose();
    m_lastWorldPosition = GetTransform().Position();
    // The first drag frame computes its target whatever the previous drag left behind.
    m_lastScreenPosition = Vector3(kInfinity, kInfinity, kInfinity);
    m_camera = Engine::Camera::Main();
    m_pickedEvent.Invoke();
}

void DraggableItem2D::OnDraggedUpdate() {
    if (!m_camera) m_camera = Engine::Camera::Main();
    if (!m_camera) return;
    Vector3 screen = PointerScreenPosition();
    if (!m_camera->IsOrthographic())
        screen = Vector3(static_cast<float>(Engine::Screen::Width()) - screen.x,
                         static_cast<float>(Engine::Screen::Height()) - screen.y, screen.z);
    if (!(screen.x == m_lastScreenPosition.x && screen.y == m_lastScreenPosition.y &&
          screen.z == m_lastScreenPosition.z)) {
        m_lastScreenPosition = screen;
        m_expectedWorldPosition = GetExpectedPosition(m_camera->ScreenToWorldPoint(screen));
    }
    const float k = std::clamp(1.0f - 0.95f * m_smoothing, 0.0f, 1.0f);
    const Vector3 last = m_lastWorldPosition;
    const Vector3 next(last.x + (m_expectedWorldPosition.x - last.x) * k,
                       last.y + (m_expectedWorldPosition.y - last.y) * k,
                       last.z + (m_expectedWorldPosition.z - last.z) * k);
    m_dragDelta = Engine::Vector2(next.x - last.x, next.y - last.y);
    GetTransform().SetPosition(next);
    m_lastWorldPosition = next;
    m_draggedEvent.Invoke();
}

Vector3 DraggableItem2D::GetExpectedPosition(const Vector3& pointerWorld) {
    const Vector3 offset = GetTransform().TransformVector(m_pickedOffset);
    return {pointerWorld.x + offset.x, pointerWorld.y + offset.y, m_originalParams.position.z + offset.z};
}

Vector3 DraggableItem2D::PointerScreenPosition() {
    if (TouchesCache::GetTouchByFingerId(m_touchId, m_touch)) return {m_touch.position.x, m_touch.position.y, 0.0f};
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    return {mouse.x, mouse.y, 0.0f};
}

// ---- pickups from code ----

void DraggableItem2D::Pickup() {
    if (m_touched) return;
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    BeginPickup(-1, Vector3(mouse.x, mouse.y, 0.0f));
}

void DraggableItem2D::Pickup(int touchId) {
    if (m_touched) return;
    Engine::Touch touch;
    if (!TouchesCache::GetTouchByFingerId(touchId, touch)) return;
    m_touch = touch;
    BeginPickup(touchId, Vector3(touch.position.x, touch.position.y, 0.0f));
}

void DraggableItem2D::BeginPickup(int touchId, const Vector3& screen) {
    m_touchId = touchId;
    // A pickup takes over the item wherever its tweens were taking it.
    KillTweens();
    m_touched = m_dragged = true;
    UpdateCaller::updateUnsafe.Remove(DraggedStep());
    UpdateCaller::updateUnsafe.Add(DraggedStep());
    m_startScreenPosition = m_lastScreenPosition = screen;
    ApplyPickedPose();
    m_lastWorldPosition = GetTransform().Position();
    m_dragDelta = {};
    m_camera = Engine::Camera::Main();
    // The pointer has not moved yet, so the first drag frame keeps this target: take it from
    // the pointer now rather than from whatever the last drag left.
    m_expectedWorldPosition =
        m_camera ? GetExpectedPosition(m_camera->ScreenToWorldPoint(screen)) : m_lastWorldPosition;
    m_clickedEvent.Invoke();
    m_pickedEvent.Invoke();
}

// ---- releases ----

void DraggableItem2D::ForceRelease() {
    KillTweens();
    ReleaseTouch();
}

void DraggableItem2D::ForceReleaseWithMove() {
    KillTweens();
    MoveToDefault();
    ReleaseTouch();
}

void DraggableItem2D::ReleaseTouch() {
    if (!m_touched) return;
    ClearTouch();
    m_dragDelta = {};
    m_touchId = -1;
    if (m_dragged) {
        UpdateCaller::updateUnsafe.Remove(DraggedStep());
        m_pickedOffset = {};
    } else {
        UpdateCaller::updateUnsafe.Remove(ClickedStep());
    }
    m_touched = m_dragged = false;
    m_releasedEvent.Invoke();
}

void DraggableItem2D::ClearTouch() {
    m_touch = Engine::Touch{};
    m_touch.tapCount = 0;
}

void DraggableItem2D::OnDisable() {
    // Disabled or destroyed while pressed: without this the item would keep following the
    // finger from the shared loop, and its listeners would never hear of a release.
    if (m_touched) ForceRelease();
}

void DraggableItem2D::OnApplicationFocus(bool focused) {
    // Only an item the finger still holds is let go; idle items (a crown seated in its zone)
    // stay where they are.
    if (!focused || !m_touched) return;
    if (m_returnBackWhenReleased)
        ForceReleaseWithMove();
    else
        ForceRelease();
}

// ---- tweens ----

Engine::Tween DraggableItem2D::StyleTween(Engine::Tween tween) const {
    return tween.SetEase(Engine::Ease::OutSine).SetRecyclable(true);
}

void DraggableItem2D::ApplyPickedPose() {
    const float duration = 0.5f * m_smoothing;
    m_pickedOffset = m_whenPickedParams.Has(TransformOverrides::Position) ? m_whenPickedParams.position : Vector3();
    if (m_whenPickedParams.Has(TransformOverrides::Rotation)) StartRotateTween(m_whenPickedParams.rotation, duration);
    if (m_whenPickedParams.Has(TransformOverrides::Scale)) StartScaleTween(m_whenPickedParams.scale, duration);
}

void DraggableItem2D::StartRotateTween(const Engine::Quaternion& rotation, float duration) {
    Engine::Ref<DraggableItem2D> self(this);
    auto forget = [self] { if (self) self->m_rotateTween = {}; };
    m_rotateTween = StyleTween(Engine::Tweens::LocalRotate(GetTransform(), rotation.EulerAngles(), duration,
                                                           Engine::RotateMode::Fast))
                        .OnComplete(forget)
                        .OnKill(forget);
}

void DraggableItem2D::StartScaleTween(const Vector3& scale, float duration) {
    Engine::Ref<DraggableItem2D> self(this);
    auto forget = [self] { if (self) self->m_scaleTween = {}; };
    m_scaleTween = StyleTween(Engine::Tweens::Scale(GetTransform(), scale, duration)).OnComplete(forget).OnKill(forget);
}

void DraggableItem2D::MoveToDefault() {
    // A return must own the item's motion: a move still running from before would finish
    // early, run the completion hook and drop the new handle.
    KillTweens();
    Engine::Entity* parent = GetEntity().GetParent();
    Engine::Transform* current = parent ? &parent->GetTransform() : nullptr;
    if (current != m_originalParent.Get()) {
        Engine::Transform* home = m_originalParent.Get();
        GetEntity().SetParent(home ? &home->GetEntity() : nullptr, true);
    }
    const float duration = 0.5f * m_smoothing;
    StartMoveTween(StyleTween(Engine::Tweens::LocalMove(GetTransform(), m_originalParams.position, duration)));
    StartRotateTween(m_originalParams.rotation, duration);
    StartScaleTween(m_originalParams.scale, duration);
}

void DraggableItem2D::StartMoveTween(Engine::Tween tween) {
    const unsigned generation = ++m_moveGeneration;
    Engine::Ref<DraggableItem2D> self(this);
    auto finished = [self, generation] { if (self) self->OnMoveFinished(generation); };
    m_moveTween = tween.OnComplete(finished).OnKill(finished);
}

void DraggableItem2D::OnMoveFinished(unsigned generation) {
    // Completion is followed by the library's kill notice; the finished step runs once per move.
    if (generation != m_moveGeneration || !m_moveTween.Core()) return;
    m_moveTween = {};
    OnMoveToDefaultCompleted();
}

void DraggableItem2D::KillTweens() {
    for (Engine::Tween* tween : {&m_moveTween, &m_rotateTween, &m_scaleTween}) {
        if (tween->IsActive()) {
            tween->OnKill(nullptr);
            tween->Kill(false);
        }
        *tween = {};
    }
}

}  // namespace Velmora
