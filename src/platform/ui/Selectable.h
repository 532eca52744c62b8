#pragma once
// Base of the widgets that take pointer input (button, toggle, slider). The event system hands
// a widget the press, the drag while held, the release, and the click (a release over the same
// widget that took the press). A widget takes input only while it is Interactable, active and
// enabled, and every canvas group above it allows interaction.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const;

    virtual void OnPointerDown(const Vec2& /*screen_point*/) {}
    virtual void OnPointerDrag(const Vec2& /*screen_point*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

    // Fields: "Interactable".
    void ReadFields(FieldReader& fields) override;

private:
    bool interactable_ = true;
};

}  // namespace platform
