// What the app does with a finished level: the result screen, the successive fail count and
// the skip button, the level caption, the skip, the review prompt after a won level.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/AppShellTestKit.h"
#include "services/performance/CErrorManagerBase.h"
#include "services/review/CAppReview.h"

namespace {

using namespace apptest;

// Counts the send requests. The override does not call the base, so whatever the base would do
// with its list does not happen in these tests.
class RecordingErrors : public CErrorManagerBase {
public:
    void SendFailReasonsToAnalyticsAndResetFailReasonList() override { ++Sends; }
    int Sends = 0;
};

// Counts the review requests in place of the base's own handling, which the override does not
// call.
class RecordingReview : public CAppReview {
public:
    void AskForReviewNow() override { ++Asks; }
    int Asks = 0;
};

// The limit is reached, not passed: with 2, a count of 1 hides the button and a count of 2 shows
// it. The lambda captures nothing, so the returned setup refers to no local of this function.
SceneSetup SkipAfterTwoFails() {
    SceneSetup setup;
    setup.Configure = [](CAppBase& app) {
        app.SkipButtonDisplayPolicy = ESkipButtonDisplayPolicy::ShowAfterSuccessiveFail;
        app.SuccessiveFailCountLimitValueToShowSkipButtonDisplay = 2;
    };
    return setup;
}

// Played in one scene through restarts: only fails in a row count, a win starts again.
TEST(AppResult, TheSkipButtonShowsFromTheSecondFailInARow) {
    struct Step {
        EEndGameState result;
        // Expected both in the app and under the stored key, so the two have to move together.
        int fail_count;
        bool skip_hidden;  // for fails only
    };
    // The counts run 1, 2, 3, 0, 1. The fail after the win is what proves the reset: had the win
    // left the count at 3, the last step would give 4 and the button would show.
    const Step steps[] = {
        {EEndGameState::Fail, 1, true},  {EEndGameState::Fail, 2, false},
        {EEndGameState::Fail, 3, false}, {EEndGameState::Win, 0, false},
        {EEndGameState::Fail, 1, true},
    };
    AppScene scene(SkipAfterTwoFails());
    scene.StartFromMenu();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // StartFromMenu has already begun the first level, so the restart is for the later steps.
        if (i > 0) scene.RestartAndPlay();
        scene.FinishLevel(steps[i].result);
        EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), steps[i].fail_count);
        EXPECT_EQ(scene.StoredInt("LevelFailCount"), steps[i].fail_count);
        if (steps[i].result == EEndGameState::Fail) {
            EXPECT_EQ(scene.ui->SkipButtonHideEnabled, steps[i].skip_hidden);
            EXPECT_EQ(CountOf(scene.journal, "ui.ShowFailUIs"), 1);
        } else {
            EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 1);
        }
        // The journal gathers over the whole scene. Without the clear, the second fail would find
        // two ShowFailUIs entries and the count of 1 would not hold.
        scene.journal.clear();
    }
}

TEST(AppResult, TheFailCountGoesOnFromTheStoredOneAndIsResetByTheNextLevelAndTheDataReset) {
    SceneSetup setup = SkipAfterTwoFails();
    // A stored 4 is above the limit of 2, so the first fail of this scene gives 4 + 1 = 5 and has
    // to show the button at once.
    setup.StoredInts = {{"LevelFailCount", 4}};
    AppScene scene(setup);
    // Not read at creation: only the first fail of the scene takes the stored count up.
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 0);
    scene.PlayToResult(EEndGameState::Fail);
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 5);
    EXPECT_FALSE(scene.ui->SkipButtonHideEnabled);

    // Moving on clears the count even though the level was lost. Both the app's value and the
    // stored one go to 0 within the call, before another frame runs.
    scene.app->OnNextLevelClicked();
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 0);
    EXPECT_EQ(scene.StoredInt("LevelFailCount"), 0);

    // One frame lets the menu be entered, and StartPlay comes after that.
    scene.Frames(1);
    scene.app->StartPlay();
    scene.Frames(3);
    // The count starts again at 1, not at 5 or 6, so neither the old stored value nor the old
    // count came back. It also gives the data reset below something to clear.
    scene.FinishLevel(EEndGameState::Fail);
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 1);
    CObserverArgs reset;
    // The checks follow with no frame in between, so the app has to handle the reset inside
    // Publish.
    CSOA::Publish(CGameSubjects::ResetAllNonvolatileData, reset);
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 0);
    EXPECT_EQ(scene.StoredInt("LevelFailCount"), 0);
}

