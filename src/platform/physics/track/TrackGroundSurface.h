#pragma once
// The road of a track as ground: within half the road's width of the track's centre line, the
// road's surface as TrackRoad sweeps it (the centre line moved across along the track's right
// vector), tilted with the slope and the bank; everywhere else, and beyond the ends of an open
// track, a horizontal base plane (the field around the road). The surface is a height field: a
// point under the road or beside a raised road finds the road above it, not a wall.
#include "platform/physics/GroundSurface.h"
#include "platform/physics/track/RoadFootprint.h"
#include "platform/spline/TrackSpline.h"

namespace platform {

struct TrackGroundSettings {
    float Width = 6.0f;       // of the road, centred on the track
    float BaseHeight = 0.0f;  // of the plane around it
};

class TrackGroundSurface final : public GroundSurface {
public:
    // An uninitialised spline gives a surface that is the base plane everywhere.
    TrackGroundSurface(TrackSpline spline, TrackGroundSettings settings);

    // Over the field away from the road, answers at once. Near the road, starts from the hint's
    // place along the track when it is this surface's (a body's corners, step after step);
    // otherwise, or when the hint does not lead to a sure answer, from the track's nearest
    // point, which looks only at the part of the track near the point.
    GroundPoint Under(const Vec3& point, GroundHint& hint) const override;

    const TrackSpline& Spline() const { return spline_; }
    const TrackGroundSettings& Settings() const { return settings_; }

private:
    // Where the vertical line through a point meets the road's cross-section, found from a
    // starting place along the track.
    struct RoadSpot {
        float Along = 0.0f;   // metres along the track
        float Across = 0.0f;  // metres from the centre line along the track's right vector
        float Height = 0.0f;
        Vec3 Normal = WorldUp;
        float FirstStep = 0.0f;  // how far the starting place was from the point, along
        // False beyond the ends of an open track, where the road is upright, or when the steps
        // did not settle.
        bool Found = false;
    };
    RoadSpot Locate(const Vec3& point, float along) const;
    bool OnRoad(const RoadSpot& spot) const;
    float Wrap(float along) const;

    TrackSpline spline_;
    TrackGroundSettings settings_;
    RoadFootprint footprint_;
};

}  // namespace platform
