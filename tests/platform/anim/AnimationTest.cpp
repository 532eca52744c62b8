/*
 * Checks a component that plays named clips, each with a length in seconds and an optional loop
 * flag. Some tests move it on by calling Advance with exact seconds, and one lets World::Frame
 * drive it to check the scaled clock. Playing one clip stops the others, and a clip's state can
 * still be read after it has ended.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Switches automatic play off so that nothing runs until a test asks for it. "Pop" is added first,
// which makes it the default clip that Play without a name starts.
Animation& AddAnimation(World& world) {
    auto& animation = world.CreateObject("banner").AddComponent<Animation>();
    animation.SetPlayAutomatically(false);
    animation.AddClip("Pop", 1.0f);
    animation.AddClip("Pulse", 0.5f, true);
    return animation;
}

TEST(Animation, ClipsAdvanceAndOnlyLoopingOnesGoOnPastTheirEnd) {
    struct Case {
        const char* clip;
        float seconds;
        bool playing;
        float normalized;
    };
    // Normalized time is the position divided by the clip's length. "Pulse" lasts 0.5 s, so 0.25 s
    // gives 0.5, and 0.75 s wraps to 0.25 s and gives 0.5 again. "Pop" counts as ended at exactly
    // 1.0 s.
    const Case cases[] = {
        {"Pop", 0.25f, true, 0.25f},
        {"Pop", 0.99f, true, 0.99f},
        {"Pop", 1.0f, false, 1.0f},
        {"Pop", 3.0f, false, 1.0f},  // holds its end
        {"Pulse", 0.25f, true, 0.5f},
        {"Pulse", 0.75f, true, 0.5f},  // wrapped once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " after " + std::to_string(c.seconds) + " s");
        World world;
        Animation& animation = AddAnimation(world);
        ASSERT_TRUE(animation.Play(c.clip));
        animation.Advance(c.seconds);
        EXPECT_EQ(animation.IsPlaying(c.clip), c.playing);
        EXPECT_NEAR(animation.GetState(c.clip)->NormalizedTime(), c.normalized, 1e-5f);
    }
}

TEST(Animation, FollowsTheWorldsScaledFrameTime) {
    World world;  // frames of 1/60 s
    Animation& animation = AddAnimation(world);
    animation.Play("Pop");
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_NEAR(animation.GetState("Pop")->TimeSec, 0.5f, 1e-4f);
    world.Time().SetTimeScale(0.0f);
    world.Frame();
    EXPECT_NEAR(animation.GetState("Pop")->TimeSec, 0.5f, 1e-4f) << "a paused clock holds it";
    world.Time().SetTimeScale(1.0f);
    // The 30 frames before the pause and these 40 make 70/60 s, about 1.17 s, which is past the
    // one-second end of "Pop".
    for (int i = 0; i < 40; ++i) world.Frame();
    EXPECT_FALSE(animation.IsPlaying());
}

TEST(Animation, PlayStopsTheOthersAndRestartsOnlyAStoppedClip) {
    World world;
    Animation& animation = AddAnimation(world);
    EXPECT_EQ(animation.DefaultClip(), "Pop") << "the first clip added";
    ASSERT_TRUE(animation.Play());
    animation.Advance(0.4f);
    animation.Play("Pulse");
    EXPECT_FALSE(animation.IsPlaying("Pop"));
    EXPECT_TRUE(animation.IsPlaying("Pulse"));

    // "Pop" was stopped at 0.4 s by "Pulse", so it starts over here. Had it resumed, the time
    // checked below would be 0.7 and not 0.3.
    animation.Play("Pop");
    animation.Advance(0.3f);
    animation.Play("Pop");
    EXPECT_NEAR(animation.GetState("Pop")->TimeSec, 0.3f, 1e-5f) << "already playing: goes on";
    animation.Stop();
    animation.Play("Pop");
    EXPECT_EQ(animation.GetState("Pop")->TimeSec, 0.0f) << "stopped, then played: from the start";
}

TEST(Animation, UnknownClipsAreReportedAndPlayAutomaticallyStartsOnEnable) {
    testsupport::LogCapture log;
    World world;
    Animation& animation = AddAnimation(world);
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip 'Missing'"));
    EXPECT_FALSE(animation.AddClip("Bad", -1.0f));
    EXPECT_FALSE(animation.HasClip("Bad"));

    animation.SetPlayAutomatically(true);
    // The component was already enabled when automatic play was switched on, so it has to be
    // disabled and enabled again for the setting to act.
    animation.SetEnabled(false);
    EXPECT_FALSE(animation.IsPlaying());
    animation.SetEnabled(true);
    EXPECT_TRUE(animation.IsPlaying("Pop"));
}

}  // namespace
