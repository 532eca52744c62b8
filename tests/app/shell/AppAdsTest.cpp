// The advertisements around the end of a level: the level-end interstitial, the rewarded video
// behind the multiplied-coins button, and the status events that move the machine.
#include <gtest/gtest.h>

#include "app/shell/AppShellTestKit.h"

namespace {

using namespace apptest;

// A late-mode scene with a scripted ads manager whose level-end interstitial is never ready,
// played to its result screen.
struct ResultWithAds {
    // The scene is built from Setup() before the body runs, so the body can play at once. It
    // leaves the machine on a won result screen with `coins` coins collected, three unless a test
    // says otherwise.
    explicit ResultWithAds(bool ads_enabled = true, int coins = 3) : scene(Setup(ads_enabled)) {
        scene.PlayToResult(EEndGameState::Win, coins);
        // Dropping the entries from before the result screen lets tests count ad requests from
        // zero. Nothing clears the journal later, so counts add up over every level a test goes on
        // to play.
        scene.journal.clear();
    }
    // Static because the constructor calls it in its initializer list, before the scene exists.
    static SceneSetup Setup(bool ads_enabled) {
        SceneSetup setup;
        setup.WithAds = true;
        setup.AdsEnabled = ads_enabled;
        return setup;
    }
    AppScene scene;
};

// The first press sends the request and starts the wait. Later presses on the same result screen
// have to be ignored, both while the request is pending and after it has timed out.
TEST(AppAds, TheMultiplierButtonPressedTwiceRequestsOneRewardedVideo) {
    ResultWithAds r;
    AppScene& scene = r.scene;
    scene.app->OnNextLevelWithWithMultipliedCoinClicked();
    EXPECT_EQ(scene.app->AppState, EAppState::WaitForRewardedAdShowUp);
    // The machine is still waiting for the video here, so a second request would show as a count
    // of 2.
    scene.app->OnNextLevelWithWithMultipliedCoinClicked();
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowCoinMultiplierRewardedVideoAd"), 1);
    // Not even after the request has timed out.
    scene.RunFor(3.2f);
    // No status was published, so the wait ran out by itself. 3.2 s lies just past the time a
    // video is given to appear.
    EXPECT_EQ(scene.app->AppState, EAppState::RewardedAdShowUpTimeout);
    // A press in the timed-out state neither asks again nor moves the machine. The player leaves
    // this screen through the other buttons.
    scene.app->OnNextLevelWithWithMultipliedCoinClicked();
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowCoinMultiplierRewardedVideoAd"), 1);
    EXPECT_EQ(scene.app->AppState, EAppState::RewardedAdShowUpTimeout);
}

TEST(AppAds, WithoutAdsTheMultiplierButtonGoesToTheNextLevelWithoutExtraCoins) {
    // `with_ads` tells a missing ads manager from one that is there but switched off. `next` is
    // the state expected directly after the press, before another frame has run.
    struct Case {
        const char* name;
        bool with_ads;
        EAppLaunchMode mode;
        int levels;
        EAppState next;
    };
    // The launch mode matters once the button has been pressed, and the level count decides
    // between the menu and the change of scene: with one level, the level just won is also the
    // last.
    const Case cases[] = {
        {"ads switched off", true, EAppLaunchMode::LateGameplayLoad, 2, EAppState::MainMenu},
        {"no ads manager", false, EAppLaunchMode::LateGameplayLoad, 2, EAppState::MainMenu},
        // The scene's next level is loaded behind the menu, as at the scene's start.
        {"no ads manager, instant mode", false, EAppLaunchMode::InstantGameplayLoad, 2,
         EAppState::MainMenu},
        // After the scene's last level the next scene replaces this one.
        {"no ads manager, instant mode, last level", false, EAppLaunchMode::InstantGameplayLoad, 1,
         EAppState::MainMenuAfterSkip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithAds = c.with_ads;
        setup.AdsEnabled = false;
        setup.LaunchMode = c.mode;
        setup.LevelCount = c.levels;
        AppScene scene(setup);
        scene.PlayToResult(EEndGameState::Win, 3);
        // The baseline is read on the result screen, so a bonus paid during the next four seconds
        // would show as a difference.
        const int total = scene.data->GetTotalCoins();
        scene.journal.clear();
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        // No frame runs between the press and these checks. The change of state, the step to level
        // index 1 and the call to the game manager all have to happen inside the click handler.
        EXPECT_EQ(scene.app->AppState, c.next);
        EXPECT_EQ(scene.lm->GetLevelInScene(), 1);
        EXPECT_EQ(CountOf(scene.journal, "gm.ReturnedToMainMenu"), 1);
        EXPECT_EQ(CountOf(scene.journal, "ads.ShowCoinMultiplierRewardedVideoAd"), 0);
        // Four seconds outlast the three that a paid video takes to hand out its coins, so a bonus
        // that was merely delayed would be caught too.
        scene.RunFor(4.0f);
        EXPECT_EQ(scene.data->GetTotalCoins(), total);
        // Late mode comes back to the menu; instant mode plays the scene's next level.
        if (c.mode == EAppLaunchMode::LateGameplayLoad) {
            // The case after the scene's last level has no branch here; its checks end with the
            // state, the count of requests and the unchanged total.
            EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
        } else if (c.levels > 1) {
            EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
            EXPECT_EQ(CountOf(scene.journal, "level2.MakeActive"), 1);
        }
    }
}

// A later level of the scene, or the same level played again without a scene reload, offers
// its own multiplied coins.
TEST(AppAds, TheMultiplierButtonActsOnceForEachLevel) {
    // Both ways to a fresh level are covered because they differ in what survives: the app object
    // stays the same, and the mark that the button was used must not stay with it.
    struct Case {
        const char* name;
        bool restart;  // else the scene's next level
    };
    const Case cases[] = {
        {"the scene's next level", false},
        {"the level restarted without a scene reload", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWithAds r;
        AppScene& scene = r.scene;
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        // A reported failure ends the first wait at once, with no need to run the clock to the
        // time-out, and leaves the button used up for this level.
        ScriptedAds::PublishRewarded(EAdsDeliveryStatus::Failed);
        ASSERT_EQ(scene.app->AppState, EAppState::RewardedAdFailed);
        if (c.restart) {
            scene.RestartAndPlay();
        } else {
            // The next level is reached through the menu, so play has to be started again. The
            // restart branch needs no such step, since its helper brings the level back into play.
            scene.app->OnNextLevelClicked();
            scene.StartFromMenu();
        }
        scene.FinishLevel(EEndGameState::Win);

        // The first press on the new result screen must send a request, and the repeated one must
        // not. Together with the first level's request that makes 2.
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        EXPECT_EQ(scene.app->AppState, EAppState::WaitForRewardedAdShowUp);
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        EXPECT_EQ(CountOf(scene.journal, "ads.ShowCoinMultiplierRewardedVideoAd"), 2);
    }
}

// Follows the coins through a whole video. The level brings 3, which are in the total before the
// video starts; the reward raises the collected count to 9 and adds the missing 6, so the total
// ends at before + 9.
TEST(AppAds, ADeliveredRewardedVideoPaysTheMultipliedCoinsOnceThenMovesOnAfterThreeSeconds) {
    SceneSetup setup;
    setup.WithAds = true;
    AppScene scene(setup);
    // Checks are relative to this value, so the test does not depend on how many coins a new scene
    // starts with.
    const int before = scene.data->GetTotalCoins();
    scene.StartFromMenu();
    // The level's own coins fly to the counter as they are collected.
    scene.gm->CollectReward(platform::Vec3(0.0f), 3, platform::Vec3(0.0f), false);
    scene.FinishLevel(EEndGameState::Win);
    // The level's own coins are already saved here. Paying the full 9 on top of them would end at
    // before + 12.
    EXPECT_EQ(scene.data->GetTotalCoins(), before + 3);

    scene.app->OnNextLevelWithWithMultipliedCoinClicked();
    // The displayed report ends the show-up limit. Without it the ten seconds below would run into
    // the time-out state.
    ScriptedAds::PublishRewarded(EAdsDeliveryStatus::Displayed);
    EXPECT_EQ(scene.app->AppState, EAppState::WaitRewardedVideoClose);
    scene.RunFor(10.0f);  // a video may play as long as it likes
    EXPECT_EQ(scene.app->AppState, EAppState::WaitRewardedVideoClose);
    // The report moves the machine from inside the publish call, but the coins are not handed out
    // until the next frame.
    ScriptedAds::PublishRewarded(EAdsDeliveryStatus::SuccessfullyDelivered);
    EXPECT_EQ(scene.app->AppState, EAppState::RewardedAdCompleteRewardReceived);

    // One frame leads from the received reward to its delivery. The collected count jumps to 3 * 3
    // = 9 at once, while the saved total catches up as the coins arrive.
    scene.Frames(1);
    EXPECT_EQ(scene.app->AppState, EAppState::RewardedAdDeliverRewardedCoins);
    EXPECT_EQ(scene.gm->GetCoinCollected(), 9);
    // 2.8 s and the 0.3 s below enclose the three-second pause: after the first the machine still
    // delivers, after 3.1 s in all it is in the menu at the next level.
    scene.RunFor(2.8f);
    EXPECT_EQ(scene.data->GetTotalCoins(), before + 9);  // three times the level's coins
    EXPECT_EQ(scene.app->AppState, EAppState::RewardedAdDeliverRewardedCoins);
    EXPECT_EQ(scene.lm->GetLevelInScene(), 0);
    scene.RunFor(0.3f);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    EXPECT_EQ(scene.lm->GetLevelInScene(), 1);
    // A late second delivery report pays nothing more.
    ScriptedAds::PublishRewarded(EAdsDeliveryStatus::SuccessfullyDelivered);
    // Gives the coins of a wrongly accepted second report time to reach the total before it is
    // compared.
    scene.RunFor(2.0f);
    EXPECT_EQ(scene.data->GetTotalCoins(), before + 9);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
}

// A network may answer from inside the request itself; the machine is already waiting then.
TEST(AppAds, ARewardedVideoReportedFromInsideItsRequestIsNotLost) {
    using S = EAdsDeliveryStatus;
    // `reports` are published in order from inside the show request. `at_once` is the state when
    // the click handler returns, with no frame in between.
    struct Case {
        const char* name;
        std::vector<S> reports;
        EAppState at_once;
        EAppState four_seconds_later;
        int extra_coins;
    };
    // The 6 extra coins follow from the fixture's 3: three times 3 is 9, and 3 of those are in the
    // total before the button is pressed.
    const Case cases[] = {
        {"fails at once", {S::Failed}, EAppState::RewardedAdFailed, EAppState::RewardedAdFailed, 0},
        {"shows at once",
         {S::Displayed},
         EAppState::WaitRewardedVideoClose,
         EAppState::WaitRewardedVideoClose,
         0},
        {"shows and pays at once",
         {S::Displayed, S::SuccessfullyDelivered},
         EAppState::RewardedAdCompleteRewardReceived,
         EAppState::MainMenuEntered,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWithAds r;
        AppScene& scene = r.scene;
        // The reports have to be set before the press, because the request itself publishes them.
        scene.ads->RewardedReportsAtRequest = c.reports;
        const int total = scene.data->GetTotalCoins();
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        // If the machine entered its waiting state after making the request, the reports would
        // meet the result screen, where they are ignored, and the state would be the waiting one
        // here.
        EXPECT_EQ(scene.app->AppState, c.at_once);
        // Four seconds pass both the show-up limit and the three-second payout. A failed video
        // must not turn into a timed-out one, a running one must stay open, and a paid one must
        // have reached the menu.
        scene.RunFor(4.0f);
        EXPECT_EQ(scene.app->AppState, c.four_seconds_later);
        EXPECT_EQ(scene.data->GetTotalCoins(), total + c.extra_coins);
    }
}

// The state is written directly before each report, so a case does not depend on how the app gets
// there. No frame runs between cases; what is tested is the reaction to the report alone.
TEST(AppAds, RewardedVideoStatusesMoveOnlyTheWaitingStatesAndOnlyForTheirPlacement) {
    using S = EAdsDeliveryStatus;
    using P = EPlacementId;
    // Where `from` and `to` are equal the report must be ignored, be it for its status, its ad
    // type, its placement or the state it arrives in.
    struct Case {
        const char* name;
        EAppState from;
        EAdType type;
        S status;
        P placement;
        EAppState to;
    };
    const EAppState show_up = EAppState::WaitForRewardedAdShowUp;
    const EAppState playing = EAppState::WaitRewardedVideoClose;
    const EAdType video = EAdType::RewardedVideo;
    const P coins = P::CoinMultiplierRewardedVideo;
    // The first cases are the reports that count in the two waiting states. The rest must change
    // nothing: a hidden or clicked video, other placements, an interstitial, and reports reaching
    // states that wait for no video.
    const Case cases[] = {
        {"shown", show_up, video, S::Displayed, coins, playing},
        {"failed to show", show_up, video, S::Failed, coins, EAppState::RewardedAdFailed},
        {"delivered at once", show_up, video, S::SuccessfullyDelivered, coins,
         EAppState::RewardedAdCompleteRewardReceived},
        {"delivered after playing", playing, video, S::SuccessfullyDelivered, coins,
         EAppState::RewardedAdCompleteRewardReceived},
        {"failed while playing", playing, video, S::Failed, coins, EAppState::RewardedAdFailed},
        {"hidden", playing, video, S::Hidden, coins, playing},
        {"clicked", show_up, video, S::Clicked, coins, show_up},
        {"item upgrade video", show_up, video, S::SuccessfullyDelivered,
         P::ItemUpgradeRewardedVideo, show_up},
        {"special scene video", playing, video, S::Failed, P::SpecialSceneRewardedVideo, playing},
        {"the level-end interstitial", show_up, EAdType::Intersitial, S::Displayed,
         P::LevelEndIntersitial, show_up},
        {"on the result screen", EAppState::Wait, video, S::SuccessfullyDelivered, coins,
         EAppState::Wait},
        {"in the menu", EAppState::MainMenuEntered, video, S::Displayed, coins,
         EAppState::MainMenuEntered},
        {"after a failure", EAppState::RewardedAdFailed, video, S::SuccessfullyDelivered, coins,
         EAppState::RewardedAdFailed},
        {"after the time-out", EAppState::RewardedAdShowUpTimeout, video, S::SuccessfullyDelivered,
         coins, EAppState::RewardedAdShowUpTimeout},
        {"while the coins fly", EAppState::RewardedAdDeliverRewardedCoins, video,
         S::SuccessfullyDelivered, coins, EAppState::RewardedAdDeliverRewardedCoins},
    };
    AppScene scene;
    scene.Frames(1);  // subscribed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites whatever the previous case left behind, which is why one scene can serve the
        // whole table.
        scene.app->AppState = c.from;
        ScriptedAds::Publish(c.type, c.status, c.placement);
        EXPECT_EQ(scene.app->AppState, c.to);
    }
}

// Interstitial reports do not move the machine by themselves as rewarded ones do. They set flags
// that the waiting state looks at in a later frame.
TEST(AppAds, InterstitialStatusesSetTheShownAndClosedFlags) {
    using S = EAdsDeliveryStatus;
    struct Case {
        const char* name;
        EAdType type;
        S status;
        bool closed;
        bool showed;
    };
    // Delivered, failed and hidden all count as closed, since in each case nothing is left to wait
    // for. Other ad types leave both flags alone even when the placement is the level end.
    const Case cases[] = {
        {"delivered", EAdType::Intersitial, S::SuccessfullyDelivered, true, false},
        {"failed", EAdType::Intersitial, S::Failed, true, false},
        {"hidden", EAdType::Intersitial, S::Hidden, true, false},
        {"shown", EAdType::Intersitial, S::Displayed, false, true},
        {"clicked", EAdType::Intersitial, S::Clicked, false, false},
        {"a banner hidden", EAdType::Banner, S::Hidden, false, false},
        {"a rewarded video shown", EAdType::RewardedVideo, S::Displayed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own app: the flags stay set after a report, so a shared one would
        // carry the first case's result into the next.
        AppScene scene;
        scene.Frames(1);
        ScriptedAds::Publish(c.type, c.status, EPlacementId::LevelEndIntersitial);
        EXPECT_EQ(scene.app->GetLevelFinishAdClosed(), c.closed);
        EXPECT_EQ(scene.app->GetLevelFinishAdShowed(), c.showed);
    }
    // The menu clears the closed flag only; the shown one stays for the app's life.
    AppScene scene;
    // The frame lets the app subscribe first; reports published before that would go unheard. The
    // two reports below then set both flags, so the menu has something to clear.
    scene.Frames(1);
    ScriptedAds::PublishInterstitial(S::Displayed);
    ScriptedAds::PublishInterstitial(S::Hidden);
    scene.app->EnterMainMenu();
    EXPECT_FALSE(scene.app->GetLevelFinishAdClosed());
    EXPECT_TRUE(scene.app->GetLevelFinishAdShowed());
}

// From the end of the level to the result screen, with and without a level-end interstitial.
TEST(AppAds, LevelEndInterstitialIsAskedForAndWaitedOn) {
    // `game_ready` tells whether the game is ready at once or the app has to sit out its own wait
    // first. `shows` counts requests, which are made even when no interstitial is ready.
    struct Case {
        const char* name;
        bool with_ads;
        bool enabled;
        bool interstitial_ready;
        bool game_ready;
        int shows;
        float result_after_min_sec;  // from the frame that saw the level end
        float result_after_max_sec;
    };
    // The waits add up. A ready interstitial that never appears takes 2.101 s before the request
    // and 2 s after it, about 4.1 s; with the game ready at once only the 2 s remain. The upper
    // bounds leave room for whole frames.
    const Case cases[] = {
        {"no ads manager", false, false, false, false, 0, 0.0f, 0.1f},
        {"ads switched off", true, false, true, true, 0, 0.0f, 0.1f},
        // Asked for anyway after the 2.101 s wait; nothing is waited for afterwards.
        {"not ready", true, true, false, false, 1, 2.101f, 2.2f},
        {"not ready, game ready at once", true, true, false, true, 1, 0.0f, 0.1f},
        // Shown at once, then given 2 s to appear before it is given up.
        {"ready, game ready at once, never appears", true, true, true, true, 1, 2.0f, 2.15f},
        {"ready, never appears", true, true, true, false, 1, 4.1f, 4.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithAds = c.with_ads;
        setup.AdsEnabled = c.enabled;
        AppScene scene(setup);
        scene.WinWithInterstitial(c.interstitial_ready, c.game_ready);
        // The clock is read after the frame in which the machine sees the result, so the time
        // measured holds the ad waits and not the detection of the win.
        scene.Frames(1);
        const float ended = scene.Now();
        ASSERT_TRUE(scene.RunUntilState(EAppState::Wait));
        const float waited = scene.Now() - ended;
        EXPECT_GE(waited, c.result_after_min_sec);
        EXPECT_LE(waited, c.result_after_max_sec);
        EXPECT_EQ(CountOf(scene.journal, "ads.ShowLevelEndIntersitialAd"), c.shows);
        // Whatever the ads do, the result screen has to come up, and exactly once.
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 1);
    }
}

// The 12 s and 3 s cases outlast the 2 s an unseen interstitial is given, so they fail if a shown
// one is given up. The failed one reports after 0.5 s, before that limit could end the wait in its
// place.
TEST(AppAds, AShownInterstitialIsWaitedForUntilItCloses) {
    struct Case {
        const char* name;
        bool shown;
        EAdsDeliveryStatus closing;
        float closes_after_sec;
    };
    const Case cases[] = {
        {"shown, then hidden long after", true, EAdsDeliveryStatus::Hidden, 12.0f},
        {"shown, then delivered", true, EAdsDeliveryStatus::SuccessfullyDelivered, 3.0f},
        {"failed before it showed", false, EAdsDeliveryStatus::Failed, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithAds = true;
        AppScene scene(setup);
        scene.WinWithInterstitial(true, true);
        ASSERT_TRUE(scene.RunUntilState(EAppState::WaitLevelFinishAdClose, 1.0f));
        // The displayed report is what lifts the 2 s limit. The case that fails early leaves it
        // out.
        if (c.shown) ScriptedAds::PublishInterstitial(EAdsDeliveryStatus::Displayed);
        scene.RunFor(c.closes_after_sec);
        // Checked directly before the closing report, so the change below can be put down to that
        // report and not to time passing.
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinishAdClose);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 0);
        ScriptedAds::PublishInterstitial(c.closing);
        // The report sets a flag; the machine acts on it in its next frame, which both leaves the
        // waiting state and shows the result.
        scene.Frames(1);
        EXPECT_EQ(scene.app->AppState, EAppState::Wait);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 1);
    }
}

// Wins the first level and lets its interstitial show and close: the app waits on its result.
void WinAndCloseTheInterstitial(AppScene& scene) {
    // The assertions return from this helper alone, not from the test that called it, so callers
    // check HasFatalFailure() before going on.
    scene.WinWithInterstitial(true, true);
    ASSERT_TRUE(scene.RunUntilState(EAppState::WaitLevelFinishAdClose, 1.0f));
    ScriptedAds::PublishInterstitial(EAdsDeliveryStatus::Displayed);
    ScriptedAds::PublishInterstitial(EAdsDeliveryStatus::Hidden);
    // The limit is far below 2 s, so the closing report must have ended the wait, not the give-up
    // time.
    ASSERT_TRUE(scene.RunUntilState(EAppState::Wait, 0.1f));
}

// The shown mark of one level's interstitial does not hold up the next level's: one that
// never shows is given up after its 2 s like any other.
TEST(AppAds, ALaterLevelsInterstitialThatNeverShowsIsGivenUp) {
    // The first level leaves the app with an interstitial that was shown. If that mark still
    // counted, the second wait would have no time limit and the run to the result screen below
    // would fail.
    SceneSetup setup;
    setup.WithAds = true;
    AppScene scene(setup);
    WinAndCloseTheInterstitial(scene);
    if (HasFatalFailure()) return;

    scene.app->OnNextLevelClicked();
    // One frame lets the menu open before play is pressed; the three after the press load the
    // level and get the game manager running before a result is set.
    scene.Frames(1);
    scene.app->StartPlay();
    scene.Frames(3);
    scene.gm->SetEndGameState(EEndGameState::Win);
    ASSERT_TRUE(scene.RunUntilState(EAppState::WaitLevelFinishAdClose, 1.0f));
    // Measured from the frame that reached the waiting state. No report is published from here on,
    // so time alone can end the wait.
    const float asked = scene.Now();
    ASSERT_TRUE(scene.RunUntilState(EAppState::Wait, 3.0f));
    // With frames of 0.02 s the first one past the limit comes at about 2.02 s. The upper bound
    // leaves one more frame for rounding.
    EXPECT_GT(scene.Now() - asked, 2.0f);
    EXPECT_LE(scene.Now() - asked, 2.05f);
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowLevelEndIntersitialAd"), 2);
    EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 2);
}

// A restart without a scene reload plays the level again in the same app: the close of the
// first play's interstitial does not stand for the second one's.
TEST(AppAds, ARestartedLevelWaitsForItsOwnInterstitialToClose) {
    SceneSetup setup;
    setup.WithAds = true;
    AppScene scene(setup);
    WinAndCloseTheInterstitial(scene);
    if (HasFatalFailure()) return;

    // The restart does not go through the menu, where the closed flag is cleared, so this path has
    // to drop the old flag in its own way.
    scene.RestartAndPlay();
    scene.gm->SetEndGameState(EEndGameState::Win);
    // One second is long enough for the second request to go out and still within the 2 s limit. A
    // close left over from the first play would already have led to the result screen.
    scene.RunFor(1.0f);
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowLevelEndIntersitialAd"), 2);
    EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinishAdClose);
    ScriptedAds::PublishInterstitial(EAdsDeliveryStatus::Displayed);
    // Five seconds after the displayed report the limit no longer applies, and the one result
    // screen counted is still that of the first play.
    scene.RunFor(5.0f);
    EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinishAdClose);
    EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 1);
    ScriptedAds::PublishInterstitial(EAdsDeliveryStatus::Hidden);
    scene.Frames(1);
    EXPECT_EQ(scene.app->AppState, EAppState::Wait);
    EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 2);
}

