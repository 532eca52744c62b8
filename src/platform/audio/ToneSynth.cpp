/*
 * Renders tones sample by sample into one growing mono buffer and hands it over as a clip. Add
 * evaluates oscillator, filter and envelope for each sample and sums the result, so tones may
 * overlap and come in any time order. Finish rescales, fades and empties the buffer; the noise
 * generator is not reset, so later noise continues its sequence.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// At least 1, because the rate is a divisor in Add.
ToneSynth::ToneSynth(int sample_rate) : sample_rate_(std::max(sample_rate, 1)) {}

float ToneSynth::NextNoise() {
    // xorshift32: cheap, and the same sequence on every platform.
    noise_state_ ^= noise_state_ << 13;
    noise_state_ ^= noise_state_ >> 17;
    noise_state_ ^= noise_state_ << 5;
    // Maps the 32-bit state to -1..1. Xorshift never reaches 0 from a non-zero seed, so the noise
    // cannot get stuck.
    return static_cast<float>(noise_state_) / 2147483648.0f - 1.0f;
}

float ToneSynth::Oscillator(Waveform wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at cycle 0 to 1 at 0.5, then falls back.
            return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5));
        case Waveform::Noise:
            return NextNoise();
    }
    return 0.0f;
}

float ToneSynth::Envelope(const Tone& tone, float t) const {
    float level = tone.AttackSec > 0.0f ? std::min(t / tone.AttackSec, 1.0f) : 1.0f;
    if (tone.DecaySec > 0.0f && t > tone.AttackSec) {
        level *= std::exp(-(t - tone.AttackSec) / tone.DecaySec);
    }
    const float left = tone.LengthSec - t;
    if (tone.ReleaseSec > 0.0f && left < tone.ReleaseSec) {
        level *= std::max(left / tone.ReleaseSec, 0.0f);
    }
    return level;
}

void ToneSynth::Add(const Tone& tone) {
    const auto rate = static_cast<double>(sample_rate_);
    const auto first = static_cast<std::size_t>(std::max(tone.StartSec, 0.0f) * rate);
    const auto count = static_cast<std::size_t>(std::max(tone.LengthSec, 0.0f) * rate);
    if (samples_.size() < first + count) samples_.resize(first + count, 0.0f);

    // The floor of 1 Hz keeps the ratio finite and positive for pow.
    const double from = std::max(tone.FromHz, 1.0f);
    const double ratio = std::max(tone.ToHz, 1.0f) / from;
    double phase = 0.0;
    noise_low_pass_ = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double hz = from * std::pow(ratio, progress);
        float value = Oscillator(tone.Wave, phase);
        if (tone.Wave == Waveform::Noise) {
            // One-pole low-pass: the sweep darkens or brightens the noise.
            const auto k = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate));
            noise_low_pass_ += k * (value - noise_low_pass_);
            value = noise_low_pass_;
        }
        // Accumulating phase keeps the wave continuous while the pitch changes.
        phase += hz / rate;
        const float t = static_cast<float>(static_cast<double>(i) / rate);
        samples_[first + i] += tone.Volume * Envelope(tone, t) * value;
    }
}

void ToneSynth::Normalise(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples_) s *= scale;
}

void ToneSynth::FadeEdges() {
    // At 22050 Hz this is 88 samples; the half-length limit stops the two ramps overlapping in
    // tiny clips.
    const auto fade =
        std::min(static_cast<std::size_t>(EdgeFadeSec * sample_rate_), samples_.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples_[i] *= gain;
        samples_[samples_.size() - 1 - i] *= gain;
    }
}

AudioClipPtr ToneSynth::Finish(std::string name, float peak) {
    // Scaling comes first; the fades can then only lower the peak.
    Normalise(peak);
    FadeEdges();
    auto clip = std::make_shared<AudioClip>(std::move(name), std::move(samples_), sample_rate_);
    samples_.clear();
    return clip;
}

}  // namespace platform
