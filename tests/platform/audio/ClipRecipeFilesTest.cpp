/*
 * Runs sound recipes from JSON text to finished clips and on to WAV bytes, checking each stage by
 * its results. The shipped recipes are loaded straight from the source tree, so editing a file
 * under content/sounds can make these tests fail without any code change. ShippedClips feeds both
 * the loudness checks and the WAV export, while the broken recipes are written to temporary
 * folders. Load reports trouble through a ContentReport and a null clip, so the tests look at
 * both. The last two tests need no recipe and build their clips by hand.
 */
#include "platform/audio/ClipRecipeFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// Takes the largest magnitude in the half-open range [from, to); an empty range gives 0. Indexing
// is unchecked, so to must not exceed s.size().
float PeakOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// The game's own recipes, each synthesised from content/sounds/.
std::vector<AudioClipPtr> ShippedClips() {
    ContentLibrary content(std::string(CARRYON_SOURCE_DIR) + "/content");
    ClipRecipeFiles files(content);
    std::vector<AudioClipPtr> clips;
    for (const auto& file : std::filesystem::directory_iterator(content.Root() / "sounds")) {
        if (file.path().extension() != ".json") continue;
        // A new report for each file keeps one recipe's errors from being blamed on the next.
        ContentReport report;
        AudioClipPtr clip = files.Load(file.path().stem().string(), report);
        // The streamed message is evaluated only when the expectation fails, which means there is
        // an error for front() to return.
        EXPECT_TRUE(report.Errors().empty()) << file.path() << ": " << report.Errors().front();
        // A recipe that failed is left out, so callers can dereference every pointer they get.
        if (clip) clips.push_back(std::move(clip));
    }
    // directory_iterator gives no fixed order; sorting by name makes test output the same on each
    // machine.
    std::sort(clips.begin(), clips.end(),
              [](const AudioClipPtr& a, const AudioClipPtr& b) { return a->Name() < b->Name(); });
    return clips;
}

TEST(ClipRecipeFiles, EveryShippedSoundIsShortAudibleBelowFullScaleAndFadedAtItsEnds) {
    const std::vector<AudioClipPtr> clips = ShippedClips();
    // Without a minimum count, an empty folder would let the loop below pass without checking
    // anything.
    EXPECT_GE(clips.size(), 10u);
    for (const AudioClipPtr& shipped : clips) {
        const AudioClip& clip = *shipped;
        SCOPED_TRACE(clip.Name());
        EXPECT_EQ(clip.SampleRate(), 22050);
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_GE(clip.LengthSec(), 0.03f);
        EXPECT_LE(clip.LengthSec(), 1.8f);

        const std::vector<float>& s = clip.Samples();
        const float peak = PeakOf(s, 0, s.size());
        EXPECT_GE(peak, 0.3f) << "audible";
        EXPECT_LE(peak, 0.9f) << "headroom below full scale";
        // The root mean square catches a clip whose peak is fine but which is otherwise silent:
        // one sample of 0.9 among 22050 gives sqrt(0.81 / 22050), about 0.006, well under 0.03.
        double energy = 0.0;
        for (float v : s) energy += static_cast<double>(v) * v;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.03) << "not a lone blip";

        // 22 samples at 22050 Hz last 0.998 ms. The limit below is relative to the clip's own
        // peak: with a peak of 0.8, the first and last 22 samples must stay under 0.24.
        const std::size_t ms = 22;  // one millisecond
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_LT(PeakOf(s, 0, ms), 0.3f * peak) << "starts with a fade, not a click";
        EXPECT_LT(PeakOf(s, s.size() - ms, s.size()), 0.3f * peak) << "ends with a fade";
    }
}

TEST(ClipRecipeFiles, TheLibrarySynthesisesANamedRecipeOnceTheSameOnEveryRun) {
    testsupport::LogCapture log;
    ContentLibrary content(std::string(CARRYON_SOURCE_DIR) + "/content");
    AudioClipLibrary library;
    ClipRecipeFiles::Install(library, content);
    const AudioClipPtr coin = library.Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "Coin");
    // This compares pointers, not samples, so a second synthesis with equal contents would still
    // fail.
    EXPECT_EQ(library.Find("Coin"), coin) << "made once, shared";

    ContentReport report;
    // Loading through a separate ClipRecipeFiles bypasses the clip the library already holds, so
    // the exact sample comparison below sets two independent syntheses side by side.
    const AudioClipPtr again = ClipRecipeFiles(content).Load("Coin", report);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Samples(), coin->Samples());

    std::string problem;
    EXPECT_EQ(library.Find("NoSuchSound", problem), nullptr);
    EXPECT_NE(problem.find("content/sounds/NoSuchSound.json"), std::string::npos) << problem;
}

