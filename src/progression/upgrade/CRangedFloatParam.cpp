/*
 * Turns a level into a fraction of the way between two levels, clamps it to 0..1 and blends the
 * two values by it.
 */
#include "progression/upgrade/CRangedFloatParam.h"

#include "platform/core/Math.h"

float CRangedFloatParam::LerpValue(int curr_level, int min_level, int max_level) const {
    float t = 0.0f;
    if (max_level == min_level) {
        t = curr_level >= max_level ? 1.0f : 0.0f;  // no range to divide by
    } else {
        // Level 2 in the range 0 to 4 gives t = 0.5, so MinVal 1 and MaxVal 3 yield 2; level 6
        // gives 1.5, clamped to 1.
        t = (static_cast<float>(curr_level) - static_cast<float>(min_level)) /
            (static_cast<float>(max_level) - static_cast<float>(min_level));
    }
    return MinVal + (MaxVal - MinVal) * platform::Clamp01(t);
}
