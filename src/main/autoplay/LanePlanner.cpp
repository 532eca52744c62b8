#include "main/autoplay/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A lost suitcase is worth this many pickups: avoiding comes first.
constexpr float ObstacleWeight = 10.0f;
// What a crash costs besides the stack it scatters (the runner is thrown back).
constexpr float CrashCost = 3.0f;
// The price of moving a metre from the lane held, so that the bot does not dither.
constexpr float MoveCostPerMeter = 0.03f;
// A pickup this many seconds away is worth half as much as one at hand.
constexpr float DiscountSec = 0.8f;
// An item with no suitcase to go into stays on the road; touching it is worth little.
constexpr float NoRoomShare = 0.2f;
// How late a turn to the second lane of a plan may come and still keep the stack clear.
constexpr float LateTurnSec = 0.2f;
// The stack sways more toward its front: each suitcase keeps this much more room.
constexpr float MarginPerSuitcaseMeter = 0.03f;
// The second lane of a plan is only a prospect, planned again soon: every other lane will do.
constexpr int SecondLaneStride = 2;
// A touch that only grazes a box may miss it.
constexpr float TouchSlackMeter = 0.05f;

bool Overlaps(LaneMotion::Span span, float centre, float reach) {
    return span.High > centre - reach && span.Low < centre + reach;
}

}  // namespace

LanePlanner::LanePlanner(PlayStyle style, std::uint64_t seed)
    : style_(style), random_(seed * 0xD1B54A32D192ED03ull + 0x1A9E) {}

void LanePlanner::BeginRun(float command) {
    lane_ = std::clamp(command, -LaneLimitMeter, LaneLimitMeter);
    lapse_until_sec_ = -1.0;
    lapsing_ = false;
}

float LanePlanner::Plan(const LaneView& view, double now_sec) {
    if (view.Bodies.empty()) return lane_;
    UpdateLapse(now_sec);
    DrawWorths(view);
    LookAhead(view);
    // The lane held goes first, so that another has to be better to be taken.
    float best = lane_;
    float best_score = BestStartingWith(view, lane_);
    for (int i = 0; i < LaneCount(); ++i) {
        const float score = BestStartingWith(view, LaneAt(i));
        if (score > best_score) {
            best = LaneAt(i);
            best_score = score;
        }
    }
    lane_ = best;
    return lane_;
}

float LanePlanner::LaneAt(int index) {
    return -LaneLimitMeter + static_cast<float>(index) * LaneStepMeter;
}

int LanePlanner::LaneCount() {
    return static_cast<int>(std::lround(2.0f * LaneLimitMeter / LaneStepMeter)) + 1;
}

float LanePlanner::BestStartingWith(const LaneView& view, float lane) const {
    Haul haul;
    float best = Score(view, LanePath::Hold(lane), &haul);
    if (haul.FirstTouchSec < 0.0f) return best;
    for (int i = 0; i < LaneCount(); i += SecondLaneStride) {
        best = std::max(best, Score(view, {lane, haul.FirstTouchSec, LaneAt(i)}));
    }
    return best;
}

void LanePlanner::UpdateLapse(double now_sec) {
    lapsing_ = now_sec < lapse_until_sec_;
    if (lapsing_ || style_.LapseChance <= 0.0f) return;
    if (random_.Value() < style_.LapseChance) {
        lapse_until_sec_ = now_sec + style_.LapseSec;
        lapsing_ = true;
    }
}

void LanePlanner::DrawWorths(const LaneView& view) {
    worths_.resize(view.Pickups.size());
    for (std::size_t i = 0; i < view.Pickups.size(); ++i) {
        const float base = view.Pickups[i].IsSuitcase ? 1.0f : style_.ItemWorth;
        const float jitter = style_.PickupWorthJitter > 0.0f
                                 ? random_.Range(-1.0f, 1.0f) * style_.PickupWorthJitter
                                 : 0.0f;
        worths_[i] = base * (1.0f + jitter);
    }
    by_along_.resize(view.Pickups.size());
    std::iota(by_along_.begin(), by_along_.end(), std::size_t{0});
    std::stable_sort(by_along_.begin(), by_along_.end(), [&view](std::size_t a, std::size_t b) {
        return view.Pickups[a].Box.Along < view.Pickups[b].Box.Along;
    });
}

