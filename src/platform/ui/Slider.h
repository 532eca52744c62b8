#pragma once
// A value between MinValue and MaxValue (clamped; rounded when WholeNumbers), shown by a fill
// rectangle that spans the value's share of the slider from the left and a handle at that share.
// SetValue tells the OnValueChanged listeners about a change; SetValueWithoutNotify does not.
// Pressing and dragging over an interactable slider sets the value from the pointer's position
// across the slider's own rectangle, left to right.
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class Slider : public Selectable {
public:
    float MinValue() const { return min_value_; }
    float MaxValue() const { return max_value_; }
    // Bounds given the wrong way round are swapped; the value is clamped into the new range.
    // Bounds that are not finite numbers are refused (logged, old range kept).
    void SetRange(float min_value, float max_value);
    bool WholeNumbers() const { return whole_numbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's share of the range, 0..1 (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    UiEvent<float>& OnValueChanged() { return on_value_changed_; }

    Ref<RectTransform> FillRect() const { return fill_rect_; }
    void SetFillRect(RectTransform* fill);
    Ref<RectTransform> HandleRect() const { return handle_rect_; }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const Vec2& screen_point) override { ValueFromPointer(screen_point); }
    void OnPointerDrag(const Vec2& screen_point) override { ValueFromPointer(screen_point); }
    void OnEnable() override { ShowValue(); }
    // Fields: Selectable's, "MinValue", "MaxValue", "WholeNumbers", "Value" (set silently),
    // "FillRect", "HandleRect" (references), "OnValueChanged" (bindings, see UiActions).
    void ReadFields(FieldReader& fields) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void ShowValue();
    void ValueFromPointer(const Vec2& screen_point);

    float min_value_ = 0.0f;
    float max_value_ = 1.0f;
    bool whole_numbers_ = false;
    float value_ = 0.0f;
    Ref<RectTransform> fill_rect_;
    Ref<RectTransform> handle_rect_;
    UiEvent<float> on_value_changed_;
};

}  // namespace platform
