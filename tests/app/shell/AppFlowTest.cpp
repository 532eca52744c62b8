// The app's way from a freshly loaded scene to a running level and back: the first frame, the
// launch modes and their start events, the restart paths, the loading screen.
#include <gtest/gtest.h>

#include "app/shell/AppShellTestKit.h"
#include "platform/core/Errors.h"

namespace {

using namespace apptest;

// Three steps fit in one frame, so Init, MainMenu and MainMenuEntered are all passed in the first.
// The menu must therefore have been opened once and the level load reported once by its end.
TEST(AppFlow, LateModeWithoutLoadingScreenReachesTheMenuInItsFirstFrame) {
    AppScene scene;
    scene.Frames(1);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    EXPECT_EQ(Starting(scene.journal, "ui."), (Journal{"ui.EnterMainMenu"}));
    EXPECT_EQ(Starting(scene.journal, "analytics."), (Journal{"analytics.LogLevelLoaded"}));
    // Late mode loads nothing until the player presses play.
    EXPECT_EQ(Starting(scene.journal, "level"), Journal{});
    // Two idle seconds show that the menu does not start play by itself: the game manager must
    // still be waiting.
    scene.RunFor(2.0f);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Wait);
}

TEST(AppFlow, LateModePlayLoadsTheLevelAndStartsTheGameManager) {
    AppScene scene;
    scene.Frames(1);
    // Leaves the menu's entries out, so the whole journal can be compared below, order included.
    scene.journal.clear();
    scene.app->StartPlay();
    // The press only sets the state; the level is loaded and the machine moves on to wait for its
    // end in the next frame.
    EXPECT_EQ(scene.app->AppState, EAppState::StartLevel);
    scene.Frames(1);
    EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
    EXPECT_EQ(scene.journal, (Journal{"ui.ShowGamePlayUIs", "level1.MakeActive",
                                      "ui.ShowGamePlayUIs", "analytics.OnLevelStarted"}));
    // The game manager needs two more frames after the level is active. Tests that set a result
    // have to let it start first.
    scene.Frames(2);
    EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Run);
}

TEST(AppFlow, InstantModeRunsTheLevelBehindTheMenu) {
    SceneSetup setup;
    setup.LaunchMode = EAppLaunchMode::InstantGameplayLoad;
    AppScene scene(setup);
    scene.Frames(1);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    // The order matters: the run-mode extras are hidden before the menu opens, and the level
    // becomes active behind it in the same frame, with no press of play.
    EXPECT_EQ(scene.journal,
              (Journal{"analytics.LogLevelLoaded", "ui.ShowGamePlayRunModeAddOnUIs false",
                       "ui.EnterMainMenuInstantGameplayMode", "level1.MakeActive"}));
    // The level is loaded but held: the game manager stops in its waiting state until a screen
    // event releases it.
    scene.Frames(2);
    EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::WaitTabToStartInInstantMode);
}