// The scene keeps its default policy. A count of 1 would hide the button under the limit of 2 used
// above; here the fail is still counted but the hide flag stays false.
TEST(AppResult, UnderAlwaysShowTheAppLeavesTheSkipButtonAlone) {
    AppScene scene;
    scene.PlayToResult(EEndGameState::Fail);
    EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 1);
    EXPECT_FALSE(scene.ui->SkipButtonHideEnabled);
}

// Only regular scenes can be lost: elsewhere a failed level shows the win branch and does not
// count as a fail.
TEST(AppResult, AFailedLevelCountsOnlyInARegularScene) {
    struct Case {
        const char* name;
        int scene_position;
        // Decides every expectation of the row: which screen is shown, whether the fail counts and
        // whether the fail reasons are sent.
        bool fail_screen;
    };
    const Case cases[] = {
        {"regular scene", RecordingSceneManager::RegularScene, true},
        {"bonus scene", RecordingSceneManager::BonusScene, false},
        {"special scene", RecordingSceneManager::SpecialScene, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup = SkipAfterTwoFails();
        setup.WithSceneManager = true;
        setup.ScenePosition = c.scene_position;
        // Starting from 1 tells the three outcomes apart: a counted fail gives 2, an ignored one
        // would leave 1, and the win branch resets to 0. The bonus and special rows expect that 0.
        setup.StoredInts = {{"LevelFailCount", 1}};
        AppScene scene(setup);
        // Added before the level is played, so that it is in the world when the result arrives.
        // The world owns it, so the reference is good for as long as the scene lives.
        RecordingErrors& errors =
            scene.world->CreateObject("Errors").AddComponent<RecordingErrors>();
        // The 4 coins have to reach the UI on the fail screen as well as on the win screen.
        scene.PlayToResult(EEndGameState::Fail, 4);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowFailUIs"), c.fail_screen ? 1 : 0);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), c.fail_screen ? 0 : 1);
        EXPECT_EQ(CountOf(scene.journal, "ui.SetWinParticlesPosition"), c.fail_screen ? 0 : 1);
        EXPECT_EQ(scene.ui->CoinCollected, 4);
        EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), c.fail_screen ? 2 : 0);
        EXPECT_EQ(scene.StoredInt("LevelFailCount"), c.fail_screen ? 2 : 0);
        EXPECT_EQ(errors.Sends, c.fail_screen ? 1 : 0);
        // The level counts as played to its end either way.
        EXPECT_TRUE(scene.sm->GetIsPreviousLevelCompleted());
    }
}

TEST(AppResult, AWonLevelSendsNoFailReasons) {
    AppScene scene;
    // The counterpart of the regular row above: there a lost level sends once, here a won one
    // sends nothing.
    RecordingErrors& errors = scene.world->CreateObject("Errors").AddComponent<RecordingErrors>();
    scene.PlayToResult(EEndGameState::Win);
    EXPECT_EQ(errors.Sends, 0);
}

