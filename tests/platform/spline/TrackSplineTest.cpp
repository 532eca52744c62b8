/*
 * Checks a track curve that is addressed by distance in metres or by tf, the same distance as a
 * fraction of the length. The tests build tracks from generated points and compare positions,
 * frames and nearest-point answers with known geometry or with a slow scan. Loops, repeated points
 * and invalid input have tests of their own, which also read the log. The Fast queries are held to
 * looser limits than the direct ones on the bent track.
 */
#include "platform/spline/TrackSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/ExpectNear.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

using testsupport::LogCapture;

// About 1 km, bending left and right with gentle hills; tightest radius about 45 m.
std::vector<Vec3> WindingPoints(int count = 64) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Divides by count - 1 so that s reaches both 0 and 1 and the last point lies at z = 800.
        // The count must therefore be at least 2.
        const float s = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(
            {40.0f * std::sin(6.0f * Pi * s), 5.0f * std::sin(4.0f * Pi * s), 800.0f * s});
    }
    return points;
}

std::vector<Vec3> CirclePoints(float radius, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Divides by count, not count - 1, so the last point stops one step short of the first.
        // The closed track supplies the missing piece.
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
    }
    return points;
}

TrackSpline Loop(float radius, int count) {
    return TrackSpline(CirclePoints(radius, count), {.Closed = true, .Label = "loop"});
}

using testsupport::ExpectNear;

// The distance to the track by scanning a dense polyline of all of it: slow and obviously right.
class BruteForce {
public:
    BruteForce(const TrackSpline& spline, float step) {
        // Multiplies the index by the step instead of adding steps up, so rounding errors don't
        // build up over tens of thousands of samples. The strict comparison leaves the end to the
        // line after the loop.
        for (int i = 0; static_cast<float>(i) * step < spline.Length(); ++i) {
            points_.push_back(spline.PositionAtDistance(static_cast<float>(i) * step));
        }
        // The last whole step usually falls short of the end, so the end is added by itself.
        points_.push_back(spline.PositionAtDistance(spline.Length()));
    }
    float Separation(const Vec3& p) const {
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i + 1 < points_.size(); ++i) {
            const Vec3 dir = points_[i + 1] - points_[i];
            // The foot of the perpendicular as a fraction of the segment, held to its ends. For a
            // segment from z = 0 to z = 2 and a point at z = 3, t is 6 / 4 = 1.5 and becomes 1,
            // the far end.
            const float t = Clamp01(glm::dot(p - points_[i], dir) / glm::dot(dir, dir));
            best = std::min(best, glm::distance(p, points_[i] + dir * t));
        }
        return best;
    }

private:
    std::vector<Vec3> points_;
};

