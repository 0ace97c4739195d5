/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and handle rects along one
 * axis. Setters and pointer input both end in Set, which stores the value, updates the visuals and
 * then raises the event. A press records where the knob was caught, and UpdateDrag uses that
 * offset to turn a screen point into a 0..1 position on the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

void SetAxis(Vector2& v, int axis, float value) {
    if (axis == 0) v.x = value;
    else v.y = value;
}

}  // namespace

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly instead of through Set, so enabling raises no event.
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::SetMinValue(float min) {
    min_ = min;
    // Set returns early when the value stays the same, yet its place on the track depends on the
    // range, hence the separate visual update. With value 5, changing 0..10 to 0..20 moves the
    // handle from 0.5 to 0.25.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // NaN would pass through std::clamp unchanged, so non-finite input becomes min_ first. The
    // bounds are then sorted because min_ may be larger than max_.
    if (!std::isfinite(value)) value = min_;
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers_) value = std::clamp(std::round(value), std::ceil(lo), std::floor(hi));
    return value;
}

float Slider::NormalizedValue() const {
    if (min_ == max_) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(min_, max_, normalized)); }

// An unchanged value causes neither a redraw nor an event. Exceptions from listeners are logged
// here and do not reach the caller; by then the new value is already stored and shown.
void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (!notify) return;
    try {
        onValueChanged_.Invoke(value_);
    } catch (...) {
        LogCurrentException("Slider '" + GetEntity().GetName() + "' onValueChanged");
    }
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // A reversed slider fills from the far end: at n = 0.25 the fill spans 0.75 to 1 and the
        // handle sits at 0.75.
        SetAxis(lo, axis, Reversed() ? 1.0f - n : 0.0f);
        SetAxis(hi, axis, Reversed() ? 1.0f : n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - n : n;
        SetAxis(lo, axis, at);
        SetAxis(hi, axis, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

RectTransform* Slider::Track() const {
    auto parentRect = [](RectTransform* child) -> RectTransform* {
        if (!child) return nullptr;
        Entity* parent = child->GetEntity().GetParent();
        return parent ? parent->GetRectTransform() : nullptr;
    };
    if (RectTransform* t = parentRect(handleRect_.Get())) return t;
    if (RectTransform* t = parentRect(fillRect_.Get())) return t;
    return GetEntity().GetRectTransform();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared on each accepted press, so a grab offset from an earlier drag does not shift a press
    // on the bare track.
    offset_ = {};
    RectTransform* handle = handleRect_.Get();
    if (handle && Canvas::RectangleContainsScreenPoint(*handle, data.position)) {
        // Pressing the knob itself keeps it under the finger instead of jumping its centre there.
        Vector2 local;
        if (Canvas::ScreenPointToLocalPointInRectangle(*handle, data.position, local)) offset_ = local - handle->GetRect().Center();
    } else {
        UpdateDrag(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vector2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*track, screen, local)) return;
    const Rect r = track->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    const float offset = axis == 0 ? offset_.x : offset_.y;
    // With r.x = -100, a width of 200, local.x = -40 and a grab offset of 10, n is (60 - 10) / 200
    // = 0.25, or 0.75 when reversed.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y) - offset) / size;
    n = Mathf::Clamp01(n);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

}  // namespace Engine
