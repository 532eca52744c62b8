/*
 * Turns the raw pointer state into indicator calls by two separate routes. Update latches a press
 * and decides at its release whether it was a tap, and FixedUpdate repeats the hold report from
 * the pointer's current state.
 */
#include "ui/touch/CTouchGrabInput.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "ui/touch/CTouchGrabIndicator.h"

void CTouchGrabInput::ReadFields(platform::FieldReader& f) {
    f.Read("Indicator", Indicator);
    f.Read("ReportAsGrab", ReportAsGrab);
    f.Read("TapMaxSec", TapMaxSec);
    f.Read("TapMaxMove", TapMaxMove);
}

CTouchGrabIndicator* CTouchGrabInput::Target() const {
    if (CTouchGrabIndicator* indicator = Indicator.Get()) return indicator;
    return CTouchGrabIndicator::Instance.Get();
}

// Once a frame: presses and releases are latched per frame, not per physics step.
void CTouchGrabInput::Update() {
    const platform::Input& input = GetInput();
    if (input.PointerPressedThisFrame()) {
        Pressed = true;
        PressTime = Time().UnscaledTimeSinceStart();
        PressPosition = input.PointerPosition();
    }
    // The press is latched above first, so a press and release within one frame still count as a
    // tap; a release with no latched press is ignored.
    if (!input.PointerReleasedThisFrame() || !Pressed) return;
    Pressed = false;
    const platform::Screen& screen = GetWorld().GetScreen();
    // The shorter side makes the limit independent of orientation: at 1080 by 1920 the default
    // 0.03 allows 32.4 pixels.
    const float side = static_cast<float>(std::min(screen.Width, screen.Height));
    const bool quick = Time().UnscaledTimeSinceStart() - PressTime <= TapMaxSec;
    const bool still = glm::length(input.PointerPosition() - PressPosition) <= TapMaxMove * side;
    CTouchGrabIndicator* indicator = Target();
    if (quick && still && indicator) indicator->Tap(PressPosition);
}

void CTouchGrabInput::FixedUpdate() {
    if (!GetInput().PointerHeld()) return;
    CTouchGrabIndicator* indicator = Target();
    if (!indicator) return;
    if (ReportAsGrab) {
        indicator->Grab();
    } else {
        indicator->Touch();
    }
}
