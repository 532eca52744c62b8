/*
 * Checks spline helper functions that step along a track, compare positions on it and derive
 * direction vectors and turn angles. Positions are given as tf, a fraction of the track's length
 * from 0 to 1, while steps and reaches are in metres. Two shapes supply the expected values: a
 * straight line, where metres and tf convert by 100, and a circle, where the tangent turns evenly
 * with distance. Much of the checking is about the seam, where tf falls from 1 back to 0, and
 * about which side a right vector points to.
 */
#include "foundation/CSplineHelper.h"

#include <gtest/gtest.h>

#include "support/ExpectNear.h"

#include <cmath>
#include <vector>

namespace {

using platform::Pi;
using platform::TrackSpline;
using platform::Vec3;

using testsupport::ExpectNear;

// 100 m straight along +z.
TrackSpline Straight() {
    // The control points are unevenly spaced, 40 m and then 60 m, yet the tests convert with
    // metres / 100. This holds only while tf measures length rather than control segments.
    return TrackSpline(std::vector<Vec3>{{0, 0, 0}, {0, 0, 40}, {0, 0, 100}});
}

// A flat circle of about 100 m; `clockwise` seen from above turns right all the way.
TrackSpline Circle(bool clockwise, bool closed = true) {
    const float radius = 100.0f / (2.0f * Pi);
    std::vector<Vec3> points;
    // The angle stops one step short of a full turn, so the first point is not duplicated. Closing
    // the spline supplies the last stretch; left open, the arc ends at 47/48 of the circle, about
    // 98 m.
    for (int i = 0; i < 48; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 48.0f;
        // Negating x mirrors the circle. The clockwise one starts at -x heading along +z and bends
        // toward +x, which the turn tests count as right.
        points.push_back(
            {radius * std::cos(a) * (clockwise ? -1.0f : 1.0f), 0.0f, radius * std::sin(a)});
    }
    return TrackSpline(points, {.Closed = closed});
}

TEST(SplineHelperTf, StepsByDistanceAndWrapsOnceAtTheEnds) {
    const TrackSpline track = Straight();
    ASSERT_NEAR(track.Length(), 100.0f, 1e-3f);
    struct Case {
        const char* name;
        float from_meter;
        float distance;
        float expected_meter;
    };
    // Past the end, 95 + 10 m is tf 1.05, which loses one lap and becomes 0.05. In the last case
    // 50 + 250 m is tf 3.0; taking off a single lap leaves 2.0, which ends up clamped at 100 m.
    const Case cases[] = {
        {"forward inside", 20.0f, 10.0f, 30.0f},
        {"forward past the end", 95.0f, 10.0f, 5.0f},
        {"backward past the start", 5.0f, -10.0f, 95.0f},
        {"backward inside", 50.0f, -10.0f, 40.0f},
        {"no step", 0.0f, 0.0f, 0.0f},
        {"more than a lap wraps once, then clamps", 50.0f, 250.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float tf = CSplineHelper::GetTfFrom(track, c.from_meter / 100.0f, c.distance);
        EXPECT_NEAR(track.TfToDistance(tf), c.expected_meter, 1e-3f);
    }
    // The delta is the forward gap from the start to the stepped position, wrapped into one lap.
    // Going back 10 m from 0.05 lands on 0.95, so the result is 0.9 and not -0.1; callers cannot
    // read the direction from its sign.
    EXPECT_NEAR(CSplineHelper::GetDeltaTfAround(track, 0.95f, 10.0f), 0.1f, 1e-5f);
    EXPECT_NEAR(CSplineHelper::GetDeltaTfAround(track, 0.05f, -10.0f), 0.9f, 1e-5f);
    EXPECT_NEAR(CSplineHelper::GetDeltaTfAround(track, 0.2f, 10.0f), 0.1f, 1e-5f);
}

TEST(SplineHelperTf, AddAndSubtractStayInsideOneLap) {
    struct Case {
        float ref_tf;
        float delta_tf;
        float added;
        float subtracted;
    };
    // Results fall in a range that includes 0 but not 1: 0.5 + 0.5 is a full lap and gives 0.
    // Subtraction borrows a lap when it goes negative, as in 0.2 - 0.3 = -0.1, which becomes 0.9.
    const Case cases[] = {
        {0.2f, 0.3f, 0.5f, 0.9f},
        {0.9f, 0.2f, 0.1f, 0.7f},
        {0.1f, 0.2f, 0.3f, 0.9f},
        {0.5f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref_tf << " and " << c.delta_tf);
        EXPECT_NEAR(CSplineHelper::AddTf(c.ref_tf, c.delta_tf), c.added, 1e-6f);
        EXPECT_NEAR(CSplineHelper::SubstractTf(c.ref_tf, c.delta_tf), c.subtracted, 1e-6f);
    }
}

TEST(SplineHelperForward, AheadOrAheadAcrossTheSeamWithinTheSpan) {
    struct Case {
        const char* name;
        float tf1;
        float tf2;
        float delta_tf;
        bool expected;
    };
    // The span matters only when tf1 is not the larger value. Then the gap is taken across the
    // seam: from 0.95 to 0.05 it is 0.05 + 1 - 0.95 = 0.1, inside a span of 0.2 but outside 0.05.
    // From 0.9 to 0.5 it is 0.6, too far to count as ahead.
    const Case cases[] = {
        {"across the seam within the span", 0.05f, 0.95f, 0.2f, true},
        {"across the seam beyond the span", 0.05f, 0.95f, 0.05f, false},
        {"plainly ahead, whatever the span", 0.6f, 0.5f, 0.0f, true},
        {"level", 0.5f, 0.5f, 0.5f, false},
        {"behind", 0.4f, 0.5f, 0.2f, false},
        {"far ahead of the seam is behind", 0.5f, 0.9f, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSplineHelper::IsInForward(c.tf1, c.tf2, c.delta_tf), c.expected);
    }
}

TEST(SplineHelperForward, PositionTestUsesTheSpanOfTheGivenDistance) {
    const TrackSpline loop = Circle(false);
    const Vec3 just_past_the_seam = loop.PositionAtTf(0.05f);
    struct Case {
        const char* name;
        Vec3 position;
        float cur_tf;
        float max_dist_fraction;  // of the lap
        bool expected;
    };
    const Case cases[] = {
        {"ahead across the seam, in reach", just_past_the_seam, 0.95f, 0.2f, true},
        {"ahead across the seam, out of reach", just_past_the_seam, 0.95f, 0.05f, false},
        {"ahead on the lap", loop.PositionAtTf(0.6f), 0.5f, 0.01f, true},
        {"behind", loop.PositionAtTf(0.4f), 0.5f, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper takes its reach in metres. Multiplying the fraction by the loop's length
        // keeps the cases independent of the spline's exact length, which is only about 100 m.
        EXPECT_EQ(CSplineHelper::IsPositionInForward(loop, c.position, c.cur_tf,
                                                     c.max_dist_fraction * loop.Length()),
                  c.expected);
    }
}

TEST(SplineHelperVectors, SideVectorsAndOffsets) {
    const TrackSpline track = Straight();
    // Tangent x up: the right vector of this helper points to -x on a track along +z.
    ExpectNear(CSplineHelper::GetRightVecFast(track, 0.5f), {-1, 0, 0}, 1e-4f);
    // The result is the signed offset along the helper's right vector. With that vector at -x, a
    // point at x = 2 gives -2, and the 3 m of height in the next check adds nothing.
    EXPECT_NEAR(CSplineHelper::GetRight(track, {2.0f, 0.0f, 50.0f}), -2.0f, 1e-3f);
    EXPECT_NEAR(CSplineHelper::GetRight(track, {-1.5f, 3.0f, 20.0f}), 1.5f, 1e-3f);
    ExpectNear(CSplineHelper::GetTangentVecFast(track, {3.0f, 1.0f, 70.0f}), {0, 0, 1}, 1e-4f);
    // The Right stored here is the opposite of what GetRightVecFast returns for the same track.
    // Swapping one for the other mirrors left and right.
    SSplineVecs vecs;
    CSplineHelper::GetVecsFast(track, {3.0f, 1.0f, 70.0f}, vecs);
    ExpectNear(vecs.Tangent, {0, 0, 1}, 1e-4f);
    ExpectNear(vecs.Up, {0, 1, 0}, 1e-4f);
    ExpectNear(vecs.Right, {1, 0, 0}, 1e-4f);  // up x tangent
}

TEST(SplineHelperVectors, PositionAboveTheTrackWrapsOnALoop) {
    const TrackSpline track = Straight();
    ExpectNear(CSplineHelper::GetPostion(track, 0.5f, 10.0f, 2.0f), {0, 2, 60}, 1e-3f);
    const TrackSpline loop = Circle(false);
    // From 0.95, a tenth of a lap leads across the seam to 0.05. The last argument lifts the point
    // 1 m along up.
    ExpectNear(CSplineHelper::GetPostion(loop, 0.95f, 0.1f * loop.Length(), 1.0f),
               loop.PositionAtTf(0.05f) + Vec3(0, 1, 0), 1e-2f);
}

TEST(SplineHelperVectors, FilteredVectorsAverageAheadAcrossTheSeam) {
    const TrackSpline loop = Circle(false);
    const float length = loop.Length();
    const float step = 4.0f;
    // On a circle the mean of three tangents is the middle one's direction; from half a step
    // before the seam the middle sample lies past it, which only wrapping reaches.
    const float start_tf = loop.DistanceToTf(length - step / 2.0f);
    // The three samples lie 2 m before the seam and 2 m and 6 m after it, so the middle one is at
    // step / 2 on the new lap.
    const Vec3 middle = glm::normalize(loop.TangentAtDistance(step / 2.0f));
    ExpectNear(CSplineHelper::GetFilteredTangent(loop, start_tf, step, 3), middle, 1e-3f);
    ExpectNear(CSplineHelper::GetFilteredUp(loop, start_tf, step, 3), {0, 1, 0}, 1e-4f);
    // The filtered right vector is up x tangent, which puts it on the same side as
    // SSplineVecs::Right and opposite to GetRightVecFast.
    ExpectNear(CSplineHelper::GetFilteredRight(loop, start_tf, step, 3),
               glm::cross(Vec3(0, 1, 0), middle), 1e-3f);
    // With no samples there is nothing to average, and the result must be the zero vector. Callers
    // that need a direction have to ask for at least one sample.
    ExpectNear(CSplineHelper::GetFilteredTangent(loop, start_tf, step, 0), Vec3(0.0f), 0.0f);
}

TEST(SplineHelperTurn, SignedAngleAheadInTheHalfOpenRange) {
    struct Case {
        const char* name;
        bool clockwise;
        float lap_fraction;
        float expected_deg;
    };
    // The tangent turns 360 degrees per lap, so 0.1 of a lap is 36. Three quarters to the left is
    // -270, which is brought into range by adding 360 and gives 90. Starting at tf 0.3, those
    // longer steps also cross the seam, at 1.05.
    const Case cases[] = {
        {"right turn", true, 0.1f, 36.0f},
        {"left turn", false, 0.1f, -36.0f},
        {"three quarters left is a quarter right", false, 0.75f, 90.0f},
        {"three quarters right is a quarter left", true, 0.75f, -90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackSpline loop = Circle(c.clockwise);
        const float angle =
            CSplineHelper::GetTurnAngleDeg(loop, 0.3f, c.lap_fraction * loop.Length(), 0.0f, 1);
        EXPECT_NEAR(angle, c.expected_deg, 0.5f);
        EXPECT_GT(angle, -180.0f);
        EXPECT_LE(angle, 180.0f);
    }
    EXPECT_NEAR(CSplineHelper::GetTurnAngleDeg(Straight(), 0.2f, 30.0f, 2.0f, 5), 0.0f, 1e-3f);
    // Half a lap ahead points straight back, at the edge of the range but inside it.
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "half a lap, clockwise" : "half a lap, anticlockwise");
        const TrackSpline loop = Circle(clockwise);
        const float angle =
            CSplineHelper::GetTurnAngleDeg(loop, 0.0f, loop.Length() / 2.0f, 0.0f, 1);
        // At half a lap a tiny error decides whether the angle comes out near 180 or near -180.
        // Only its size is checked here, and the range separately, so either sign passes.
        EXPECT_GT(std::fabs(angle), 170.0f);
        EXPECT_GT(angle, -180.0f);
        EXPECT_LE(angle, 180.0f);
    }
}

TEST(SplineHelperDistanceVectors, LevelTangentAndItsRightVector) {
    // Climbing 10 m over 100 m: the tangent is laid flat.
    const TrackSpline ramp(std::vector<Vec3>{{0, 0, 0}, {0, 5, 50}, {0, 10, 100}});
    Vec3 tangent;
    Vec3 right;
    // The slope of 0.1 would leave a y of about 0.0995 in a tangent that was not flattened, far
    // beyond the tolerance. The final false asks for the single tangent, without averaging
    // neighbours.
    CSplineHelper::ComputeSplineVectorsByDistance(ramp, 50.0f, 1.0f, tangent, right, false);
    ExpectNear(tangent, {0, 0, 1}, 1e-4f);
    EXPECT_NEAR(right.x, -1.0f, 1e-3f);  // tangent x up
    EXPECT_NEAR(glm::length(right), 1.0f, 1e-5f);
}

TEST(SplineHelperDistanceVectors, InterpolationUsesOnlySamplesInsideTheTrack) {
    // The arc is left open because a closed loop has no ends at which samples could drop out.
    const TrackSpline arc = Circle(false, false);
    const float delta = 5.0f;
    Vec3 tangent;
    Vec3 right;
    // At the start only +delta and +2 delta lie strictly inside: their mean direction is the
    // tangent at 1.5 delta, well away from the tangent at 0.
    CSplineHelper::ComputeSplineVectorsByDistance(arc, 0.0f, delta, tangent, right, true);
    ExpectNear(tangent, glm::normalize(arc.TangentAtDistance(1.5f * delta)), 2e-3f);
    // Over 7.5 m the tangent turns by 7.5 / 15.9, about 0.47 rad. The two directions therefore
    // differ by roughly 0.47, which rules out a result that merely returns the tangent at the
    // start.
    EXPECT_GT(glm::length(tangent - glm::normalize(arc.TangentAtDistance(0.0f))), 0.2f);
    ExpectNear(right, glm::normalize(glm::cross(tangent, Vec3(0, 1, 0))), 1e-4f);
    // In the middle all five count, and on a circle they average to the middle one.
    CSplineHelper::ComputeSplineVectorsByDistance(arc, 40.0f, delta, tangent, right, true);
    ExpectNear(tangent, glm::normalize(arc.TangentAtDistance(40.0f)), 2e-3f);
    // Past the end nothing qualifies: zero vectors, not NaN.
    CSplineHelper::ComputeSplineVectorsByDistance(arc, 500.0f, delta, tangent, right, true);
    EXPECT_EQ(tangent, Vec3(0.0f));
    EXPECT_EQ(right, Vec3(0.0f));
}

}  // namespace
