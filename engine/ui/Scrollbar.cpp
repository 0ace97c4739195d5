/*
 * Keeps a value from 0 to 1 and shows it as the position of a handle whose length is the size
 * fraction. Pointer input is converted to a value in DragTo, and Set limits it, stores it, moves
 * the handle and then tells the listeners. The handle is placed through its anchors alone, so it
 * follows its parent when that is resized.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(std::isfinite(size) ? size : 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    if (!std::isfinite(value)) value = 0.0f;
    value = Mathf::Clamp01(value);
    // With 5 steps the values are multiples of 0.25, so 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps_ > 1) value = std::round(value * (steps_ - 1)) / (steps_ - 1);
    // Compared after rounding, so dragging within one step reports nothing.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (!notify) return;
    try {
        onValueChanged_.Invoke(value_);
    } catch (...) {
        LogCurrentException("Scrollbar '" + GetEntity().GetName() + "' onValueChanged");
    }
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    // Only the part not covered by the handle is travel: value 0.25 and size 0.2 give 0.2..0.4, or
    // 0.6..0.8 when reversed.
    float lo = value_ * (1.0f - size_);
    float hi = lo + size_;
    if (Reversed()) {
        const float oldLo = lo;
        lo = 1.0f - hi;
        hi = 1.0f - oldLo;
    }
    Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
    if (Axis() == 0) {
        min.x = lo;
        max.x = hi;
    } else {
        min.y = lo;
        max.y = hi;
    }
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

// Anchors are relative to the parent, so drags are measured in that same rect.
RectTransform* Scrollbar::Container() const {
    RectTransform* handle = handleRect_.Get();
    Entity* parent = handle ? handle->GetEntity().GetParent() : nullptr;
    return parent && parent->GetRectTransform() ? parent->GetRectTransform() : GetEntity().GetRectTransform();
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    RectTransform* handle = handleRect_.Get();
    offset_ = {};
    if (handle && Canvas::RectangleContainsScreenPoint(*handle, data.position)) {
        Vector2 local;
        // Remembers where the handle was gripped, so it doesn't jump to centre itself on the
        // pointer.
        if (Canvas::ScreenPointToLocalPointInRectangle(*handle, data.position, local)) offset_ = local - handle->GetRect().Center();
    } else {
        DragTo(data.position);  // a press on the track brings the handle there
    }
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    DragTo(data.position);
}

void Scrollbar::DragTo(Vector2 screen) {
    RectTransform* container = Container();
    if (!container) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*container, screen, local)) return;
    const Rect r = container->GetRect();
    const int axis = Axis();
    const float length = axis == 0 ? r.width : r.height;
    const float remaining = length * (1.0f - size_);
    // A handle that fills the track has no travel, and dividing by it would fail.
    if (remaining <= 0.0f) return;
    const float centre = (axis == 0 ? local.x - r.x - offset_.x : local.y - r.y - offset_.y);
    // On a track of 200 with size 0.25, a pointer at 100 puts the handle's low edge at 75; of 150
    // units of travel that is 0.5.
    const float corner = centre - length * size_ * 0.5f;
    float v = corner / remaining;
    if (Reversed()) v = 1.0f - v;
    SetValue(v);
}

}  // namespace Engine
