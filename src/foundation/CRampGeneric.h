#pragma once
// A value that moves toward its target at a fixed rate per second of game-clock time, clamped at
// the target. Does nothing until its owner sets a rate and a target; Update() once per frame.
#include "foundation/CTickTock.h"

class CRampGeneric {
public:
    CRampGeneric() = default;

    void SetTargetVal(float val) { TargetVal = val; }
    float GetTargetVal() const { return TargetVal; }
    void SetRampRate(float val) { RampRate = val; }
    // Jumps to `current_val` and measures the next step from now.
    void Start(float current_val);
    void SetEnabled(bool val) { Enabled = val; }
    bool GetEnabled() const { return Enabled; }
    // Steps toward the target by the time since the last update; a second call in the same
    // frame sees no time pass. Disabled, the value is frozen and the timer keeps its reference.
    float Update();
    float GetCurrentVal() const { return CurrentVal; }
    // The timer is not touched.
    void SetCurrentVal(float val) { CurrentVal = val; }
    void Reset();

private:
    float CurrentVal = 0.0f;
    float TargetVal = 0.0f;
    float RampRate = 0.0f;
    CTickTock Timer;
    bool Enabled = true;
};