// Obstacles are judged as if the turn to the second lane came late: a plan that only just
// gets the stack out of the way after one more pickup would be put off from plan to plan until
// it could not.
float LanePlanner::Score(const LaneView& view, const LanePath& path, Haul* haul) const {
    const Haul collected = Collect(view, LaneMotion(view, path));
    if (haul) *haul = collected;
    const LanePath late{path.First, path.SwitchSec + LateTurnSec, path.Second};
    const float hits = lapsing_ ? 0.0f : HitCost(view, LaneMotion(view, late));
    const float moves = std::fabs(path.First - lane_) + 0.5f * std::fabs(path.Second - path.First);
    return collected.Worth - ObstacleWeight * hits - MoveCostPerMeter * moves;
}

float LanePlanner::Front(const LaneView& view) {
    float front = view.Bodies.front().Along;
    for (const TrackBox& body : view.Bodies) front = std::max(front, body.Along);
    return front;
}

void LanePlanner::LookAhead(const LaneView& view) {
    const float horizon = Front(view) + HorizonMeter;
    ahead_.clear();
    for (const std::size_t i : by_along_) {
        if (view.Pickups[i].Box.Along > horizon) break;
        ahead_.push_back(i);
    }
    contacts_.Build(view, ahead_, horizon,
                    {TouchSlackMeter, style_.SafetyMarginMeter, MarginPerSuitcaseMeter});
}

LanePlanner::Haul LanePlanner::Collect(const LaneView& view, const LaneMotion& motion) const {
    int room = view.ItemRoom;
    Haul haul;
    for (std::size_t n = 0; n < ahead_.size(); ++n) {
        const std::size_t i = ahead_[n];
        const TrackPickup& pickup = view.Pickups[i];
        const float t = TouchTime(motion, n, pickup.Box.Across);
        if (t < 0.0f) continue;
        float worth = worths_[i];
        if (pickup.IsSuitcase) {
            room += pickup.ItemRoom;
        } else if (room > 0) {
            --room;
        } else {
            worth *= NoRoomShare;
        }
        haul.Worth += worth / (1.0f + t / DiscountSec);
        if (haul.FirstTouchSec < 0.0f || t < haul.FirstTouchSec) haul.FirstTouchSec = t;
    }
    return haul;
}

// The front of the stack comes first, the runner last. Most pickups lie where no open touch
// can reach them on this way: the command it takes then tells, without looking at each body.
float LanePlanner::TouchTime(const LaneMotion& motion, std::size_t n, float across) const {
    const LaneContacts::Prospect& prospect = contacts_.ProspectOf(n);
    if (!prospect.AnyOpen) return prospect.FirstSettledSec;
    const LaneMotion::Span command = motion.CommandOver(prospect.FromSec, prospect.ToSec);
    if (command.High <= prospect.Low || command.Low >= prospect.High) {
        return prospect.FirstSettledSec;
    }
    for (const LaneContacts::Touch& touch : contacts_.TouchesOf(n)) {
        if (touch.Settled) {
            if (touch.SettledHit) return touch.AtSec;
            continue;
        }
        if (std::fabs(motion.AcrossAt(touch.Body, touch.AtSec, touch.Stray) - across) <
            touch.Reach) {
            return touch.AtSec;
        }
    }
    return -1.0f;
}

// Of the bodies an obstacle meets, the runner loses it the whole stack and is thrown back; a
// suitcase loses itself and those ahead of it, to an obstacle or a conveyor alike. So the first
// body it meets, the runner first, is the one that counts.
float LanePlanner::HitCost(const LaneView& view, const LaneMotion& motion) const {
    const float stacked = static_cast<float>(view.Bodies.size() - 1);
    float cost = 0.0f;
    for (std::size_t n = 0; n < contacts_.HazardCount(); ++n) {
        const TrackBox& hazard = contacts_.Hazard(n);
        for (const LaneContacts::Pass& pass : contacts_.PassesOf(n)) {
            const LaneMotion::Span span =
                motion.AcrossOver(pass.Body, pass.FromSec, pass.ToSec, pass.Strays);
            if (!Overlaps(span, hazard.Across, pass.Reach)) continue;
            const float k = static_cast<float>(pass.Body);
            cost += pass.Body == 0 ? CrashCost + stacked : stacked - k + 1.0f;
            break;
        }
    }
    return cost;
}
