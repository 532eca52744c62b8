/*
 * Supplies frame lengths, either measured on a steady clock or fixed.
 */
#include "platform/core/TimeSource.h"

#include <algorithm>
#include <utility>

namespace platform {

RealTimeSource::RealTimeSource(std::function<SteadyClock::time_point()> now)
    : now_(std::move(now)), start_(now_()), last_(start_) {}

double RealTimeSource::NextFrameSeconds() {
    const auto now = now_();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    // Keeps the true time, not the clamped one: after a 2 s stall this frame gets 1/3 s and the
    // rest is never made up.
    last_ = now;
    return std::clamp(seconds, 0.0, MaxFrameSeconds);
}

double RealTimeSource::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(now_() - start_).count();
}

double FixedStepSource::NextFrameSeconds() {
    elapsed_ += frame_seconds_;
    return frame_seconds_;
}

}  // namespace platform
