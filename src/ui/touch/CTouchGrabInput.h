#pragma once
// Reports the primary pointer to the touch visualiser: while the pointer is held, a touch (a
// grab with ReportAsGrab) on every physics step; a press that is let go within TapMaxSec and
// moved less than TapMaxMove (a fraction of the screen's shorter side), as a tap where it went
// down.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CTouchGrabIndicator;

class CTouchGrabInput : public platform::Component {
public:
    // --- per scene ---
    platform::Ref<CTouchGrabIndicator> Indicator;  // empty: the visualiser's single instance
    bool ReportAsGrab = false;
    float TapMaxSec = 0.25f;
    float TapMaxMove = 0.03f;

    void ReadFields(platform::FieldReader& fields) override;
    void Update() override;
    void FixedUpdate() override;

private:
    CTouchGrabIndicator* Target() const;

    float PressTime = 0.0f;
    platform::Vec2 PressPosition{0.0f};
    bool Pressed = false;
};
