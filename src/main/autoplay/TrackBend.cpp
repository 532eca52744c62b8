#include "main/autoplay/TrackBend.h"

#include <algorithm>
#include <cmath>

// Measured against the centre `ahead` metres further along: on a gentle bend the arc and the
// chord are as long.
float TrackBend::StrayAt(float along, float ahead) const {
    if (CentreX.empty() || ahead == 0.0f) return 0.0f;
    return Sample(CentreX, along) + Sample(HeadingX, along) * ahead -
           Sample(CentreX, along + ahead);
}

float TrackBend::Sample(const std::vector<float>& samples, float along) const {
    const float at =
        std::clamp((along - FirstAlong) / StepMeter, 0.0f, static_cast<float>(samples.size() - 1));
    const std::size_t i = static_cast<std::size_t>(at);
    if (i + 1 >= samples.size()) return samples.back();
    const float f = at - static_cast<float>(i);
    return samples[i] + (samples[i + 1] - samples[i]) * f;
}
