#include "foundation/CRampGeneric.h"

#include "foundation/CMath.h"

void CRampGeneric::Start(float current_val) {
    CurrentVal = current_val;
    Timer.Tick();
}

float CRampGeneric::Update() {
    if (!Enabled) return CurrentVal;
    const float elapsed = Timer.Tock();
    // Within the zero test the value stays where it is: it is not snapped to the target.
    if (!CMath::IsZero(CurrentVal - TargetVal)) {
        const float old_val = CurrentVal;
        const float dir = CurrentVal < TargetVal ? 1.0f : -1.0f;
        float new_val = CurrentVal + elapsed * RampRate * dir;
        if ((new_val > TargetVal && old_val < TargetVal) || (new_val < TargetVal && dir < 0.0f)) {
            new_val = TargetVal;
        }
        CurrentVal = new_val;
    }
    Timer.Tick();
    return CurrentVal;
}

void CRampGeneric::Reset() {
    CurrentVal = 0.0f;
    TargetVal = 0.0f;
    Timer.Tick();
}
