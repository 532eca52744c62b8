/*
 * Sleeps out what is left of a frame's period, measured from the moment the previous EndFrame woke
 * up.
 */
#include "platform/host/FramePacer.h"

#include <thread>

namespace platform {

FramePacer::Clock::time_point FramePacer::FrameEnd(Clock::time_point frame_start,
                                                   Clock::time_point now, int target_rate) {
    if (target_rate <= 0) return now;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / target_rate));
    // At 50 frames a second the period is 20 ms: a 5 ms frame sleeps 15 more, a 30 ms one ends at
    // `now`.
    const Clock::time_point end = frame_start + period;
    return end > now ? end : now;
}

void FramePacer::EndFrame(int target_rate) {
    const Clock::time_point end = FrameEnd(frame_start_, Clock::now(), target_rate);
    std::this_thread::sleep_until(end);
    frame_start_ = Clock::now();
}

}  // namespace platform
