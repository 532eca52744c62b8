#pragma once
// The full-screen button of the main menu (with a raycast-target graphic on its object): it
// forwards the player's taps and first touch to the app. A press is a touch entering the
// element, as on a touch screen; a click (press and release on the element) is a tap, after
// which its OnClick bindings run like any button's (the menu binds the late-mode play there).
#include "platform/ui/Button.h"

class CTabToPlayReceiver : public platform::Button {
public:
    // A tap: the app's OnScreenTab(), every time.
    void OnScreenTab();
    // A touch entering the element: the app's OnScreenTouch(), the first time only.
    void OnPointerEnter();

    void OnPointerDown(const platform::Vec2& screen_point) override;
    void OnPointerClick() override;

private:
    bool TouchOnlyOnce = false;
};
