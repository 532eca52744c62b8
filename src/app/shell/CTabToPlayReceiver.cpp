/*
 * Passes presses and clicks on the button to the app, if there is one.
 */
#include "app/shell/CTabToPlayReceiver.h"

#include "app/shell/CAppBase.h"

void CTabToPlayReceiver::OnScreenTab() {
    if (auto* app = CAppBase::Instance.Get()) app->OnScreenTab();
}

void CTabToPlayReceiver::OnPointerEnter() {
    // The flag is never cleared, so a later press reaches the app only through its click.
    if (TouchOnlyOnce) return;
    TouchOnlyOnce = true;
    if (auto* app = CAppBase::Instance.Get()) app->OnScreenTouch();
}

void CTabToPlayReceiver::OnPointerDown(const platform::Vec2& /*screen_point*/) { OnPointerEnter(); }

void CTabToPlayReceiver::OnPointerClick() {
    OnScreenTab();
    Button::OnPointerClick();
}
