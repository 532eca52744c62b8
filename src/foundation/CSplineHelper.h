#pragma once
// Stateless helpers on a track spline: stepping a TF by a distance with wrap-around at the ends,
// forward tests on a closed track, positions above the track, smoothed direction vectors and the
// turn angle ahead. TF is the normalised track position, distances are metres along the track.
#include "platform/core/Math.h"
#include "platform/spline/TrackSpline.h"

struct SSplineVecs {
    platform::Vec3 Tangent{0.0f};
    platform::Vec3 Up{0.0f};
    platform::Vec3 Right{0.0f};
};

class CSplineHelper {
public:
    using Spline = platform::TrackSpline;
    using Vec3 = platform::Vec3;

    // The TF `distance` metres on from `curr_tf`, wrapping once past either end.
    static float GetTfFrom(const Spline& path, float curr_tf, float distance);
    // How far in TF `distance` metres reach from `ref_tf`, in [0, 1).
    static float GetDeltaTfAround(const Spline& spline, float ref_tf, float distance);
    static float AddTf(float ref_tf, float delta_tf);
    static float SubstractTf(float ref_tf, float delta_tf);
    // Whether `tf1` lies ahead of `tf2`, counting a lead across the track's seam only when it is
    // within `delta_tf`.
    static bool IsInForward(float tf1, float tf2, float delta_tf);
    static bool IsPositionInForward(const Spline& spline, const Vec3& position, float cur_tf,
                                    float max_dist);

    static Vec3 GetRightVecFast(const Spline& spline, float tf);
    static Vec3 GetTangentVecFast(const Spline& spline, const Vec3& pos);
    static void GetVecsFast(const Spline& spline, const Vec3& pos, SSplineVecs& spline_vecs);
    // Signed sideways offset of `position` from the track at its nearest point.
    static float GetRight(const Spline& spline, const Vec3& position);
    static Vec3 GetPostion(const Spline& spline, float ref_tf, float distance,
                           float height_above_spline);

    // Means over `count` samples `step_size` metres apart, starting at `cur_tf`.
    static Vec3 GetFilteredTangent(const Spline& spline, float cur_tf, float step_size, int count);
    static Vec3 GetFilteredUp(const Spline& spline, float cur_tf, float step_size, int count);
    static Vec3 GetFilteredRight(const Spline& spline, float cur_tf, float step_size, int count);
    // Signed degrees in (-180, 180] about world up from the tangent here to the smoothed tangent
    // `dist_from_cur_tf` metres ahead; positive turns right.
    static float GetTurnAngleDeg(const Spline& spline, float cur_tf, float dist_from_cur_tf,
                                 float step_size, int cnt);
    // A level tangent (optionally averaged over +-1 and +-2 steps inside the track) and the
    // right vector it makes with the track's up.
    static void ComputeSplineVectorsByDistance(const Spline& spline, float distance,
                                               float delta_distance_meter, Vec3& spline_tangent,
                                               Vec3& spline_right, bool interp);
};
