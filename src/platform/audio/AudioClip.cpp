/*
 * Builds clips from a bare length or from samples, logging unusable input and falling back to an
 * empty clip, and converts samples to 16-bit.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

AudioClip::AudioClip(std::string name, float length_sec) : name_(std::move(name)) {
    // Negated so that NaN, which fails every comparison, is caught along with negative lengths.
    if (!(length_sec >= 0.0f)) {
        Log::Error("audio clip '" + name_ + "': length must be 0 s or more; using 0");
        length_sec = 0.0f;
    }
    length_sec_ = length_sec;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sample_rate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sample_rate_(sample_rate),
      channels_(channels) {
    if (sample_rate_ <= 0 || channels_ <= 0) {
        Log::Error("audio clip '" + name_ + "': needs a sample rate and channel count above 0");
        samples_.clear();
        sample_rate_ = 0;
        channels_ = 1;
        return;
    }
    // Samples are interleaved, so the count is divided by the channels first: 88200 samples in 2
    // channels at 44100 Hz last 1 s. The integer division drops an incomplete last frame.
    length_sec_ = static_cast<float>(samples_.size() / static_cast<std::size_t>(channels_)) /
                  static_cast<float>(sample_rate_);
}

std::vector<std::int16_t> AudioClip::Pcm16() const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float s) {
        // NaN is handled first, because clamp would pass it through to lround. The ends map to
        // 32767 and -32767.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    return pcm;
}

}  // namespace platform
