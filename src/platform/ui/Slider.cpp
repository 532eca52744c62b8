/*
 * Keeps one number within a range and mirrors it into the x anchors of two optional rectangles.
 * Changes of value, range or pointer position all end in Set, which constrains, stores, redraws
 * and then perhaps notifies. ReadFields writes the members directly instead, so loading neither
 * redraws nor notifies; OnEnable draws the loaded state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiActions.h"

namespace platform {

float Slider::Constrain(float value) const {
    // std::clamp would hand NaN back, since comparisons with it are false, so NaN becomes the
    // minimum first.
    if (std::isnan(value)) value = min_value_;
    value = std::clamp(value, min_value_, max_value_);
    return whole_numbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compared after constraining: at 1 in the range 0..1, SetValue(5) yields 1 again and calls no
    // listener.
    const bool changed = constrained != value_;
    value_ = constrained;
    ShowValue();
    if (changed && notify) on_value_changed_.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float min_value, float max_value) {
    if (!std::isfinite(min_value) || !std::isfinite(max_value)) {
        Log::Error("slider on '" + Name() + "': range " + std::to_string(min_value) + " .. " +
                   std::to_string(max_value) + " is not finite; kept " +
                   std::to_string(min_value_) + " .. " + std::to_string(max_value_));
        return;
    }
    min_value_ = std::min(min_value, max_value);
    max_value_ = std::max(min_value, max_value);
    // Re-applies the old value: 8 in 0..10 becomes 5 under 0..5 and notifies, while 3 stays 3
    // silently, yet its share moves from 0.3 to 0.6.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_numbers_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    const float span = max_value_ - min_value_;
    return span > 0.0f ? (value_ - min_value_) / span : 0.0f;
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(min_value_, max_value_, Clamp01(share)));
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_rect_ = fill;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_rect_ = handle;
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (RectTransform* fill = fill_rect_.Get()) {
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handle_rect_.Get()) {
        handle->SetAnchorMin({share, handle->AnchorMin().y});
        handle->SetAnchorMax({share, handle->AnchorMax().y});
    }
}

void Slider::ValueFromPointer(const Vec2& screen_point) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    const Rect r = rect->ScreenRect();
    if (r.Width() <= 0.0f) return;
    // For a rectangle from x 100 to 300, a pointer at 150 gives 0.25. Shares outside 0..1 are
    // clamped by the callee, so a drag past an edge stops at that end.
    SetNormalizedValue((screen_point.x - r.Min.x) / r.Width());
}

void Slider::ReadFields(FieldReader& f) {
    Selectable::ReadFields(f);
    f.Read("MinValue", min_value_);
    f.Read("MaxValue", max_value_);
    if (min_value_ > max_value_) {
        f.ReportError("MinValue", "lies above MaxValue; the bounds are swapped");
        std::swap(min_value_, max_value_);
    }
    f.Read("WholeNumbers", whole_numbers_);
    float value = value_;
    f.Read("Value", value);
    // Comes after the bounds and WholeNumbers because Constrain uses them; done earlier, a stored
    // 50 would be cut to the default maximum of 1.
    value_ = Constrain(value);
    f.Read("FillRect", fill_rect_);
    f.Read("HandleRect", handle_rect_);
    UiActions::ReadBindings(f, "OnValueChanged", on_value_changed_);
}

}  // namespace platform
