#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/RunFixture.h"

using platform::Vec2;
using runtest::RunLevel;

namespace {

Vec2 Right(float pixels) { return runtest::ScreenCentre + Vec2(pixels, 0.0f); }

// The command after each of the next `frames` frames, with the runner's x checked against it
// (the track runs through x = 0).
std::vector<float> CommandsOver(RunLevel& l, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        l.Frames(1);
        EXPECT_NEAR(l.RunnerPosition().x, l.Command(), 1e-5f);
        out.push_back(l.Command());
    }
    return out;
}

void ExpectCommands(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
    }
}

TEST(Steering, AQuarterScreenDragMovesTheRunnerToTheRoadEdgeAtFifteenMetresASecond) {
    RunLevel l;
    l.StartRun();
    const std::int64_t f = l.NextFrame();
    l.input.Press(f, Right(0)).Move(f + 1, Right(250));
    l.Frames(1);  // the press: no travel yet
    EXPECT_EQ(l.Command(), 0.0f);
    // 250 px × 7 m / 500 px = 3.5 m, reached at 0.3 m per 0.02 s frame: after about 0.23 s.
    std::vector<float> expected;
    for (int k = 1; k <= 14; ++k) expected.push_back(std::min(3.5f, 0.3f * k));
    ExpectCommands(CommandsOver(l, 14), expected);
}

TEST(Steering, PressesThatDoNotDragLeaveTheCommandWhereItIs) {
    RunLevel l;
    l.StartRun();
    std::int64_t f = l.NextFrame();
    l.input.Press(f, Right(0)).Move(f + 1, Right(100)).Release(f + 20, Right(100));
    l.Frames(25);
    ASSERT_NEAR(l.Command(), 1.4f, 1e-4f);

    f = l.NextFrame();
    l.input.Tap(f, Right(450));  // down and up before the same frame, far from the last press
    l.input.Press(f + 10, Right(-300)).Release(f + 30, Right(-300));  // held still
    ExpectCommands(CommandsOver(l, 40), std::vector<float>(40, 1.4f));
}

TEST(Steering, BeyondTheEdgeTheCommandWaitsForTheRampToComeBackInside) {
    RunLevel l;
    l.StartRun();
    const std::int64_t f = l.NextFrame();
    l.input.Press(f, Right(0)).Move(f + 1, Right(500));  // the goal is 7 m, twice the half road
    l.Frames(31);
    ASSERT_NEAR(l.Command(), 3.5f, 1e-5f) << "held at the edge while the ramp goes on to 7";
    l.input.Move(l.NextFrame(), Right(0));  // back to where the drag began: the goal is 0
    // The ramp comes down from 7 at 0.3 m a frame; the command leaves the edge below 3.5.
    std::vector<float> expected(11, 3.5f);
    expected.insert(expected.end(), {3.4f, 3.1f, 2.8f});
    ExpectCommands(CommandsOver(l, 14), expected);
}

TEST(Steering, PressingAgainDropsTheExcessOnceTheRampHasCaughtUp) {
    struct Case {
        const char* name;
        int frames_up;                // between the release and the next press
        std::vector<float> expected;  // after each frame of a 50 px drag left (goal 2.8 m)
    };
    // The ramp's stopwatch runs while the finger is up: the press's update measures the whole
    // pause, so after at least 3.5 m / 15 m/s the ramp is back at the clamped command at once.
    const Case cases[] = {
        {"a long pause", 30, {3.2f, 2.9f, 2.8f, 2.8f}},
        {"a short pause", 2, {3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.4f, 3.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        l.StartRun();
        std::int64_t f = l.NextFrame();
        l.input.Press(f, Right(0)).Move(f + 1, Right(500));
        l.Frames(31);  // the ramp is at 7 m
        f = l.NextFrame();
        l.input.Release(f, Right(500)).Press(f + c.frames_up, Right(0));
        l.input.Move(f + c.frames_up + 1, Right(-50));
        l.Frames(c.frames_up + 1);
        EXPECT_NEAR(l.Command(), 3.5f, 1e-5f);
        ExpectCommands(CommandsOver(l, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(Steering, InputBeforeTheStartIsIgnoredEvenWhileTheFingerStaysDown) {
    RunLevel l;
    l.input.Press(1, Right(0)).Move(2, Right(250)).Move(12, Right(-250)).Release(20, Right(-250));
    l.StartRun();
    ExpectCommands(CommandsOver(l, 20), std::vector<float>(20, 0.0f));
    EXPECT_EQ(l.RunnerPosition().x, 0.0f);

    const std::int64_t f = l.NextFrame();  // a press after the start steers
    l.input.Press(f, Right(0)).Move(f + 1, Right(-250));
    l.Frames(2);
    EXPECT_NEAR(l.Command(), -0.3f, 1e-4f);
}

TEST(Steering, TheCommandIsAnOffsetFromTheTracksCentre) {
    runtest::RunOptions options;
    options.TrackX = -2.0f;
    RunLevel l(options);
    l.StartRun();
    const std::int64_t f = l.NextFrame();
    l.input.Press(f, Right(0)).Move(f + 1, Right(100));
    l.Frames(20);
    EXPECT_NEAR(l.Command(), 1.4f, 1e-4f);
    EXPECT_NEAR(l.RunnerPosition().x, -2.0f + 1.4f, 1e-4f);
}

}  // namespace