// After a rewarded video failed or never showed, the result screen's other buttons still work.
TEST(AppAds, TheResultButtonsWorkAfterTheRewardedVideoFailedOrTimedOut) {
    // Skip stands for PassLevel(), which the test calls directly.
    enum class Button { Next, Restart, Skip };
    struct Case {
        const char* name;
        bool times_out;
        Button button;
        EAppState to;
        int level_in_scene;
    };
    // Next and skip move on to level index 1 through the menu, while a restart stays at index 0.
    // Each button is tried after both ways a video can go wrong, as these leave the machine in
    // different states.
    const Case cases[] = {
        {"failed, next level", false, Button::Next, EAppState::MainMenu, 1},
        {"failed, restart", false, Button::Restart, EAppState::RestartEnter, 0},
        {"failed, skip", false, Button::Skip, EAppState::MainMenu, 1},
        {"timed out, next level", true, Button::Next, EAppState::MainMenu, 1},
        {"timed out, restart", true, Button::Restart, EAppState::RestartEnter, 0},
        {"timed out, skip", true, Button::Skip, EAppState::MainMenu, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWithAds r;
        AppScene& scene = r.scene;
        scene.app->OnNextLevelWithWithMultipliedCoinClicked();
        if (c.times_out) {
            // 3.1 s without a report is just enough to pass the show-up limit.
            scene.RunFor(3.1f);
            ASSERT_EQ(scene.app->AppState, EAppState::RewardedAdShowUpTimeout);
        } else {
            ScriptedAds::PublishRewarded(EAdsDeliveryStatus::Failed);
            ASSERT_EQ(scene.app->AppState, EAppState::RewardedAdFailed);
        }
        // Read after the failure, so the check at the end covers the button's own path as well.
        const int coins = scene.data->GetTotalCoins();
        switch (c.button) {
            case Button::Next:
                scene.app->OnNextLevelClicked();
                break;
            case Button::Restart:
                scene.app->OnRestartClicked();
                break;
            case Button::Skip:
                scene.app->PassLevel();
                break;
        }
        EXPECT_EQ(scene.app->AppState, c.to);
        EXPECT_EQ(scene.lm->GetLevelInScene(), c.level_in_scene);
        scene.RunFor(1.0f);
        // The buttons must lead away for good: a second later the machine must not have fallen
        // back to waiting on the result screen.
        EXPECT_NE(scene.app->AppState, EAppState::Wait);
        EXPECT_EQ(scene.data->GetTotalCoins(), coins);  // no coins for the failed video
    }
}

TEST(AppAds, TheMenuAsksForTheBannerASecondAfterItOpens) {
    SceneSetup setup;
    setup.WithAds = true;
    AppScene scene(setup);
    // 0.9 s and then 1.1 s in all enclose the one-second delay. The second count also shows that
    // the request is not repeated in every later frame.
    scene.RunFor(0.9f);
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowGenericBannerAd"), 0);
    scene.RunFor(0.2f);
    EXPECT_EQ(CountOf(scene.journal, "ads.ShowGenericBannerAd"), 1);
}

TEST(AppAds, RewardVideoPlacementsAreReportedByNameOrNumber) {
    struct Case {
        // A plain number, so that values with no named placement can be passed too.
        int placement;
        const char* id;
    };
    // The named rewarded placements 40, 60 and 80 give their names. Other numbers, zero and
    // negatives included, come back as decimal text, so an unknown placement can still be told
    // apart in a report.
    const Case cases[] = {
        {63, "63"},
        {60, "ItemUpgradeRewardedVideo"},
        {40, "CoinMultiplierRewardedVideo"},
        {80, "SpecialSceneRewardedVideo"},
        {1, "1"},
        {0, "0"},
        {-5, "-5"},
    };
    AppScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        EXPECT_EQ(scene.app->GetRewardVideoAnalyticsPlacementId(c.placement), c.id);
    }
}

}  // namespace
