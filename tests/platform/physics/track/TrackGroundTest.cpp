/*
 * Runs whole worlds to check that a track's ground component installs its surface as the physics
 * ground, gives it up again, and holds up boxes that are dropped or thrown on it. A helper builds
 * each track, another adds a suitcase with a collider and a body, and a third steps the physics
 * until that body sleeps. During the steps the tests record the deepest corner, and afterwards
 * they compare the resting pose with the track's spline and surface.
 */
#include "platform/physics/track/TrackGround.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/track/TrackRoad.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// 50 steps make a second, so the limits of 100 to 600 steps below stand for 2 to 12 seconds.
constexpr float StepSec = 0.02f;
const Vec3 SuitcaseSize{0.5f, 0.22f, 0.85f};

// A track object as a level has one: the spline, then its ground, woken together.
TrackGround& AddTrack(World& world, const std::vector<TrackControlPoint>& points,
                      float base_height = 0.0f) {
    SceneObject& track = world.CreateObject("Track");
    // Kept inactive while it is put together: the ground looks for a built track beside it when it
    // wakes, and the base height has to be set by then too.
    track.SetActive(false);
    track.AddComponent<TrackSplineComponent>().SetControlPoints(points);
    TrackGround& ground = track.AddComponent<TrackGround>();
    ground.SetBaseHeight(base_height);
    track.SetActive(true);
    return ground;
}

// Points at components that belong to the world's object, so it is valid only as long as that
// object exists.
struct ThrownBox {
    BoxCollider* Box = nullptr;
    RigidBody* Body = nullptr;
};

ThrownBox AddSuitcase(World& world, const Vec3& position, const Quat& rotation = IdentityQuat()) {
    SceneObject& o = world.CreateObject("Suitcase");
    o.GetTransform().SetPositionAndRotation(position, rotation);
    ThrownBox box;
    box.Box = &o.AddComponent<BoxCollider>(Vec3(0), SuitcaseSize);
    box.Body = &o.AddComponent<RigidBody>();
    return box;
}

// The lowest corner's height above the ground under it: negative when a corner is inside it.
float GapToGround(const BoxCollider& box, const GroundSurface& ground) {
    float gap = INFINITY;
    // The corners share one hint, as they lie close together. Each still gets its own ground
    // height, so a box hanging over the edge is measured against the road at some corners and the
    // base plane at others.
    GroundHint hint;
    for (const Vec3& c : box.WorldBox().Corners()) {
        gap = std::min(gap, c.y - ground.Under(c, hint).Height);
    }
    return gap;
}

// How close the box is to lying on one of its faces on ground with that normal: 1 when flat.
float Flatness(const Transform& t, const Vec3& normal) {
    const Quat r = t.Rotation();
    // Each dot product is the cosine of the angle between a box axis and the normal, and the
    // absolute value lets either of two opposite faces count. Balanced on an edge at 45 degrees a
    // box gives about 0.71; the limit of 0.99 used below allows about 8 degrees.
    return std::max({std::fabs(glm::dot(r * WorldRight, normal)),
                     std::fabs(glm::dot(r * WorldUp, normal)),
                     std::fabs(glm::dot(r * WorldForward, normal))});
}

// Steps the physics until the body sleeps or `max_steps` have passed; returns the steps taken.
int StepUntilAsleep(World& world, const RigidBody& body, int max_steps,
                    const std::function<void()>& after_each_step = {}) {
    int steps = 0;
    // A body that is already asleep takes no step at all, so callers have to wake it first if they
    // want it simulated.
    while (steps < max_steps && !body.IsSleeping()) {
        world.Physics().Step(StepSec);
        ++steps;
        // The default argument is an empty function, which tests as false and is skipped.
        if (after_each_step) after_each_step();
    }
    return steps;
}

