/*
 * Moves a content rect within a view rect in answer to drags, the wheel, scrollbars and code. The
 * input handlers place the content directly, while LateUpdate does what needs time: springing
 * back, coasting, measuring the drag's speed, refreshing the bars and reporting changes. The
 * limits are worked out from two boxes kept in the view's local space, which UpdateBounds must
 * refresh after the content or view moves and before an offset is calculated from them. Bars and
 * content drive each other, so the bars are updated without notification to keep the two from
 * answering one another.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 20.0f;  // rect units per wheel notch at sensitivity 1

// Maps a pull past the edge to a smaller visible one that approaches viewSize but does not pass
// it. In a view of 100 units, a pull of 100 shows as about 35.5: (1 - 1 / 1.55) * 100. The sign of
// the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Clearing hasPrev_ makes the next LateUpdate take a fresh snapshot without reporting a change.
void ScrollRect::OnEnable() {
    ConnectBars();
    hasPrev_ = false;
}

// Ends the drag as well, so after enabling again further OnDrag calls are ignored until a new
// OnBeginDrag.
void ScrollRect::OnDisable() {
    DisconnectBars();
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Must come before the reference is replaced, as the stored handler belongs to the old bar. It
    // detaches both bars, so that ConnectBars can attach both again without subscribing the other
    // one twice.
    DisconnectBars();
    horizontalBar_ = bar;
    // While inactive only the reference is stored; OnEnable does the connecting.
    if (IsActiveAndEnabled()) ConnectBars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    DisconnectBars();
    verticalBar_ = bar;
    if (IsActiveAndEnabled()) ConnectBars();
}

void ScrollRect::ConnectBars() {
    if (Scrollbar* bar = horizontalBar_.Get())
        horizontalListener_ = bar->onValueChanged_.AddListener([this](float v) { SetNormalizedAxis(v, 0); }, this);
    if (Scrollbar* bar = verticalBar_.Get())
        verticalListener_ = bar->onValueChanged_.AddListener([this](float v) { SetNormalizedAxis(v, 1); }, this);
}

void ScrollRect::DisconnectBars() {
    if (Scrollbar* bar = horizontalBar_.Get()) bar->onValueChanged_.RemoveListener(horizontalListener_);
    if (Scrollbar* bar = verticalBar_.Get()) bar->onValueChanged_.RemoveListener(verticalListener_);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetEntity().GetRectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (!view) return;
    const Rect vr = view->GetRect();
    viewBounds_ = {vr.Min(), vr.Max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    // Corners go through world space into the view's space, so the box stays comparable with the
    // view even when the content is scaled or rotated.
    auto corners = content->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi = -lo;
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot, so that
    // it rests where its pivot says instead of sliding freely.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 excess = viewBounds_.Size() - size;
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0.0f) {
            // Example: view 0..100, content 0..40 with pivot 0. The excess is 60, the centre moves
            // from 20 to 50, and the box becomes 0..100, so left-aligned content counts as being
            // at rest.
            At(centre, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewBounds_.Size(), axis);
        }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that brings the content back to its limits after a move by delta, or zero
// on an axis that is within them or switched off. With a view of 0..100 and content at 10..210,
// the left edge leaves a gap of 10, so x is -10. The 0.001 tolerance keeps rounding noise from
// counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal_) {
        const float minOffset = viewBounds_.min.x - min.x, maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        // The top edge wins when the content is shorter than the view: lists start at the top.
        const float minOffset = viewBounds_.min.y - min.y, maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    // A NaN or infinite position is dropped whole, leaving the content where it was.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// Relates the part of the content hidden below or left of the view to all that is hidden. Content
// 300 high in a view of 100, with its bottom 200 below the view's, gives 200 / 200 = 1, the top.
// Content that fits has nothing hidden, so the division is avoided and the answer is 0 or 1.
Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = At(contentBounds_.Size(), axis), viewSize = At(viewBounds_.Size(), axis);
        const float contentMin = At(contentBounds_.min, axis), viewMin = At(viewBounds_.min, axis);
        if (contentSize <= viewSize + 0.001f) At(out, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        else At(out, axis) = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

// Inverse of NormalizedPosition for one axis. With 200 units hidden and the view's minimum at 0, a
// value of 0.25 puts the content's minimum at -50. The value is not clamped, and the position is
// written directly, so this also works on an axis closed to dragging.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
    const float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = At(position, axis) + wantedMin - At(contentBounds_.min, axis);
    // Ignoring moves up to 0.01 keeps rounding differences from shifting the content and
    // cancelling its velocity.
    if (std::fabs(At(position, axis) - moved) > 0.01f) {
        At(position, axis) = moved;
        content->SetAnchoredPosition(position);
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // A press halts content that is still coasting.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !view || !content) return;
    UpdateBounds();
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
    pointerStartLocal_ = local;
    contentStartPosition_ = content->AnchoredPosition();
    // Set last, so a drag whose start point can't be converted does not begin.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (!dragging_ || data.button != PointerButton::Left || !IsActiveAndEnabled() || !view || !content) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than the previous event, so errors don't add up
    // and the content stays under the pointer.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds describe the current position, hence the offset is asked for the difference to
    // it.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // The position is at the edge by now, and offset points back inside; subtracting the
        // damped offset lets the content out again by the reduced amount.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData&) {
    RectTransform* content = content_.Get();
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 wheel = Input::MouseScrollDelta();
    // A vertical-only view takes a sideways wheel too, and the other way round.
    if (vertical_ && !horizontal_ && std::fabs(wheel.x) > std::fabs(wheel.y)) wheel.y = wheel.x;
    if (horizontal_ && !vertical_ && std::fabs(wheel.y) > std::fabs(wheel.x)) wheel.x = wheel.y;
    Vector2 position = content->AnchoredPosition();
    position.x += wheel.x * sensitivity_ * kWheelStep;
    position.y -= wheel.y * sensitivity_ * kWheelStep;
    // Only Clamped is limited here. Elastic content may be wheeled past an edge, and LateUpdate
    // springs it back.
    if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content || !ViewRect()) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Waits for the drag to end, as the spring would otherwise pull against the pointer.
    if (dt > 0.0f && !dragging_ && (!(offset == Vector2::Zero()) || !(velocity_ == Vector2::Zero()))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            const bool enabled = axis == 0 ? horizontal_ : vertical_;
            if (!enabled) {
                At(velocity_, axis) = 0.0f;
                continue;
            }
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                // Springs towards the edge. speed is carried over between frames through
                // velocity_, so a flick that runs over the edge slows down smoothly before
                // returning.
                At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                       elasticity_, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is about 367 after half a second, however many frames
                // that took.
                At(velocity_, axis) *= std::pow(deceleration_, dt);
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Coasting may have crossed an edge since the first calculation, so the offset is
            // taken again for the new position.
            offset = CalculateOffset(position - content->AnchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        // Blends instead of replacing, so one uneven frame doesn't decide the flick. From rest, 10
        // units in a frame of 0.02 s measure 500 per second, of which a fifth, 100, is taken over.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    UpdateScrollbars(offset);
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(content->AnchoredPosition() == prevPosition_)) {
        if (hasPrev_) {
            try {
                onValueChanged_.Invoke(NormalizedPosition());
            } catch (...) {
                LogCurrentException("ScrollRect '" + GetEntity().GetName() + "' onValueChanged");
            }
        }
        // Recorded after the listeners ran, even if one threw, so a failing listener isn't called
        // again for the same change.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->AnchoredPosition();
        hasPrev_ = true;
    }
    UpdateScrollbarVisibility();
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector2 normalized = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalBar_.Get() : verticalBar_.Get();
        if (!bar) continue;
        const float contentSize = At(contentBounds_.Size(), axis);
        // The handle covers the visible share and shrinks while the content is pulled past an
        // edge: view 100 and content 400 give 0.25, or 0.2 when pulled out by 20.
        const float size = contentSize > 0.0f
                               ? Mathf::Clamp01((At(viewBounds_.Size(), axis) - std::fabs(At(offset, axis))) / contentSize)
                               : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(At(normalized, axis));
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalBar_.Get() : verticalBar_.Get();
        const ScrollbarVisibility visibility = axis == 0 ? horizontalVisibility_ : verticalVisibility_;
        if (!bar || visibility == ScrollbarVisibility::Permanent) continue;
        // Content smaller than the view has been widened to view size by UpdateBounds, so it
        // compares as equal and its bar is hidden.
        const bool needed = At(contentBounds_.Size(), axis) > At(viewBounds_.Size(), axis) + 0.01f;
        if (bar->GetEntity().IsActiveSelf() != needed) bar->GetEntity().SetActive(needed);
    }
}

}  // namespace Engine
