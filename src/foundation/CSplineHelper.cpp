/*
 * Answers questions about places and directions on a closed track by converting between TF and
 * metres and asking the spline for positions, tangents and up vectors. Steps by distance go
 * through GetTfFrom, and GetDeltaTfAround turns its result into a span that the forward test and
 * the raised position build on. The filtered vectors average samples along the track, and the turn
 * angle compares such an average ahead with the tangent here. No state is kept between calls.
 */
#include "foundation/CSplineHelper.h"

#include <cmath>

using platform::Vec3;

namespace {
// Unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0.0f);
}

// A distance brought back onto the track; a track without length leaves it as it is.
float WrapDistance(float distance, float length) {
    // fmod takes off whole laps: 1050 m on a 1000 m track becomes 50 m.
    return length > 0.0f ? std::fmod(distance, length) : distance;
}

// With TFs 0.02 and 0.97, d is -0.95, a lead of 0.05 across the seam. A span of 0.1 accepts it,
// since 0.05 <= 0.1 and -0.95 < -0.9; a span of 0.03 does not.
bool IsAheadAcrossSeam(float d, float span) { return d + 1.0f <= span && d < -(1.0f - span); }
}  // namespace

// On a 1000 m track, 950 m plus 100 m wraps to 50 m, and 20 m minus 50 m wraps to 970 m. Only one
// lap is added or removed, so `distance` has to be shorter than a lap.
float CSplineHelper::GetTfFrom(const Spline& path, float curr_tf, float distance) {
    const float length = path.Length();
    float d = path.TfToDistance(curr_tf) + distance;
    if (distance > 0.0f && d > length) {
        d -= length;
    } else if (distance <= 0.0f && d < 0.0f) {
        d += length;
    }
    return path.DistanceToTf(d);
}

float CSplineHelper::GetDeltaTfAround(const Spline& spline, float ref_tf, float distance) {
    float delta = GetTfFrom(spline, ref_tf, distance) - ref_tf;
    // A negative difference means the step crossed the seam: from 0.95 to 0.05 gives -0.9, which
    // becomes 0.1. A backward step is likewise expressed as the long way round forward, so 0.5 to
    // 0.4 gives 0.9.
    if (delta < 0.0f) delta += 1.0f;
    return delta;
}

float CSplineHelper::AddTf(float ref_tf, float delta_tf) {
    // fmod keeps the sign of its argument, so the result lies in [0, 1) only for a sum that is not
    // negative.
    return std::fmod(ref_tf + delta_tf, 1.0f);
}

float CSplineHelper::SubstractTf(float ref_tf, float delta_tf) {
    float x = ref_tf - delta_tf;
    // 0.1 minus 0.3 gives -0.2, which becomes 0.8. One lap is added at most.
    if (x < 0.0f) x += 1.0f;
    return std::fmod(x, 1.0f);
}

bool CSplineHelper::IsInForward(float tf1, float tf2, float delta_tf) {
    const float d = tf1 - tf2;
    // A positive difference passes whatever its size; delta_tf limits only the lead across the
    // seam.
    return d > 0.0f || IsAheadAcrossSeam(d, delta_tf);
}

bool CSplineHelper::IsPositionInForward(const Spline& spline, const Vec3& position, float cur_tf,
                                        float max_dist) {
    // The metre limit becomes a TF span measured from cur_tf, so it can be compared with TF
    // differences.
    const float span = GetDeltaTfAround(spline, cur_tf, max_dist);
    const float d = spline.NearestTf(position) - cur_tf;
    return d > 0.0f || IsAheadAcrossSeam(d, span);
}

Vec3 CSplineHelper::GetRightVecFast(const Spline& spline, float tf) {
    return glm::cross(Normalized(spline.TangentAtTfFast(tf)), spline.UpAtTfFast(tf));
}

Vec3 CSplineHelper::GetTangentVecFast(const Spline& spline, const Vec3& pos) {
    return Normalized(spline.TangentAtTfFast(spline.NearestTf(pos)));
}

void CSplineHelper::GetVecsFast(const Spline& spline, const Vec3& pos, SSplineVecs& spline_vecs) {
    // One nearest-point search serves all three vectors, which keeps them at the same place on the
    // track.
    const float tf = spline.NearestTf(pos);
    spline_vecs.Tangent = spline.TangentAtTfFast(tf);
    spline_vecs.Up = spline.UpAtTfFast(tf);
    spline_vecs.Right = glm::cross(spline_vecs.Up, spline_vecs.Tangent);
}

float CSplineHelper::GetRight(const Spline& spline, const Vec3& position) {
    const float tf = spline.NearestTf(position);
    return glm::dot(position - spline.PositionAtTfFast(tf), GetRightVecFast(spline, tf));
}

