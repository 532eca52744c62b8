#pragma once
// A world configuration whose every frame lasts `frame_seconds`: tests read exact clocks.
#include <memory>

#include "platform/core/TimeSource.h"
#include "platform/scene/World.h"

namespace testsupport {

inline platform::WorldConfig FixedFrames(double frame_seconds) {
    platform::WorldConfig config;
    config.Time = std::make_unique<platform::FixedStepSource>(frame_seconds);
    return config;
}

}  // namespace testsupport
