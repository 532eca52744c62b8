/*
 * Makes a smooth, repeatable shake: hashed slopes at whole-number points are blended between
 * neighbours, and six channels of this noise drive three position and three rotation axes. The
 * offsets depend on the accumulated noise time, so without a call to advance it before each
 * frame's shake they would stand still.
 */
#include "platform/camera/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/camera/CameraState.h"
#include "platform/scene/FieldReader.h"

namespace platform {

namespace {

// An integer hash with good avalanche (lowbias32), so each lattice point gets its own gradient.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Gradient(std::int32_t lattice, unsigned channel) {
    // The channel is hashed before it is combined; with a plain xor, nearby channels would replay
    // each other's slopes at other lattice points.
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(lattice) ^ Mix(channel + 0x9e3779b9U));
    return static_cast<float>(h) * (2.0f / 4294967295.0f) - 1.0f;
}

}  // namespace

float GradientNoise(float x, unsigned channel) {
    // Floor, not truncation, keeps the fraction in range for negative x: -0.25 gives lattice point
    // -1 and fraction 0.75.
    const float floor_x = std::floor(x);
    const auto lattice = static_cast<std::int32_t>(floor_x);
    const float f = x - floor_x;
    const float n0 = Gradient(lattice, channel) * f;
    const float n1 = Gradient(lattice + 1, channel) * (f - 1.0f);
    // This fade runs from 0 to 1, is 0.5 at the middle and flat at both ends, so neighbouring
    // cells join without a kink.
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // The blend of the two ramps never exceeds 0.5 in size; doubling fills [-1, 1].
    return std::clamp(2.0f * (n0 + fade * (n1 - n0)), -1.0f, 1.0f);
}

Vec3 Noise::Channels(unsigned first_channel, const Vec3& amplitude) const {
    const float x = noise_time_ * frequency_hz_;
    const float gain = amplitude_gain_;
    return {gain * amplitude.x * GradientNoise(x, first_channel),
            gain * amplitude.y * GradientNoise(x, first_channel + 1),
            gain * amplitude.z * GradientNoise(x, first_channel + 2)};
}

Vec3 Noise::PositionOffset() const { return Channels(0, position_amplitude_); }

Vec3 Noise::RotationOffsetDeg() const { return Channels(3, rotation_amplitude_deg_); }

void Noise::Apply(CameraState& state) const {
    if (amplitude_gain_ == 0.0f) return;
    // Position goes first, because its offset is meant in the axes the camera had before the shake
    // turned them.
    state.Position += state.Rotation * PositionOffset();
    state.Rotation = glm::normalize(state.Rotation * QuatFromEulerDeg(RotationOffsetDeg()));
}

void Noise::ReadFields(FieldReader& f) {
    f.Read("AmplitudeGain", amplitude_gain_);
    f.Read("FrequencyGain", frequency_gain_);
    f.Read("PositionAmplitude", position_amplitude_);
    f.Read("RotationAmplitudeDeg", rotation_amplitude_deg_);
    f.Read("FrequencyHz", frequency_hz_);
}

}  // namespace platform