// Walks through the order of enabling and removal: the newest enabled ground wins, taking it away
// brings back the older one, and with none left the physics falls back to its own plane.
TEST(TrackGround, IsThePhysicsGroundWhileEnabledAndLeavesNothingBehind) {
    World world;
    PhysicsWorld& physics = world.Physics();
    TrackGround& first = AddTrack(world, {{{0, 0, 0}}, {{0, 0, 50}}});
    ASSERT_NE(first.Surface(), nullptr);
    EXPECT_EQ(&physics.Ground(), first.Surface());

    // The level switch of a scene with two levels: the one enabled last is the ground.
    TrackGround& second = AddTrack(world, {{{0, 0, 0}}, {{0, 0, 80}}});
    EXPECT_EQ(&physics.Ground(), second.Surface());
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(&physics.Ground(), first.Surface());
    second.GetSceneObject().SetActive(true);
    EXPECT_EQ(&physics.Ground(), second.Surface());

    // Disabling a ground that is not the current one must not disturb the current one. It must
    // also drop out of the waiting order, which shows once the second is destroyed.
    first.SetEnabled(false);
    EXPECT_EQ(&physics.Ground(), second.Surface());
    world.DestroyNow(second.GetSceneObject());
    EXPECT_FALSE(physics.HasInstalledGround()) << "the disabled one stays out";
    first.SetEnabled(true);
    EXPECT_EQ(&physics.Ground(), first.Surface());
    world.DestroyNow(first.GetSceneObject());
    EXPECT_FALSE(physics.HasInstalledGround());
    GroundHint hint;
    EXPECT_EQ(physics.Ground().Under({0, 5, 10}, hint).Height, physics.GroundHeight());
}

TEST(TrackGround, WithoutABuiltTrackBesideItSaysSoAndLeavesTheGroundAlone) {
    testsupport::LogCapture log;
    World world;
    // The object is active and has no spline, so the ground finds nothing to build from when it is
    // added.
    SceneObject& bare = world.CreateObject("Bare");
    const TrackGround& ground = bare.AddComponent<TrackGround>();
    EXPECT_EQ(ground.Surface(), nullptr);
    EXPECT_FALSE(world.Physics().HasInstalledGround());
    EXPECT_TRUE(log.Contains("TrackGround on 'Bare': no built track beside it"));
}

TEST(TrackGround, ChangingTheGroundWakesTheBodiesAsleepOnTheOldOne) {
    World world;
    // The centre is at 0.11, half the suitcase's height of 0.22, so it starts resting on the plane
    // at 0 and soon sleeps.
    const ThrownBox box = AddSuitcase(world, {10, 0.11f, 20});
    StepUntilAsleep(world, *box.Body, 100);
    ASSERT_TRUE(box.Body->IsSleeping());

    // Beside the road the field lies lower than the plane it slept on: it falls there.
    TrackGround& track = AddTrack(world, {{{0, 0, 0}}, {{0, 0, 50}}}, -1.0f);
    // Checked before any step: a body left asleep would hang in the air where the old plane was,
    // since the stepping helper does nothing for a sleeper.
    EXPECT_FALSE(box.Body->IsSleeping());
    StepUntilAsleep(world, *box.Body, 200);
    EXPECT_TRUE(box.Body->IsSleeping());
    EXPECT_NEAR(box.Box->WorldBox().Bounds().Min.y, -1.0f, 2e-3f);

    // The plane comes back at 0, a metre above the underside of the box, so this time the body has
    // to be raised out of the ground. If it were not woken, no step would run and the height check
    // would fail.
    world.DestroyNow(track.GetSceneObject());
    StepUntilAsleep(world, *box.Body, 200);
    EXPECT_NEAR(box.Box->WorldBox().Bounds().Min.y, 0.0f, 2e-3f) << "back on the plane";
}

