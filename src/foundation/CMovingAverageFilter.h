#pragma once
// The mean of the last MALength 3-D samples; smooths a stream of positions.
#include <vector>

#include "platform/core/Math.h"

class CMovingAverageFilter {
public:
    CMovingAverageFilter() = default;

    // Sets the window length and empties the window.
    void SetLength(int ma_length);
    // Appends a sample; drops the oldest one when the window is over length.
    void AddSample(const platform::Vec3& val);
    // Component-wise mean of the window; zero when it is empty.
    platform::Vec3 Compute() const;
    void Reset() { Samples.clear(); }

private:
    std::vector<platform::Vec3> Samples;  // oldest first
    int MALength = 1;
};