Vec3 CSplineHelper::GetPostion(const Spline& spline, float ref_tf, float distance,
                               float height_above_spline) {
    // The delta is never negative, so fmod is enough to wrap it, for backward distances too: 0.5
    // plus 0.9 gives 0.4.
    const float tf = std::fmod(ref_tf + GetDeltaTfAround(spline, ref_tf, distance), 1.0f);
    return spline.PositionAtTfFast(tf) + spline.UpAtTfFast(tf) * height_above_spline;
}

Vec3 CSplineHelper::GetFilteredTangent(const Spline& spline, float cur_tf, float step_size,
                                       int count) {
    const float d0 = spline.TfToDistance(cur_tf);
    const float length = spline.Length();
    Vec3 sum(0.0f);
    for (int i = 0; i < count; ++i) {
        const float d = WrapDistance(d0 + static_cast<float>(i) * step_size, length);
        sum += spline.TangentAtDistance(d);
    }
    // Averaged vectors are shorter than unit length in a bend, hence the normalising. A count of
    // zero or less gives the zero vector and avoids a division by zero.
    return count > 0 ? Normalized(sum / static_cast<float>(count)) : Vec3(0.0f);
}

Vec3 CSplineHelper::GetFilteredUp(const Spline& spline, float cur_tf, float step_size, int count) {
    const float d0 = spline.TfToDistance(cur_tf);
    const float length = spline.Length();
    Vec3 sum(0.0f);
    for (int i = 0; i < count; ++i) {
        const float d = WrapDistance(d0 + static_cast<float>(i) * step_size, length);
        sum += spline.UpAtTfFast(spline.DistanceToTf(d));
    }
    return count > 0 ? Normalized(sum / static_cast<float>(count)) : Vec3(0.0f);
}

Vec3 CSplineHelper::GetFilteredRight(const Spline& spline, float cur_tf, float step_size,
                                     int count) {
    // The two means need not be perpendicular, so the result can be shorter than a unit vector.
    return glm::cross(GetFilteredUp(spline, cur_tf, step_size, count),
                      GetFilteredTangent(spline, cur_tf, step_size, count));
}

float CSplineHelper::GetTurnAngleDeg(const Spline& spline, float cur_tf, float dist_from_cur_tf,
                                     float step_size, int cnt) {
    const float ahead_tf = GetTfFrom(spline, cur_tf, dist_from_cur_tf);
    // The turn is the heading change seen from above, so both directions are laid flat.
    Vec3 from = spline.TangentAtTfFast(cur_tf);
    Vec3 to = GetFilteredTangent(spline, ahead_tf, step_size, cnt);
    from.y = 0.0f;
    to.y = 0.0f;
    from = Normalized(from);
    to = Normalized(to);
    // A direction is zero here when it was vertical, when its samples cancelled out or when cnt is
    // not positive; no angle can be measured then.
    if (from == Vec3(0.0f) || to == Vec3(0.0f)) return 0.0f;
    // Clockwise seen from above (from +z toward +x) is positive.
    const float sin_angle = glm::dot(glm::cross(from, to), platform::WorldUp);
    float angle = std::atan2(sin_angle, glm::dot(from, to)) * platform::Rad2Deg;
    // atan2 already answers within 180 degrees either way, so the two folds in effect only turn
    // -180 into 180; -30 goes to 330 and back.
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

void CSplineHelper::ComputeSplineVectorsByDistance(const Spline& spline, float distance,
                                                   float delta_distance_meter, Vec3& spline_tangent,
                                                   Vec3& spline_right, bool interp) {
    Vec3 tangent(0.0f);
    if (interp) {
        const float length = spline.Length();
        const float delta = delta_distance_meter;
        const float samples[] = {distance, distance - delta, distance - 2.0f * delta,
                                 distance + delta, distance + 2.0f * delta};
        int used = 0;
        for (float d : samples) {
            // Samples outside the track are dropped, not wrapped. At 5 m with a 10 m delta, only
            // 5, 15 and 25 m count, so the mean leans forward near the start. If none qualifies,
            // the tangent stays zero and so do both outputs.
            if (d > 0.0f && d < length) {
                tangent += spline.TangentAtDistance(d);
                ++used;
            }
        }
        if (used > 0) tangent /= static_cast<float>(used);
    } else {
        tangent = spline.TangentAtDistance(distance);
    }
    tangent.y = 0.0f;
    tangent = Normalized(tangent);
    // Up is not flattened, so the right vector can still tilt with the track's banking.
    const Vec3 up = spline.UpAtTfFast(spline.DistanceToTf(distance));
    spline_right = Normalized(glm::cross(tangent, up));
    spline_tangent = Normalized(tangent);
}