TEST(TrackSplineConversions, RoundTripAndClampToTheEnds) {
    const TrackSpline spline(WindingPoints());
    ASSERT_TRUE(spline.IsInitialised());
    const float length = spline.Length();
    struct Case {
        const char* name;
        float tf;
        float distance;
    };
    const Case cases[] = {
        {"start", 0.0f, 0.0f},          {"inside", 0.3f, 0.3f * length},
        {"end", 1.0f, length},          {"before the start", -0.5f, 0.0f},
        {"past the end", 1.7f, length}, {"not a number", NaN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(spline.TfToDistance(c.tf), c.distance, 1e-3f);
        // Goes to metres and back, so what returns is the clamped fraction: 1.7 becomes the full
        // length and then 1, and NaN becomes 0.
        EXPECT_NEAR(spline.DistanceToTf(spline.TfToDistance(c.tf)), c.distance / length, 1e-6f);
    }
    EXPECT_FLOAT_EQ(spline.DistanceToTf(-10.0f), 0.0f);
    EXPECT_FLOAT_EQ(spline.DistanceToTf(length + 10.0f), 1.0f);
    // Distances past the end stay at the last control point, which also shows that the curve runs
    // through its end points.
    ExpectNear(spline.PositionAtDistance(length + 10.0f), WindingPoints().back(), 1e-3f);
    ExpectNear(spline.PositionAtTf(-1.0f), WindingPoints().front(), 1e-3f);
}

// Equal steps in distance must be equal steps along the curve, however unevenly the control
// points are spread; a curve-parameter track would be off by metres here.
TEST(TrackSplineArcLength, DistanceIsMetresAlongTheCurve) {
    {
        SCOPED_TRACE("straight, uneven points");
        // The gaps are 5, 35 and 60 m. Were each given the same share of the parameter, 2.5 m
        // along would not lie at z = 2.5; the distances tried below fall in all three gaps.
        const TrackSpline spline(std::vector<Vec3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 40}, {0, 0, 100}});
        EXPECT_NEAR(spline.Length(), 100.0f, 1e-3f);
        for (float d : {0.0f, 2.5f, 17.0f, 63.2f, 99.9f}) {
            ExpectNear(spline.PositionAtDistance(d), {0, 0, d}, 1e-3f);
            // The track is 100 m long, so d / 100 is the tf of the same place.
            ExpectNear(spline.PositionAtTfFast(d / 100.0f), {0, 0, d}, 1e-3f);
        }
    }
    {
        SCOPED_TRACE("winding");
        const TrackSpline spline(WindingPoints());
        EXPECT_GT(spline.Length(), 950.0f);
        // The last start leaves exactly 10 m, so the walk also covers the very end of the track.
        for (float start : {0.0f, 123.0f, 480.5f, spline.Length() - 10.0f}) {
            float walked = 0.0f;
            for (int i = 0; i < 100; ++i) {
                // Adds up 100 chords of 0.1 m, which should come to 10 m. Even at a radius of 45 m
                // such a chord is only about 0.00000002 m shorter than its arc, so the tolerance
                // is there for the distance conversion and float rounding, not for the chords.
                walked += glm::distance(spline.PositionAtDistance(start + 0.1f * i),
                                        spline.PositionAtDistance(start + 0.1f * (i + 1)));
            }
            EXPECT_NEAR(walked, 10.0f, 2e-3f) << "from " << start;
        }
    }
}

TEST(TrackSplineArcLength, LoopThroughCirclePointsIsNearlyACircle) {
    constexpr float Radius = 50.0f;
    const TrackSpline spline = Loop(Radius, 32);
    ASSERT_TRUE(spline.IsInitialised());
    // The tolerance is relative: 0.0002 of a lap of about 314 m, or some 6 cm.
    EXPECT_NEAR(spline.Length(), 2.0f * Pi * Radius, 2.0f * Pi * Radius * 2e-4f);
    // Includes both 0 and 1, so the seam is measured from both sides.
    for (int i = 0; i <= 100; ++i) {
        const Vec3 p = spline.PositionAtTf(i / 100.0f);
        EXPECT_NEAR(glm::length(Vec2(p.x, p.z)), Radius, Radius * 1e-4f) << "tf " << i / 100.0f;
    }
}

TEST(TrackSplineFrames, AreOrthonormalAndFollowTheCurve) {
    std::vector<TrackControlPoint> points;
    // Rolls between -30 and 30 degrees along the way, so the frames are tested while banking as
    // well as bending and climbing.
    for (const Vec3& p : WindingPoints(32)) points.push_back({p, 30.0f * std::sin(p.z * 0.01f)});
    const TrackSpline spline(points);
    for (int i = 0; i <= 400; ++i) {
        const float d = spline.Length() * i / 400.0f;
        const TrackFrame f = spline.FrameAtDistance(d);
        SCOPED_TRACE("distance " + std::to_string(d));
        EXPECT_NEAR(glm::length(f.Tangent), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(f.Up), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(f.Right), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(f.Tangent, f.Up), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(f.Tangent, f.Right), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(f.Up, f.Right), 0.0f, 1e-5f);
        const float h = 0.05f;
        // Estimates the direction from two points 5 cm either side. At an end one of them is held
        // back, which leaves a 5 cm chord and never one of zero length that couldn't be
        // normalised.
        const Vec3 chord = spline.PositionAtDistance(std::min(d + h, spline.Length())) -
                           spline.PositionAtDistance(std::max(d - h, 0.0f));
        // For unit vectors a dot product of 0.9999 is an angle of about 0.8 degrees.
        EXPECT_GT(glm::dot(glm::normalize(chord), f.Tangent), 0.9999f);
        EXPECT_GT(glm::dot(spline.TangentAtTfFast(d / spline.Length()), f.Tangent), 0.9999f);
        EXPECT_GT(glm::dot(spline.UpAtTfFast(d / spline.Length()), f.Up), 0.9999f);
        // The blended frame: as close as the other blended queries, and as square.
        const TrackFrame fast = spline.FrameAtDistanceFast(d);
        // The blended position may be up to 5 mm off, but the checks below demand the same
        // squareness as for the direct frame.
        EXPECT_LT(glm::distance(fast.Position, f.Position), 5e-3f);
        EXPECT_GT(glm::dot(fast.Tangent, f.Tangent), 0.9999f);
        EXPECT_GT(glm::dot(fast.Up, f.Up), 0.9999f);
        EXPECT_NEAR(glm::length(fast.Up), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(fast.Tangent, fast.Up), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(fast.Up, fast.Right), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(fast.Tangent, fast.Right), 0.0f, 1e-5f);
    }
    // Held at the ends.
    EXPECT_LT(glm::distance(spline.FrameAtDistanceFast(-5.0f).Position, points.front().Position),
              1e-4f);
    EXPECT_LT(glm::distance(spline.FrameAtDistanceFast(spline.Length() + 5.0f).Position,
                            points.back().Position),
              1e-4f);
}

