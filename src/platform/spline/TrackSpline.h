#pragma once
// The track curve: a smooth curve through control points, parameterised by arc length. TF is the
// normalised position along it, 0 at the start and 1 at the end (the start again on a loop).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/spline/CatmullRomCurve.h"
#include "platform/spline/SegmentGrid.h"

namespace platform {

struct TrackControlPoint {
    Vec3 Position{0.0f};
    // Bank about the tangent, degrees; positive tips the up vector towards the right. Blended
    // linearly between neighbouring points.
    float RollDeg = 0.0f;
};

struct TrackSplineSettings {
    bool Closed = false;               // a loop: the last point joins the first
    float SampleSpacingMeter = 0.25f;  // spacing of the arc-length and nearest-point tables
    std::string Label = "track";       // names the track in log lines
};

// The orthonormal frame of the track at one place. Right = Up x Tangent (+x for a track along
// +z with +y up).
struct TrackFrame {
    Vec3 Position{0.0f};
    Vec3 Tangent = WorldForward;
    Vec3 Up = WorldUp;
    Vec3 Right = WorldRight;
};

// Where a position lies relative to the track.
struct TrackProjection {
    float Tf = 0.0f;
    float Distance = 0.0f;    // metres along the track
    Vec3 Point{0.0f};         // the nearest track point
    float Separation = 0.0f;  // metres from the position to Point
};

class TrackSpline {
public:
    // Not initialised: every query answers the defaults (zero, the world axes).
    TrackSpline() = default;
    // Repeated neighbouring points are dropped (and, on a loop, a last point equal to the first).
    // Too few points or a non-finite one leave the spline uninitialised, with an error logged.
    explicit TrackSpline(const std::vector<Vec3>& points, TrackSplineSettings settings = {});
    explicit TrackSpline(const std::vector<TrackControlPoint>& points,
                         TrackSplineSettings settings = {});

    bool IsInitialised() const { return !curve_.IsEmpty(); }
    bool IsClosed() const { return settings_.Closed; }
    const std::string& Label() const { return settings_.Label; }
    // The points the curve passes through, after dropping repeats.
    const std::vector<TrackControlPoint>& ControlPoints() const { return points_; }

    float Length() const { return length_; }
    // Both clamp: TF to [0, 1], distance to [0, Length()].
    float TfToDistance(float tf) const;
    float DistanceToTf(float distance) const;

    // Exact values on the curve.
    TrackFrame FrameAtTf(float tf) const { return FrameAtDistance(TfToDistance(tf)); }
    TrackFrame FrameAtDistance(float distance) const;
    Vec3 PositionAtTf(float tf) const { return FrameAtTf(tf).Position; }
    Vec3 TangentAtTf(float tf) const { return FrameAtTf(tf).Tangent; }
    Vec3 UpAtTf(float tf) const { return FrameAtTf(tf).Up; }
    Vec3 RightAtTf(float tf) const { return FrameAtTf(tf).Right; }
    Vec3 PositionAtDistance(float distance) const { return FrameAtDistance(distance).Position; }
    Vec3 TangentAtDistance(float distance) const { return FrameAtDistance(distance).Tangent; }
    Vec3 UpAtDistance(float distance) const { return FrameAtDistance(distance).Up; }
    Vec3 RightAtDistance(float distance) const { return FrameAtDistance(distance).Right; }

    // Blended between neighbouring table samples: off the curve by at most the chord's sagitta
    // (well under a millimetre at the default spacing), for callers that query in bulk.
    Vec3 PositionAtTfFast(float tf) const;
    Vec3 TangentAtTfFast(float tf) const;
    Vec3 UpAtTfFast(float tf) const;
    // The whole frame, blended so and kept orthonormal.
    TrackFrame FrameAtDistanceFast(float distance) const;

    // The TF of the track point nearest to `position` (3-D distance).
    float NearestTf(const Vec3& position) const { return Project(position).Tf; }
    TrackProjection Project(const Vec3& position) const;

private:
    // One row of the tables: a curve parameter and what lies there.
    struct Sample {
        double U = 0.0;         // curve parameter
        double Distance = 0.0;  // arc length from the start
        double Speed = 0.0;     // |dC/du|
        Vec3 Position{0.0f};
        Vec3 Tangent{0.0f};
        Vec3 Up{0.0f};
    };

    // Two neighbouring samples and how far from the first to the second a TF lies.
    struct Blend {
        const Sample& From;
        const Sample& To;
        float X;
    };

    void Build(std::vector<TrackControlPoint> points);
    bool Validate(const std::vector<TrackControlPoint>& points);
    void DropRepeats(std::vector<TrackControlPoint>& points) const;
    void BuildTables();
    void AddPieceSamples(int piece, int count);

    void BuildBuckets();
    // The table interval holding a distance.
    size_t IntervalAtDistance(double distance) const;
    double DistanceToU(double distance) const;
    Blend BlendAtTf(float tf) const { return BlendAtDistance(TfToDistance(tf)); }
    Blend BlendAtDistance(double distance) const;
    // The arc length at u, searching the table outward from an interval near u.
    double UToDistance(double u, size_t near_interval) const;
    double ArcLength(int piece, double t0, double t1) const;

    Vec3 TangentAtU(double u) const;
    Vec3 UpAtU(double u, const Vec3& tangent) const;
    double RollDegAtU(double u) const;
    double RefineNearestU(const glm::dvec3& position, double u, double lo, double hi) const;

    TrackSplineSettings settings_;
    std::vector<TrackControlPoint> points_;
    CatmullRomCurve curve_;
    std::vector<Sample> samples_;
    std::vector<int> interval_piece_;  // the curve piece of table interval i (samples i, i + 1)
    SegmentGrid grid_;
    float length_ = 0.0f;
    // Distance buckets of equal length: the first table interval of each, for the distance
    // queries (a binary search of the table cost a sixth of a ground query).
    double bucket_meter_ = 1.0;
    std::vector<uint32_t> bucket_first_;
};

}  // namespace platform
