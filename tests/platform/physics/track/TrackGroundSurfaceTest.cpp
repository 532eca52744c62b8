/*
 * Checks the height and normal that a track's ground surface reports under a point: those of the
 * road inside its half width, and those of a flat base plane everywhere else. One test compares a
 * straight climb and a straight bank with values worked out by hand. Another sweeps bending
 * tracks, takes points from the spline's own frames and expects the surface to find them again.
 * Each lookup also takes a hint that it updates, so the sweep runs with hints that are carried
 * along, wrong or owned by another surface. The last test covers an empty track and a NaN
 * coordinate.
 */
#include "platform/physics/track/TrackGroundSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/core/ValueText.h"
#include "support/ExpectNear.h"

namespace platform {
namespace {

// Lower than every road height in the hand-worked table, where the lowest is about -0.51, so a
// base plane answer cannot pass for a road answer.
constexpr float BaseHeight = -1.0f;

// 100 m climbing 5 m (a slope of 1 in 20), straight along +z.
TrackGroundSurface StraightClimb() {
    // The 6 is the full width of the road, so its edges lie 3 m either side of the centre line.
    return TrackGroundSurface(TrackSpline(std::vector<Vec3>{{0, 0, 0}, {0, 5, 100}}),
                              TrackGroundSettings{6.0f, BaseHeight});
}

// Level and straight, banked by 10 degrees (the up vector tipped towards +x, the right side).
TrackGroundSurface BankedStraight() {
    // Both control points carry the same 10 degrees, so the bank is constant and the expected
    // normal is the same at both sides and at the centre.
    return TrackGroundSurface(
        TrackSpline(std::vector<TrackControlPoint>{{{0, 0, 0}, 10}, {{0, 0, 100}, 10}}),
        TrackGroundSettings{6.0f, BaseHeight});
}

TEST(TrackGroundSurface, IsTheRoadWithinItsHalfWidthAndTheBasePlaneElsewhere) {
    const TrackGroundSurface climb = StraightClimb();
    const TrackGroundSurface banked = BankedStraight();
    // The road runs along (0, 0.05, 1), and the dot product with (0, 1, -0.05) is 0.05 - 0.05 = 0,
    // so this is perpendicular to it.
    const Vec3 climb_normal = glm::normalize(Vec3(0, 1, -0.05f));
    const float bank = 10.0f * Deg2Rad;
    // With the up vector tipped towards +x the surface drops by tan(10 degrees), about 0.176, for
    // each metre of x: at x = 2 it is about -0.35.
    const Vec3 banked_normal(std::sin(bank), std::cos(bank), 0);
    struct Case {
        const char* name;
        const TrackGroundSurface& surface;
        Vec3 point;
        float height;
        Vec3 normal;
    };
    // On the climb the height is z / 20, so z = 50 gives 2.5 and z = 0.2 gives 0.01.
    const Case cases[] = {
        {"centre of the climb", climb, {0, 0, 50}, 2.5f, climb_normal},
        {"high above it: only x and z count", climb, {0, 40, 50}, 2.5f, climb_normal},
        {"inside the right edge", climb, {2.95f, 3, 50}, 2.5f, climb_normal},
        {"inside the left edge", climb, {-2.95f, 3, 50}, 2.5f, climb_normal},
        {"just beyond the edge", climb, {3.05f, 3, 50}, BaseHeight, WorldUp},
        {"far off the road", climb, {40, 3, 50}, BaseHeight, WorldUp},
        {"near the start", climb, {1, 0, 0.2f}, 0.01f, climb_normal},
        {"before the start", climb, {0, 0, -0.5f}, BaseHeight, WorldUp},
        {"beyond the end", climb, {0, 5, 100.5f}, BaseHeight, WorldUp},
        {"centre of the bank", banked, {0, 1, 50}, 0, banked_normal},
        {"low side of the bank", banked, {2, 1, 50}, -2 * std::tan(bank), banked_normal},
        {"high side of the bank", banked, {-2, 1, 50}, 2 * std::tan(bank), banked_normal},
        // The half width runs along the slant: 3 m of it cover 2.95 m horizontally.
        {"inside the banked edge", banked, {2.9f, 1, 50}, -2.9f * std::tan(bank), banked_normal},
        {"beyond the banked edge, seen from above", banked, {3.0f, 1, 50}, BaseHeight, WorldUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hint for each case keeps one lookup from helping or misleading the next.
        GroundHint fresh;
        const GroundPoint under = c.surface.Under(c.point, fresh);
        EXPECT_NEAR(under.Height, c.height, 1e-3f);
        testsupport::ExpectNear(under.Normal, c.normal, 1e-4f);
    }
}

// Places on the road: a point of a cross-section, as TrackRoad sweeps the surface.
struct RoadPlace {
    Vec3 Point;
    Vec3 Up;
};

std::vector<RoadPlace> PlacesAlong(const TrackSpline& spline, float half_width) {
    // The fixed seed gives the same places on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Staying within 98% of the half width (2.94 m of 3 m) keeps rounding from putting a place
    // beyond the edge, where the base plane would answer.
    std::uniform_real_distribution<float> across(-half_width * 0.98f, half_width * 0.98f);
    std::vector<RoadPlace> places;
    for (float d = 0.5f; d < spline.Length() - 0.5f; d += 0.37f) {
        const TrackFrame f = spline.FrameAtDistance(d);
        // The offset follows the slanted cross-section, so on a bank the height of the point
        // already includes the rise or drop.
        places.push_back({f.Position + f.Right * across(random), f.Up});
    }
    return places;
}

TEST(TrackGroundSurface, FindsTheRoadUnderEveryPointWhateverTheHintSays) {
    const std::vector<TrackControlPoint> climb_and_bends = {
        {{0, 0, 0}}, {{0, 0, 30}, 6}, {{6, 2, 70}, -4}, {{-4, 4, 110}}, {{0, 1, 150}}};
    const std::vector<TrackControlPoint> banked_loop = {
        {{0, 0, 0}, 5}, {{40, 1, 40}, 5}, {{0, 2, 80}, 5}, {{-40, 1, 40}, 5}};
    struct Case {
        const char* name;
        TrackSpline spline;
    };
    const Case cases[] = {
        {"an open track that climbs, bends and banks", TrackSpline(climb_and_bends)},
        {"a banked loop, across its seam", TrackSpline(banked_loop, {.Closed = true})},
    };
    const TrackGroundSurface elsewhere = StraightClimb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackGroundSurface surface(c.spline, TrackGroundSettings{6.0f, BaseHeight});
        GroundHint walking;  // carried from place to place, as a body carries it
        for (const RoadPlace& place : PlacesAlong(c.spline, 3.0f)) {
            const Vec3 above = place.Point + Vec3(0, 0.7f, 0);
            // Both hints are rebuilt for each place because a lookup writes to the hint it is
            // given. This one names the right surface but points halfway along it, which is far
            // from most places.
            GroundHint stale{&surface, c.spline.Length() * 0.5f};
            GroundHint foreign{&elsewhere, 12.0f};
            for (GroundHint* hint : {&walking, &stale, &foreign}) {
                const GroundPoint under = surface.Under(above, *hint);
                // ASSERT ends the test at the first bad place instead of reporting hundreds. The
                // dot product limit below allows about 0.8 degrees between the normals.
                ASSERT_NEAR(under.Height, place.Point.y, 2e-3f) << VectorText(place.Point);
                ASSERT_GT(glm::dot(under.Normal, place.Up), 0.9999f);
                EXPECT_EQ(hint->Owner, &surface);
            }
        }
    }
}

TEST(TrackGroundSurface, WithoutATrackItIsTheBasePlane) {
    const TrackGroundSurface empty(TrackSpline(), TrackGroundSettings{6.0f, BaseHeight});
    GroundHint hint;
    EXPECT_EQ(empty.Under({0, 0, 0}, hint).Height, BaseHeight);
    // The answer must be exactly the base height: a NaN that leaked into it would fail, as NaN
    // equals nothing. The hint arrives as the lookup on the empty surface left it.
    EXPECT_EQ(StraightClimb().Under({NAN, 0, 50}, hint).Height, BaseHeight);
}

}  // namespace
}  // namespace platform
