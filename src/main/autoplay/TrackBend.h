#pragma once
// How the track's centre line bends ahead of the runner, sampled along it. The runner's stack
// lies on a straight line ahead of it, along its heading, so where the track bends the front of
// the stack strays from the runner's offset; this tells by how much. Empty: a straight track.
#include <vector>

struct TrackBend {
    float FirstAlong = 0.0f;
    float StepMeter = 0.5f;
    std::vector<float> CentreX;   // the centre line's world x at each sample
    std::vector<float> HeadingX;  // the x of the track's direction there

    void Clear() {
        CentreX.clear();
        HeadingX.clear();
    }
    // How far across the track the point `ahead` metres straight ahead of a runner at `along`
    // lies from the centre line there, beyond the runner's own offset.
    float StrayAt(float along, float ahead) const;

private:
    float Sample(const std::vector<float>& samples, float along) const;
};
