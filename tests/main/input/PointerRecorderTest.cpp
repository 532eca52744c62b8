/*
 * Records the pointer input of one world to a text file, plays the file in a second world and
 * compares the two frame by frame. The comparison uses what the game can read in each frame, not
 * the single events, because several events within one frame merge into one state. Further tests
 * cover a file that cannot be opened and playback on a screen of another size.
 */
#include "main/input/PointerRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/input/PointerPlayback.h"
#include "platform/core/InputScript.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace {

using platform::Vec2;

// What one frame latched, as the game reads it.
struct Latched {
    bool Pressed = false;
    bool Released = false;
    bool Held = false;
    Vec2 Position{0.0f, 0.0f};
    // Positions are compared exactly, without a tolerance, so the file has to carry every float
    // without loss.
    bool operator==(const Latched&) const = default;
};

class LatchWatcher : public platform::WorldSystem {
public:
    // The state is read late in the frame, after the frame's events have been fed in.
    void AfterLateUpdate(platform::World& world) override {
        const platform::Input& input = world.GetInput();
        Seen.push_back({input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(),
                        input.PointerHeld(), input.PointerPosition()});
    }
    std::vector<Latched> Seen;
};

// The watcher lives only in this function, so it has to be taken out of the world before the
// return; a later frame would otherwise call a system that is gone.
std::vector<Latched> RunFrames(platform::World& world, int frames) {
    LatchWatcher watcher;
    world.AddSystem(watcher);
    for (int i = 0; i < frames; ++i) world.Frame();
    world.RemoveSystem(watcher);
    return watcher.Seen;
}

// Touches the recorder must get right: a tap inside one frame, a lift and a new touch inside
// one frame (in both orders), a drag with fractional positions, and a touch still down at the end.
platform::InputScript Touches() {
    platform::InputScript script;
    script.Tap(2, {100, 200});
    // Five steps from 10.25 to 530 are 103.95 each, so the moves fall on frames 5 to 8 and the
    // release on frame 9.
    script.Drag(4, {10.25f, 900.5f}, {530, 900.5f}, 5);
    script.Press(12, {50, 50}).Release(13, {60, 60}).Press(13, {70, 70});
    script.Release(15, {80, 80}).Press(15, {90, 90}).Release(15, {95, 95});
    script.Press(18, {1, 2});
    return script;
}

TEST(PointerRecorder, APlayedRecordingLatchesWhatTheRecordedRunLatched) {
    testsupport::TempFolder folder("pointer-recorder");
    const std::filesystem::path file = folder / "run.txt";
    const platform::InputScript script = Touches();
    std::vector<Latched> recorded;
    {
        platform::World world;
        world.GetScreen() = {.Width = 540, .Height = 960};
        world.SetInputFeeder(
            [&script](platform::Input& in, std::int64_t f) { script.Feed(in, f); });
        PointerRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Start(world, file, error)) << error;
        recorded = RunFrames(world, 20);
        recorder.Stop(world);
    }
    // Heights are flipped against the 960-pixel screen, so 200 becomes 760. Events of one frame
    // all get that frame's last position: on frame 13 the release at 60 and the press at 70 are
    // both written at 70. The end line holds the number of frames run, which keeps the quiet
    // frames after the last touch.
    EXPECT_EQ(testsupport::ReadFile(file),
              "carryon-input 1 540x960\n"
              "2 press 100 760\n2 release 100 760\n"
              // The drag's floats, in the fewest digits that read back as them.
              "4 press 10.25 59.5\n5 move 114.200005 59.5\n6 move 218.15001 59.5\n"
              "7 move 322.1 59.5\n8 move 426.05002 59.5\n9 release 530 59.5\n"
              "12 press 50 910\n13 release 70 890\n13 press 70 890\n"
              "15 release 95 865\n15 press 95 865\n15 release 95 865\n"
              "18 press 1 958\n"
              "20 end\n");

    PointerRecording recording;
    std::string error;
    ASSERT_TRUE(PointerRecording::Read(file, recording, error)) << error;
    platform::World world;
    world.GetScreen() = {.Width = 540, .Height = 960};
    PointerPlayback playback(recording);
    playback.Attach(world);
    EXPECT_EQ(RunFrames(world, 20), recorded);
    // The recording ends with the finger still down, so being done depends on the frames played
    // and not on a final release.
    EXPECT_TRUE(playback.Done());
}

TEST(PointerRecorder, AFileThatCannotBeWrittenIsNamed) {
    testsupport::TempFolder folder("pointer-recorder");
    platform::World world;
    PointerRecorder recorder;
    std::string error;
    // The folder "missing" is never created, so opening the file fails with the system's own
    // message.
    const std::filesystem::path file = folder / "missing" / "run.txt";
    EXPECT_FALSE(recorder.Start(world, file, error));
    EXPECT_EQ(error, "cannot write the pointer recording " + file.string() +
                         ": No such file or directory");
}

TEST(PointerPlayback, PlacesTheRecordedScreenOnTheWorldsScreen) {
    PointerRecording recording;
    std::string error;
    // Frames count from 1, so the first event belongs to the first call of Frame. A recording
    // without an end line is accepted too.
    ASSERT_TRUE(PointerRecording::Parse("carryon-input 1 540x960\n1 press 270 240\n2 move 540 0\n",
                                        "run.txt", recording, error))
        << error;
    platform::World world;
    world.GetScreen() = {.Width = 1080, .Height = 1920};
    PointerPlayback playback(recording);
    playback.Attach(world);
    world.Frame();
    // Both sides double: 270 becomes 540, and 240 becomes 480, which flipped against the height of
    // 1920 is 1440.
    EXPECT_EQ(world.GetInput().PointerPosition(), (Vec2{540, 1440}));
    world.Frame();
    EXPECT_EQ(world.GetInput().PointerPosition(), (Vec2{1080, 1920}));
}

}  // namespace
