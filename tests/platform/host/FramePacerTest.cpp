/*
 * Checks that a frame ends at the later of two moments, when its work is done or when its share of
 * the second is over, and that a rate of zero or less adds no wait.
 */
#include "platform/host/FramePacer.h"

#include <gtest/gtest.h>

using platform::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, AFrameEndsWhenItsShareOfTheSecondIsUsedUp) {
    const FramePacer::Clock::time_point start{};
    struct Case {
        const char* name;
        FramePacer::Clock::duration ran_for;
        int rate;
        FramePacer::Clock::duration ends_after;
    };
    // At 50 frames a second the share is 1000 / 50 = 20 ms.
    const Case cases[] = {
        {"a quick frame at 50 a second waits for its 20 ms", 5ms, 50, 20ms},
        {"a late frame does not wait", 30ms, 50, 30ms},
        {"no rate asked for: no wait", 1ms, 0, 1ms},
        {"a negative rate: no wait", 1ms, -1, 1ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePacer::FrameEnd(start, start + c.ran_for, c.rate) - start, c.ends_after);
    }
}
