#pragma once
// The coins the fallen tower adds: the level's coins once more, times the multiplier of the
// zone the runner stopped in, beyond what it already has; counted up in steps of a tenth (at
// least one coin) over 1.5 s, or, with nothing to add, a short wait of 0.25 s.
struct STowerReward {
    int Extra = 0;  // coins to add; 0 or less adds nothing
    int Delta = 0;  // coins per step
    float DurationSec = 0.0f;

    // In single precision, as the multiplier is: 5 coins at 1.2 + 0.2 (a hair above 1.4) give
    // ceil(7.0000005) - 5 = 3.
    static STowerReward For(float multiplier_factor, int coin_collected);
};
