#pragma once
// Holds a windowed host to the frame rate the game asks for (Screen::TargetFrameRate): after a
// frame it waits until the frame's share of the second is used up. A rate of 0 or less, or a
// frame that ran late, waits for nothing; a late frame does not make the next ones hurry.
#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the frame that began at `frame_start` may end, at `target_rate` frames a second;
    // `now` when there is nothing to wait for.
    static Clock::time_point FrameEnd(Clock::time_point frame_start, Clock::time_point now,
                                      int target_rate);

    // Call once per frame, after presenting it.
    void EndFrame(int target_rate);

private:
    Clock::time_point frame_start_ = Clock::now();
};

}  // namespace platform
