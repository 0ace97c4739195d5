#pragma once
// A value between min and max picked by pressing or dragging along its track (no drag
// threshold: the knob follows the finger at once). The value is always clamped to the range
// and, with wholeNumbers, rounded. The fill rect grows from the start edge to the value and
// the handle rect sits at it; the track is the handle's parent (else the fill's, else the
// slider's own rect).
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    void OnEnable() override;

    float MinValue() const { return min_; }
    void SetMinValue(float min);
    float MaxValue() const { return max_; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; UpdateVisuals(); }
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect) { fillRect_ = rect; UpdateVisuals(); }
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect) { handleRect_ = rect; UpdateVisuals(); }
    EventList<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;

    EventList<float> onValueChanged_;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screen);
    RectTransform* Track() const;
    int Axis() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 offset_;
};

}  // namespace Engine
