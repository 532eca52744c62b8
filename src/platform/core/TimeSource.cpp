#include "platform/core/TimeSource.h"

namespace platform {

RealTimeSource::RealTimeSource() : start_(SteadyClock::now()), last_(start_) {}

double RealTimeSource::NextFrameSeconds() {
    const auto now = SteadyClock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

double RealTimeSource::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(SteadyClock::now() - start_).count();
}

double FixedStepSource::NextFrameSeconds() {
    elapsed_ += frame_seconds_;
    return frame_seconds_;
}

}  // namespace platform
