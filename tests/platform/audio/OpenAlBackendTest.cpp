// The OpenAL back-end on OpenAL Soft's silent output, which opens on any machine; the browser
// build has no device under node and leaves these out.
#ifndef __EMSCRIPTEN__
#include "platform/audio/OpenAlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"

using namespace platform;
using State = OpenAlBackend::VoiceState;

namespace {

// Gives each test its own back-end on the silent driver. GoogleTest builds a new fixture object
// per test, so voice numbers and device buffers do not carry over from one test to the next.
class OpenAlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        // The driver variable has to be set before the device is opened, or a real output could be
        // picked. If opening fails, the fatal assertion below keeps the test body from running on
        // a null back-end.
        backend = OpenAlBackend::OpenDefaultDevice();
        ASSERT_NE(backend, nullptr);
    }

    // One second at a constant level. Each call makes a separate clip object, so a test that
    // expects a shared buffer must pass the same pointer again.
    static AudioClipPtr Tone(const char* name) {
        return std::make_shared<AudioClip>(name, std::vector<float>(22050, 0.25f), 22050);
    }

    // Loops so that the device never reaches the end while a test looks at it.
    static constexpr VoiceSettings Looping{1.0f, 1.0f, true};

    std::unique_ptr<OpenAlBackend> backend;
};

TEST_F(OpenAlBackendTest, ListenerPauseHoldsEveryVoiceAndResumesOnlyThoseNotPausedThemselves) {
    const AudioClipPtr clip = Tone("music");
    backend->StartVoice(1, clip, Looping);
    backend->StartVoice(2, clip, Looping);
    EXPECT_EQ(backend->StateOf(1), State::Playing);
    EXPECT_EQ(backend->BufferCount(), 1u) << "one device buffer per clip";

    backend->SetListenerPaused(true);
    EXPECT_EQ(backend->StateOf(1), State::Held);
    EXPECT_EQ(backend->StateOf(2), State::Held);
    // Voice 2 now has two reasons to be held, its own pause and the listener's. Its state looks
    // the same as before, and only lifting the listener's pause further down tells the two apart.
    backend->PauseVoice(2, true);
    backend->StartVoice(3, clip, Looping);
    EXPECT_EQ(backend->StateOf(3), State::Held) << "a voice started under the pause waits";

    backend->SetListenerPaused(false);
    EXPECT_EQ(backend->StateOf(1), State::Playing);
    EXPECT_EQ(backend->StateOf(2), State::Held) << "its own pause still holds it";
    EXPECT_EQ(backend->StateOf(3), State::Playing);
    backend->PauseVoice(2, false);
    EXPECT_EQ(backend->StateOf(2), State::Playing);

    // The second setting is the pitch. Setting it back to 1 below must be enough to play on,
    // without another StartVoice.
    backend->UpdateVoice(1, VoiceSettings{1.0f, 0.0f, true});
    EXPECT_EQ(backend->StateOf(1), State::Held) << "pitch 0 holds the sound where it is";
    backend->UpdateVoice(1, Looping);
    EXPECT_EQ(backend->StateOf(1), State::Playing);

    backend->StopVoice(1);
    EXPECT_EQ(backend->StateOf(1), State::Silent);
}

TEST_F(OpenAlBackendTest, VoicesBeyondTheDeviceSourcesOrWithoutSamplesStaySilent) {
    const AudioClipPtr clip = Tone("crowd");
    // Starts one voice more than the back-end has room for; the last one is expected to be dropped
    // quietly instead of taking a source from an earlier voice.
    for (VoiceId v = 1; v <= OpenAlBackend::MaxVoices + 1; ++v)
        backend->StartVoice(v, clip, Looping);
    EXPECT_EQ(backend->StateOf(OpenAlBackend::MaxVoices), State::Playing);
    EXPECT_EQ(backend->StateOf(OpenAlBackend::MaxVoices + 1), State::Silent);
    backend->StopVoice(1);
    backend->StartVoice(100, clip, Looping);
    EXPECT_EQ(backend->StateOf(100), State::Playing) << "a freed source is used again";

    backend->StartVoice(200, std::make_shared<AudioClip>("timed", 1.0f), Looping);
    EXPECT_EQ(backend->StateOf(200), State::Silent);
}

TEST_F(OpenAlBackendTest, AClipsBufferIsReleasedOnceTheClipIsGone) {
    AudioClipPtr first = Tone("first");
    backend->StartVoice(1, first, Looping);
    backend->StopVoice(1);
    // The voice is stopped first, then the test's own reference goes. If the first clip's buffer
    // were still kept once the second has started, the count below would be 2.
    first.reset();
    const AudioClipPtr second = Tone("second");
    backend->StartVoice(2, second, Looping);
    EXPECT_EQ(backend->BufferCount(), 1u);
    EXPECT_EQ(backend->StateOf(2), State::Playing);
}

TEST_F(OpenAlBackendTest, SourcesAndTheGlobalPauseDriveTheDevice) {
    AudioBackend::Install(backend.get());
    World world;
    AudioSource& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(Tone("engine"));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Tone("coin"));
    // Voice numbers are handed out in sequence: if Play took 7 and PlayOneShot 8, this call
    // returns 9, and 9 - 2 is 7. It must come right after the two starts, since any other new
    // voice would shift the result.
    const VoiceId main_voice = AudioBackend::NewVoiceId() - 2;  // the two voices just started
    EXPECT_EQ(backend->StateOf(main_voice), State::Playing);
    EXPECT_EQ(backend->StateOf(main_voice + 1), State::Playing);

    AudioListener::SetPause(true);
    EXPECT_EQ(backend->StateOf(main_voice), State::Held);
    EXPECT_EQ(backend->StateOf(main_voice + 1), State::Held);
    AudioListener::SetPause(false);
    EXPECT_EQ(backend->StateOf(main_voice), State::Playing);

    source.Stop();
    EXPECT_EQ(backend->StateOf(main_voice), State::Silent);
    // The objects go while the back-end is still installed. The global pointer is cleared
    // afterwards, before the fixture frees the back-end it points to.
    world.DestroyAllNow();
    AudioBackend::Install(nullptr);
}

}  // namespace
#endif
