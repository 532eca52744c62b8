#pragma once
// Shakes the virtual camera it sits on through the camera's noise stage: a shake starts at the
// given amplitude and frequency gains and fades linearly to nothing over its duration. Disabled
// while no shake runs.
#include "foundation/CTickTock.h"
#include "platform/scene/Component.h"

namespace platform {
class Noise;
}

class CCameraShaker : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    // Replaces a running shake.
    void Shake(float amp, float freq, float duration_sec);

    float GetAmplitude() const { return amplitude_; }
    float GetFrequency() const { return frequency_; }
    float GetDurationSec() const { return duration_sec_; }

private:
    platform::Noise* FindNoise() const;

    CTickTock timer_;
    float amplitude_ = 0.0f;
    float frequency_ = 0.0f;
    float duration_sec_ = 0.0f;
};
