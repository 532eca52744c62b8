#pragma once
// What the bot sees of a run when it plans, in track coordinates: metres along the track and the
// sideways offset from its centre line (the offset the steering command is, + to the right).
#include <vector>

#include "main/autoplay/TrackBend.h"

// A box on the track: its centre and half extents along and across.
struct TrackBox {
    float Along = 0.0f;
    float Across = 0.0f;
    float HalfAlong = 0.0f;
    float HalfAcross = 0.0f;
};

// Something the runner or its stack picks up on touching it.
struct TrackPickup {
    TrackBox Box;
    bool IsSuitcase = false;
    int ItemRoom = 0;  // a suitcase: how many items it takes
};

struct LaneView {
    float Command = 0.0f;  // the steering command: where the runner is heading across
    float ForwardSpeedMeterSec = 0.0f;
    // The runner first, then its stacked suitcases from the nearest to the front one; each sways
    // after the one before it.
    std::vector<TrackBox> Bodies;
    int ItemRoom = 0;  // items the stack can still take
    std::vector<TrackPickup> Pickups;
    std::vector<TrackBox> Obstacles;
    // The conveyors beside the road: each takes any stacked suitcase steered onto it, and with
    // it those ahead of it, but lets the runner pass.
    std::vector<TrackBox> Conveyors;
    TrackBend Bend;

    void Clear() {
        Bend.Clear();
        Bodies.clear();
        Pickups.clear();
        Obstacles.clear();
        Conveyors.clear();
        ItemRoom = 0;
    }
};