TEST(TrackSplineFrames, UpIsWorldUpTiltedThenRolled) {
    struct Case {
        const char* name;
        Vec3 end;
        float roll_deg;
        Vec3 up;
        Vec3 right;
    };
    // The sine and cosine of 45 degrees, for the climbing case.
    const float h = std::sqrt(0.5f);
    // On a climb, up leans backwards by the slope angle while right stays level. At 90 degrees
    // world up is parallel to the track and can't give a direction, so the expected answer is the
    // limit of ever steeper climbs, straight back along -z. A roll of 90 degrees to the right
    // turns up to +x and right to straight down.
    const Case cases[] = {
        {"flat along +z", {0, 0, 10}, 0.0f, {0, 1, 0}, {1, 0, 0}},
        {"climbing 45 degrees", {0, 10, 10}, 0.0f, {0, h, -h}, {1, 0, 0}},
        {"banked 90 degrees right", {0, 0, 10}, 90.0f, {1, 0, 0}, {0, -1, 0}},
        {"straight up", {0, 10, 0}, 0.0f, {0, 0, -1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends carry the same roll, so the middle, where the frame is read, has that roll
        // too.
        const TrackSpline spline(
            std::vector<TrackControlPoint>{{{0, 0, 0}, c.roll_deg}, {c.end, c.roll_deg}});
        ExpectNear(spline.UpAtTf(0.5f), c.up, 1e-5f);
        ExpectNear(spline.RightAtTf(0.5f), c.right, 1e-5f);
    }
}

// A query built off the track along its normal plane has a known answer: the track is bent no
// tighter than 45 m, so within 10 m the foot of the normal is the unique nearest point. The brute
// force scan guards against a nearer stretch elsewhere.
TEST(TrackSplineNearest, MatchesABruteForceScanOnACurvedKilometre) {
    const TrackSpline spline(WindingPoints());
    const BruteForce brute(spline, 0.02f);
    // A fixed seed gives the same sequence on each run, so a failing query can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.0f, spline.Length());
    std::uniform_real_distribution<float> side(-10.0f, 10.0f);
    std::uniform_real_distribution<float> lift(-3.0f, 3.0f);
    for (int i = 0; i < 300; ++i) {
        const float d = along(random);
        // The declarators are evaluated left to right, so side always draws before lift and the
        // queries stay the same.
        const float right = side(random), up = lift(random);
        const TrackFrame f = spline.FrameAtDistance(d);
        const Vec3 p = f.Position + f.Right * right + f.Up * up;
        const TrackProjection got = spline.Project(p);
        SCOPED_TRACE("query " + std::to_string(i) + " at " + std::to_string(d) + " m");
        EXPECT_NEAR(got.Separation, brute.Separation(p), 0.01f);
        // Right and Up are perpendicular unit vectors, so the offset follows Pythagoras: 4 m right
        // and 3 m up is 5 m from the track.
        EXPECT_NEAR(got.Separation, std::hypot(right, up), 0.01f);
        EXPECT_NEAR(got.Distance, d, 0.01f);
        EXPECT_NEAR(got.Tf, got.Distance / spline.Length(), 1e-6f);
        // The query was built from this frame, so the nearest point must be where the frame
        // stands.
        ExpectNear(got.Point, f.Position, 0.01f);
        EXPECT_FLOAT_EQ(spline.NearestTf(p), got.Tf);
    }
}

// Far from the track the nearest point is no longer unique: only the separation must match.
TEST(TrackSplineNearest, FindsTheClosestPartFromFarAwayAndOutsideTheTrackArea) {
    const TrackSpline spline(WindingPoints());
    const BruteForce brute(spline, 0.02f);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-300.0f, 300.0f);
    std::uniform_real_distribution<float> y(-50.0f, 50.0f);
    std::uniform_real_distribution<float> z(-400.0f, 1200.0f);
    // Extreme queries first: 5 km before the start, 1000 km to the side, and 500 m above and
    // below.
    std::vector<Vec3> queries = {{0, 0, -5000}, {1e6f, 0, 400}, {0, 500, 400}, {0, -500, 0}};
    // These ranges reach well beyond the track, which keeps to about 40 m either side and 0 to 800
    // m in z. Values in braces are evaluated left to right, so the draws keep their order.
    for (int i = 0; i < 100; ++i) queries.push_back({x(random), y(random), z(random)});
    for (const Vec3& p : queries) {
        SCOPED_TRACE("query (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                     std::to_string(p.z) + ")");
        const TrackProjection got = spline.Project(p);
        // Floats near 1000000 are 0.0625 apart, so a fixed centimetre can't be met there. The
        // tolerance grows to 1 m for that query, while at 5000 m the scaled value is 0.005 and the
        // centimetre applies.
        const float tolerance = std::max(0.01f, glm::length(p) * 1e-6f);
        EXPECT_NEAR(got.Separation, brute.Separation(p), tolerance);
    }
}

TEST(TrackSplineLoop, WrapsSmoothlyAtTheSeam) {
    const TrackSpline spline = Loop(50.0f, 12);
    const float length = spline.Length();
    ExpectNear(spline.PositionAtTf(0.0f), spline.PositionAtTf(1.0f), 1e-3f);
    // The first control point lies at angle 0, which is (50, 0, 0), so the seam is there.
    ExpectNear(spline.PositionAtTf(0.0f), {50, 0, 0}, 1e-3f);
    // The two places are 2 cm apart across the seam; a kink at the join would show as a smaller
    // dot product.
    EXPECT_GT(glm::dot(spline.TangentAtDistance(0.01f), spline.TangentAtDistance(length - 0.01f)),
              0.9999f);
    struct Case {
        const char* name;
        float distance;
    };
    const Case cases[] = {
        {"just before the seam", length - 0.5f}, {"just after", 0.5f}, {"on the seam", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackFrame f = spline.FrameAtDistance(c.distance);
        // Steps 1.5 m sideways, within the normal plane, so the nearest place on the track is
        // still the one the frame came from.
        const float tf = spline.NearestTf(f.Position + f.Right * 1.5f);
        EXPECT_GE(tf, 0.0f);
        // For these queries the seam must be reported as 0 and not as 1, which keeps one answer
        // for one place.
        EXPECT_LT(tf, 1.0f);
        // Around the seam 0 and 1 are the same place.
        const float wrapped = std::remainder(tf * length - c.distance, length);
        // The remainder brings a difference of nearly a whole lap back to almost zero: on a lap of
        // 314 m, 313.999 against 0 gives -0.001 and passes.
        EXPECT_NEAR(wrapped, 0.0f, 0.01f);
    }
    {
        SCOPED_TRACE("a loop drawn with the first point repeated at the end");
        std::vector<Vec3> points = CirclePoints(50.0f, 12);
        points.push_back(points.front());
        LogCapture log;
        const TrackSpline repeated(points, {.Closed = true});
        // Thirteen points go in and the closing copy is dropped without a message, since the track
        // closes itself; the repeats in the open track below are logged.
        EXPECT_EQ(repeated.ControlPoints().size(), 12u);
        EXPECT_NEAR(repeated.Length(), length, 1e-3f);
        EXPECT_TRUE(log.Lines.empty());
    }
}

TEST(TrackSplineInput, RepeatedPointsAreDropped) {
    // Has to exist before the track, because the messages come while it is built.
    LogCapture log;
    const TrackSpline spline(
        std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}, {5, 0, 20}, {0, 0, 40}, {0, 0, 40}});
    const TrackSpline clean(std::vector<Vec3>{{0, 0, 0}, {5, 0, 20}, {0, 0, 40}});
    ASSERT_TRUE(spline.IsInitialised());
    EXPECT_EQ(spline.ControlPoints().size(), 3u);
    EXPECT_FLOAT_EQ(spline.Length(), clean.Length());
    // The numbers are places in the list as given, counted from 0. Numbered after the first repeat
    // was dropped, the last point would be 3, not 4.
    EXPECT_TRUE(log.Contains("control point 1 repeats"));
    EXPECT_TRUE(log.Contains("control point 4 repeats"));
}

