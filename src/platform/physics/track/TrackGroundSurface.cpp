#include "platform/physics/track/TrackGroundSurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A hint (another corner of the body, or the same corner a step ago) is within a metre and
// settles in a step or two, as does a fresh nearest point. Only a bend far tighter than a
// road's would need more.
constexpr int MaxSteps = 8;
// Closer than this to the cross-section through the point, the road's tangent plane there
// gives the height to well under a millimetre: the slope and the bank of a road change little
// over a few centimetres.
constexpr float SettledMeter = 0.05f;
// A body's corners move less than this between two queries.
constexpr float MaxHintStepMeter = 2.0f;
// A road whose up vector is this close to level is a wall, not ground.
constexpr float MinUpY = 1e-3f;

// The z component of the cross product of two horizontal vectors given by their x and z.
float Cross2(float ax, float az, float bx, float bz) { return ax * bz - az * bx; }

}  // namespace

TrackGroundSurface::TrackGroundSurface(TrackSpline spline, TrackGroundSettings settings)
    : spline_(std::move(spline)),
      settings_(settings),
      footprint_(spline_, settings_.Width * 0.5f) {}

GroundPoint TrackGroundSurface::Under(const Vec3& point, GroundHint& hint) const {
    const GroundPoint base{settings_.BaseHeight, WorldUp};
    if (!IsFinite(point)) return base;
    const RoadFootprint::Coverage coverage = footprint_.At(point.x, point.z);
    if (coverage == RoadFootprint::Coverage::None) return base;
    RoadSpot spot;
    if (hint.Owner == this) spot = Locate(point, hint.Along);
    // A hint that needs a long first step is from somewhere else (a body placed anew). Over a
    // single pass of the track, a hint followed to its place is the answer, on the road or
    // beside it; where the track passes more than once, a place beside the road may be on
    // another part of it.
    const bool settled = spot.Found && spot.FirstStep <= MaxHintStepMeter;
    const bool sure =
        coverage == RoadFootprint::Coverage::OnePass ? settled : settled && OnRoad(spot);
    if (!sure) spot = Locate(point, spline_.Project(point).Distance);
    hint = {this, spot.Along};
    return OnRoad(spot) ? GroundPoint{spot.Height, spot.Normal} : base;
}

bool TrackGroundSurface::OnRoad(const RoadSpot& spot) const {
    return spot.Found && std::fabs(spot.Across) <= settings_.Width * 0.5f;
}

float TrackGroundSurface::Wrap(float along) const {
    const float length = spline_.Length();
    if (!spline_.IsClosed() || length <= 0.0f) return std::clamp(along, 0.0f, length);
    along = std::fmod(along, length);
    return along < 0.0f ? along + length : along;
}

// Newton on the offset along the track: the vertical line through the point meets the road's
// tangent plane at the current place `a` metres ahead and `s` across; moving `a` on brings the
// cross-section to the point. Cross-sections fan out on a bend, so each step leaves about |s|
// times the curvature of the gap.
TrackGroundSurface::RoadSpot TrackGroundSurface::Locate(const Vec3& point, float along) const {
    RoadSpot spot;
    along = Wrap(along);
    for (int step = 0; step < MaxSteps; ++step) {
        const TrackFrame f = spline_.FrameAtDistanceFast(along);
        // Horizontally, point - position = a * tangent + s * right.
        const float det = Cross2(f.Tangent.x, f.Tangent.z, f.Right.x, f.Right.z);
        if (std::fabs(det) < MinUpY) return spot;
        const float dx = point.x - f.Position.x;
        const float dz = point.z - f.Position.z;
        const float a = Cross2(dx, dz, f.Right.x, f.Right.z) / det;
        const float s = Cross2(f.Tangent.x, f.Tangent.z, dx, dz) / det;
        spot.Along = along;
        spot.Across = s;
        spot.Height = f.Position.y + a * f.Tangent.y + s * f.Right.y;
        spot.Normal = f.Up;
        spot.Found = std::fabs(a) < SettledMeter;
        if (step == 0) spot.FirstStep = std::fabs(a);
        if (spot.Found) return spot;
        const float next = Wrap(along + a);
        if (next == along) return spot;  // held at an end: the point lies beyond it
        along = next;
    }
    return spot;
}

}  // namespace platform
