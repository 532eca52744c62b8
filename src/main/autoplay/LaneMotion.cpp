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
                     : Ramp(view.Command, path.First, path.SwitchSec - ReactionSec)) {}

// The finger is already down when it turns to the second lane: no second reaction.
float LaneMotion::CommandAt(float t) const {
    if (t <= path_.SwitchSec) return Ramp(view_.Command, path_.First, t - ReactionSec);
    return Ramp(at_switch_, path_.Second, t - path_.SwitchSec);
}

// Each piece of the ramp is monotonic, also as rounded: its ends and the switch bound it.
LaneMotion::Span LaneMotion::CommandOver(float t0, float t1) const {
    const float start = CommandAt(t0);
    const float end = CommandAt(t1);
    Span span{std::min(start, end), std::max(start, end)};
    if (t0 <= path_.SwitchSec && path_.SwitchSec <= t1) {
        span = {std::min(span.Low, at_switch_), std::max(span.High, at_switch_)};
    }
    return span;
}

// The runner is where its command is; a suitcase closes in on the command's path until its lag
// has passed, then follows that path its lag behind, off it by the bend.
float LaneMotion::AcrossAt(std::size_t index, float t) const {
    return AcrossAt(index, t, StrayFor(view_, index, t));
}

float LaneMotion::AcrossAt(std::size_t index, float t, float stray) const {
    if (index == 0) return CommandAt(t);
    const float lag = LagOf(index);
    if (t >= lag) return CommandAt(t - lag) + stray;
    const float now = view_.Bodies[index].Across;
    return now + (CommandAt(0.0f) + stray - now) * (t / lag);
}

float LaneMotion::PlannedSpeed(const LaneView& view) {
    return std::max(view.ForwardSpeedMeterSec, SlowestPlannedSpeedMeterSec);
}

// Before its lag has passed a suitcase heads for where the bend will have taken it by then.
float LaneMotion::StrayFor(const LaneView& view, std::size_t index, float t) {
    if (index == 0) return 0.0f;
    const TrackBox& runner = view.Bodies.front();
    const float when = std::max(t, LagOf(index));
    return view.Bend.StrayAt(runner.Along + PlannedSpeed(view) * when,
                             view.Bodies[index].Along - runner.Along);
}

LaneMotion::Span LaneMotion::AcrossOver(std::size_t index, float t0, float t1) const {
    const float lag = LagOf(index);
    return AcrossOver(
        index, t0, t1,
        {StrayFor(view_, index, t0), StrayFor(view_, index, t1), StrayFor(view_, index, lag)});
}

LaneMotion::Span LaneMotion::AcrossOver(std::size_t index, float t0, float t1,
                                        Strays strays) const {
    // Each piece of the way is monotonic, so its ends and the joints between pieces bound it.
    const float start = AcrossAt(index, t0, strays.AtStart);
    const float end = AcrossAt(index, t1, strays.AtEnd);
    Span span{std::min(start, end), std::max(start, end)};
    const auto include = [&](float t, float stray) {
        const float x = AcrossAt(index, t, stray);
        span = {std::min(span.Low, x), std::max(span.High, x)};
    };
    const float lag = LagOf(index);
    if (t0 < lag && lag < t1) include(lag, strays.AtLag);
    const float turn = path_.SwitchSec + lag;
    if (t0 < turn && turn < t1) include(turn, StrayFor(view_, index, turn));
    return span;
}

LaneMotion::Window LaneMotion::AlongOverlap(const LaneView& view, std::size_t index,
                                            const TrackBox& box) {
    const TrackBox& body = view.Bodies[index];
    const float reach = body.HalfAlong + box.HalfAlong;
    const float speed = PlannedSpeed(view);
    return {(box.Along - reach - body.Along) / speed, (box.Along + reach - body.Along) / speed};
}
