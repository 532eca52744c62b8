/*
 * Checks synthesised tones by measuring the samples rather than comparing them with stored data.
 * Each test adds tones to a ToneSynth and calls Finish, which mixes them into a clip, scales the
 * peak and fades the ends. Counting zero crossings stands in for pitch, and for the brightness of
 * noise, while the largest magnitude stands in for loudness.
 */
#include "platform/audio/ToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Upward zero crossings of the samples in [from, to): one per cycle of a plain tone.
int Cycles(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Starts at 1 at the earliest because each step looks back at s[i - 1]. Zero counts as the
    // upper side, so -0.1, 0, 0.2 is a single crossing.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(ToneSynth, EveryWaveformPlaysAtItsPitchAndASweepEndsAtItsTarget) {
    struct Case {
        const char* name;
        Waveform wave;
        float from_hz, to_hz;
        int first_tenth_cycles, last_tenth_cycles;  // of a one-second tone
    };
    // A steady 441 Hz makes 44 cycles in a tenth of a second. The sweep covers three octaves, 200
    // * 8^t, and its cycles over a span are the frequency change divided by ln 8: about 46 / 2.08
    // = 22 in the first tenth and 300 / 2.08 = 144 in the last.
    const Case cases[] = {
        {"sine", Waveform::Sine, 441.0f, 441.0f, 44, 44},
        {"square", Waveform::Square, 300.0f, 300.0f, 30, 30},
        {"triangle", Waveform::Triangle, 500.0f, 500.0f, 50, 50},
        // An exponential glide spends as long on each octave: its last tenth runs 1300 → 1600 Hz.
        {"sweep up", Waveform::Sine, 200.0f, 1600.0f, 22, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToneSynth synth(22050);
        synth.Add({.Wave = c.wave,
                   .LengthSec = 1.0f,
                   .FromHz = c.from_hz,
                   .ToHz = c.to_hz,
                   .AttackSec = 0.0f,
                   .ReleaseSec = 0.0f});
        const AudioClipPtr clip = synth.Finish("tone");
        const std::vector<float>& s = clip->Samples();
        ASSERT_EQ(s.size(), 22050u);
        // 2205 samples are a tenth of the clip. The margin of 2 allows for cycles cut at the
        // window edges and for the faded ends.
        EXPECT_NEAR(Cycles(s, 0, 2205), c.first_tenth_cycles, 2);
        EXPECT_NEAR(Cycles(s, s.size() - 2205, s.size()), c.last_tenth_cycles, 2);
    }
}

TEST(ToneSynth, FinishScalesToThePeakAndFadesBothEnds) {
    ToneSynth synth(22050);
    synth.Add({.Wave = Waveform::Square,
               .LengthSec = 0.2f,
               .FromHz = 220.0f,
               .ToHz = 220.0f,
               .Volume = 3.0f,
               .AttackSec = 0.0f,
               .ReleaseSec = 0.0f});
    // Overlaps the first tone from 0.1 to 0.2 s and ends at 0.3 s, which makes 6615 samples. At
    // volume 3 each, the sum goes far beyond full scale unless Finish scales it.
    synth.Add({.Wave = Waveform::Square,
               .StartSec = 0.1f,
               .LengthSec = 0.2f,
               .FromHz = 220.0f,
               .ToHz = 220.0f,
               .Volume = 3.0f,
               .AttackSec = 0.0f,
               .ReleaseSec = 0.0f});
    const AudioClipPtr clip = synth.Finish("loud", 0.6f);
    const std::vector<float>& s = clip->Samples();
    EXPECT_EQ(s.size(), static_cast<std::size_t>(0.3 * 22050)) << "the clip grows to the last end";
    EXPECT_NEAR(Peak(s), 0.6f, 1e-5f) << "overlapping loud tones are scaled down, not clipped";
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    // The tones have no attack of their own and a square wave starts at full level, so a value
    // under 0.09 here can only come from the fade that Finish applies.
    EXPECT_LT(std::abs(s[10]), 0.6f * 0.15f) << "the ends ramp in and out";

    ToneSynth silent(22050);
    silent.Add({.LengthSec = 0.1f, .Volume = 0.0f});
    const AudioClipPtr quiet = silent.Finish("quiet");
    EXPECT_EQ(Peak(quiet->Samples()), 0.0f) << "a silent mix is not blown up into noise";
    // Needed beside the peak check: Peak skips NaN, because std::max keeps its first argument when
    // the comparison is false. Dividing by a peak of zero would therefore go unnoticed above.
    EXPECT_FALSE(std::isnan(quiet->Samples()[100]));
}

TEST(ToneSynth, NoiseIsTheSameOnEveryRunAndItsFilterDarkensIt) {
    // Each call uses a new synth, so equal results mean that the noise sequence restarts
    // identically every time.
    auto noise = [](float hz) {
        ToneSynth synth(22050);
        synth.Add({.Wave = Waveform::Noise, .LengthSec = 0.5f, .FromHz = hz, .ToHz = hz});
        return synth.Finish("noise")->Samples();
    };
    EXPECT_EQ(noise(3000.0f), noise(3000.0f));
    const std::vector<float> bright = noise(8000.0f);
    const std::vector<float> dark = noise(300.0f);
    // Filtering out high frequencies makes the signal change sign less often, so fewer crossings
    // mean a darker sound.
    EXPECT_GT(Cycles(bright, 0, bright.size()), 2 * Cycles(dark, 0, dark.size()));
}

}  // namespace
