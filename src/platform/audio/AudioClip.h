#pragma once
// A sound: a name, a length and, when it was synthesised, its samples (mono or interleaved
// channels, -1..1). Sources share clips through std::shared_ptr<const AudioClip>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    // A clip known only by its length (the null back-end needs nothing more).
    AudioClip(std::string name, float length_sec);
    // A clip from samples; its length follows from their count.
    AudioClip(std::string name, std::vector<float> samples, int sample_rate, int channels = 1);

    const std::string& Name() const { return name_; }
    float LengthSec() const { return length_sec_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sample_rate_; }
    int Channels() const { return channels_; }
    bool HasSamples() const { return !samples_.empty(); }
    // The samples as signed 16-bit PCM, as sound devices and WAV files take them.
    std::vector<std::int16_t> Pcm16() const;

private:
    std::string name_;
    float length_sec_ = 0.0f;
    std::vector<float> samples_;
    int sample_rate_ = 0;
    int channels_ = 1;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
