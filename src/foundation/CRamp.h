#pragma once
// The older two-stage ramp, stepped by the engine's frame time: from wherever the value is to
// an intermediate value, then on to the target, where it stops itself until the next Set().
class CRamp {
public:
    CRamp() = default;
    virtual ~CRamp() = default;

    // Stage 0 ramps to `cur_val`, stage 1 from there to `target_val`; the value does not jump.
    virtual void Set(float cur_val, float target_val, float rate);
    // Stopped, it answers the target. The step that crosses an end value still returns the
    // crossed value; the next one returns the end value exactly.
    virtual float Update();

    void SetCurrentVal(float val) { CurrentVal = val; }
    float Get() const { return CurrentVal; }
    float GetTargetVal() const { return TargetVal; }
    float GetCommandedCurrent() const { return CommandedCurrent; }

protected:
    // Whether `val` has got to `end` going in the direction of Sign.
    bool HasReached(float val, float end) const { return Sign > 0.0f ? val >= end : val <= end; }

    float TargetVal = 0.0f;
    float RateOfRamp = 0.0f;
    float CurrentVal = 0.0f;
    float CommandedCurrent = 0.0f;
    bool En = false;
    float Sign = 0.0f;
    int State = 0;  // 0: toward CommandedCurrent, 1: toward TargetVal
};
