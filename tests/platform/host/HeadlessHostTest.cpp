/*
 * Runs small applications through HeadlessHost and checks how a run ends: by its frame limit, a
 * quit request, or a failure at start-up, in a frame or at shut-down. The host calls Start, then
 * the frames, then Stop, which also comes after a failure. TickerApp hands the test's callback to
 * a Ticker component and copies the world's state in Stop, so that the test can read it once Run
 * has returned. Exit code, frame count and error stream together describe the outcome.
 */
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/core/Errors.h"
#include "platform/host/ExitCode.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Counts its updates and runs `OnUpdate` (which may throw) in each.
class Ticker : public Component {
public:
    std::function<void(int update)> OnUpdate;
    int Updates = 0;

    void Update() override {
        // Counted before the callback runs, so an update that throws is still included and the
        // callback sees 1 on the first frame.
        ++Updates;
        if (OnUpdate) OnUpdate(Updates);
    }
};

// Puts one Ticker in the world and notes what the world looked like when the run stopped.
class TickerApp : public HostedApp {
public:
    std::function<void(int update)> OnUpdate;
    // The negative start values cannot come from a real run, so they would show that Stop was not
    // reached.
    int UpdatesAtStop = -1;
    std::int64_t FrameCountAtStop = -1;
    float SecondsAtStop = -1.0f;
    std::uint64_t SeedAtStop = 0;

    bool Start(World& world, std::string&) override {
        ticker_ = world.CreateObject("Ticker").AddComponent<Ticker>();
        // The callback is copied here, so a test has to set it before calling Run.
        ticker_->OnUpdate = OnUpdate;
        return true;
    }
    void Stop(World& world) override {
        // Relies on Start having filled the reference, as using an empty one throws.
        UpdatesAtStop = ticker_->Updates;
        FrameCountAtStop = world.Time().FrameCount();
        SecondsAtStop = world.Time().TimeSinceStart();
        SeedAtStop = world.Rng().Seed();
    }

private:
    Ref<Ticker> ticker_;
};

TEST(HeadlessHost, RunsExactlyTheFramesAskedForWithTheFixedFrameTimeAndSeed) {
    std::ostringstream errors;
    HeadlessHost host({.Frames = 90, .FrameSeconds = 0.025, .Seed = 77}, errors);
    TickerApp app;
    EXPECT_EQ(host.Run(app), ExitCode::Ok);
    EXPECT_EQ(host.FramesRun(), 90);
    EXPECT_EQ(app.UpdatesAtStop, 90);
    EXPECT_EQ(app.FrameCountAtStop, 90);
    // 90 frames of 0.025 s make 2.25 s of game time, whatever the run takes in real time.
    EXPECT_NEAR(app.SecondsAtStop, 90 * 0.025f, 1e-4f);
    EXPECT_EQ(app.SeedAtStop, 77u);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(host.Failure(), "");
}

TEST(HeadlessHost, AQuitRequestedDuringAFrameEndsTheRunAfterThatFrame) {
    std::ostringstream errors;
    HeadlessHost host({.Frames = 90}, errors);
    TickerApp app;
    app.OnUpdate = [](int update) {
        // The frame that asks to quit is still finished and counted, hence 7 frames and 7 updates.
        if (update == 7) World::Current()->RequestQuit();
    };
    EXPECT_EQ(host.Run(app), ExitCode::Ok);
    EXPECT_EQ(host.FramesRun(), 7);
    EXPECT_EQ(app.UpdatesAtStop, 7);
}

TEST(HeadlessHost, AQuitAsAFailureEndsTheRunWithItsReasonAndExitOne) {
    std::ostringstream errors;
    HeadlessHost host({.Frames = 90}, errors);
    TickerApp app;
    app.OnUpdate = [](int update) {
        // Two requests in one frame: the first reason is kept and the later one is dropped. The
        // reason is printed as it stands, without the "fatal:" and frame number that exceptions
        // get.
        if (update == 4) World::Current()->RequestQuitWithFailure("no scene can be loaded");
        if (update == 4) World::Current()->RequestQuitWithFailure("a later reason");
    };
    EXPECT_EQ(host.Run(app), ExitCode::Failure);
    EXPECT_EQ(host.FramesRun(), 4);
    EXPECT_EQ(errors.str(), "no scene can be loaded\n");
}

