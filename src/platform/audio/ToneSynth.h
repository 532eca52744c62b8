#pragma once
// Builds a clip from tones laid on a time line: each tone is a waveform with a pitch sweep and an
// envelope (attack, optional exponential decay, release), mixed into one mono buffer. Finishing
// scales the mix to a peak below full scale and fades both ends, so a clip never clicks. Noise
// comes from a fixed-seed generator: the same tones give the same samples on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

enum class Waveform { Sine, Square, Triangle, Noise };

struct Tone {
    Waveform Wave = Waveform::Sine;
    float StartSec = 0.0f;   // where on the clip's time line it begins
    float LengthSec = 0.1f;  // until the end of its release
    // The pitch glides exponentially from one to the other. For noise they are the cut-off of
    // its low-pass filter.
    float FromHz = 440.0f;
    float ToHz = 440.0f;
    float Volume = 1.0f;
    float AttackSec = 0.005f;
    float DecaySec = 0.0f;  // time to fall to 1/e after the attack; 0: holds
    float ReleaseSec = 0.02f;
};

class ToneSynth {
public:
    static constexpr int DefaultSampleRate = 22050;
    static constexpr float DefaultPeak = 0.7f;
    static constexpr float EdgeFadeSec = 0.004f;

    explicit ToneSynth(int sample_rate = DefaultSampleRate);

    // Mixes the tone in, growing the clip when it ends past the current end.
    void Add(const Tone& tone);
    // The mix as a clip: scaled to `peak` (a silent mix stays silent), ends faded.
    AudioClipPtr Finish(std::string name, float peak = DefaultPeak);

private:
    float Oscillator(Waveform wave, double phase);
    float NextNoise();
    float Envelope(const Tone& tone, float t) const;
    void Normalise(float peak);
    void FadeEdges();

    int sample_rate_;
    std::vector<float> samples_;
    std::uint32_t noise_state_ = 0x9E3779B9u;
    float noise_low_pass_ = 0.0f;
};

}  // namespace platform
