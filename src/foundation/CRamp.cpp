/*
 * Moves a value by frame time and rate in two legs, with Sign giving the direction of the current
 * leg. The end test looks at the value from before the step: from 0 to 10 at 4 per frame the
 * results are 4, 8, 12, 10.
 */
#include "foundation/CRamp.h"

#include "foundation/CTime.h"

void CRamp::Set(float cur_val, float target_val, float rate) {
    State = 0;
    CommandedCurrent = cur_val;
    TargetVal = target_val;
    RateOfRamp = rate;
    En = true;
    // Equal values give -1, and the <= test then ends stage 0 on the next update.
    Sign = CurrentVal < cur_val ? 1.0f : -1.0f;
}

float CRamp::Update() {
    if (!En) return TargetVal;
    const float before = CurrentVal;
    float result = CurrentVal + CTime::GetInstance().GetDeltaTime() * RateOfRamp * Sign;
    if (State == 0) {
        if (HasReached(before, CommandedCurrent)) {
            State = 1;
            Sign = before < TargetVal ? 1.0f : -1.0f;
            result = CommandedCurrent;
        }
    } else if (State == 1) {
        if (HasReached(before, TargetVal)) {
            State = 0;
            En = false;
            result = TargetVal;
        }
    }
    CurrentVal = result;
    return result;
}
