// The level's track is what knocked-off suitcases land on, in the real game: each level, once
// it plays, installs its own track ground, and a scene load takes the old one away.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/track/TrackGround.h"
#include "platform/scene/content/Scenes.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"

using namespace platform;
using scenario::ContentCopy;
using scenario::GameSession;

namespace {

// Returns null both for no ground and for more than one, so a caller's non-null check also proves
// that exactly one exists.
const TrackGround* LevelGround(World& world) {
    const std::vector<TrackGround*> grounds = world.FindComponents<TrackGround>();
    return grounds.size() == 1 ? grounds.front() : nullptr;
}

TEST(TrackGroundScenario, EachLevelsTrackIsTheGroundAndASuitcaseComesToRestOnIt) {
    testsupport::LogCapture log;
    ContentCopy content;
    content.SetSceneList({R"({"SceneName": "Level01"})", R"({"SceneName": "Level02"})"}, false);
    GameSession game(content);
    ASSERT_EQ(game.StartError(), "");
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, 120));
    World& world = game.World();
    const TrackGround* first = LevelGround(world);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Surface(), nullptr);
    // Addresses are compared, so physics must be using this very surface and not merely an equal
    // one.
    EXPECT_EQ(&world.Physics().Ground(), first->Surface());

    // Dropped tumbling over the crest of the climb, it rests on the road there.
    const TrackSpline& spline = first->Surface()->Spline();
    // The given point is only approximate; projecting it yields the point on the track from which
    // the drop height is measured.
    const TrackProjection crest = spline.Project({-3, 2, 140});
    SceneObject& suitcase = world.CreateObject("Suitcase");
    suitcase.GetTransform().SetPosition(crest.Point + Vec3(0, 2, 0));
    const BoxCollider& box = suitcase.AddComponent<BoxCollider>(Vec3(0), Vec3(0.5f, 0.22f, 0.85f));
    RigidBody& body = suitcase.AddComponent<RigidBody>();
    // Spin about all three axes keeps the box from simply landing flat.
    body.SetAngularVelocity({6, 2, 4});
    // If the body never falls asleep, the wait runs out after 600 frames and the test stops here.
    ASSERT_TRUE(game.RunUntil([&] { return body.IsSleeping(); }, 600));
    const Vec3 rest = box.WorldBox().Center;
    // The road height is taken under the place where the box came to rest, since it may have moved
    // along the slope from the crest. The lowest corner of its bounds must match that height
    // within 0.01.
    EXPECT_NEAR(box.WorldBox().Bounds().Min.y, spline.Project(rest).Point.y, 0.01f);

    ASSERT_TRUE(Scenes::Current()->RequestLoad("Level02"));
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, 60));
    // This has to be checked before the tap below: once Level02 plays, it installs a ground of its
    // own.
    EXPECT_FALSE(world.Physics().HasInstalledGround()) << "the old level's went with it";
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, 120));
    // Looked up afresh, because the load took away the ground that first points to. Had the old
    // one stayed beside the new, LevelGround would return null.
    const TrackGround* second = LevelGround(world);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&world.Physics().Ground(), second->Surface()) << "the new level's, and only it";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "TrackGround"));
}

}  // namespace
