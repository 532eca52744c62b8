/*
 * Turns the frame lengths of a time source into frame and physics times. AdvanceFrame adds the
 * scaled frame to an accumulator, TakePhysicsSteps pays whole steps out of it, and each step is
 * bracketed by BeginFixedStep and EndFixedStep, between which the getters answer with physics
 * time.
 */
#include "platform/core/Clock.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace platform {

Clock::Clock(std::unique_ptr<TimeSource> source) : source_(std::move(source)) {
    if (!source_) source_ = std::make_unique<FixedStepSource>();
}

void Clock::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("clock: time scale " + NumberText(scale) + " is not a finite number; kept " +
                   NumberText(time_scale_));
        return;
    }
    time_scale_ = scale < 0.0f ? 0.0f : scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
    if (!(std::isfinite(seconds) && seconds > 0.0f)) {
        Log::Error("clock: physics step " + NumberText(seconds) +
                   " s is not a positive number; kept " + NumberText(fixed_delta_) + " s");
        return;
    }
    fixed_delta_ = seconds;
}

void Clock::AdvanceFrame() {
    const double unscaled = source_->NextFrameSeconds();
    unscaled_delta_ = static_cast<float>(unscaled);
    delta_ = static_cast<float>(unscaled * time_scale_);
    unscaled_time_ += unscaled;
    time_ += unscaled * time_scale_;
    accumulator_ += unscaled * time_scale_;
    ++frame_count_;
}

int Clock::TakePhysicsSteps(int max_steps) {
    if (fixed_delta_ <= 0.0f) return 0;
    // A tiny tolerance so that a frame of exactly n steps does not leave one owed by rounding.
    const double step = fixed_delta_;
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps come out and about 0.01 waits for the
    // next frame.
    while (accumulator_ + 1e-9 >= step && steps < max_steps) {
        accumulator_ -= step;
        ++steps;
    }
    // Sets the physics time back from the frame time by the steps still to run, so that the last
    // of them ends at time_.
    if (steps == max_steps && accumulator_ >= step) {
        accumulator_ = 0.0;
        fixed_time_ = time_ - steps * step;
    }
    return steps;
}

void Clock::BeginFixedStep() {
    fixed_time_ += fixed_delta_;
    in_fixed_step_ = true;
}

}  // namespace platform
