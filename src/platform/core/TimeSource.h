#pragma once
// Where frame times come from: the wall clock (desktop, web) or a fixed step (headless, tests,
// replays). The host picks one when it creates the world.
#include <chrono>

namespace platform {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Unscaled seconds since the previous call (the first call answers the first frame's time).
    virtual double NextFrameSeconds() = 0;
    // Real seconds since the source was created.
    virtual double RealtimeSinceStartup() const = 0;
};

class RealTimeSource : public TimeSource {
public:
    RealTimeSource();
    double NextFrameSeconds() override;
    double RealtimeSinceStartup() const override;

private:
    using SteadyClock = std::chrono::steady_clock;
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