// Gentle tracks as the levels have them: about 3 degrees of climb or of bank.
std::vector<TrackControlPoint> Climb() { return {{{0, 0, 0}}, {{0, 2.6f, 50}}, {{0, 5.2f, 100}}}; }
std::vector<TrackControlPoint> BankedBend() {
    // The last number of each point is the bank in degrees. The centre line stays level while it
    // bends towards +x.
    return {{{0, 0, 0}, 3}, {{0, 0, 30}, 3}, {{6, 0, 60}, 3}, {{18, 0, 90}, 3}};
}
std::vector<TrackControlPoint> ClimbingBankedBend() {
    // Climbs 1.5 m in every 30 m of z, and both the bend and the bank go the opposite way to the
    // level bend above.
    return {{{0, 0, 0}, -3}, {{0, 1.5f, 30}, -3}, {{-6, 3, 60}, -3}, {{-18, 4.5f, 90}, -3}};
}

TEST(TrackGround, ABoxDroppedOnASlopingRoadComesToRestOnItsSurfaceAndStays) {
    struct Case {
        const char* name;
        std::vector<TrackControlPoint> track;
        float along;   // where it is dropped, metres
        float across;  // from the centre line, metres
        float yaw_deg;
    };
    const Case cases[] = {
        {"on a climb", Climb(), 40, 1, 20},
        {"on a banked bend", BankedBend(), 45, -1.5f, -35},
        {"on a climbing banked bend", ClimbingBankedBend(), 50, 2, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        const TrackGround& track = AddTrack(world, c.track, -0.5f);
        const TrackFrame at = track.Surface()->Spline().FrameAtDistance(c.along);
        // The sideways offset follows the banked cross-section, then the drop height is added
        // straight up, so the box starts about a metre over the road whatever the slope.
        const Vec3 drop = at.Position + at.Right * c.across + Vec3(0, 1, 0);
        // Only yaw is given, so the box starts level and has to tilt to match the road as it
        // lands.
        const ThrownBox box = AddSuitcase(world, drop, QuatFromEulerDeg(0, c.yaw_deg, 0));

        float deepest = INFINITY;
        // The depth is taken after every step, because a box that sank in and was pushed out again
        // would look right at the end.
        const int steps = StepUntilAsleep(world, *box.Body, 300, [&] {
            deepest = std::min(deepest, GapToGround(*box.Box, *track.Surface()));
        });
        EXPECT_TRUE(box.Body->IsSleeping()) << "came to rest within " << steps << " steps";
        EXPECT_GT(deepest, -2e-3f) << "never inside the road";
        EXPECT_NEAR(GapToGround(*box.Box, *track.Surface()), 0.0f, 2e-3f)
            << "its lowest corner on the road, not floating";
        EXPECT_GT(Flatness(box.Box->GetTransform(), at.Up), 0.99f) << "on a face";
        // Height is left out of the comparison below, as the fall of about a metre is expected and
        // only sliding counts.
        const Vec3 moved = box.Box->WorldBox().Center - drop;
        EXPECT_LT(glm::length(Vec3(moved.x, 0, moved.z)), 0.1f) << "friction holds it there";

        // Asleep on the slope it stays; nudged awake, it settles where it was.
        const Vec3 rest = box.Box->WorldBox().Center;
        // Without this the stepping helper would return at once and the creeping check would
        // compare the pose with itself.
        box.Body->WakeUp();
        StepUntilAsleep(world, *box.Body, 300);
        EXPECT_TRUE(box.Body->IsSleeping());
        EXPECT_LT(glm::distance(box.Box->WorldBox().Center, rest), 5e-3f) << "no creeping";
    }
}

TEST(TrackGround, ABoxThrownOffTheRoadsEdgeFallsToTheBasePlane) {
    World world;
    // A road raised 1.5 m above the field around it.
    const TrackGround& track = AddTrack(world, {{{0, 1.5f, 0}}, {{0, 1.5f, 30}}, {{0, 1.5f, 60}}});
    // The underside starts at 1.7 - 0.11 = 1.59, which is 9 cm above the road, and the throw
    // carries it mainly towards +x.
    const ThrownBox box = AddSuitcase(world, {0, 1.7f, 20});
    box.Body->SetVelocity({6, 2, 3});
    box.Body->SetAngularVelocity({0, 4, 10});
    float deepest = INFINITY;
    StepUntilAsleep(world, *box.Body, 400,
                    [&] { deepest = std::min(deepest, GapToGround(*box.Box, *track.Surface())); });
    ASSERT_TRUE(box.Body->IsSleeping());
    const OrientedBox rest = box.Box->WorldBox();
    // The smallest x of the box has to be past 3, so no part of it may still hang over the line.
    EXPECT_GT(rest.Bounds().Min.x, 3.0f) << "off the road";
    EXPECT_NEAR(rest.Bounds().Min.y, 0.0f, 2e-3f) << "on the field";
    EXPECT_GT(deepest, -2e-3f);
}

TEST(TrackGround, AKnockedOffSuitcaseTumblesAlongASlopeAndComesToRestOnTheRoad) {
    // Rises 12 m over 240 m, the same 1 in 20 as the gentle tracks, but long enough for a fast
    // throw to end on it.
    const std::vector<TrackControlPoint> long_climb = {
        {{0, 0, 0}}, {{0, 4, 80}}, {{1, 8, 160}}, {{0, 12, 240}}};
    struct Case {
        const char* name;
        float along;
        float direction;  // +1 up the slope, -1 down
        float speed;
        Vec3 spin;
    };
    const Case cases[] = {
        {"thrown up the slope", 30, 1, 25, {30, 5, -8}},
        {"thrown down the slope", 200, -1, 30, {-35, 10, 5}},
        {"thrown gently, spinning about its length", 100, 1, 20, {2, 3, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        const TrackGround& track = AddTrack(world, long_climb, -0.5f);
        const TrackSpline& spline = track.Surface()->Spline();
        const TrackFrame at = spline.FrameAtDistance(c.along);
        const ThrownBox box = AddSuitcase(world, at.Position + Vec3(0, 1.2f, 0));
        // Raised before the spin is set so that the limit leaves room for it: the first two spins
        // have lengths of about 31 and 37, and the third, about 40.2, sits right at the limit.
        box.Body->SetMaxAngularVelocity(40);
        // The direction turns the speed along the track's tangent: -1 times 30 sends the box 30
        // m/s down the slope, with 2 m/s upwards added in each case.
        box.Body->SetVelocity(at.Tangent * (c.direction * c.speed) + Vec3(0, 2, 0));
        box.Body->SetAngularVelocity(c.spin);
        const Quat start = box.Box->GetTransform().Rotation();

        float deepest = INFINITY;
        float most_turned = 0.0f;
        const int steps = StepUntilAsleep(world, *box.Body, 600, [&] {
            deepest = std::min(deepest, GapToGround(*box.Box, *track.Surface()));
            // The largest turn is kept because a box that rolled right over can end close to the
            // rotation it started with.
            most_turned =
                std::max(most_turned, AngleDeg(start, box.Box->GetTransform().Rotation()));
        });
        EXPECT_TRUE(box.Body->IsSleeping()) << "still moving after " << steps << " steps";
        EXPECT_GT(deepest, -2e-3f) << "never sank below the road";
        EXPECT_GT(most_turned, 90.0f) << "it tumbled";
        EXPECT_NEAR(GapToGround(*box.Box, *track.Surface()), 0.0f, 2e-3f) << "resting on it";
        // Projecting the resting centre on the spline gives its distance from the centre line and
        // how far along it lies. Throws down the slope end at a smaller distance, hence the
        // absolute difference below.
        const TrackProjection rest = spline.Project(box.Box->WorldBox().Center);
        EXPECT_LT(rest.Separation, 3.0f) << "on the road, where the runner can collect it";
        EXPECT_GT(std::fabs(rest.Distance - c.along), 10.0f) << "thrown a good way on";
        // Compared with the road's up vector where the box stopped, not where it was thrown.
        EXPECT_GT(Flatness(box.Box->GetTransform(), spline.FrameAtDistance(rest.Distance).Up),
                  0.99f);
    }
}

}  // namespace
}  // namespace platform
