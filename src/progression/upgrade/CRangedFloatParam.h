#pragma once
// A tuning value that moves from MinVal to MaxVal as a level goes from a first to a last level.
class CRangedFloatParam {
public:
    // MinVal at `min_level` and below, MaxVal at `max_level` and above, linear between. With
    // `min_level` == `max_level` the value steps from MinVal to MaxVal at that level.
    float LerpValue(int curr_level, int min_level, int max_level) const;

    float MinVal = 0.0f;
    float MaxVal = 0.0f;
};