TEST(AppResult, TheLevelCaptionIsTheLevelNumberOrTheSceneName) {
    struct Case {
        const char* name;
        EAppLaunchMode mode;
        int scene_position;
        const char* first;
        const char* second;  // after moving on to the scene's second level
    };
    // In a regular scene the caption follows the level, from LV. 1 to LV. 2. A bonus or special
    // scene shows its name, which stays the same when the scene moves on to its second level.
    const Case cases[] = {
        {"regular, late mode", EAppLaunchMode::LateGameplayLoad,
         RecordingSceneManager::RegularScene, "LV. 1", "LV. 2"},
        {"regular, instant mode", EAppLaunchMode::InstantGameplayLoad,
         RecordingSceneManager::RegularScene, "LV. 1", "LV. 2"},
        {"bonus", EAppLaunchMode::LateGameplayLoad, RecordingSceneManager::BonusScene,
         "Bonus Round", "Bonus Round"},
        {"special", EAppLaunchMode::LateGameplayLoad, RecordingSceneManager::SpecialScene,
         "Treasure Island", "Treasure Island"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithSceneManager = true;
        setup.ScenePosition = c.scene_position;
        setup.LaunchMode = c.mode;
        AppScene scene(setup);
        scene.StartFromMenu();
        EXPECT_EQ(scene.level_text->GetText(), c.first);
        if (!c.second) continue;
        scene.FinishLevel(EEndGameState::Win);
        scene.app->OnNextLevelClicked();
        // The menu has to be entered before late mode can start the next level. In late mode the
        // new caption is checked after StartPlay and one more frame.
        scene.Frames(1);
        if (!scene.instant) scene.app->StartPlay();  // instant mode sets it behind the menu
        scene.Frames(1);
        EXPECT_EQ(scene.level_text->GetText(), c.second);
    }
}

TEST(AppResult, SkippingEndsTheLevelAtOnceAndMovesToTheNextOne) {
    struct Case {
        const char* name;
        EAppLaunchMode mode;
        int levels;
        // Fails the level before the skip. This changes the name of the logged button and leaves a
        // fail count of 1 for the skip to clear.
        bool ended_first;
        // Compared with the whole journal, so an extra call or a changed order fails the row.
        Journal calls;
        EAppState state;
    };
    // The first two rows differ in the button name alone. The last row has a single level, so the
    // app waits for the scene switch and gm.ReturnedToMainMenu must not appear.
    const Case cases[] = {
        {"late mode, during play",
         EAppLaunchMode::LateGameplayLoad,
         2,
         false,
         {"analytics.LogButtonClick skipongamelay", "analytics.OnLevelSkipped", "gm.OnLevelSkipped",
          "gm.ReturnedToMainMenu"},
         EAppState::MainMenu},
        {"late mode, after the level",
         EAppLaunchMode::LateGameplayLoad,
         2,
         true,
         {"analytics.LogButtonClick skipaftergamelay", "analytics.OnLevelSkipped",
          "gm.OnLevelSkipped", "gm.ReturnedToMainMenu"},
         EAppState::MainMenu},
        // The scene's next level is loaded behind the menu.
        {"instant mode, during play",
         EAppLaunchMode::InstantGameplayLoad,
         2,
         false,
         {"analytics.LogButtonClick skipongamelay", "analytics.OnLevelSkipped", "gm.OnLevelSkipped",
          "gm.ReturnedToMainMenu"},
         EAppState::MainMenu},
        // The next scene replaces this one.
        {"instant mode, the scene's last level",
         EAppLaunchMode::InstantGameplayLoad,
         1,
         false,
         {"analytics.LogButtonClick skipongamelay", "analytics.OnLevelSkipped",
          "gm.OnLevelSkipped"},
         EAppState::WaitLevelSwitch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup = SkipAfterTwoFails();
        setup.LaunchMode = c.mode;
        setup.LevelCount = c.levels;
        AppScene scene(setup);
        scene.StartFromMenu();
        if (c.ended_first) scene.FinishLevel(EEndGameState::Fail);
        // Drops the calls made by the start and by the level's end, which leaves those of the skip
        // itself.
        scene.journal.clear();
        // Taken just before the skip, so that requests made earlier in the scene do not matter and
        // the skip has to add exactly one.
        const int reclaims = scene.world->GetScreen().MemoryReclaimRequests;
        // No frame runs before the checks: the calls, the new state and the cleared count all have
        // to be there when PassLevel returns.
        scene.app->PassLevel();
        EXPECT_EQ(scene.journal, c.calls);
        EXPECT_EQ(scene.app->AppState, c.state);
        EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Ended);
        EXPECT_EQ(scene.world->GetScreen().MemoryReclaimRequests, reclaims + 1);
        // The position moves on to 1 in the one-level row too, although that scene has no second
        // level to load.
        EXPECT_EQ(scene.lm->GetLevelInScene(), 1);
        EXPECT_EQ(scene.app->GetSuccessiveLevelFailCount(), 0);
        EXPECT_EQ(scene.StoredInt("LevelFailCount"), 0);
    }
}

TEST(AppResult, InLateModeTheNextLevelStartsFromTheMenuWithTheSceneSecondLevel) {
    AppScene scene;
    scene.PlayToResult(EEndGameState::Win);
    scene.journal.clear();
    scene.app->OnNextLevelClicked();
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenu);
    // An exact match: the click returns to the menu and does not yet make the second level active.
    // That happens after StartPlay.
    EXPECT_EQ(scene.journal, (Journal{"gm.ReturnedToMainMenu"}));
    scene.Frames(1);
    // The state takes one frame to go from MainMenu to MainMenuEntered, so StartPlay is called
    // after that frame.
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    scene.app->StartPlay();
    scene.Frames(3);
    EXPECT_EQ(CountOf(scene.journal, "level2.MakeActive"), 1);
    EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Run);
}

