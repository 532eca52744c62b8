/*
 * Checks a pose component that drives an object's scale and its group's alpha from the progress of
 * an animation clip. The pose curve is tested by itself first, as a function of the clip fraction.
 * The other tests build a small world with Popping, start or stop the clip, step whole frames and
 * read back scale and alpha. The step is fixed, so a number of frames stands for an exact time.
 */
#include "platform/ui/ClipPopFade.h"

#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// An object whose Animation has one clip "Pop" (not played at first), with a group and the pose.
struct Popping {
    // Each frame is 0.05 s long, so twenty frames make one second.
    explicit Popping(float clip_sec) : world(testsupport::FixedFrames(0.05)) {
        object = &world.CreateObject("Banner");
        animation = &object->AddComponent<Animation>();
        // Keeps the clip from starting by itself, so the tests can look at the banner before
        // anything has played.
        animation->SetPlayAutomatically(false);
        animation->AddClip("Pop", clip_sec);
        group = &object->AddComponent<CanvasGroup>();
        pose = &object->AddComponent<ClipPopFade>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    float Scale() const { return object->GetTransform().LocalScale().x; }

    World world;
    SceneObject* object = nullptr;
    Animation* animation = nullptr;
    CanvasGroup* group = nullptr;
    ClipPopFade* pose = nullptr;
};

}  // namespace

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
        // The argument is the fraction of the clip, not seconds; x carries the scale and y the
        // alpha. The fade runs from 0.7 to 1, so at 0.85 half of it is done and alpha is 0.5.
        const Vec2 pose = fade.PoseAt(c.t);
        EXPECT_NEAR(pose.x, c.scale, 1e-4f);
        EXPECT_NEAR(pose.y, c.alpha, 1e-4f);
    }
}

TEST(ClipPopFade, TheBannerIsHiddenUntilItsClipPlaysAndAfterItEnds) {
    Popping banner(1.0f);
    banner.Frames(1);
    EXPECT_EQ(banner.group->Alpha(), 0.0f);

    banner.animation->Play();
    banner.Frames(8);  // 0.4 s into the clip: popped in, not fading
    EXPECT_EQ(banner.group->Alpha(), 1.0f);
    EXPECT_NEAR(banner.Scale(), 1.0f, 1e-4f);
    // 22 frames in all, or 1.1 s, are past the end of the one-second clip.
    banner.Frames(14);
    EXPECT_FALSE(banner.animation->IsPlaying());
    EXPECT_EQ(banner.group->Alpha(), 0.0f);

    // Played again, it shows again from the start.
    banner.animation->Stop();
    banner.animation->Play();
    // One frame is a twentieth of the clip: the pop is still growing towards full size while alpha
    // is already full.
    banner.Frames(1);
    EXPECT_GT(banner.group->Alpha(), 0.9f);
    EXPECT_LT(banner.Scale(), 1.0f);
}

TEST(ClipPopFade, WithoutAnAnimationOrAGroupItSaysSoAndDoesNothing) {
    // Captures from before the component is added, so the message is caught whenever it is logged.
    testsupport::LogCapture log;
    World world;
    SceneObject& banner = world.CreateObject("Banner");
    banner.AddComponent<ClipPopFade>();
    world.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ClipPopFade on 'Banner': needs an Animation and a CanvasGroup"));
}

TEST(ClipPopFade, HoldingItsEndPoseAPoppedStarStaysUntilItsClipIsRewound) {
    Popping star(0.5f);
    star.pose->HoldEndPose = true;
    // A fade that starts at the very end leaves the last pose fully visible, and that is the pose
    // being held.
    star.pose->FadeStart = 1.0f;
    star.Frames(1);
    EXPECT_EQ(star.group->Alpha(), 0.0f) << "hidden before it has played";

    star.animation->Play();
    // Twenty frames are a full second, twice the clip's length, so it has surely ended.
    star.Frames(20);
    EXPECT_FALSE(star.animation->IsPlaying());
    EXPECT_EQ(star.group->Alpha(), 1.0f);
    EXPECT_EQ(star.Scale(), 1.0f);

    // Stopped part way it hides as before; rewound it hides too.
    star.animation->Play();
    star.Frames(1);
    // Holding applies to a clip that ran to its end; one stopped after a single frame hides the
    // star.
    star.animation->Stop();
    star.Frames(1);
    EXPECT_EQ(star.group->Alpha(), 0.0f);
    star.animation->Play();
    star.Frames(20);
    // The clip has ended and its pose is held again, so it is the rewind that hides the star on
    // the next frame.
    star.animation->Rewind("Pop");
    star.Frames(1);
    EXPECT_EQ(star.group->Alpha(), 0.0f);
}