TEST(TrackSplineInput, BadInputLeavesItUninitialisedAndAnswersDefaults) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        bool closed;
        const char* logged;  // nullptr: nothing logged
    };
    // Repeats are dropped before the points are counted, so two equal points are reported as one.
    // An open track needs two distinct points and a closed one three. A point that isn't finite is
    // named by its index, counted from 0.
    const Case cases[] = {
        {"built empty", {}, false, nullptr},
        {"one point", {{1, 2, 3}}, false, "needs at least 2 control points, it has 1"},
        {"only one distinct point",
         {{1, 2, 3}, {1, 2, 3}},
         false,
         "needs at least 2 distinct control points, it has 1"},
        {"loop of two",
         {{0, 0, 0}, {0, 0, 10}},
         true,
         "closed track needs at least 3 distinct control points, it has 2"},
        {"not a number",
         {{0, 0, 0}, {0, 0, 10}, {NaN, 0, 20}},
         false,
         "control point 2 is not finite"},
        {"infinite",
         {{0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 10}},
         false,
         "control point 1 is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The empty case uses the default constructor, which takes no points or label and must
        // stay silent; the others are refused while being built and must name the label.
        const TrackSpline spline = c.points.empty()
                                       ? TrackSpline()
                                       : TrackSpline(c.points, {.Closed = c.closed, .Label = "L7"});
        EXPECT_FALSE(spline.IsInitialised());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines.empty() ? "" : log.Lines[0]);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "TrackSpline 'L7'"));
        } else {
            EXPECT_TRUE(log.Lines.empty());
        }
        // Exact comparison is right here, as these are fixed defaults and not computed values:
        // zero length, the origin and the world axes. Callers thus get a usable frame even from a
        // track that failed to build.
        EXPECT_EQ(spline.Length(), 0.0f);
        EXPECT_EQ(spline.TfToDistance(0.5f), 0.0f);
        EXPECT_EQ(spline.DistanceToTf(3.0f), 0.0f);
        EXPECT_EQ(spline.PositionAtTf(0.5f), Vec3(0.0f));
        EXPECT_EQ(spline.TangentAtDistance(1.0f), WorldForward);
        EXPECT_EQ(spline.UpAtTf(0.5f), WorldUp);
        EXPECT_EQ(spline.RightAtTf(0.5f), WorldRight);
        EXPECT_EQ(spline.PositionAtTfFast(0.5f), Vec3(0.0f));
        EXPECT_EQ(spline.TangentAtTfFast(0.5f), WorldForward);
        EXPECT_EQ(spline.UpAtTfFast(0.5f), WorldUp);
        EXPECT_EQ(spline.FrameAtDistanceFast(2.0f).Right, WorldRight);
        EXPECT_EQ(spline.NearestTf({3, 4, 5}), 0.0f);
    }
}

TEST(TrackSplineInput, NonFiniteQueriesAnswerTheStart) {
    const TrackSpline spline(WindingPoints(), {.Label = "L3"});
    // Starts after the track is built, so only messages from the queries are captured.
    LogCapture log;
    EXPECT_EQ(spline.NearestTf({NaN, 0, 0}), 0.0f);
    // A bad point is reported with the track's label as well as answered with the start.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TrackSpline 'L3': nearest point asked for (nan"));
    ExpectNear(spline.PositionAtTf(NaN), WindingPoints().front(), 1e-3f);
    ExpectNear(spline.PositionAtDistance(NaN), WindingPoints().front(), 1e-3f);
}

}  // namespace
}  // namespace platform
