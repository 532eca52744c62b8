#include "foundation/CRampAccelDecel.h"

#include "foundation/CMath.h"

void CRampAccelDecel::SetTargetVal(float val) {
    TargetVal = val;
    RampRate = val > CurrentVal ? RampRateAccel : RampRateDecel;
}

void CRampAccelDecel::Start(float current_val) {
    CurrentVal = current_val;
    Timer.Tick();
}

float CRampAccelDecel::Update() {
    RampRate = CurrentVal < TargetVal ? RampRateAccel : RampRateDecel;
    const float elapsed = Timer.Tock();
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

void CRampAccelDecel::Reset() {
    CurrentVal = 0.0f;
    TargetVal = 0.0f;
    Timer.Tick();
}
