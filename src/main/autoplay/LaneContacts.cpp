/*
 * Build flattens the contacts of all pickups into one array and those of all hazards into another,
 * with an end offset per pickup or hazard that TouchesOf and PassesOf turn back into ranges. Each
 * pickup's touches are also folded into a Prospect, which lets the planner rule out a way without
 * visiting every body. Hazards are kept as pointers into the view, so the view's boxes must stay
 * in place until the next Build.
 */
#include "main/autoplay/LaneContacts.h"

#include <algorithm>
#include <cmath>

namespace {

// Far more than the rounding of a few sums of metres, far less than anything the bot steers by.
constexpr float RoundingMeter = 1e-3f;

}  // namespace

void LaneContacts::Build(const LaneView& view, const std::vector<std::size_t>& pickups,
                         float horizon, Margins margins) {
    touches_.clear();
    pickup_ends_.clear();
    prospects_.clear();
    passes_.clear();
    hazard_ends_.clear();
    hazards_.clear();
    for (const std::size_t i : pickups) {
        // Taken before the touches are added, so that the prospect covers this pickup's alone.
        const std::size_t first_touch = touches_.size();
        AddTouches(view, view.Pickups[i].Box, margins.TouchSlack);
        pickup_ends_.push_back(touches_.size());
        AddProspect(view.Pickups[i].Box, first_touch);
    }
    AddHazards(view, view.Obstacles, 0, horizon, margins);
    AddHazards(view, view.Conveyors, 1, horizon, margins);
}

void LaneContacts::AddHazards(const LaneView& view, const std::vector<TrackBox>& boxes,
                              std::size_t first_body, float horizon, Margins margins) {
    for (const TrackBox& box : boxes) {
        // Judged by the near edge, so a box lying across the horizon still counts.
        if (box.Along - box.HalfAlong > horizon) continue;
        AddPasses(view, box, first_body, margins);
        // Pushed even when no body has a pass left, which keeps the offsets in step with hazards_.
        hazard_ends_.push_back(passes_.size());
        hazards_.push_back(&box);
    }
}

// Judged where each body is as it draws level with the pickup: a body that only sweeps past it
// on its way across may miss it.
void LaneContacts::AddTouches(const LaneView& view, const TrackBox& pickup, float slack) {
    // Any way will do for a settled touch: none has moved the command yet.
    const LaneMotion unmoved(view, LanePath::Hold(view.Command));
    for (std::size_t k = view.Bodies.size(); k-- > 0;) {
        const LaneMotion::Window window = LaneMotion::AlongOverlap(view, k, pickup);
        if (window.End < 0.0f) continue;
        // The middle of the window is when the centres are level. Once they have passed but the
        // boxes still overlap, now is used: a window from -0.3 to 0.1 s gives 0, not -0.1.
        const float level = std::max(0.5f * (window.Begin + window.End), 0.0f);
        const float reach = view.Bodies[k].HalfAcross + pickup.HalfAcross - slack;
        const float stray = LaneMotion::StrayFor(view, k, level);
        // Body 3 lags 0.045 s, so a touch at 0.03 s is settled; the runner has no lag and its
        // touches stay open.
        const bool settled = level < LaneMotion::LagOf(k);
        const bool hit =
            settled && std::fabs(unmoved.AcrossAt(k, level, stray) - pickup.Across) < reach;
        touches_.push_back({k, level, reach, stray, settled, hit});
    }
}

void LaneContacts::AddProspect(const TrackBox& pickup, std::size_t first_touch) {
    Prospect prospect;
    for (std::size_t j = first_touch; j < touches_.size(); ++j) {
        const Touch& touch = touches_[j];
        if (touch.Settled) {
            // The first hit in list order, from the front of the stack down, not the earliest in
            // time.
            if (touch.SettledHit && prospect.FirstSettledSec < 0.0f) {
                prospect.FirstSettledSec = touch.AtSec;
            }
            continue;
        }
        // The command time and the offsets as LaneMotion::AcrossAt has them.
        const float command_sec = touch.AtSec - LaneMotion::LagOf(touch.Body);
        // A hit needs command + stray within reach of the pickup: across 1.0, stray 0.2 and reach
        // 0.5 give 0.3 to 1.3, before the rounding allowance.
        const float low = pickup.Across - touch.Stray - touch.Reach - RoundingMeter;
        const float high = pickup.Across - touch.Stray + touch.Reach + RoundingMeter;
        if (!prospect.AnyOpen) {
            // The first open touch replaces the zero defaults, which would otherwise stretch the
            // bounds to take in 0.
            prospect = {prospect.FirstSettledSec, true, command_sec, command_sec, low, high};
            continue;
        }
        prospect.FromSec = std::min(prospect.FromSec, command_sec);
        prospect.ToSec = std::max(prospect.ToSec, command_sec);
        prospect.Low = std::min(prospect.Low, low);
        prospect.High = std::max(prospect.High, high);
    }
    // Added even without touches, so that prospects_ shares the pickups' numbering.
    prospects_.push_back(prospect);
}

void LaneContacts::AddPasses(const LaneView& view, const TrackBox& hazard, std::size_t first_body,
                             Margins margins) {
    for (std::size_t k = first_body; k < view.Bodies.size(); ++k) {
        const LaneMotion::Window window = LaneMotion::AlongOverlap(view, k, hazard);
        if (window.End < 0.0f) continue;
        const float reach = view.Bodies[k].HalfAcross + hazard.HalfAcross + margins.ObstacleMargin +
                            margins.ObstacleMarginPerBody * static_cast<float>(k);
        // A body already alongside is judged from now on.
        const float from = std::max(window.Begin, 0.0f);
        passes_.push_back(
            {k,
             from,
             window.End,
             reach,
             {LaneMotion::StrayFor(view, k, from), LaneMotion::StrayFor(view, k, window.End),
              LaneMotion::StrayFor(view, k, LaneMotion::LagOf(k))}});
    }
}

// Offsets are ends, so a range begins where the one before it stops; n must be below PickupCount.
LaneContacts::Range<LaneContacts::Touch> LaneContacts::TouchesOf(std::size_t n) const {
    const std::size_t first = n == 0 ? 0 : pickup_ends_[n - 1];
    return {touches_.data() + first, touches_.data() + pickup_ends_[n]};
}

LaneContacts::Range<LaneContacts::Pass> LaneContacts::PassesOf(std::size_t n) const {
    const std::size_t first = n == 0 ? 0 : hazard_ends_[n - 1];
    return {passes_.data() + first, passes_.data() + hazard_ends_[n]};
}