TEST(HeadlessHost, TheDefaultRunIsTenSecondsAtSixtyFrames) {
    HeadlessHost host(HeadlessHostOptions{});
    TickerApp app;
    EXPECT_EQ(host.Run(app), ExitCode::Ok);
    // 10 s at 60 frames a second.
    EXPECT_EQ(host.FramesRun(), 600);
    EXPECT_NEAR(app.SecondsAtStop, 10.0f, 1e-3f);
}

TEST(HeadlessHost, AnExceptionEscapingAFrameEndsTheRunWithAReportAndFailure) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::string report;
    };
    const Case cases[] = {
        {"impossible state", [] { throw NotImplementedError("CAppStateMachine: no state Paused"); },
         "fatal: CAppStateMachine: no state Paused (frame 3)"},
        {"empty reference", [] { (void)Ref<SceneObject>()->Name(); }, "fatal: empty reference to "},
        {"any standard exception", [] { throw std::out_of_range("index 7 of 3"); },
         "fatal: index 7 of 3 (frame 3)"},
        {"not even a standard exception", [] { throw 42; },
         "fatal: an exception that is not a std::exception (frame 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream errors;
        HeadlessHost host({.Frames = 10}, errors);
        TickerApp app;
        // Capturing by reference works because `c` and the callback's copies are used only while
        // Run is going, within this round of the loop.
        app.OnUpdate = [&](int update) {
            if (update == 3) c.fault();
        };
        EXPECT_EQ(host.Run(app), ExitCode::Failure);
        // Frame 3 is not counted because it did not finish, although its update had begun; the app
        // therefore sees 3 updates at its stop.
        EXPECT_EQ(host.FramesRun(), 2);
        // Finding the text at position 0 means "starts with". The empty reference row gives only
        // the beginning of its message, so the ending is checked separately below by its last 9
        // characters, the length of "(frame 3)".
        EXPECT_EQ(host.Failure().rfind(c.report, 0), 0u) << host.Failure();
        EXPECT_EQ(host.Failure().substr(host.Failure().size() - 9), "(frame 3)");
        EXPECT_EQ(errors.str(), host.Failure() + "\n");
        // The application still gets to stop, with the world as the failed frame left it.
        EXPECT_EQ(app.UpdatesAtStop, 3);
    }
}

// Start can fail by returning false with a reason or by throwing, and the two are reported in
// different words. No frame runs in either case.
TEST(HeadlessHost, AStartUpThatFailsRunsNoFrame) {
    class RefusingApp : public HostedApp {
    public:
        bool Throws = false;
        bool Stopped = false;
        bool Start(World&, std::string& error) override {
            if (Throws) throw MissingReferenceError("no Startup object");
            error = "content folder not found";
            return false;
        }
        void Stop(World&) override { Stopped = true; }
    };
    struct Case {
        const char* name;
        bool throws;
        const char* report;
    };
    const Case cases[] = {
        {"refuses", false, "start-up failed: content folder not found\n"},
        {"throws", true, "fatal: no Startup object (start-up)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream errors;
        HeadlessHost host({.Frames = 5}, errors);
        RefusingApp app;
        app.Throws = c.throws;
        EXPECT_EQ(host.Run(app), ExitCode::Failure);
        EXPECT_EQ(host.FramesRun(), 0);
        EXPECT_EQ(errors.str(), c.report);
        // Stop is called even though Start did not succeed, so an application's Stop has to cope
        // with a start that was only partly done.
        EXPECT_TRUE(app.Stopped);
    }
}

TEST(HeadlessHost, AFailureWhileStoppingFailsAnOtherwiseGoodRun) {
    class ThrowsOnStop : public HostedApp {
    public:
        bool Start(World&, std::string&) override { return true; }
        // All four frames succeed before this, so the failing exit code can come only from the
        // shut-down.
        void Stop(World&) override { throw std::runtime_error("flush failed"); }
    };
    std::ostringstream errors;
    HeadlessHost host({.Frames = 4}, errors);
    ThrowsOnStop app;
    EXPECT_EQ(host.Run(app), ExitCode::Failure);
    EXPECT_EQ(host.FramesRun(), 4);
    EXPECT_EQ(errors.str(), "fatal: flush failed (shut-down)\n");
}

}  // namespace
