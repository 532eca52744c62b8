/*
 * Steps a value by its rate times the clock time since the last update, then disables itself once
 * the value held before a step has reached the target.
 */
#include "foundation/CRampClassic.h"

#include "foundation/CTime.h"

void CRampClassic::Set(float cur_val, float target_val, float rate) {
    // A negative time means the clock was never read; without this the first step would count from
    // -1.
    if (LastUpdateTimeSec < 0.0f) LastUpdateTimeSec = CTime::GetInstance().GetTime();
    State = 0;
    TargetVal = target_val;
    RateOfRamp = rate;
    CurrentVal = cur_val;
    En = true;
    Sign = cur_val < target_val ? 1.0f : -1.0f;
}

float CRampClassic::Update() {
    if (!En) return TargetVal;
    const float now = CTime::GetInstance().GetTime();
    const float before = CurrentVal;
    float result = CurrentVal + (now - LastUpdateTimeSec) * RateOfRamp * Sign;
    if (HasReached(before, TargetVal)) {
        State = 0;
        En = false;
        result = TargetVal;
    }
    LastUpdateTimeSec = now;
    CurrentVal = result;
    return result;
}
