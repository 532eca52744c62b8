#pragma once
// Where the runner and each of its stacked suitcases would be across the track on a planned
// way: the command ramps to a first lane at the steering's rate once the finger has reacted,
// and, from a switch time on, to a second lane; the runner follows the command and each
// suitcase follows the one before it a little later, on the line straight ahead of the runner,
// which strays from the track's centre where it bends. Times are seconds from now.
#include <cstddef>
#include <limits>

#include "main/autoplay/LaneView.h"

// One lane, or one lane until a pickup is reached and then another.
struct LanePath {
    float First = 0.0f;
    float SwitchSec = std::numeric_limits<float>::infinity();
    float Second = 0.0f;

    static LanePath Hold(float lane) {
        return {lane, std::numeric_limits<float>::infinity(), lane};
    }
};

class LaneMotion {
public:
    // The steering's ramp, and how long the finger takes to start moving it.
    static constexpr float CommandRampMeterSec = 15.0f;
    static constexpr float ReactionSec = 0.02f;
    // How much later each suitcase of the stack follows the one before it (each physics step
    // closes four sevenths of its sideways gap).
    static constexpr float LinkLagSec = 0.015f;

    LaneMotion(const LaneView& view, LanePath path);

    // The offset of body `index` of the view (0: the runner) at time `t`.
    float AcrossAt(std::size_t index, float t) const;
    // The same with the bend's part given: `stray` is StrayFor(view, index, t), which does not
    // depend on the way, so that a planner trying many ways works it out once.
    float AcrossAt(std::size_t index, float t, float stray) const;
    // The lowest and highest offset body `index` passes through between `t0` and `t1`.
    struct Span {
        float Low;
        float High;
    };
    // The lowest and highest command between `t0` and `t1`.
    Span CommandOver(float t0, float t1) const;
    Span AcrossOver(std::size_t index, float t0, float t1) const;
    // The same with the bend's part at `t0`, at `t1` and at the body's lag given.
    struct Strays {
        float AtStart;
        float AtEnd;
        float AtLag;
    };
    Span AcrossOver(std::size_t index, float t0, float t1, Strays strays) const;

    // What does not depend on the way: the forward speed planned with, when body `index` and
    // `box` begin and stop overlapping along the track (the box stands still; `End` < 0 when
    // the body is past it already), and how far the bend takes the body aside at time `t`.
    struct Window {
        float Begin;
        float End;
    };
    static float PlannedSpeed(const LaneView& view);
    static Window AlongOverlap(const LaneView& view, std::size_t index, const TrackBox& box);
    static float StrayFor(const LaneView& view, std::size_t index, float t);
    static float LagOf(std::size_t index) { return static_cast<float>(index) * LinkLagSec; }

private:
    float CommandAt(float t) const;

    const LaneView& view_;
    LanePath path_;
    float at_switch_;  // the command when the second lane is taken
};
