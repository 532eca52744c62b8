/*
 * Checks how AudioOutput picks the back-end that sounds play on. It calls the opener it is given,
 * installs the device that comes back, or installs a silent NullAudioBackend when there is none.
 * Either way the back-end takes on the listener's current pause and volume. These and the
 * installed back-end are global and outlive a test, so the fixture puts them back.
 */
#include "platform/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

class AudioOutputTest : public ::testing::Test {
protected:
    void TearDown() override {
        world.DestroyAllNow();
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1.0f);
        AudioBackend::Install(nullptr);
    }

    // A device that opens: a null back-end standing in for it, which the test can read.
    AudioOutput::DeviceOpener OpensDevice() {
        // The output takes ownership of the device, and the test keeps a plain pointer to look
        // inside it. That pointer may be followed only while the output is alive.
        return [this] {
            auto device = std::make_unique<NullAudioBackend>();
            opened = device.get();
            return device;
        };
    }

    World world;
    NullAudioBackend* opened = nullptr;
};

TEST_F(AudioOutputTest, NoDeviceFallsBackToTheSilentBackEndThatKeepsThePlayState) {
    testsupport::LogCapture log;
    AudioListener::SetPause(true);
    // An empty pointer is how an opener says that no device could be opened.
    AudioOutput output([] { return std::unique_ptr<AudioBackend>(); });
    EXPECT_FALSE(output.HasDevice());
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Levels[0], LogLevel::Info) << "a machine without sound is no error";
    EXPECT_TRUE(log.Contains("no output device opened"));

    // Installed returns the base type, so the cast both checks that the silent back-end was chosen
    // and gives access to its voices.
    auto* silent = dynamic_cast<NullAudioBackend*>(&AudioBackend::Installed());
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->ListenerPaused()) << "the pause set before the output opened holds";

    AudioListener::SetPause(false);
    AudioSource& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("coin", 0.5f));
    source.Play();
    // Half of the 0.5 s clip. The second step of 0.25 s reaches the end exactly, and the voice
    // must then be gone.
    source.Advance(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(silent->Voices().size(), 1u);
    source.Advance(0.25f);
    EXPECT_FALSE(source.IsPlaying()) << "the clip still ends on the source's clock";
    EXPECT_TRUE(silent->Voices().empty());
}

TEST_F(AudioOutputTest, AnOpenedDeviceIsInstalledWithTheListenerStateUntilTheOutputCloses) {
    testsupport::LogCapture log;
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.25f);
    {
        // The inner scope ends the output's life before the checks that follow it.
        AudioOutput output(OpensDevice());
        EXPECT_TRUE(output.HasDevice());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(&AudioBackend::Installed(), opened);
        EXPECT_TRUE(opened->ListenerPaused());
        EXPECT_EQ(opened->MasterVolume(), 0.25f);
        AudioListener::SetPause(false);
        EXPECT_FALSE(opened->ListenerPaused()) << "the global pause reaches the device";
    }
    // Only the address is compared, as the device itself no longer exists.
    EXPECT_NE(&AudioBackend::Installed(), opened) << "nothing plays on a closed device";
    AudioListener::SetPause(true);  // reaches the null back-end, not the freed device
    // Opening and closing a working device logs nothing, unlike the fallback, which leaves one
    // entry.
    EXPECT_EQ(log.Count(), 0u);
}

}  // namespace
