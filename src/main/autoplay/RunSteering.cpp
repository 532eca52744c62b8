/*
 * Turns the world's state into at most one pointer event a frame. The first step that finds the
 * run resets the planner. While it runs, plans refresh the wanted value at intervals, and the
 * driver drags toward it on every step between them.
 */
#include "main/autoplay/RunSteering.h"

#include "platform/scene/World.h"

RunSteering::RunSteering(std::uint64_t seed) : RunSteering(PlayStyle::FromSeed(seed), seed) {}

RunSteering::RunSteering(PlayStyle style, std::uint64_t seed) : planner_(style, seed) {}

std::optional<DragDriver::PointerEvent> RunSteering::Step(platform::World& world) {
    const double now = world.Time().TimeSinceStart();
    if (!found_) {
        if (!layout_.Find(world)) return std::nullopt;
        found_ = true;
        wanted_ = layout_.Command();
        planner_.BeginRun(wanted_);
        // Due at once, so the first running step plans instead of waiting an interval.
        next_plan_sec_ = now;
    }
    if (!layout_.Running()) return driver_.Lift();
    if (now >= next_plan_sec_) {
        layout_.Read(view_, LanePlanner::HorizonMeter);
        wanted_ = planner_.Plan(view_, now);
        next_plan_sec_ = now + planner_.Style().PlanEverySec;
    }
    return driver_.Step(wanted_, layout_.Command(), world.GetScreen());
}

std::optional<DragDriver::PointerEvent> RunSteering::Stop() {
    found_ = false;
    layout_.Forget();
    return driver_.Lift();
}