TEST(ClipRecipeFiles, ABrokenRecipeGivesNoClipAndSaysWhereItIsWrong) {
    struct Case {
        const char* name;
        const char* text;
        // A fragment to be found in the first reported error, not the whole message.
        const char* expected;
    };
    const Case cases[] = {
        {"not an object", "[1, 2]", "expected a sound recipe object"},
        {"no tones", R"({"Peak": 0.5})", "at least one tone"},
        {"unknown wave", R"({"Tones": [{"Wave": "Saw"}]})", "unknown value 'Saw'"},
        {"wrong type", R"({"Tones": [{"LengthSec": "long"}]})", "/Tones/0/LengthSec"},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder temp("recipes");
        std::filesystem::create_directories(temp / "sounds");
        testsupport::WriteFile(temp / "sounds" / "Bad.json", c.text);
        ContentLibrary content(temp.Path());
        ContentReport report;
        EXPECT_EQ(ClipRecipeFiles(content).Load("Bad", report), nullptr);
        // Must be an ASSERT: front() on an empty error list would be undefined behaviour.
        ASSERT_FALSE(report.Errors().empty());
        EXPECT_NE(report.Errors().front().find(c.expected), std::string::npos)
            << report.Errors().front();
    }
}

// Reads size bytes, at most 4, starting with the most significant one at the highest offset. Bytes
// 22 56 00 00 (hex) build up as 0, 0, 0x56, 0x5622, which is 22050. The cast to unsigned char
// matters where char is signed: a byte of 0x80 or above would otherwise fill the upper bits with
// ones.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Set CARRYON_WRITE_CLIPS_TO to a folder to keep the WAV files and listen to them
// (tools/write-clips does so).
TEST(ClipRecipeFiles, WriteAsPlayableWavFiles) {
    testsupport::TempFolder temp("clips");
    const char* keep = std::getenv("CARRYON_WRITE_CLIPS_TO");
    // An unset variable and an empty one both fall back to the temporary folder; the null test has
    // to come before the dereference.
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    for (const AudioClipPtr& clip : ShippedClips()) {
        SCOPED_TRACE(clip->Name());
        const std::filesystem::path file = folder / (clip->Name() + ".wav");
        std::string error;
        ASSERT_TRUE(WavFile::Write(*clip, file, error)) << error;
        const std::string bytes = testsupport::ReadFile(file);
        // The header takes 44 bytes and each mono 16-bit sample 2, so 100 samples make a file of
        // 244 bytes. The fixed offsets below rely on this layout.
        ASSERT_EQ(bytes.size(), 44 + 2 * clip->Samples().size());
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together: 236 for a
        // file of 244.
        EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u) << "mono";
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);
        EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u) << "bytes per second";
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(LittleEndian(bytes, 40, 4), 2 * clip->Samples().size());
        // Finds the highest signed value, not the largest magnitude. Comparing one loud sample
        // shows that scale, byte order and data offset agree; a silent one would hide mistakes in
        // them.
        const std::size_t loudest = static_cast<std::size_t>(
            std::max_element(clip->Samples().begin(), clip->Samples().end()) -
            clip->Samples().begin());
        // Narrowing to int16_t restores the sign, as LittleEndian returns the two bytes as an
        // unsigned value.
        const auto sample = static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * loudest, 2));
        EXPECT_NEAR(sample, clip->Samples()[loudest] * 32767.0f, 1.0f);
    }
}

TEST(WavFile, AClipWithoutSamplesOrAnUnwritableFileIsRefused) {
    testsupport::TempFolder temp("wav");
    std::string error;
    // A clip built from a name and a length alone carries no samples, so there is nothing to
    // write.
    EXPECT_FALSE(WavFile::Write(AudioClip("timed", 1.0f), temp / "timed.wav", error));
    EXPECT_NE(error.find("'timed' has no samples"), std::string::npos) << error;
    const AudioClip clip("beep", std::vector<float>(100, 0.5f), 22050);
    // The parent folder does not exist and Write is expected to fail rather than create it.
    EXPECT_FALSE(WavFile::Write(clip, temp / "missing" / "beep.wav", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(AudioClip, Pcm16RoundsAndClampsToTheSixteenBitRange) {
    const AudioClip clip("edges", {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f, NAN}, 22050);
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Half scale is 16383.5
    // and rounds to 16384, values beyond full scale stop at the limit, and NaN becomes silence.
    const std::vector<std::int16_t> expected = {0, 32767, -32767, 32767, -32767, 16384, 0};
    EXPECT_EQ(clip.Pcm16(), expected);
}

}  // namespace
