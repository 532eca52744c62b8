/*
 * Holds one on/off state and mirrors it into the checkmark's enabled flag before listeners hear of
 * a change. Loading writes the state directly, and OnEnable then shows it.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiActions.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    // Also ends the recursion when a listener sets the same state again from inside its call.
    if (on == is_on_) return;
    SetIsOnWithoutNotify(on);
    on_value_changed_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    is_on_ = on;
    ShowState();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = checkmark_.Get()) mark->SetEnabled(is_on_);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!is_on_);
}

void Toggle::ReadFields(FieldReader& f) {
    Selectable::ReadFields(f);
    f.Read("IsOn", is_on_);
    f.Read("Checkmark", checkmark_);
    UiActions::ReadBindings(f, "OnValueChanged", on_value_changed_);
}

}  // namespace platform
