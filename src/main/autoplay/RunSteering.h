#pragma once
// The bot's hands while a level is played: it finds the run once it has started, plans a lane
// every little while (as often as its style says) and drags the finger toward it; when the run
// ends it lifts the finger.
#include <cstdint>
#include <optional>

#include "main/autoplay/DragDriver.h"
#include "main/autoplay/LanePlanner.h"
#include "main/autoplay/LaneView.h"
#include "main/autoplay/RunLayoutReader.h"

namespace platform {
class World;
}

class RunSteering {
public:
    // The style and the plans' draws come from `seed`.
    explicit RunSteering(std::uint64_t seed);
    RunSteering(PlayStyle style, std::uint64_t seed);

    // Once a frame while a level is played: the pointer event for the next frame, if any.
    std::optional<DragDriver::PointerEvent> Step(platform::World& world);
    // The level is over or left: the finger lifts and the run is forgotten.
    std::optional<DragDriver::PointerEvent> Stop();

    bool FingerDown() const { return driver_.FingerDown(); }
    const LanePlanner& Planner() const { return planner_; }

private:
    RunLayoutReader layout_;
    LanePlanner planner_;
    DragDriver driver_;
    LaneView view_;
    bool found_ = false;
    double next_plan_sec_ = 0.0;
    float wanted_ = 0.0f;
};
