/*
 * Checks frame time, input latching, random draws and scripted input without waiting on a real
 * clock or device. Time comes from a fixed step or from a `now` the test moves by hand, and input
 * is fed and then closed off by Latch, so expected values follow from simple arithmetic. The last
 * test joins these parts: a World asks a script for input on each frame, and a component writes
 * down what it sees.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/TimeSource.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

TEST(Clock, ScaledAndUnscaledTimeAndFrameCount) {
    Clock clock(std::make_unique<FixedStepSource>(0.1));
    clock.AdvanceFrame();
    // The new scale applies from the next frame on and leaves past time alone: 0.1 s at full speed
    // plus 0.1 * 0.5 gives 0.15 s scaled, against 0.2 s unscaled.
    clock.SetTimeScale(0.5f);
    clock.AdvanceFrame();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.TimeSinceStart(), 0.15f);
    EXPECT_FLOAT_EQ(clock.UnscaledTimeSinceStart(), 0.2f);
    EXPECT_FLOAT_EQ(clock.RealtimeSinceStartup(), 0.2f);
    EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(Clock, InsideAPhysicsStepTheFrameTimeIsTheStep) {
    Clock clock(std::make_unique<FixedStepSource>(0.05));
    clock.AdvanceFrame();
    // A frame of 0.05 s holds two whole steps of 0.02 s, with 0.01 s left over.
    ASSERT_EQ(clock.TakePhysicsSteps(8), 2);
    clock.BeginFixedStep();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
    // During the first step the clock shows that step's own time, 0.02 s, although the frame has
    // already reached 0.05 s. EndFixedStep brings the frame's values back.
    EXPECT_FLOAT_EQ(clock.TimeSinceStart(), 0.02f);
    clock.EndFixedStep();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
}

// A NaN added to a running total stays there for good, so such values have to be turned away in
// the setter, before a frame can use them.
TEST(Clock, ATimeScaleOrStepThatWouldPoisonTimeIsRefusedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Clock&)> set;
        const char* error;
    };
    const Case cases[] = {
        {"NaN time scale", [&](Clock& c) { c.SetTimeScale(nan); }, "time scale nan"},
        {"infinite time scale", [&](Clock& c) { c.SetTimeScale(inf); }, "time scale inf"},
        {"NaN physics step", [&](Clock& c) { c.SetFixedDeltaTime(nan); }, "physics step nan"},
        {"zero physics step", [](Clock& c) { c.SetFixedDeltaTime(0.0f); }, "physics step 0 s"},
        {"negative physics step", [](Clock& c) { c.SetFixedDeltaTime(-0.02f); },
         "physics step -0.02 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        Clock clock(std::make_unique<FixedStepSource>(0.05));
        // A scale other than the default shows that a refused value leaves the current one in
        // place and does not reset it to 1.
        clock.SetTimeScale(0.5f);
        c.set(clock);
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(clock.TimeScale(), 0.5f);
        EXPECT_EQ(clock.FixedDeltaTime(), Clock::DefaultFixedDeltaTime);
        // Two frames of 0.05 s at half speed make 0.05 s of scaled time, enough for two physics
        // steps.
        clock.AdvanceFrame();
        clock.AdvanceFrame();
        EXPECT_FLOAT_EQ(clock.TimeSinceStart(), 0.05f);
        EXPECT_EQ(clock.TakePhysicsSteps(8), 2) << "physics keeps its pace";
    }
}

TEST(RealTimeSource, AStallCountsAsOneLongFrameNotAsTheWholePause) {
    using Clock = RealTimeSource::SteadyClock;
    const Clock::time_point start{};
    Clock::time_point now = start;
    // The source reads `now` through a reference, so assigning to `now` below is what moves its
    // clock.
    RealTimeSource source([&now] { return now; });
    struct Step {
        double real_seconds;
        double frame_seconds;
    };
    const Step steps[] = {
        {0.016, 0.016},
        {60.0, RealTimeSource::MaxFrameSeconds},  // the browser tab was hidden for a minute
        {0.020, 0.020},
    };
    double real = 0.0;
    for (const Step& s : steps) {
        real += s.real_seconds;
        // Computed from the start each time, so rounding to clock ticks does not add up over the
        // steps.
        now = start +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(real));
        EXPECT_NEAR(source.NextFrameSeconds(), s.frame_seconds, 1e-6);
    }
    EXPECT_NEAR(source.RealtimeSinceStartup(), real, 1e-6) << "real time is not capped";
}

// Looking only at whether the pointer is down at each Latch would miss this tap, as it is up both
// before and after. The press and release are remembered as events, with the last fed position.
TEST(Input, ATapBetweenTwoFramesIsStillPressedAndReleasedInTheNextFrame) {
    Input in;
    in.FeedPointer(true, {10, 20});
    in.FeedPointer(false, {12, 22});
    in.Latch();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerReleasedThisFrame());
    EXPECT_EQ(in.PointerPosition(), Vec2(12, 22));
    in.Latch();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
}

TEST(Input, HoldAndKeys) {
    Input in;
    in.FeedPointer(true, {1, 1});
    in.FeedKey(KeyCode::LeftShift, true);
    in.Latch();
    // A second Latch without new input ends the "this frame" events, while what is held down stays
    // held.
    in.Latch();
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.KeyHeld(KeyCode::LeftShift));
    EXPECT_FALSE(in.KeyPressedThisFrame(KeyCode::LeftShift));
    in.FeedKey(KeyCode::S, true);
    in.FeedKey(KeyCode::S, false);
    in.Latch();
    EXPECT_TRUE(in.KeyPressedThisFrame(KeyCode::S));
}

// `a` and `b` must make the same calls in the same order, as each draw moves the generator on.
// That is why `b` also draws values that nobody looks at; leaving one out would break the
// comparison in the next round.
TEST(Random, SameSeedSameDrawsAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float x = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(x, b.Range(-2.0f, 3.0f));
        differs |= x != c.Range(-2.0f, 3.0f);
        EXPECT_GE(x, -2.0f);
        EXPECT_LE(x, 3.0f);
        // Integer ranges leave out the upper end, so this gives 0, 1 or 2, while the float range
        // above may return its upper bound.
        const int n = a.Range(0, 3);
        b.Range(0, 3);
        EXPECT_TRUE(n >= 0 && n < 3);
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
        EXPECT_LE(glm::length(a.InsideUnitCircle()), 1.0f);
        b.InsideUnitSphere();
        b.InsideUnitCircle();
    }
    EXPECT_TRUE(differs);
    // Equal ends hold no integer under that rule; the result is then the lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, BothEndsOfAFloatRangeCanComeOut) {
    // The generator's 24-bit draw spans 0 and 1 exactly; check the mapping at the ends.
    Random r(7);
    // Started at the opposite ends so that the first draw replaces them. With 200000 even draws,
    // about 20 fall within 1e-4 of each end, and the fixed seed makes each run repeat the same
    // draws.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
}

}  // namespace

#include "platform/core/InputScript.h"
#include "platform/scene/World.h"

namespace {

TEST(InputScript, DrivesTheWorldsInputFrameByFrame) {
    struct Watcher : platform::Component {
        std::vector<std::string> seen;
        void Update() override {
            const auto& in = GetInput();
            const std::string f = std::to_string(Time().FrameCount());
            if (in.PointerPressedThisFrame()) seen.push_back(f + " down");
            // The press frame is left out, so a press is logged once as "down" and not also as
            // "held".
            if (in.PointerHeld() && !in.PointerPressedThisFrame()) {
                seen.push_back(f + " held x=" + std::to_string(static_cast<int>(in.PointerPosition().x)));
            }
            if (in.PointerReleasedThisFrame()) seen.push_back(f + " up");
            if (in.KeyPressedThisFrame(platform::KeyCode::R)) seen.push_back(f + " R");
        }
    };
    platform::World world;
    auto& w = world.CreateObject("w").AddComponent<Watcher>();
    platform::InputScript script;
    // The drag covers 30 units in 3 frames after its press: x is 0 at frame 4, 10 at 5, 20 at 6,
    // and it lets go at 7. The tap goes down and up within frame 2.
    script.Tap(2, {5, 5}).Drag(4, {0, 0}, {30, 0}, 3).Key(8, platform::KeyCode::R, true);
    // The feeder holds a reference to `script`, so no frame may run once the script is gone.
    world.SetInputFeeder([&script](platform::Input& in, std::int64_t f) { script.Feed(in, f); });
    for (int i = 0; i < 8; ++i) world.Frame();
    // Frames count from 1 and the last event is at 8, so at frame 9 nothing is left to feed.
    EXPECT_TRUE(script.Done(9));
    EXPECT_EQ(w.seen, (std::vector<std::string>{"2 down", "2 up", "4 down", "5 held x=10",
                                                "6 held x=20", "7 up", "8 R"}));
}

}  // namespace
