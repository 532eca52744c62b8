#include "main/autoplay/LanePlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float SpeedMeterSec = 12.5f;

// The runner at the start of the track with `stacked` suitcases lined up ahead of it, all at
// the command's offset.
LaneView RunnerAt(float command, int stacked = 0) {
    LaneView view;
    view.Command = command;
    view.ForwardSpeedMeterSec = SpeedMeterSec;
    view.Bodies.push_back({0.0f, command, 0.4f, 0.4f});
    for (int i = 0; i < stacked; ++i) {
        view.Bodies.push_back({1.0f + static_cast<float>(i), command, 0.425f, 0.25f});
    }
    view.ItemRoom = stacked;
    return view;
}

TrackPickup Suitcase(float along, float across) {
    return {{along, across, 0.425f, 0.25f}, true, 1};
}
TrackPickup Item(float along, float across) { return {{along, across, 0.45f, 0.4f}, false, 0}; }
TrackBox Obstacle(float along, float across, float half_width) {
    return {along, across, 0.35f, half_width};
}

float PlanOnce(const LaneView& view, PlayStyle style = PlayStyle::Careful()) {
    LanePlanner planner(style, 1);
    planner.BeginRun(view.Command);
    return planner.Plan(view, 0.0);
}

TEST(LanePlanner, GoesForPickupsAndOutOfTheWayOfObstaclesAndOtherwiseHolds) {
    struct Case {
        const char* name;
        LaneView view;
        float low;  // the lane chosen lies within these
        float high;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing ahead: holds", RunnerAt(1.0f), 1.0f, 1.0f});
    {
        LaneView view = RunnerAt(0.0f);
        view.Obstacles = {Obstacle(15.0f, 0.0f, 0.75f)};
        // Clear of it: half the runner, half the obstacle and the safety margin.
        cases.push_back({"an obstacle ahead in the lane: moves out", view, -3.4f, 3.4f});
    }
    {
        LaneView view = RunnerAt(0.0f);
        view.Pickups = {Suitcase(10.0f, -2.0f), Suitcase(14.0f, -2.0f)};
        cases.push_back({"suitcases on the left: goes left", view, -2.6f, -1.4f});
    }
    {
        LaneView view = RunnerAt(0.0f, 2);
        view.Pickups = {Item(12.0f, 2.5f), Item(16.0f, 2.5f)};
        cases.push_back({"items on the right with room for them: goes right", view, 1.8f, 3.2f});
    }
    {
        LaneView view = RunnerAt(-2.0f);
        view.Pickups = {Suitcase(8.0f, -2.0f), Suitcase(12.0f, 2.0f), Suitcase(16.0f, 2.0f)};
        cases.push_back({"the nearest suitcase first, then the two beyond", view, -2.6f, -1.4f});
    }
    {
        LaneView view = RunnerAt(0.0f);
        view.Pickups = {Suitcase(20.0f, 0.0f), Suitcase(24.0f, 2.0f)};
        view.Obstacles = {Obstacle(18.0f, 0.0f, 1.5f)};
        cases.push_back(
            {"a suitcase behind an obstacle: takes the one beside it", view, 1.5f, 2.6f});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float lane = PlanOnce(c.view);
        EXPECT_GE(lane, c.low - 1e-4f);
        EXPECT_LE(lane, c.high + 1e-4f);
        for (const TrackBox& obstacle : c.view.Obstacles) {
            EXPECT_GE(std::fabs(lane - obstacle.Across), obstacle.HalfAcross + 0.4f + 0.3f)
                << "the runner passes clear of the obstacle";
        }
    }
}

// The stack lies ahead of the runner and follows its moves a little later, the front last: an
// obstacle that only the stack has still to pass keeps the runner from swinging it across.
TEST(LanePlanner, KeepsTheWholeStackClearNotOnlyTheRunner) {
    LaneView view = RunnerAt(0.0f, 8);
    view.Obstacles = {Obstacle(10.0f, 1.6f, 0.6f)};  // just past the front of the stack
    view.Pickups = {Suitcase(14.0f, 2.6f), Suitcase(18.0f, 2.6f)};
    EXPECT_LT(PlanOnce(view), 0.6f) << "the front would swing into it on the way right";

    LaneView alone = RunnerAt(0.0f);
    alone.Obstacles = view.Obstacles;
    alone.Pickups = view.Pickups;
    EXPECT_GT(PlanOnce(alone), 2.0f) << "a runner without a stack gets past it in time";
}

TEST(LanePlanner, ALapseLeavesItBlindToObstacles) {
    LaneView view = RunnerAt(0.0f);
    view.Obstacles = {Obstacle(15.0f, 0.0f, 0.75f)};
    PlayStyle lapsing = PlayStyle::Careful();
    lapsing.LapseChance = 1.0f;
    lapsing.LapseSec = 1.0f;
    LanePlanner planner(lapsing, 1);
    planner.BeginRun(0.0f);
    EXPECT_EQ(planner.Plan(view, 0.0), 0.0f);
    EXPECT_TRUE(planner.Lapsing());
}

// Two suitcases equally far on either side: which one a bot takes is up to its style and its
// draws, the same every time for one seed.
TEST(LanePlanner, TheSeedDecidesBetweenChoicesAndRepeatsThem) {
    LaneView view = RunnerAt(0.0f);
    view.Pickups = {Suitcase(12.0f, -2.0f), Suitcase(12.0f, 2.0f)};
    const auto choices = [&view](std::uint64_t seed) {
        std::vector<float> lanes;
        for (int plan = 0; plan < 8; ++plan) {
            LanePlanner planner(PlayStyle::FromSeed(seed), seed + static_cast<std::uint64_t>(plan));
            planner.BeginRun(0.0f);
            lanes.push_back(planner.Plan(view, 0.0));
        }
        return lanes;
    };
    const std::vector<float> first = choices(3);
    EXPECT_EQ(choices(3), first);
    bool left = false;
    bool right = false;
    for (const float lane : first) {
        left = left || lane < -1.0f;
        right = right || lane > 1.0f;
    }
    EXPECT_TRUE(left && right) << "the draws break the tie both ways";
}

}  // namespace
