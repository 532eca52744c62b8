#pragma once
// An on/off switch. SetIsOn tells the OnValueChanged listeners about a change (only a change);
// SetIsOnWithoutNotify changes the state silently, for code that shows a stored setting. A click
// flips the state. The optional checkmark graphic is shown exactly while the toggle is on.
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

class Toggle : public Selectable {
public:
    bool IsOn() const { return is_on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return on_value_changed_; }

    Ref<Graphic> Checkmark() const { return checkmark_; }
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick() override;
    void OnEnable() override { ShowState(); }
    // Fields: Selectable's, "IsOn" (set silently), "Checkmark" (reference), "OnValueChanged"
    // (bindings, see UiActions).
    void ReadFields(FieldReader& fields) override;

private:
    void ShowState();

    bool is_on_ = true;
    Ref<Graphic> checkmark_;
    UiEvent<bool> on_value_changed_;
};

}  // namespace platform
