/*
 * Moves a value toward its target by the clock time between updates, choosing the rate by
 * direction.
 */
#include "foundation/CRampAccelDecel.h"

#include "foundation/RampStep.h"

void CRampAccelDecel::SetTargetVal(float val) {
    TargetVal = val;
    RampRate = val > CurrentVal ? RampRateAccel : RampRateDecel;
}

void CRampAccelDecel::Start(float current_val) {
    CurrentVal = current_val;
    Timer.Tick();
}

float CRampAccelDecel::Update() {
    // Chosen afresh because the value or either rate may have changed since SetTargetVal(). At the
    // target the falling rate is picked.
    RampRate = CurrentVal < TargetVal ? RampRateAccel : RampRateDecel;
    const float elapsed = Timer.Tock();
    CurrentVal = RampStep(CurrentVal, TargetVal, RampRate, elapsed);
    Timer.Tick();
    return CurrentVal;
}

void CRampAccelDecel::Reset() {
    CurrentVal = 0.0f;
    TargetVal = 0.0f;
    Timer.Tick();
}
