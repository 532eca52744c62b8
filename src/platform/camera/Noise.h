#pragma once
// The shake stage of a virtual camera: smooth gradient noise on the camera's position (in its own
// axes) and rotation, scaled by AmplitudeGain; FrequencyGain speeds the noise up. Noise time
// grows by the frame time × FrequencyGain, so a run with fixed frame times shakes the same way
// every time, and changing the frequency gain never makes the camera jump.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

struct CameraState;

class Noise : public Component {
public:
    float AmplitudeGain() const { return amplitude_gain_; }
    void SetAmplitudeGain(float gain) { amplitude_gain_ = gain; }
    float FrequencyGain() const { return frequency_gain_; }
    void SetFrequencyGain(float gain) { frequency_gain_ = gain; }

    // The shake at gain 1: largest position offset (metres) and rotation offset (degrees about
    // x, y, z), and how many noise cycles per second.
    Vec3 PositionAmplitude() const { return position_amplitude_; }
    void SetPositionAmplitude(const Vec3& metres) { position_amplitude_ = metres; }
    Vec3 RotationAmplitudeDeg() const { return rotation_amplitude_deg_; }
    void SetRotationAmplitudeDeg(const Vec3& degrees) { rotation_amplitude_deg_ = degrees; }
    float FrequencyHz() const { return frequency_hz_; }
    void SetFrequencyHz(float hz) { frequency_hz_ = hz; }

    float NoiseTime() const { return noise_time_; }
    void Advance(float delta_time) { noise_time_ += delta_time * frequency_gain_; }

    // Offsets at the current noise time; each component within ± amplitude × |AmplitudeGain|.
    Vec3 PositionOffset() const;
    Vec3 RotationOffsetDeg() const;
    // Adds the shake to a camera state; zero amplitude gain leaves it exactly as it was.
    void Apply(CameraState& state) const;

    void ReadFields(FieldReader& fields) override;

private:
    Vec3 Channels(unsigned first_channel, const Vec3& amplitude) const;

    float amplitude_gain_ = 0.0f;
    float frequency_gain_ = 1.0f;
    Vec3 position_amplitude_{0.05f, 0.05f, 0.05f};
    Vec3 rotation_amplitude_deg_{0.3f, 0.3f, 0.15f};
    float frequency_hz_ = 1.0f;
    float noise_time_ = 0.0f;
};

// Smooth 1-D gradient noise in [-1, 1], the same on every platform; `channel` picks an
// independent stream.
float GradientNoise(float x, unsigned channel);

}  // namespace platform
