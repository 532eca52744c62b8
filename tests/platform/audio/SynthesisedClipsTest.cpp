/*
 * Checks the built-in set of synthesised clips: their loudness and fades, their repeatability, and
 * the WAV bytes written from them. Make returns the clips in the order of SynthesisedClips::Names,
 * and the tests rely on that by using one index for both. RegisterIn puts the clips into a
 * library, and two libraries are filled to show that they hand out the same objects. The closing
 * tests use hand-made clips to cover refused writes and the conversion to 16-bit samples.
 */
#include "platform/audio/SynthesisedClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/audio/WavFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// Reads s[from] up to but not including s[to] and ignores the sign, so a negative swing counts as
// much as a positive one. With from equal to to the result is 0.
float PeakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(SynthesisedClips, EveryClipIsShortAudibleBelowFullScaleAndFadedAtItsEnds) {
    const std::vector<AudioClipPtr> clips = SynthesisedClips::Make();
    // Stops the test on a mismatch, because the loop uses i to index Names as well as clips.
    ASSERT_EQ(clips.size(), SynthesisedClips::Names.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const AudioClip& clip = *clips[i];
        SCOPED_TRACE(clip.Name());
        EXPECT_EQ(clip.Name(), SynthesisedClips::Names[i]);
        EXPECT_EQ(clip.SampleRate(), 22050);
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_GE(clip.LengthSec(), 0.03f);
        EXPECT_LE(clip.LengthSec(), 1.2f);

        const std::vector<float>& s = clip.Samples();
        const float peak = PeakOf(s, 0, s.size());
        EXPECT_GE(peak, 0.3f) << "audible";
        EXPECT_LE(peak, 0.9f) << "headroom below full scale";
        // Summed in double, since adding thousands of small squares in float would lose precision.
        // The square root of the mean then measures loudness over the whole clip: a 0.5 peak on
        // one sample in 10000 yields only 0.005 and fails.
        double energy = 0.0;
        for (float v : s) energy += static_cast<double>(v) * v;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.03) << "not a lone blip";

        const std::size_t ms = 22;  // one millisecond
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        // Both ends are judged against this clip's own peak, so a quiet clip is held to the same
        // shape as a loud one: a peak of 0.5 allows less than 0.15 here.
        EXPECT_LT(PeakOf(s, 0, ms), 0.3f * peak) << "starts with a fade, not a click";
        EXPECT_LT(PeakOf(s, s.size() - ms, s.size()), 0.3f * peak) << "ends with a fade";
    }
}

TEST(SynthesisedClips, AreTheSameOnEveryRunAndRegisteredOnceUnderTheirNames) {
    const std::vector<AudioClipPtr> first = SynthesisedClips::Make();
    const std::vector<AudioClipPtr> again = SynthesisedClips::Make();
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i]->Name());
        // Exact float equality is intended: any random seed or state left over from the first Make
        // would show up here.
        EXPECT_EQ(first[i]->Samples(), again[i]->Samples());
    }

    AudioClipLibrary library;
    SynthesisedClips::RegisterIn(library);
    // The second library shows that the sharing reaches beyond a single library: both must return
    // the same pointer, not merely equal samples.
    AudioClipLibrary other;
    SynthesisedClips::RegisterIn(other);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::string_view name = SynthesisedClips::Names[i];
        SCOPED_TRACE(std::string(name));
        // Fatal on null because the next line dereferences the result.
        ASSERT_NE(library.Find(name), nullptr);
        EXPECT_EQ(library.Find(name)->Samples(), first[i]->Samples());
        EXPECT_EQ(library.Find(name), other.Find(name)) << "made once, shared";
    }
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // Shifting before each OR moves the bytes already read upwards, so the byte at the lowest
        // offset ends in the lowest 8 bits: 44 AC reads as 0xAC44, or 44100.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Set CARRYON_WRITE_CLIPS_TO to a folder to keep the WAV files and listen to them
// (tools/write-clips does so).
TEST(SynthesisedClips, WriteAsPlayableWavFiles) {
    testsupport::TempFolder temp("clips");
    const char* keep = std::getenv("CARRYON_WRITE_CLIPS_TO");
    // Files written to the named folder are left there, under the clip names; otherwise they go to
    // the test's temporary folder.
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    for (const AudioClipPtr& clip : SynthesisedClips::Make()) {
        SCOPED_TRACE(clip->Name());
        const std::filesystem::path file = folder / (clip->Name() + ".wav");
        std::string error;
        // Nothing below makes sense without the file, so a failed write ends the test with the
        // writer's own message.
        ASSERT_TRUE(WavFile::Write(*clip, file, error)) << error;
        const std::string bytes = testsupport::ReadFile(file);
        ASSERT_EQ(bytes.size(), 44 + 2 * clip->Samples().size());
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // Counts what follows the first 8 bytes, so it must grow with the samples: 36 header bytes
        // plus 2 per sample.
        EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u) << "mono";
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);
        // 22050 frames of one channel at 2 bytes each come to 44100.
        EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u) << "bytes per second";
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(LittleEndian(bytes, 40, 4), 2 * clip->Samples().size());
        const std::size_t loudest = static_cast<std::size_t>(
            std::max_element(clip->Samples().begin(), clip->Samples().end()) -
            clip->Samples().begin());
        const auto sample = static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * loudest, 2));
        // The tolerance of one step accepts either rounding or truncation in the 16-bit
        // conversion.
        EXPECT_NEAR(sample, clip->Samples()[loudest] * 32767.0f, 1.0f);
    }
}

TEST(WavFile, AClipWithoutSamplesOrAnUnwritableFileIsRefused) {
    testsupport::TempFolder temp("wav");
    std::string error;
    // This clip has a duration but no sample data, and the error must name it so that the culprit
    // can be found.
    EXPECT_FALSE(WavFile::Write(AudioClip("timed", 1.0f), temp / "timed.wav", error));
    EXPECT_NE(error.find("'timed' has no samples"), std::string::npos) << error;
    const AudioClip clip("beep", std::vector<float>(100, 0.5f), 22050);
    EXPECT_FALSE(WavFile::Write(clip, temp / "missing" / "beep.wav", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(AudioClip, Pcm16RoundsAndClampsToTheSixteenBitRange) {
    const AudioClip clip("edges", {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f, NAN}, 22050);
    // The results line up with the inputs above by position. The out-of-range 2 and -3 must clamp,
    // as wrapping round would turn an overly loud sample into one of the wrong sign.
    const std::vector<std::int16_t> expected = {0, 32767, -32767, 32767, -32767, 16384, 0};
    EXPECT_EQ(clip.Pcm16(), expected);
}

}  // namespace
