#pragma once
// When each body of the runner's stack comes level with each pickup ahead and overlaps each
// obstacle and conveyor ahead along the track, and how far the track's bend takes it aside then.
// None of it depends on the lane the bot tries, so a plan works it out once for the hundreds of
// ways it weighs, which then only differ in the command's ramp.
#include <cstddef>
#include <vector>

#include "main/autoplay/LaneMotion.h"
#include "main/autoplay/LaneView.h"

class LaneContacts {
public:
    // A body drawing level with a pickup: it touches it if it is within `Reach` across then.
    // A suitcase that gets there before its lag has passed is where it is whichever way is
    // taken (the finger's move has not reached it yet): whether it touches is settled already.
    struct Touch {
        std::size_t Body;
        float AtSec;
        float Reach;
        float Stray;  // LaneMotion::StrayFor at AtSec
        bool Settled;
        bool SettledHit;
    };
    // What all the touches of one pickup come to before a way is tried: the first settled
    // touch that hits, and where the command must lie for an open one to hit at all. An open
    // touch reads the command between `FromSec` and `ToSec`; it can only hit with the command
    // between `Low` and `High` (a little wider than the touches need, for rounding).
    struct Prospect {
        float FirstSettledSec = -1.0f;  // < 0: none hits
        bool AnyOpen = false;
        float FromSec = 0.0f;
        float ToSec = 0.0f;
        float Low = 0.0f;
        float High = 0.0f;
    };
    // A body passing an obstacle between two times: it hits it if it comes within `Reach`.
    struct Pass {
        std::size_t Body;
        float FromSec;
        float ToSec;
        float Reach;
        LaneMotion::Strays Strays;
    };
    template <typename T>
    struct Range {
        const T* First;
        const T* Last;
        const T* begin() const { return First; }
        const T* end() const { return Last; }
    };
    // How much room a touch or a pass leaves across besides the two half widths.
    struct Margins {
        float TouchSlack = 0.0f;             // taken off a touch: a graze may miss
        float ObstacleMargin = 0.0f;         // kept off an obstacle by every body
        float ObstacleMarginPerBody = 0.0f;  // and this much more by each body further up
    };

    // `pickups`: the pickups of the view to look at, in the order they are to be counted.
    // Hazards (the obstacles, then the conveyors) that begin past `horizon` are left out.
    void Build(const LaneView& view, const std::vector<std::size_t>& pickups, float horizon,
               Margins margins);

    std::size_t PickupCount() const { return pickup_ends_.size(); }
    // The touches of the `n`-th pickup given to Build, the front of the stack first.
    Range<Touch> TouchesOf(std::size_t n) const;
    const Prospect& ProspectOf(std::size_t n) const { return prospects_[n]; }
    std::size_t HazardCount() const { return hazards_.size(); }
    // The passes of the `n`-th hazard looked at, the runner first (a conveyor lets it pass).
    Range<Pass> PassesOf(std::size_t n) const;
    // The obstacle or conveyor the `n`-th hazard is in the view.
    const TrackBox& Hazard(std::size_t n) const { return *hazards_[n]; }

private:
    void AddTouches(const LaneView& view, const TrackBox& pickup, float slack);
    void AddProspect(const TrackBox& pickup, std::size_t first_touch);
    void AddHazards(const LaneView& view, const std::vector<TrackBox>& boxes,
                    std::size_t first_body, float horizon, Margins margins);
    void AddPasses(const LaneView& view, const TrackBox& hazard, std::size_t first_body,
                   Margins margins);

    std::vector<Touch> touches_;
    std::vector<std::size_t> pickup_ends_;  // one past the last touch of each pickup
    std::vector<Prospect> prospects_;
    std::vector<Pass> passes_;
    std::vector<std::size_t> hazard_ends_;
    std::vector<const TrackBox*> hazards_;
};
