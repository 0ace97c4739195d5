#pragma once
// An item a child moves with a finger (or the mouse): a component beside a 2D collider.
//
// A press becomes a drag once the finger has travelled the event system's drag threshold (8
// pixels without one); a press released before that is a click. While dragged the item
// follows the finger by the fraction clamp01(1 - 0.95 x smoothing) of the remaining distance
// each frame (so smoothing 0 sticks to the finger and 1/0.95 or more stands still), and it
// tweens into its "picked" rotation and scale. On release it tweens home to its original
// parent and pose (`m_returnBackWhenReleased`), glides the last step to the finger's last
// target (`m_allowMovementAfterRelease`), or stays. Every tween lasts 0.5 x smoothing seconds
// with an out-sine ease.
//
// Events, in order: clicked at the press; picked when the drag begins (after the picked tweens
// started); dragged every drag frame from the next frame on; released when the press ends
// (after the return or glide started, so a released listener that stops the tweens - a
// receive zone - keeps the item where the finger let go). A pickup from code raises clicked
// and picked at once.
//
// Deriving classes override GetExpectedPosition (where the item should be for a pointer
// world point), OnDraggedUpdate (the whole drag step) or OnMoveToDefaultCompleted (the move
// tween ended), and may rewrite `m_originalParams` (the pose the item returns to). A pressed
// item that is disabled or destroyed ends its press as ForceRelease does; only a pressed item
// is released when the application regains focus.
#include <limits>

#include "engine/core/Delegate.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/foundation/IDraggableItem.h"
#include "game/foundation/TransformParams.h"

namespace Velmora {

class DraggableItem2D : public Engine::Behaviour,
                        public IDraggableItem,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    static constexpr int default_drag_threshold = 8;

    // ---- the interface ----
    Engine::EventList<>& picked() override { return m_pickedEvent; }
    Engine::EventList<>& dragged() override { return m_draggedEvent; }
    Engine::EventList<>& released() override { return m_releasedEvent; }
    Engine::EventList<>& clicked() { return m_clickedEvent; }
    bool enabled() const override { return IsEnabled(); }
    void setEnabled(bool value) override { SetEnabled(value); }
    bool isPicked() const override { return m_dragged; }
    // The last drag frame moved the item.
    bool isDragging() const override { return m_dragDelta.x != 0.0f || m_dragDelta.y != 0.0f; }
    Engine::Behaviour& self() override { return *this; }
    Engine::Transform& transform() override { return GetTransform(); }
    Engine::Entity& gameObject() override { return GetEntity(); }
    void Pickup() override;
    // Ignored while pressed or when the finger is not down.
    void Pickup(int touchId) override;
    // Stops the item's tweens, then releases the press where the item is.
    void ForceRelease() override;

    // ---- pointer input (the event system) ----
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    // Stops the tweens, sends the item home, then releases the press.
    void ForceReleaseWithMove();
    // Takes the current local pose (and, with the flag, the parent) as the pose to return to.
    void CollectDefaults(bool withParent);
    // Stops the move, rotate and scale tweens without running their finished steps.
    void KillTweens();

    bool touched() const { return m_touched; }
    float smoothing() const { return m_smoothing; }
    // How long a release takes to bring the item home; 0 when it does not return.
    float returnBackTime() const { return m_returnBackWhenReleased ? 0.5f * m_smoothing : 0.0f; }
    Engine::Collider2D* collider() const { return m_collider.Get(); }
    const Engine::Vector3& m_LastWorldPosition() const { return m_lastWorldPosition; }
    const Engine::Vector3& m_PickedOffset() const { return m_pickedOffset; }
    const Engine::Vector2& dragDelta() const { return m_dragDelta; }
    Engine::Transform* originalParent() const { return m_originalParent.Get(); }
    void setOriginalParent(Engine::Transform* parent) { m_originalParent = parent; }

    // ---- the steps a deriving class overrides ----
    void Awake() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    // The world point the item should move to for a pointer at `pointerWorld`.
    virtual Engine::Vector3 GetExpectedPosition(const Engine::Vector3& pointerWorld);
    virtual void OnDraggedUpdate();
    virtual void OnMoveToDefaultCompleted() {}

    // ---- set in data ----
    float m_smoothing = 0.5f;
    bool m_returnBackWhenReleased = false;
    bool m_allowMovementAfterRelease = true;
    TransformParams m_whenPickedParams;
    Engine::EventList<> m_clickedEvent, m_pickedEvent, m_draggedEvent, m_releasedEvent;

    // ---- state deriving classes read and write ----
    TransformParams m_originalParams;
    Engine::Ref<Engine::Transform> m_originalParent;

protected:
    void MoveToDefault();
    void ReleaseTouch();
    void OnClickedUpdate();
    // The picked rotation and scale tweens, and the picked offset.
    void ApplyPickedPose();
    Engine::Tween StyleTween(Engine::Tween tween) const;

    int m_touchId = -1;
    bool m_touched = false;
    bool m_dragged = false;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Vector3 m_expectedWorldPosition;
    Engine::Vector3 m_lastWorldPosition = NegativeInfinity();
    Engine::Vector3 m_lastScreenPosition;
    Engine::Vector3 m_startScreenPosition;
    Engine::Vector3 m_pickedOffset;
    Engine::Vector2 m_dragDelta;
    Engine::Tween m_moveTween, m_rotateTween, m_scaleTween;
    Engine::Touch m_touch;

    static Engine::Vector3 NegativeInfinity() {
        const float inf = -std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }

private:
    using Step = Engine::Delegate<void()>;
    Step ClickedStep() { return Step::Bind(this, &DraggableItem2D::OnClickedUpdate); }
    Step DraggedStep() { return Step::Bind(this, &DraggableItem2D::OnDraggedUpdate); }
    // The screen point of the owning finger (depth 0), else of the mouse.
    Engine::Vector3 PointerScreenPosition();
    void BeginPickup(int touchId, const Engine::Vector3& screen);
    void StartMoveTween(Engine::Tween tween);
    void StartRotateTween(const Engine::Quaternion& rotation, float duration);
    void StartScaleTween(const Engine::Vector3& scale, float duration);
    void OnMoveFinished(unsigned generation);
    void ClearTouch();

    unsigned m_moveGeneration = 0;
};

}  // namespace Velmora
