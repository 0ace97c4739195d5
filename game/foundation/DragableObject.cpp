/*
 * Runs one drag from the press to a drop or a return. The press records the pose, the sorting
 * order and the grab offset; the drag adds that offset to the pointer, and the release takes it
 * off again to test the drop. Two flags tie the steps together: _isStartDraging lets drag and
 * release act only after an accepted press, and _isReturning blocks all three handlers until the
 * move home completes.
 */
#include "game/foundation/DragableObject.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora {

using Engine::Vector3;

Vector3 DragableObject::PointerWorld() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the pointer counts as the object's own position, so a press gives a zero
    // offset and dragging leaves the object still.
    if (!camera) return GetTransform().Position();
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    return camera->ScreenToWorldPoint(Vector3(mouse.x, mouse.y, GetTransform().Position().z));
}

void DragableObject::OnMouseDown() {
    if (!_isDragable || _isReturning) return;
    if (Engine::SortingGroup* group = _group.Get()) {
        _sortingOrder = group->SortingOrder();
        group->SetSortingOrder(kHeldSortingOrder);
    }
    _startRotation = GetTransform().EulerAngles();
    _startPosition = GetTransform().Position();
    _offset = _startPosition - PointerWorld();
    _isStartDraging = true;
}

void DragableObject::OnMouseDrag() {
    if (!CanDrag()) return;
    GetTransform().SetPosition(PointerWorld() + _offset);
}

void DragableObject::OnMouseUp() {
    if (!CanDrag()) return;
    if (Engine::SortingGroup* group = _group.Get()) group->SetSortingOrder(_sortingOrder);
    if (Engine::BoxCollider2D* target = _target.Get()) {
        // Taking off the grab offset gives the pointer's point, not the pivot: picked up at x 3 by
        // a pointer at 2.5, the offset is 0.5, so an object now at 4.5 is tested at 4.
        const Vector3 drop = GetTransform().Position() - _offset;
        const Engine::Transform& box = target->GetTransform();
        const Vector3 scale = box.LossyScale();
        const Engine::Vector2 offset = target->GetOffset();
        const Engine::Vector2 size = target->GetSize();
        const float cx = box.Position().x + offset.x, cy = box.Position().y + offset.y;
        const float hx = size.x * scale.x / 2.0f, hy = size.y * scale.y / 2.0f;
        if (drop.x >= cx - hx && drop.x <= cx + hx && drop.y >= cy - hy && drop.y <= cy + hy) {
            OnSuccesDragged.Invoke();
            _isStartDraging = false;
            return;
        }
    }
    Return();
}

void DragableObject::Return() {
    _isReturning = true;
    const Vector3 here = GetTransform().Position();
    const float distance = std::hypot(here.x - _startPosition.x, here.y - _startPosition.y);
    // A speed of zero or less would never arrive: such an object goes straight back.
    const float duration = _returnSpeed > 0.0f ? distance / _returnSpeed : 0.0f;
    Engine::Tweens::Rotate(GetTransform(), _startRotation, duration);
    Engine::Ref<DragableObject> self(this);
    // Both flags drop before OnReturned is raised, so its listeners find the object ready for a
    // new press.
    Engine::Tweens::Move(GetTransform(), _startPosition, duration).OnComplete([self] {
        if (!self) return;
        self->_isStartDraging = false;
        self->_isReturning = false;
        self->CallOnReturn();
    });
}

void DragableObject::SetDragable(bool dragable) {
    _isDragable = dragable;
    if (!dragable) _isStartDraging = false;
}

}  // namespace Velmora
