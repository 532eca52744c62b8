#pragma once
// One step of a rate ramp, shared by CRampGeneric and CRampAccelDecel: move toward the target by
// rate x elapsed, clamped so as not to overshoot; within the zero test the value stays put (it
// is not snapped to the target).
#include "foundation/CMath.h"

inline float RampStep(float current, float target, float rate, float elapsed) {
    if (CMath::IsZero(current - target)) return current;
    const float dir = current < target ? 1.0f : -1.0f;
    const float next = current + elapsed * rate * dir;
    if ((next > target && current < target) || (next < target && dir < 0.0f)) return target;
    return next;
}
