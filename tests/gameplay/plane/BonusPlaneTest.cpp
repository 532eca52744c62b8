/*
 * Checks how the bonus plane maps a z position to a reward factor, and how it closes up and takes
 * off once the tower has paid out. The zone tests use a bare plane built from a list of boundary
 * positions. The flight test dresses the plane of a whole level end with parts, raises the tower's
 * event and then counts frames. From there the order is fixed: lids and tail head turn on the
 * ground, the plane reports that it is ready, it flies with its tail shown, and after more than
 * two seconds the level end sees it as flown.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "gameplay/LevelEndFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/ExpectNear.h"

using leveltest::LevelEnd;
using platform::Vec3;

namespace {

// A plane on its own whose first child holds boundaries at these world z.
CBonusPlane& PlaneWithBoundaries(platform::World& world, std::initializer_list<float> zs) {
    platform::SceneObject& body = world.CreateObject("Plane");
    // Created before the other child, because the boundaries are read from the first one. The
    // component is added last, when the whole tree exists.
    platform::SceneObject& zones = world.CreateObject("Zones", &body);
    for (float z : zs) {
        world.CreateObject("Boundary", &zones).GetTransform().SetPosition({0, 0, z});
    }
    world.CreateObject("Body", &body);  // later children are not boundaries
    return body.AddComponent<CBonusPlane>();
}

TEST(BonusPlane, ZonesRunFromOneBoundaryToTheNextEachFactorAFifthUp) {
    platform::World world;
    const CBonusPlane& plane = PlaneWithBoundaries(world, {100, 110, 120, 130});
    ASSERT_EQ(plane.GetMultiplierTransformList().size(), 4u);
    struct Case {
        const char* name;
        float z;
        float factor;
        bool last;
    };
    const Case cases[] = {
        {"before the first", 99.9f, 1.2f, false},
        {"on the first boundary", 100, 1.2f, false},
        {"in the second zone", 115, 1.2f + 0.2f, false},
        {"on a boundary: the zone that starts there", 120, 1.2f + 0.4f, true},
        {"at the end of the last zone", 129.99f, 1.2f + 0.4f, true},
        {"past the end: outside every zone", 130, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The x and y are off the axis on purpose to show that only z counts. The exact comparison
        // works because the expected sums are made in float too.
        EXPECT_EQ(plane.GetMultiplierFactor({3, 1, c.z}), c.factor);
        EXPECT_EQ(plane.GetIsOnLastMultiplierPoint({3, 1, c.z}), c.last);
    }
    // In float, 1.2 + 0.2 rounds to about 1.4000001, one step above 1.4f. Rewards are rounded up,
    // so this step can be worth a whole coin.
    EXPECT_GT(plane.GetMultiplierFactor({0, 0, 115}), 1.4f) << "in single precision";
}

TEST(BonusPlane, WithFewerThanTwoBoundariesThereIsNoZone) {
    // Must exist before the plane is built, since the error is logged during the build.
    testsupport::LogCapture log;
    platform::World world;
    const CBonusPlane& plane = PlaneWithBoundaries(world, {100});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "at least two zone boundaries"));
    EXPECT_FALSE(plane.GetIsOnLastMultiplierPoint({0, 0, 100}));
    EXPECT_EQ(plane.GetMultiplierFactor({0, 0, 100}), 1.2f);
}

// The plane's parts on a fresh level: a body painted with its own material, a see-through left
// side, lids, a tail and its head, and a climb of one (5 m/s up) the whole flight.
struct PlaneParts {
    explicit PlaneParts(LevelEnd& l) {
        platform::World& world = l.world;
        platform::SceneObject& body = l.plane->GetSceneObject();
        // Each part starts out in glass, so a later change to the body's paint is visible. The
        // left lid starts hidden and the tail head shown, which lets the test see what the plane
        // itself switches.
        const auto part = [&](const char* name, bool active) -> platform::SceneObject& {
            platform::SceneObject& object = world.CreateObject(name, &body);
            object.AddComponent<platform::MeshRenderer>().SetSharedMaterial(glass);
            object.SetActive(active);
            return object;
        };
        l.plane->PlaneLidLeft = &part("LidLeft", false);
        l.plane->PlaneLidRight = &part("LidRight", true);
        l.plane->PlaneTail = &part("Tail", false);
        l.plane->PlaneTailHead = &part("TailHead", true);
        l.plane->LeftWall = &part("LeftWall", true);
        l.plane->LeftWing = &part("LeftWing", true);
        // Two keys of value 1 with flat tangents keep the curve at 1 for its whole length, so the
        // climb is constant and the flown height is easy to compute.
        l.plane->PlaneYPos = platform::AnimationCurve({{0, 1, 0, 0}, {1, 1, 0, 0}});
        body.AddComponent<platform::MeshRenderer>().SetSharedMaterial(paint);
        l.plane->Awake();  // finds its renderers again, now that they are there
    }
    // Member initialisers run before the constructor body, so both materials exist when the parts
    // are painted.
    std::shared_ptr<platform::Material> paint = std::make_shared<platform::Material>("Paint");
    std::shared_ptr<platform::Material> glass = std::make_shared<platform::Material>("Glass");
};

TEST(BonusPlane, ClosesItsLidsShowsItsTailAndFliesLettingTheLevelEndAfterTwoSeconds) {
    LevelEnd l;
    PlaneParts parts(l);
    l.Frames(1);  // the plane registers on the tower's list before its first frame
    const Vec3 start = l.plane->GetTransform().Position();
    l.tower->RaiseTowerFalledAndRewardReceived();
    // No frame has run since the event: the lid is shown and the left side repainted within the
    // call itself.
    EXPECT_TRUE(l.plane->PlaneLidLeft->ActiveSelf());
    EXPECT_EQ(l.plane->LeftWall->GetComponent<platform::MeshRenderer>()->SharedMaterial(),
              parts.paint);
    EXPECT_EQ(l.plane->LeftWing->GetComponent<platform::MeshRenderer>()->SharedMaterial(),
              parts.paint);

    ASSERT_TRUE(l.FramesUntil([&] { return l.plane->GetIsReadyToFly(); }));
    const auto turned = [](const platform::Ref<platform::SceneObject>& object) {
        return platform::AngleDeg(object->GetTransform().LocalRotation(), platform::IdentityQuat());
    };
    EXPECT_NEAR(turned(l.plane->PlaneLidLeft), 135, 1e-2f);
    EXPECT_NEAR(turned(l.plane->PlaneLidRight), 135, 1e-2f);
    EXPECT_NEAR(turned(l.plane->PlaneTailHead), 180, 1e-2f);
    // The angle tells how far the lid turned but not about what, so the axis is checked as well.
    const Vec3 lid_left_axis = glm::axis(l.plane->PlaneLidLeft->GetTransform().LocalRotation());
    testsupport::ExpectNear(lid_left_axis, platform::WorldUp);
    EXPECT_FALSE(l.plane->PlaneTail->ActiveSelf());
    testsupport::ExpectNear(l.plane->GetTransform().Position(), start);  // still on the ground

    const int two_seconds = LevelEnd::FramesIn(2.0);
    l.Frames(two_seconds);
    EXPECT_TRUE(l.plane->PlaneTail->ActiveSelf());
    EXPECT_FALSE(l.processor->GetIsPlaneFlied()) << "exactly 2 s is not past the flying time";
    l.Frames(1);
    EXPECT_TRUE(l.processor->GetIsPlaneFlied());
    // Frames last 1/64 s, so the flight has taken 129 / 64 = 2.015625 s, which puts the plane
    // about 10.08 m up and 80.63 m forward.
    const float flown = static_cast<float>(two_seconds + 1) / 64.0f;
    testsupport::ExpectNear(l.plane->GetTransform().Position(), start + Vec3(0, 5, 40) * flown,
                            1e-3f);
}

}  // namespace
