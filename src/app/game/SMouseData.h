#pragma once
// One press or release of the primary pointer: when (time since start) and where (pixels).
#include "platform/core/Math.h"

struct SMouseData {
    float Time = 0.0f;
    platform::Vec3 Position{0.0f};
};
