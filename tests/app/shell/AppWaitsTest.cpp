// The app's timed waits: each reads its own clock (game time or unscaled time) and ends on its
// own comparison (after the limit, or at it).
#include <gtest/gtest.h>

#include <functional>

#include "app/shell/AppShellTestKit.h"

namespace {

using namespace apptest;

// Frames of a quarter second, exact in binary, so that a wait that ends "at" its limit and one
// that ends "after" it leave in different frames.
constexpr double QuarterSec = 0.25;

// Frames until the machine leaves `waiting`, or -1 when it stays for `max_frames`.
int FramesUntilLeaving(AppScene& scene, EAppState waiting, int max_frames = 60) {
    for (int n = 1; n <= max_frames; ++n) {
        scene.Frames(1);
        if (scene.app->AppState != waiting) return n;
    }
    return -1;
}

void PlayToResultAndAskForTheVideo(AppScene& scene) {
    scene.PlayToResult(EEndGameState::Win, 3);
    scene.app->OnNextLevelWithWithMultipliedCoinClicked();
}

TEST(AppWaits, EachWaitEndsOnItsOwnClockAndComparison) {
    constexpr int NotAtHalfSpeed = 0;
    struct Case {
        const char* name;
        std::function<void(SceneSetup&)> setup;
        // Brings the scene to the frame in which the wait's reference is taken.
        std::function<void(AppScene&)> reach;
        EAppState waiting;
        int frames_at_full_speed;
        int frames_at_half_speed;  // the game clock at half the unscaled one
    };
    const auto with_ads = [](SceneSetup& s) { s.WithAds = true; };
    const Case cases[] = {
        // Game time read against unscaled time: the two agree as long as nothing scales time.
        {"restart screen: after 0.5 s", [](SceneSetup&) {},
         [](AppScene& scene) {
             scene.StartFromMenu();
             scene.app->OnRestartClicked();
         },
         EAppState::RestartEnter, 3, NotAtHalfSpeed},
        {"automatic restart: after 0.5 s of game time",
         [](SceneSetup& s) {
             s.WithSceneManager = true;
             s.StartImmediately = true;
         },
         [](AppScene& scene) { scene.Frames(1); }, EAppState::AutoRestart, 3, 5},
        {"rewarded video show-up: after 3 s of game time", with_ads, PlayToResultAndAskForTheVideo,
         EAppState::WaitForRewardedAdShowUp, 13, 25},
        {"rewarded coins: at 3 s of game time", with_ads,
         [](AppScene& scene) {
             PlayToResultAndAskForTheVideo(scene);
             ScriptedAds::PublishRewarded(EAdsDeliveryStatus::SuccessfullyDelivered);
             scene.Frames(1);
         },
         EAppState::RewardedAdDeliverRewardedCoins, 12, 24},
        {"level-end ad readiness: at 2.101 s of game time", with_ads,
         [](AppScene& scene) {
             scene.WinWithInterstitial(false, false);
             ASSERT_TRUE(scene.RunUntilState(EAppState::WaitLevelFinishAd));
         },
         EAppState::WaitLevelFinishAd, 9, 17},
        {"level-end ad show-up: after 2 s of game time", with_ads,
         [](AppScene& scene) {
             scene.WinWithInterstitial(true, true);
             ASSERT_TRUE(scene.RunUntilState(EAppState::WaitLevelFinishAdClose));
         },
         EAppState::WaitLevelFinishAdClose, 9, 17},
        {"loading screen: after 5 s of unscaled time",
         [](SceneSetup& s) {
             s.WithAds = true;
             s.WithSceneManager = true;
             s.SessionStart = true;
             s.Configure = [](CAppBase& app) { app.LoadingScreenEnabled = true; };
         },
         [](AppScene& scene) { scene.Frames(1); }, EAppState::LoadingMenuWait, 21, 21},
    };
    for (const Case& c : cases) {
        for (float scale : {1.0f, 0.5f}) {
            const int expected = scale == 1.0f ? c.frames_at_full_speed : c.frames_at_half_speed;
            if (expected == NotAtHalfSpeed) continue;
            SCOPED_TRACE(std::string(c.name) + (scale == 1.0f ? ", full speed" : ", half speed"));
            SceneSetup setup;
            c.setup(setup);
            setup.TimeScale = scale;
            AppScene scene(setup, QuarterSec);
            c.reach(scene);
            ASSERT_EQ(scene.app->AppState, c.waiting);
            EXPECT_EQ(FramesUntilLeaving(scene, c.waiting), expected);
        }
    }
}

TEST(AppWaits, TheHeartbeatAndThePlayTimeGoByUnscaledTime) {
    for (float scale : {0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        SceneSetup setup;
        setup.TimeScale = scale;
        setup.Configure = [](CAppBase& app) { app.LogSystemStatusEnabled = true; };
        AppScene scene(setup);
        scene.StartFromMenu();
        const float started = scene.Unscaled() - 2 * FrameSec;  // the frame StartLevel() ran in
        while (scene.Unscaled() < 11.0f) scene.Frames(1);
        const float ended = scene.Unscaled() + FrameSec;
        scene.FinishLevel(EEndGameState::Win);

        const auto& beats = scene.analytics->Heartbeats;
        ASSERT_EQ(beats.size(), 2u);
        EXPECT_NEAR(beats[0].UnscaledSec, 5.0f, FrameSec + 1e-3f);
        EXPECT_NEAR(beats[1].UnscaledSec, 10.0f, 2 * FrameSec + 1e-3f);
        ASSERT_EQ(scene.analytics->PlayTimes.size(), 1u);
        EXPECT_NEAR(scene.analytics->PlayTimes[0], ended - started, 0.03f);
    }
}

}  // namespace
