#include "main/autoplay/LaneMotion.h"

#include <algorithm>
#include <cmath>

namespace {

// A runner thrown back by an obstacle soon runs forward again: plan at a crawl at least.
constexpr float SlowestPlannedSpeedMeterSec = 1.0f;

float Ramp(float from, float to, float seconds) {
    const float reach = std::max(0.0f, seconds) * LaneMotion::CommandRampMeterSec;
    return from + std::clamp(to - from, -reach, reach);
}

}  // namespace

LaneMotion::LaneMotion(const LaneView& view, LanePath path)
    : view_(view),
      path_(path),
      at_switch_(std::isinf(path.SwitchSec)
                     ? path.First
                     : Ramp(view.Command, path.First, path.SwitchSec - ReactionSec)),
      speed_(std::max(view.ForwardSpeedMeterSec, SlowestPlannedSpeedMeterSec)) {}

// The finger is already down when it turns to the second lane: no second reaction.
float LaneMotion::CommandAt(float t) const {
    if (t <= path_.SwitchSec) return Ramp(view_.Command, path_.First, t - ReactionSec);
    return Ramp(at_switch_, path_.Second, t - path_.SwitchSec);
}

// The runner is where its command is; a suitcase closes in on the command's path until its lag
// has passed, then follows that path its lag behind, off it by the bend.
float LaneMotion::AcrossAt(std::size_t index, float t) const {
    if (index == 0) return CommandAt(t);
    const float lag = LagOf(index);
    if (t >= lag) return CommandAt(t - lag) + StrayAt(index, t);
    const float now = view_.Bodies[index].Across;
    return now + (CommandAt(0.0f) + StrayAt(index, lag) - now) * (t / lag);
}

float LaneMotion::StrayAt(std::size_t index, float t) const {
    const TrackBox& runner = view_.Bodies.front();
    return view_.Bend.StrayAt(runner.Along + speed_ * t, view_.Bodies[index].Along - runner.Along);
}

LaneMotion::Span LaneMotion::AcrossOver(std::size_t index, float t0, float t1) const {
    // Each piece of the way is monotonic, so its ends and the joints between pieces bound it.
    Span span{AcrossAt(index, t0), AcrossAt(index, t0)};
    const auto include = [&](float t) {
        const float x = AcrossAt(index, t);
        span = {std::min(span.Low, x), std::max(span.High, x)};
    };
    include(t1);
    const float lag = LagOf(index);
    for (const float joint : {lag, path_.SwitchSec + lag}) {
        if (t0 < joint && joint < t1) include(joint);
    }
    return span;
}

LaneMotion::Window LaneMotion::AlongOverlap(std::size_t index, const TrackBox& box) const {
    const TrackBox& body = view_.Bodies[index];
    const float reach = body.HalfAlong + box.HalfAlong;
    return {(box.Along - reach - body.Along) / speed_, (box.Along + reach - body.Along) / speed_};
}
