#pragma once
// Where frame times come from: the wall clock (desktop, web) or a fixed step (headless, tests,
// replays). The host picks one when it creates the world.
#include <chrono>
#include <functional>

namespace platform {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Unscaled seconds since the previous call (the first call answers the first frame's time).
    virtual double NextFrameSeconds() = 0;
    // Real seconds since the source was created.
    virtual double RealtimeSinceStartup() const = 0;
};

// Frames last as long as they really took, up to MaxFrameSeconds: after a stall (a hidden
// browser tab, a dragged window, a debugger) the game goes on from where it was instead of
// jumping by the whole pause in one frame. Real time since start-up stays the real one.
class RealTimeSource : public TimeSource {
public:
    using SteadyClock = std::chrono::steady_clock;
    static constexpr double MaxFrameSeconds = 1.0 / 3.0;

    // `now` reads the clock; tests give their own.
    explicit RealTimeSource(std::function<SteadyClock::time_point()> now = [] {
        return SteadyClock::now();
    });
    double NextFrameSeconds() override;
    double RealtimeSinceStartup() const override;

private:
    std::function<SteadyClock::time_point()> now_;
    SteadyClock::time_point start_;
    SteadyClock::time_point last_;
};

// Every frame lasts exactly `frame_seconds`; "real" time is the sum of the frames so far.
class FixedStepSource : public TimeSource {
public:
    explicit FixedStepSource(double frame_seconds = 1.0 / 60.0) : frame_seconds_(frame_seconds) {}
    double NextFrameSeconds() override;
    double RealtimeSinceStartup() const override { return elapsed_; }
    void SetFrameSeconds(double seconds) { frame_seconds_ = seconds; }

private:
    double frame_seconds_;
    double elapsed_ = 0.0;
};

}  // namespace platform
