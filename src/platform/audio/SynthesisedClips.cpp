/*
 * Builds a fixed set of sound effects, each by a function that lays a few tones on a fresh
 * ToneSynth and finishes them into a named clip. Make runs them all, and RegisterIn keeps one set
 * for the process and adds it to each library it is given. Because finishing rescales the whole
 * mix, a tone's Volume matters only relative to the other tones of its clip. Tones without a
 * StartSec begin together at 0, and the clip lasts until its latest tone ends.
 */
#include "platform/audio/SynthesisedClips.h"

#include <string>

#include "platform/audio/ToneSynth.h"

namespace platform {

namespace {

// Equal-tempered notes used by the melodic clips.
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, C5 = 523.25f, E5 = 659.25f, G5 = 783.99f,
                B5 = 987.77f, C6 = 1046.50f, E6 = 1318.51f, G3 = 196.00f;

AudioClipPtr PickUpClip() {
    // A quick upward chirp with a soft octave above it.
    ToneSynth synth;
    // The glide is exponential, so halfway through the pitch is 520 * sqrt(2), about 735 Hz, not
    // the arithmetic middle of 780 Hz.
    synth.Add({.Wave = Waveform::Triangle,
               .LengthSec = 0.12f,
               .FromHz = 520.0f,
               .ToHz = 1040.0f,
               .DecaySec = 0.08f,
               .ReleaseSec = 0.03f});
    // Both ends are twice those of the first tone, so it stays exactly an octave above during the
    // whole sweep. Its shorter decay makes it fade sooner.
    synth.Add({.Wave = Waveform::Sine,
               .LengthSec = 0.12f,
               .FromHz = 1040.0f,
               .ToHz = 2080.0f,
               .Volume = 0.3f,
               .DecaySec = 0.05f,
               .ReleaseSec = 0.03f});
    return synth.Finish(std::string(SynthesisedClips::PickUp));
}

AudioClipPtr PackClip() {
    // A muffled pop: a falling low sine and a short dull puff of noise.
    ToneSynth synth;
    synth.Add({.Wave = Waveform::Sine,
               .LengthSec = 0.11f,
               .FromHz = 320.0f,
               .ToHz = 140.0f,
               .AttackSec = 0.003f,
               .DecaySec = 0.05f,
               .ReleaseSec = 0.03f});
    // For noise the frequencies are low-pass cut-offs: the puff loses its highs from 2500 to 600
    // Hz and is over at 0.04 s, while the sine runs on to 0.11 s.
    synth.Add({.Wave = Waveform::Noise,
               .LengthSec = 0.04f,
               .FromHz = 2500.0f,
               .ToHz = 600.0f,
               .Volume = 0.5f,
               .AttackSec = 0.001f,
               .DecaySec = 0.015f,
               .ReleaseSec = 0.01f});
    return synth.Finish(std::string(SynthesisedClips::Pack));
}

AudioClipPtr CoinClip() {
    // The classic two-note coin: a short B5, then a ringing E6.
    ToneSynth synth;
    // With DecaySec left at 0 the note holds its level until its 0.01 s release.
    synth.Add({.Wave = Waveform::Square,
               .LengthSec = 0.07f,
               .FromHz = B5,
               .ToHz = B5,
               .Volume = 0.5f,
               .AttackSec = 0.002f,
               .ReleaseSec = 0.01f});
    // Starts where the first note's LengthSec ends, so the two neither overlap nor leave a gap.
    // Change both 0.07 values together. The clip lasts 0.07 + 0.28 = 0.35 s.
    synth.Add({.Wave = Waveform::Square,
               .StartSec = 0.07f,
               .LengthSec = 0.28f,
               .FromHz = E6,
               .ToHz = E6,
               .Volume = 0.5f,
               .AttackSec = 0.002f,
               .DecaySec = 0.1f,
               .ReleaseSec = 0.05f});
    // The peak is 0.5 instead of the default 0.7. The tones' own Volume of 0.5 does not lower it
    // further: two equal volumes cancel out in the rescaling.
    return synth.Finish(std::string(SynthesisedClips::Coin), 0.5f);
}

AudioClipPtr CrashClip() {
    // A noise burst that darkens as it dies away over a falling thump.
    ToneSynth synth;
    // The cut-off falls from 5000 to 400 Hz while the level drops to 1/e every 0.14 s, so what is
    // left at the end is both duller and quieter.
    synth.Add({.Wave = Waveform::Noise,
               .LengthSec = 0.5f,
               .FromHz = 5000.0f,
               .ToHz = 400.0f,
               .AttackSec = 0.002f,
               .DecaySec = 0.14f,
               .ReleaseSec = 0.1f});
    // Ends at 0.25 s, halfway through the noise, which alone sets the clip's length.
    synth.Add({.Wave = Waveform::Square,
               .LengthSec = 0.25f,
               .FromHz = 150.0f,
               .ToHz = 45.0f,
               .Volume = 0.35f,
               .AttackSec = 0.002f,
               .DecaySec = 0.08f,
               .ReleaseSec = 0.05f});
    return synth.Finish(std::string(SynthesisedClips::Crash));
}

AudioClipPtr TowerPlaceClip() {
    // A solid thud with a short wooden knock on top.
    ToneSynth synth;
    synth.Add({.Wave = Waveform::Sine,
               .LengthSec = 0.2f,
               .FromHz = 190.0f,
               .ToHz = 90.0f,
               .AttackSec = 0.002f,
               .DecaySec = 0.07f,
               .ReleaseSec = 0.05f});
    // Shares its start with the thud but ends at 0.06 s of 0.2 s, so it colours only the onset.
    synth.Add({.Wave = Waveform::Triangle,
               .LengthSec = 0.06f,
               .FromHz = 880.0f,
               .ToHz = 660.0f,
               .Volume = 0.4f,
               .AttackSec = 0.001f,
               .DecaySec = 0.02f,
               .ReleaseSec = 0.02f});
    return synth.Finish(std::string(SynthesisedClips::TowerPlace));
}

AudioClipPtr WinJingleClip() {
    // A rising C major arpeggio that lands on a held chord.
    ToneSynth synth;
    const float notes[] = {C5, E5, G5};
    // Notes start at 0, 0.11 and 0.22 s and last 0.14 s, so each runs 0.03 s into what follows it.
    for (int i = 0; i < 3; ++i) {
        synth.Add({.Wave = Waveform::Triangle,
                   .StartSec = 0.11f * static_cast<float>(i),
                   .LengthSec = 0.14f,
                   .FromHz = notes[i],
                   .ToHz = notes[i],
                   .DecaySec = 0.2f,
                   .ReleaseSec = 0.04f});
    }
    // The chord starts at 0.33 s, the next 0.11 s step after the three notes, and ends the clip at
    // 0.88 s. Changing the step above means moving this start and the bass note's too.
    for (float note : {C6, G5, E5}) {
        synth.Add({.Wave = Waveform::Triangle,
                   .StartSec = 0.33f,
                   .LengthSec = 0.55f,
                   .FromHz = note,
                   .ToHz = note,
                   .Volume = note == C6 ? 1.0f : 0.45f,
                   .DecaySec = 0.35f,
                   .ReleaseSec = 0.2f});
    }
    // A quiet bass two octaves below the C6; it ends at 0.73 s, before the chord does.
    synth.Add({.Wave = Waveform::Square,
               .StartSec = 0.33f,
               .LengthSec = 0.4f,
               .FromHz = C4,
               .ToHz = C4,
               .Volume = 0.12f,
               .DecaySec = 0.2f,
               .ReleaseSec = 0.15f});
    return synth.Finish(std::string(SynthesisedClips::WinJingle));
}

AudioClipPtr FailClip() {
    // Three falling notes, the last one sagging flat.
    ToneSynth synth;
    const float notes[] = {G4, E4};
    // Notes start every 0.18 s but last 0.17 s, which leaves 0.01 s of silence between them. Each
    // is doubled by a faint square at the same pitch, adding an edge to the triangle.
    for (int i = 0; i < 2; ++i) {
        synth.Add({.Wave = Waveform::Triangle,
                   .StartSec = 0.18f * static_cast<float>(i),
                   .LengthSec = 0.17f,
                   .FromHz = notes[i],
                   .ToHz = notes[i],
                   .ReleaseSec = 0.04f});
        synth.Add({.Wave = Waveform::Square,
                   .StartSec = 0.18f * static_cast<float>(i),
                   .LengthSec = 0.17f,
                   .FromHz = notes[i],
                   .ToHz = notes[i],
                   .Volume = 0.12f,
                   .ReleaseSec = 0.04f});
    }
    // Starts at 2 * 0.18 s, the next step of the loop above. The pitch slides from 261.63 to 196
    // Hz, passing about 226 Hz halfway.
    synth.Add({.Wave = Waveform::Triangle,
               .StartSec = 0.36f,
               .LengthSec = 0.5f,
               .FromHz = C4,
               .ToHz = G3,
               .DecaySec = 0.4f,
               .ReleaseSec = 0.15f});
    // Must keep the same start, length and sweep as the triangle above, or the two would drift
    // apart in pitch.
    synth.Add({.Wave = Waveform::Square,
               .StartSec = 0.36f,
               .LengthSec = 0.5f,
               .FromHz = C4,
               .ToHz = G3,
               .Volume = 0.12f,
               .DecaySec = 0.4f,
               .ReleaseSec = 0.15f});
    return synth.Finish(std::string(SynthesisedClips::Fail));
}

AudioClipPtr ButtonClip() {
    // A light, short tick.
    ToneSynth synth;
    // Both tones fall by the same ratio, 0.75, so they stay an octave apart. At 0.04 s, the 0.004
    // s edge fade shapes a tenth of the clip at each end.
    synth.Add({.Wave = Waveform::Sine,
               .LengthSec = 0.04f,
               .FromHz = 1600.0f,
               .ToHz = 1200.0f,
               .AttackSec = 0.001f,
               .DecaySec = 0.012f,
               .ReleaseSec = 0.01f});
    synth.Add({.Wave = Waveform::Triangle,
               .LengthSec = 0.04f,
               .FromHz = 800.0f,
               .ToHz = 600.0f,
               .Volume = 0.4f,
               .AttackSec = 0.001f,
               .DecaySec = 0.012f,
               .ReleaseSec = 0.01f});
    return synth.Finish(std::string(SynthesisedClips::Button), 0.5f);
}

}  // namespace

// The order has to match Names, so a new clip goes at the same place in both, and the array's size
// there grows with it.
std::vector<AudioClipPtr> SynthesisedClips::Make() {
    return {PickUpClip(),     PackClip(),      CoinClip(), CrashClip(),
            TowerPlaceClip(), WinJingleClip(), FailClip(), ButtonClip()};
}

void SynthesisedClips::RegisterIn(AudioClipLibrary& library) {
    // Built on the first call, which C++ makes thread-safe. The static keeps a reference to the
    // clips, so a backend's weak pointers to them do not expire while it lives.
    static const std::vector<AudioClipPtr> clips = Make();
    for (const AudioClipPtr& clip : clips) library.Add(clip);
}

}  // namespace platform
