/*
 * Lets a click through only while the button is interactable, and reads the OnClick bindings after
 * Selectable's fields.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiActions.h"

namespace platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    on_click_.Invoke();
    return true;
}

void Button::ReadFields(FieldReader& f) {
    Selectable::ReadFields(f);
    UiActions::ReadBindings(f, "OnClick", on_click_);
}

}  // namespace platform
