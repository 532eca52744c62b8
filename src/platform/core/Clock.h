#pragma once
// The world's clocks: frame time, scaled and unscaled time since start, real time since
// start-up, the physics step, the frame count. Read by everything that is timed.
#include <cstdint>
#include <memory>

#include "platform/core/TimeSource.h"

namespace platform {

class Clock {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    explicit Clock(std::unique_ptr<TimeSource> source);

    // Scaled seconds of the current frame (the physics step inside a physics step).
    float DeltaTime() const { return in_fixed_step_ ? fixed_delta_ : delta_; }
    float UnscaledDeltaTime() const { return unscaled_delta_; }
    // Scaled seconds since start (the physics time inside a physics step).
    float TimeSinceStart() const { return in_fixed_step_ ? static_cast<float>(fixed_time_) : static_cast<float>(time_); }
    float UnscaledTimeSinceStart() const { return static_cast<float>(unscaled_time_); }
    float RealtimeSinceStartup() const { return static_cast<float>(source_->RealtimeSinceStartup()); }
    float FixedDeltaTime() const { return fixed_delta_; }
    std::int64_t FrameCount() const { return frame_count_; }
    float TimeScale() const { return time_scale_; }

    // Negative counts as 0 (paused). NaN or infinity is refused (logged, old value kept): it
    // would stay in every clock for the rest of the run.
    void SetTimeScale(float scale);
    // Refused (logged, old value kept) when not a positive finite number of seconds.
    void SetFixedDeltaTime(float seconds);

    // Driven by the world's frame.
    void AdvanceFrame();
    // Physics steps owed by the time accumulated so far, at most `max_steps`; the excess of a
    // stall is dropped so that it does not spiral.
    int TakePhysicsSteps(int max_steps);
    void BeginFixedStep();
    void EndFixedStep() { in_fixed_step_ = false; }
    bool InFixedStep() const { return in_fixed_step_; }

    TimeSource& Source() { return *source_; }

private:
    std::unique_ptr<TimeSource> source_;
    float delta_ = 0.0f;
    float unscaled_delta_ = 0.0f;
    double time_ = 0.0;
    double unscaled_time_ = 0.0;
    double fixed_time_ = 0.0;
    double accumulator_ = 0.0;
    float fixed_delta_ = DefaultFixedDeltaTime;
    float time_scale_ = 1.0f;
    std::int64_t frame_count_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace platform
