#pragma once
// A bar whose handle shows where a scroll view is (value 0..1) and how much of its content
// shows (size 0..1); dragging the handle, or pressing the track, moves the value.
// A scroll view set to auto-hide shows its scrollbars only when the content is larger than
// the view.
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
public:
    void OnEnable() override;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return size_; }
    void SetSize(float size);
    // 0 or 1: continuous; otherwise the value snaps to that many steps.
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps) { steps_ = steps < 0 ? 0 : steps; Set(value_, true); }
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction) { direction_ = direction; UpdateVisuals(); }
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect) { handleRect_ = rect; UpdateVisuals(); }
    EventList<float>& OnValueChanged() { return onValueChanged_; }
    int Axis() const { return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft ? 0 : 1; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    EventList<float> onValueChanged_;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void DragTo(Vector2 screen);
    RectTransform* Container() const;
    bool Reversed() const { return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom; }

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect_;
    Vector2 offset_;
};

}  // namespace Engine
