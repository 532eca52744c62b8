#pragma once
// A ramp like CRampGeneric with one rate while the value rises and another while it falls, and
// no enable flag.
#include "foundation/CTickTock.h"

class CRampAccelDecel {
public:
    CRampAccelDecel() = default;

    // Also picks the rate for the direction the value now has to go.
    void SetTargetVal(float val);
    void SetRampRateAccel(float val) { RampRateAccel = val; }
    void SetRampRateDecel(float val) { RampRateDecel = val; }
    void Start(float current_val);
    float Update();
    float GetCurrentVal() const { return CurrentVal; }
    float GetTargetVal() const { return TargetVal; }
    void Reset();

private:
    float CurrentVal = 0.0f;
    float TargetVal = 0.0f;
    float RampRate = 0.0f;  // the rate of the last update
    float RampRateAccel = 0.0f;
    float RampRateDecel = 0.0f;
    CTickTock Timer;
};
