/*
 * Plays clips through AudioSource on a NullAudioBackend whose voices the tests can inspect. The
 * source keeps the time itself, moved by Advance or by World::Frame, and tells the back-end when a
 * voice starts, pauses or ends. Play and each PlayOneShot have a voice of their own. AudioListener
 * holds the pause and volume that apply to all sources. A last test covers the clip library, which
 * needs no back-end.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Each test hears its own back-end and starts unpaused.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { AudioBackend::Install(&backend); }
    // The world is emptied while the back-end its sources play on is still installed. That
    // back-end is a member of the fixture, so it must be uninstalled before the fixture goes, or
    // the global would point at a destroyed object.
    void TearDown() override {
        world.DestroyAllNow();
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1.0f);
        AudioBackend::Install(nullptr);
    }

    // Without an argument the source has no clip, which the tests on one-shots and on missing
    // clips rely on.
    AudioSource& AddSource(AudioClipPtr clip = nullptr) {
        auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    static AudioClipPtr Clip(const char* name, float seconds) {
        return std::make_shared<AudioClip>(name, seconds);
    }

    NullAudioBackend backend;
    World world;
};

TEST_F(AudioTest, PlayEndsAfterTheClipLengthOverPitchUnlessLooping) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float seconds;
        bool playing;
    };
    // The clip lasts 1 s divided by the pitch. At pitch 2 it ends at 0.5 s, so 0.6 is past it and
    // 0.4 is not; at pitch 0.5 it lasts 2 s, so 1.9 is still inside.
    const Case cases[] = {
        {"before the end", 1.0f, false, 0.9f, true},
        {"at the end", 1.0f, false, 1.0f, false},
        {"double pitch halves it", 2.0f, false, 0.6f, false},
        {"double pitch, still going", 2.0f, false, 0.4f, true},
        {"half pitch doubles it", 0.5f, false, 1.9f, true},
        {"a loop goes on", 1.0f, true, 5.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = AddSource(Clip("coin", 1.0f));
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        source.Advance(c.seconds);
        EXPECT_EQ(source.IsPlaying(), c.playing);
        EXPECT_EQ(backend.Voices().size(), c.playing ? 1u : 0u) << "the back-end follows";
        // The cases share one world and one back-end. A voice left playing would be counted in the
        // next case, so the source is destroyed and a frame is run before going on.
        world.Destroy(source.GetSceneObject());
        world.Frame();
    }
}

TEST_F(AudioTest, TimeRunsOnTheUnscaledClock) {
    AudioSource& source = AddSource(Clip("music", 0.5f));
    source.Play();
    world.Time().SetTimeScale(0.0f);  // the game is paused; sound carries on
    for (int i = 0; i < 20; ++i) world.Frame();
    EXPECT_NEAR(source.TimeSec(), 20.0f / 60.0f, 1e-4f);
    // Together with the 20 frames above this makes 31/60 s, about 0.517 s, just past the 0.5 s
    // clip.
    for (int i = 0; i < 11; ++i) world.Frame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, GlobalPauseFreezesEverySourceWhereItIs) {
    AudioSource& a = AddSource(Clip("a", 1.0f));
    AudioSource& b = AddSource(Clip("b", 1.0f));
    a.Play();
    a.Advance(0.5f);
    AudioListener::SetPause(true);
    EXPECT_TRUE(backend.ListenerPaused());
    // Started after the pause was set, to show that the pause also holds sources that were not
    // playing when it began.
    b.Play();
    a.Advance(10.0f);
    b.Advance(10.0f);
    EXPECT_TRUE(a.IsPlaying()) << "frozen, not ended";
    EXPECT_TRUE(b.IsPlaying()) << "a sound started while paused waits too";
    EXPECT_EQ(a.TimeSec(), 0.5f);
    EXPECT_EQ(b.TimeSec(), 0.0f);

    AudioListener::SetPause(false);
    a.Advance(0.6f);
    EXPECT_FALSE(a.IsPlaying()) << "and ends on its remaining half second";
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource& source = AddSource(Clip("loop", 3.0f));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Clip("pop", 0.2f), 0.5f);
    source.PlayOneShot(Clip("pop", 0.2f));
    EXPECT_EQ(source.VoiceCount(), 3u);
    // The voices are read in the order they started: the loop, the scaled one-shot, the plain
    // one-shot. The second has 0.5 * 0.5 = 0.25, and the last has the source's own 0.5, as its
    // scale defaults to 1.
    ASSERT_EQ(backend.Voices().size(), 3u);
    EXPECT_EQ(backend.Voices().rbegin()->second.Settings.Volume, 0.5f);
    EXPECT_EQ(std::next(backend.Voices().begin())->second.Settings.Volume, 0.25f)
        << "volume × the one-shot scale";

    // Past the 0.2 s of both one-shots, so only the looping clip keeps its voice.
    source.Advance(0.25f);
    EXPECT_EQ(source.VoiceCount(), 1u);
    EXPECT_EQ(backend.Voices().size(), 1u);

    // Has no clip of its own: a one-shot brings the clip it plays.
    AudioSource& holder = AddSource();
    holder.PlayOneShot(Clip("reward", 0.5f));
    EXPECT_TRUE(holder.IsPlaying()) << "a one-shot alone counts as playing";
    holder.Advance(0.5f);
    EXPECT_FALSE(holder.IsPlaying());

    source.Stop();
    EXPECT_EQ(source.VoiceCount(), 0u);
    EXPECT_TRUE(backend.Voices().empty());
}

TEST_F(AudioTest, PauseStopAndDisableEndOrHoldPlayback) {
    AudioSource& source = AddSource(Clip("music", 2.0f));
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend.Voices().begin()->second.Paused);
    // Longer than the 2 s clip, so a paused source that still counted time would have ended. It
    // goes on from 0 instead.
    source.Advance(5.0f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSec(), 0.0f);

    // Disabling ends the playback and removes the voice, whereas Pause keeps the voice and marks
    // it paused.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend.Voices().empty());

    // Set before enabling, because it is the enabling that starts the sound.
    source.SetPlayOnAwake(true);
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying()) << "PlayOnAwake plays on enable";
}

TEST_F(AudioTest, PlayWithoutAClipIsReportedAndSettingsAreClamped) {
    testsupport::LogCapture log;
    AudioSource& source = AddSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("has no clip to play"));
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot needs a clip"));

    // Values out of range are pulled to the nearest limit instead of being refused: volume 3
    // becomes 1, pitch -1 becomes 0. The listener's volume is limited too, and the back-end
    // receives the limited value.
    source.SetVolume(3.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
    AudioListener::SetVolume(-2.0f);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    EXPECT_EQ(backend.MasterVolume(), 0.0f);
}

TEST(AudioClipLibrary, AClipWithoutANameIsRefusedWithAnError) {
    testsupport::LogCapture log;
    AudioClipLibrary library;
    // Add gives no result to check, so the refusal shows only in the empty list of names and in
    // the log.
    library.Add(std::make_shared<AudioClip>("", 1.0f));
    EXPECT_TRUE(library.Names().empty());
    EXPECT_TRUE(log.Contains("cannot add a clip without a name"));
}

}  // namespace
