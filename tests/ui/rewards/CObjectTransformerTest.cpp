/*
 * Runs the two movers frame by frame on a bare object and compares its transform with the path
 * worked out by hand. Both are set up through their public fields before the first frame, which
 * starts the motion.
 */
#include "ui/rewards/CObjectTransformer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animation.h"
#include "ui/UiTestScene.h"
#include "ui/rewards/CObjectJumpTransformer.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using uitest::UiTestScene;

constexpr float FrameSec = UiTestScene::FrameSec;  // 1/16 s

TEST(ObjectTransformer, AnOffsetBendsThePathSidewaysAndHalvesTheScaleOnTheWay) {
    UiTestScene scene(uitest::UiKind::Base, /*with_pool=*/true);
    SceneObject& object = scene.world.CreateObject("Mover");
    auto& mover = object.AddComponent<CObjectTransformer>();
    mover.StartPoint = Vec3(0.0f);
    mover.EndPoint = Vec3(100.0f, 40.0f, 0.0f);
    mover.TravelTimeSec = 1.0f;
    mover.Offset = 1.0f;
    mover.DestroyObjectWhenFinished = false;
    std::vector<SceneObject*> arrived;
    mover.LifeTimeNotifier = [&](SceneObject& o) { arrived.push_back(&o); };
    // The sideways pull shrinks as the travel goes on. On a screen 1000 wide the bend is 1500, and
    // halfway x is (100 - 750) * 0.5 = -325.
    const float bend = scene.world.GetScreen().Width * 1.5f;

    // Nine frames for half a second: the first one adds no travel time.
    scene.Frames(1 + static_cast<int>(0.5f / FrameSec));
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, (100.0f - 0.5f * bend) * 0.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, 20.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.75f);
    EXPECT_TRUE(arrived.empty());

    scene.Frames(static_cast<int>(0.5f / FrameSec));
    EXPECT_EQ(arrived, std::vector<SceneObject*>{&object});
    // With DestroyObjectWhenFinished off, the mover removes itself after notifying and leaves the
    // object active.
    EXPECT_EQ(object.GetComponent<CObjectTransformer>(), nullptr) << "only itself went";
    EXPECT_TRUE(object.ActiveSelf());
    scene.Frames(2);
    EXPECT_EQ(arrived.size(), 1u);
}

TEST(ObjectJumpTransformer, AJumpOffsetTurnsTheArcDownAndLandsItAQuarterScreenLeftPerUnit) {
    UiTestScene scene(uitest::UiKind::Base, /*with_pool=*/true);
    SceneObject& object = scene.world.CreateObject("Jumper");
    auto& jump = object.AddComponent<CObjectJumpTransformer>();
    jump.StartPoint = Vec3(500.0f, 500.0f, 0.0f);
    jump.TravelTimeSec = 0.35f;
    jump.JumpOffset = 2.0f;
    scene.Frames(1);
    // On a screen 1000 wide a quarter is 250, so two units move the landing centre from 500 to 0,
    // give or take 180.
    const float quarter = scene.world.GetScreen().Width * 0.25f;
    EXPECT_LE(jump.JumpHeight.y, -150.0f);
    EXPECT_GE(jump.JumpHeight.y, -200.0f);
    EXPECT_LE(jump.JumpPoint.x, 500.0f - 2.0f * quarter + 180.0f);
    EXPECT_GE(jump.JumpPoint.x, 500.0f - 2.0f * quarter - 180.0f);
    // The offset is used up when the jump is set up, so it is not applied twice.
    EXPECT_EQ(jump.JumpOffset, 0.0f);
    scene.Frames(static_cast<int>(0.25f / FrameSec));
    EXPECT_LT(object.GetTransform().Position().y, 500.0f - 150.0f + 72.0f) << "below, not above";
}

}  // namespace
