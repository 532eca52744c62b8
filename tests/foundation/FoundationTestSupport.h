#pragma once
// A world whose frames last a fixed, binary-exact time, with the game clock zeroed on it, and a
// collector of debug log lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CTime.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSource.h"
#include "platform/scene/World.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace foundationtest {

using testsupport::FixedFrames;

// Frames of a quarter second: every game-clock reading in the tests is exact.
class ClockWorld {
public:
    static constexpr float FrameSec = 0.25f;

    ClockWorld() : world(FixedFrames(FrameSec)) { CTime::GetInstance().Zeroize(); }
    // The next world starts its clock at 0 again; so does the game clock.
    ~ClockWorld() { CTime::StartUpTime = 0.0f; }
    ClockWorld(const ClockWorld&) = delete;
    ClockWorld& operator=(const ClockWorld&) = delete;
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    float Now() const { return CTime::GetInstance().GetTime(); }

    platform::World world;
};

// Collects log lines while alive; leaves the log on and on its usual sink afterwards.
using LogCapture = testsupport::LogCapture;

}  // namespace foundationtest