// Which screen event releases an instant-mode level depends on the start mode.
TEST(AppFlow, InstantModeStartsOnTheEventItsStartModeNames) {
    enum class Event { Touch, Tap };
    struct Case {
        const char* name;
        EStartMode mode;
        Event event;
        bool starts;
    };
    // Each start mode is tried with both events. The wrong one must be ignored, or a touch that
    // just enters the screen would start a level meant to wait for a full tap.
    const Case cases[] = {
        {"tap mode: a touch that only enters", EStartMode::TabAndReleaseToStart, Event::Touch,
         false},
        {"tap mode: a tap", EStartMode::TabAndReleaseToStart, Event::Tap, true},
        {"touch mode: a tap", EStartMode::FirstTouchToStart, Event::Tap, false},
        {"touch mode: an entering touch", EStartMode::FirstTouchToStart, Event::Touch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.LaunchMode = EAppLaunchMode::InstantGameplayLoad;
        setup.StartMode = c.mode;
        AppScene scene(setup);
        // One frame opens the menu and two bring the game manager to its waiting state, so the
        // event meets a level that is ready to be released.
        scene.Frames(3);
        if (c.event == Event::Tap) {
            scene.app->OnScreenTab();
        } else {
            scene.app->OnScreenTouch();
        }
        scene.Frames(3);
        // An ignored event must leave all three untouched: the app in the menu, the game manager
        // not notified and still waiting. An accepted one moves all three.
        EXPECT_EQ(scene.app->AppState,
                  c.starts ? EAppState::WaitLevelFinish : EAppState::MainMenuEntered);
        EXPECT_EQ(CountOf(scene.journal, "gm.NotifyInstantModeTabToStartReceived"),
                  c.starts ? 1 : 0);
        EXPECT_EQ(scene.gm->GameManagerState, c.starts
                                                  ? EGameManagerState::Run
                                                  : EGameManagerState::WaitTabToStartInInstantMode);
    }
}

TEST(AppFlow, TheStateMachineStepsThreeTimesAFrame) {
    // Init, MainMenu, MainMenuEntered in the first frame; the post-game chain in the frames
    // that its waits allow.
    AppScene scene;
    // Ends with the level running and the machine waiting for its finish, which is the first of
    // the steps counted below.
    scene.StartFromMenu();
    scene.gm->SetEndGameState(EEndGameState::Win);
    // All three steps of this frame are used up: the finish is seen, the analytics are sent and
    // the wait is entered. With fewer steps a frame the machine would not have come this far.
    scene.Frames(1);
    // WaitLevelFinish, SendGameEndAnalytics, then the 0.025 s wait begins.
    EXPECT_EQ(scene.app->AppState, EAppState::WaitGameEndAnalyticsToBeSend);
    scene.Frames(1);  // 0.02 s: not yet
    EXPECT_EQ(scene.app->AppState, EAppState::WaitGameEndAnalyticsToBeSend);
    scene.Frames(1);  // 0.04 s: the level ends, the result shows, the machine waits
    EXPECT_EQ(scene.app->AppState, EAppState::Wait);
}

TEST(AppFlow, AfterTheLevelTheResultScreenShowsAndTheCoinsAreSaved) {
    AppScene scene;
    scene.StartFromMenu();
    scene.journal.clear();
    // A value set by hand, so finding 42 in storage later proves that the end of the level wrote
    // the total.
    scene.data->TotalCoins = 42;
    scene.FinishLevel(EEndGameState::Win);
    // The analytics come before the result screen, and the particles are placed before the win UI
    // that shows them.
    EXPECT_EQ(scene.journal, (Journal{"analytics.OnLevelCompleted", "analytics.LogPlayTime win",
                                      "ui.SetWinParticlesPosition", "ui.ShowWinUIs"}));
    EXPECT_EQ(scene.StoredInt("TotalCoins"), 42);
    // The end request reached the game manager.
    EXPECT_NE(scene.gm->GameManagerState, EGameManagerState::Run);
}

TEST(AppFlow, GameEndAnalyticsReportTheResultAndThePlayTime) {
    struct Case {
        const char* name;
        EEndGameState result;
        Journal reports;
    };
    const Case cases[] = {
        {"won", EEndGameState::Win, {"analytics.OnLevelCompleted", "analytics.LogPlayTime win"}},
        {"lost", EEndGameState::Fail, {"analytics.OnLevelFailed", "analytics.LogPlayTime fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppScene scene;
        scene.StartFromMenu();
        // StartFromMenu() returns two frames after the level start, so these are taken off again.
        // With frames of 0.02 s and two seconds of play the expected time is 0.04 + 2.0 + 0.02 =
        // 2.06 s.
        const float started = scene.Now() - 2 * FrameSec;  // the frame StartLevel() ran in
        scene.RunFor(2.0f);
        scene.journal.clear();
        // The result is set after this moment and seen by the next frame, hence one frame more.
        const float ended = scene.Now() + FrameSec;
        scene.FinishLevel(c.result);
        EXPECT_EQ(Starting(scene.journal, "analytics."), c.reports);
        // Fatal, because the next line reads the first entry. It also makes sure that one level
        // reports one play time.
        ASSERT_EQ(scene.analytics->PlayTimes.size(), 1u);
        // The tolerance is one and a half frames, so a measurement that is two frames off fails.
        EXPECT_NEAR(scene.analytics->PlayTimes[0], ended - started, 0.03f);
    }
}

TEST(AppFlow, RestartWithoutSceneReloadPlaysTheLevelAgainAfterHalfASecond) {
    struct Case {
        const char* name;
        EAppLaunchMode mode;
        bool level_ended;
        const char* button;
        int level_loads;  // LoadLevel() calls on the way back into play
    };
    // The button name sent to the analytics depends on whether the level had ended. The number of
    // level loads depends on the launch mode alone: two in late mode, one in instant mode.
    const Case cases[] = {
        {"late mode, during play", EAppLaunchMode::LateGameplayLoad, false, "restartongamelay", 2},
        {"late mode, on the result screen", EAppLaunchMode::LateGameplayLoad, true,
         "restartaftergamelay", 2},
        {"instant mode, during play", EAppLaunchMode::InstantGameplayLoad, false,
         "restartongamelay", 1},
        {"instant mode, on the result screen", EAppLaunchMode::InstantGameplayLoad, true,
         "restartaftergamelay", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.LaunchMode = c.mode;
        setup.RequireSceneReloadAtRestart = false;
        AppScene scene(setup);
        scene.StartFromMenu();
        // Coins of the old run, set so that the check for zero at the end has something to catch.
        scene.gm->SetCoinCollected(5);
        if (c.level_ended) scene.FinishLevel(EEndGameState::Fail);
        scene.journal.clear();
        scene.app->OnRestartClicked();
        EXPECT_EQ(scene.app->AppState, EAppState::RestartEnter);
        // All of this happens inside the click, before another frame. The game manager is returned
        // to the menu and its restart completed before the restart screen opens.
        EXPECT_EQ(scene.journal, (Journal{std::string("analytics.LogButtonClick ") + c.button,
                                          "gm.ReturnedToMainMenu", "gm.OnRestartCompleted",
                                          "ui.EnterRestartMenu", "gm.OnRestartEntered"}));
        // 0.4 s and then 0.6 s in all enclose the half second. Until it is over the level must not
        // be activated again.
        scene.RunFor(0.4f);
        EXPECT_EQ(scene.app->AppState, EAppState::RestartEnter);
        EXPECT_EQ(CountOf(scene.journal, "level1.MakeActive"), 0);
        scene.RunFor(0.2f);
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
        EXPECT_EQ(CountOf(scene.journal, "level1.MakeActive"), c.level_loads);
        // No scene manager entry means that the level is played again in the scene it was in.
        EXPECT_EQ(Starting(scene.journal, "sm."), Journal{});
        // A fresh run of the level: nothing of the old one (its coins, its result) goes on.
        scene.RunFor(1.0f);
        // A leftover result would end the new run within this second, so the state is checked
        // again after it.
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
        EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Run);
        EXPECT_EQ(scene.gm->GetEndGameState(), EEndGameState::YetUndetermined);
        EXPECT_EQ(scene.gm->GetCoinCollected(), 0);
    }
}

// A scene loaded by a restart that plays at once shows the restart screen, then plays without
// the menu; the level start is reported as a restart.
TEST(AppFlow, AnAutomaticRestartPlaysTheLevelAfterHalfASecond) {
    struct Case {
        const char* name;
        EAppLaunchMode mode;
        Journal start;  // from the end of the wait into the running level
    };
    const Case cases[] = {
        {"late mode",
         EAppLaunchMode::LateGameplayLoad,
         {"ui.ShowGamePlayUIs", "level1.MakeActive", "ui.ShowGamePlayUIs",
          "analytics.OnLevelRestarted"}},
        {"instant mode: the level is started behind the menu first",
         EAppLaunchMode::InstantGameplayLoad,
         {"ui.EnterMainMenuInstantGameplayMode", "level1.MakeActive", "ui.ShowGamePlayUIs",
          "gm.NotifyInstantModeTabToStartReceived", "ui.ShowGamePlayRunModeAddOnUIs true",
          "ui.ShowGamePlayUIs", "analytics.OnLevelRestarted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.LaunchMode = c.mode;
        setup.WithSceneManager = true;
        setup.StartImmediately = true;
        AppScene scene(setup);
        // The first frame goes to the restart screen and not to the menu, since the scene was set
        // up to start play at once.
        scene.Frames(1);
        EXPECT_EQ(scene.app->AppState, EAppState::AutoRestart);
        EXPECT_EQ(scene.journal, (Journal{"analytics.LogLevelLoaded", "gm.OnRestartCompleted",
                                          "ui.EnterRestartMenu"}));
        // The second comparison should cover just what follows the wait.
        scene.journal.clear();
        // With the first frame this makes about 0.48 s, just short of the half second, and nothing
        // may be called meanwhile. The 0.06 s below carry it past the end.
        scene.RunFor(0.46f);
        EXPECT_EQ(scene.app->AppState, EAppState::AutoRestart);
        EXPECT_EQ(scene.journal, Journal{});
        scene.RunFor(0.06f);
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
        // Both modes end with the restart report in place of the usual level start. Instant mode
        // also has to release the level itself, as no player taps the screen.
        EXPECT_EQ(scene.journal, c.start);
        scene.Frames(2);
        EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Run);
    }
}

// A level that needs a fresh scene at restart gets one in both launch modes; the machine waits
// for the new scene and asks for it only once.
TEST(AppFlow, RestartWithSceneReloadReloadsTheSceneInBothLaunchModes) {
    for (EAppLaunchMode mode :
         {EAppLaunchMode::LateGameplayLoad, EAppLaunchMode::InstantGameplayLoad}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SceneSetup setup;
        setup.LaunchMode = mode;
        setup.RequireSceneReloadAtRestart = true;
        setup.WithSceneManager = true;
        AppScene scene(setup);
        scene.StartFromMenu();
        scene.journal.clear();
        scene.app->OnRestartClicked();
        EXPECT_TRUE(scene.sm->GetIsRestart());
        // Keeps the frames running long after the load was asked for: about 50 of them, each
        // stepping the machine in its exit state without an error and without a second load.
        ASSERT_NO_THROW(scene.RunFor(1.0f));
        EXPECT_EQ(scene.app->AppState, EAppState::RestartExit);
        EXPECT_EQ(Starting(scene.journal, "sm."), (Journal{"sm.Load Level1"}));
        // This restart is to come back through the menu, so the mark for immediate play stays off,
        // while the attempt is counted.
        EXPECT_FALSE(scene.sm->GetShouldStartGamePlayImmediate());
        EXPECT_EQ(scene.sm->GetLevelAttemptCount(), 1);
        // The old scene must not start the level again while its replacement is on the way.
        EXPECT_EQ(CountOf(scene.journal, "level1.MakeActive"), 0);
    }
}

TEST(AppFlow, TheLevelStartAfterARestartIsReportedAsARestart) {
    SceneSetup setup;
    setup.WithSceneManager = true;
    AppScene scene(setup);
    scene.StartFromMenu();
    EXPECT_EQ(CountOf(scene.journal, "analytics.OnLevelStarted"), 1);
    // The same app goes from a normal start to a restarted one, so both reports can be counted in
    // one journal.
    scene.RestartAndPlay();
    EXPECT_EQ(CountOf(scene.journal, "analytics.OnLevelRestarted"), 1);
    // The restart mark is gone once the level runs again; if it stayed, the next ordinary start
    // would be reported as a restart too.
    EXPECT_FALSE(scene.sm->GetIsRestart());
    EXPECT_EQ(CountOf(scene.journal, "analytics.OnLevelStarted"), 1);
}

TEST(AppFlow, LoadingScreenWaitsForTheAdsAtTheStartOfASession) {
    struct Case {
        const char* name;
        bool with_ads;
        bool ads_loaded;
        float closes_after_sec;  // when the menu begins
    };
    const Case cases[] = {
        {"no ads manager: closes at once", false, false, 0.0f},
        {"ads already loaded", true, true, 0.0f},
        {"ads never load: closes after 5 s", true, false, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithSceneManager = true;
        setup.SessionStart = true;
        setup.WithAds = c.with_ads;
        setup.Configure = [](CAppBase& app) { app.LoadingScreenEnabled = true; };
        AppScene scene(setup);
        // The ads manager is null in the case without one. The flag is set before the first frame,
        // so the loading screen finds it on its first look.
        if (scene.ads) scene.ads->AdsLoaded = c.ads_loaded;
        // The loading state is chosen while the scene is being set up, before any frame has run.
        EXPECT_EQ(scene.app->AppState, EAppState::LoadingMenuEnter);
        std::vector<EAppState> seen;
        float menu_at = -1.0f;
        // 400 frames are 8 s, well past the 5 s limit. If the menu never opens, menu_at stays at
        // -1 and the lower bound below fails instead of the loop running on.
        for (int frame = 0; frame < 400 && menu_at < 0.0f; ++frame) {
            scene.Frames(1);
            seen.push_back(scene.app->AppState);
            // Either state counts, because a frame takes several steps and may already have gone
            // past MainMenu when it is looked at.
            if (scene.app->AppState == EAppState::MainMenu ||
                scene.app->AppState == EAppState::MainMenuEntered) {
                menu_at = scene.Now();
            }
        }
        EXPECT_GE(menu_at, c.closes_after_sec);
        EXPECT_LE(menu_at, c.closes_after_sec + 0.1f);
        const Journal ui = Starting(scene.journal, "ui.");
        // Fatal, because the next two lines read the first two entries.
        ASSERT_GE(ui.size(), 2u);
        EXPECT_EQ(ui[0], "ui.ShowLoadingMenu");
        EXPECT_EQ(ui[1], "ui.HideLoadingMenu");
        const std::vector<float>& percents = scene.ui->LoadingPercents;
        if (!c.with_ads) {
            EXPECT_TRUE(percents.empty());
        } else if (c.ads_loaded) {
            EXPECT_EQ(percents, std::vector<float>{100.0f});
        } else {
            // The bar fills with the waiting time and never passes 100.
            ASSERT_GT(percents.size(), 200u);
            EXPECT_NEAR(percents[percents.size() / 2], 50.0f, 2.0f);
            EXPECT_LE(percents.back(), 100.0f);
            for (std::size_t i = 1; i < percents.size(); ++i)
                EXPECT_GE(percents[i], percents[i - 1]);
        }
    }
}

TEST(AppFlow, NoLoadingScreenOutsideASessionStartOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool session_start;
        bool enabled;
    };
    // The loading screen needs both conditions, so each case takes away one and keeps the other.
    const Case cases[] = {
        {"a later scene of the session", false, true},
        {"switched off", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithSceneManager = true;
        setup.SessionStart = c.session_start;
        // The reference to the case stays valid for as long as the scene lives, since both belong
        // to the same pass of the loop.
        setup.Configure = [&c](CAppBase& app) { app.LoadingScreenEnabled = c.enabled; };
        AppScene scene(setup);
        // Looked at before the first frame: the machine must begin at Init and not pass through
        // the loading states even briefly.
        EXPECT_EQ(scene.app->AppState, EAppState::Init);
        scene.Frames(1);
        EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowLoadingMenu"), 0);
    }
}

TEST(AppFlow, AStateOutsideTheTwentySevenIsAProgrammingError) {
    AppScene scene;
    // The states run from 0 to 26, so 27 is the first number past the end and -1 the first below
    // it.
    for (int bad : {27, -1, 100}) {
        SCOPED_TRACE(bad);
        scene.app->AppState = static_cast<EAppState>(bad);
        // The machine is called directly and not through a frame, so the error reaches this check
        // from the call itself.
        EXPECT_THROW(scene.app->AppStateMachine(), platform::NotImplementedError);
    }
}

}  // namespace