// Instant mode with two levels in the scene: each way off the first level's result screen
// starts the second level behind the menu, and it is reported as a level of its own.
TEST(AppResult, InInstantModeTheSceneSecondLevelIsPlayedAndReportedOnce) {
    // The three ways off the result screen. They call different methods of the app but have to end
    // in the same state.
    enum class Button { Next, Skip, Multiplier };
    struct Case {
        const char* name;
        Button button;
    };
    const Case cases[] = {
        {"next", Button::Next},
        {"skip", Button::Skip},
        {"multiplied coins, no ads", Button::Multiplier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.LaunchMode = EAppLaunchMode::InstantGameplayLoad;
        AppScene scene(setup);
        // The 3 coins make the later check mean something: a coin count of 0 then shows that the
        // second level cleared it.
        scene.PlayToResult(EEndGameState::Win, 3);
        // From here on the journal holds the second level alone. The first level's start and end
        // reports would otherwise turn the counts of 1 below into 2.
        scene.journal.clear();
        switch (c.button) {
            case Button::Next:
                scene.app->OnNextLevelClicked();
                break;
            case Button::Skip:
                scene.app->PassLevel();
                break;
            case Button::Multiplier:
                scene.app->OnNextLevelWithWithMultipliedCoinClicked();
                break;
        }
        // StartPlay is not called here. In instant mode the app goes by itself from the button to
        // a running second level within these three frames.
        scene.Frames(3);
        EXPECT_EQ(CountOf(scene.journal, "level2.MakeActive"), 1);
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
        EXPECT_EQ(scene.gm->GameManagerState, EGameManagerState::Run);
        EXPECT_EQ(scene.gm->GetCoinCollected(), 0) << "the second level counts its own coins";
        scene.FinishLevel(EEndGameState::Win);
        // The start was logged during the three frames above and the rest when the level finished.
        // A count of 2 would mean that the second level was reported twice, 0 that it passed as
        // part of the first.
        EXPECT_EQ(CountOf(scene.journal, "analytics.OnLevelStarted"), 1);
        EXPECT_EQ(CountOf(scene.journal, "analytics.OnLevelCompleted"), 1);
        EXPECT_EQ(CountOf(scene.journal, "analytics.LogPlayTime win"), 1);
        EXPECT_EQ(CountOf(scene.journal, "ui.ShowWinUIs"), 1);

        // After the scene's last level the machine waits for the next scene.
        scene.app->OnNextLevelClicked();
        EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelSwitch);
    }
}

TEST(AppResult, AWonLevelsAnimationEndAsksForAReviewOnceLevelsHaveBeenPlayed) {
    struct Case {
        const char* name;
        bool enabled;
        int unique_levels;
        bool with_review;
        // Requests that reach the component, checked when the row has one.
        int asks;
        // Display reports in the analytics, counted apart from the requests because the two can
        // differ.
        int reports;
    };
    // Two unique levels are enough and one is not, while with the switch off even five do nothing.
    // Without a review component the display is still reported, so the report does not depend on
    // the component.
    const Case cases[] = {
        {"second level played", true, 2, true, 1, 1},
        {"first level", true, 1, true, 0, 0},
        {"switched off", false, 5, true, 0, 0},
        {"no review component", true, 3, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithSceneManager = true;
        setup.UniqueLevelsPlayed = c.unique_levels;
        // Holds the row by reference, which is fine because the scene is built and destroyed
        // within the same pass of the loop.
        setup.Configure = [&c](CAppBase& app) { app.EnableAppReview = c.enabled; };
        AppScene scene(setup);
        // Stays null in the row without the component, where there are no requests to check.
        // Otherwise it points to a component owned by the world.
        RecordingReview* review = nullptr;
        if (c.with_review) {
            review = &scene.world->CreateObject("Review").AddComponent<RecordingReview>();
        }
        // Called directly, with no level played: the number of unique levels comes from the setup,
        // so the condition is tested without reaching a result screen.
        scene.app->OnGameEndWithSuccessAnimationFinished();
        if (review) {
            EXPECT_EQ(review->Asks, c.asks);
        }
        EXPECT_EQ(CountOf(scene.journal, "analytics.LogAppReviewDisplay"), c.reports);
    }
}

}  // namespace
