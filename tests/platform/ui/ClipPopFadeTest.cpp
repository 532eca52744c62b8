#include "platform/ui/ClipPopFade.h"

#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

using namespace platform;

TEST(ClipPopFade, PopsInOvershootingThenFadesOutOverTheClipsLastPart) {
    const ClipPopFade fade;
    struct Case {
        float t;
        float scale;
        float alpha;
    };
    const Case cases[] = {
        {0.0f, 0.6f, 1.0f},                       // starts small, fully visible
        {0.1f, 1.12f, 1.0f},                      // the overshoot at the middle of the pop
        {0.2f, 1.0f, 1.0f},                       // settled
        {0.7f, 1.0f, 1.0f},                       // the fade starts
        {0.85f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.0f},  // gone at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Vec2 pose = fade.PoseAt(c.t);
        EXPECT_NEAR(pose.x, c.scale, 1e-4f);
        EXPECT_NEAR(pose.y, c.alpha, 1e-4f);
    }
}

TEST(ClipPopFade, TheBannerIsHiddenUntilItsClipPlaysAndAfterItEnds) {
    World world(testsupport::FixedFrames(0.05));
    SceneObject& banner = world.CreateObject("Banner");
    auto& animation = banner.AddComponent<Animation>();
    animation.SetPlayAutomatically(false);
    animation.AddClip("Pop", 1.0f);
    auto& group = banner.AddComponent<CanvasGroup>();
    banner.AddComponent<ClipPopFade>();
    world.Frame();
    EXPECT_EQ(group.Alpha(), 0.0f);

    animation.Play();
    for (int i = 0; i < 8; ++i) world.Frame();  // 0.4 s into the clip: popped in, not fading
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_NEAR(banner.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    for (int i = 0; i < 14; ++i) world.Frame();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(group.Alpha(), 0.0f);

    // Played again, it shows again from the start.
    animation.Stop();
    animation.Play();
    world.Frame();
    EXPECT_GT(group.Alpha(), 0.9f);
    EXPECT_LT(banner.GetTransform().LocalScale().x, 1.0f);
}

TEST(ClipPopFade, WithoutAnAnimationOrAGroupItSaysSoAndDoesNothing) {
    testsupport::LogCapture log;
    World world;
    SceneObject& banner = world.CreateObject("Banner");
    banner.AddComponent<ClipPopFade>();
    world.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ClipPopFade on 'Banner': needs an Animation and a CanvasGroup"));
}

TEST(ClipPopFade, HoldingItsEndPoseAPoppedStarStaysUntilItsClipIsRewound) {
    World world(testsupport::FixedFrames(0.05));
    SceneObject& star = world.CreateObject("Star");
    auto& animation = star.AddComponent<Animation>();
    animation.SetPlayAutomatically(false);
    animation.AddClip("Pop", 0.5f);
    auto& group = star.AddComponent<CanvasGroup>();
    auto& pop = star.AddComponent<ClipPopFade>();
    pop.HoldEndPose = true;
    pop.FadeStart = 1.0f;
    world.Frame();
    EXPECT_EQ(group.Alpha(), 0.0f) << "hidden before it has played";

    animation.Play();
    for (int i = 0; i < 20; ++i) world.Frame();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(star.GetTransform().LocalScale().x, 1.0f);

    // Stopped part way it hides as before; rewound it hides too.
    animation.Play();
    world.Frame();
    animation.Stop();
    world.Frame();
    EXPECT_EQ(group.Alpha(), 0.0f);
    animation.Play();
    for (int i = 0; i < 20; ++i) world.Frame();
    animation.Rewind("Pop");
    world.Frame();
    EXPECT_EQ(group.Alpha(), 0.0f);
}
