#pragma once
// A push button: a click runs its OnClick listeners, in the order they were added.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable {
public:
    UiEvent<>& OnClick() { return on_click_; }

    // Runs the listeners when the button is interactable (and active); false when it is not.
    bool Click();

    void OnPointerClick() override { Click(); }
    // Fields: Selectable's, "OnClick" (bindings, see UiActions).
    void ReadFields(FieldReader& fields) override;

private:
    UiEvent<> on_click_;
};

}  // namespace platform
