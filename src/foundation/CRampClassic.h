#pragma once
// The older one-stage ramp on the game clock: jumps to the start value on Set() and moves to the
// target, where it stops itself. Time is measured from the previous update, not from Set().
#include "foundation/CRamp.h"

class CRampClassic : public CRamp {
public:
    CRampClassic() = default;

    void Set(float cur_val, float target_val, float rate) override;
    float Update() override;

protected:
    float LastUpdateTimeSec = -1.0f;  // game-clock seconds; -1 = never
};
