#pragma once
// One device-class band of average frame rates: [MinFpsIncluded, MaxFpsExcluded).
struct CFPSMinMaxVal {
    float MinFpsIncluded = 0.0f;
    float MaxFpsExcluded = 0.0f;
};
