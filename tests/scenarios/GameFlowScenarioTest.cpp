// Whole-game scenarios: the real start-up, scenes, state machines and saved data, driven frame
// by frame with a fixed frame time and taps through the pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "app/shell/CAppBase.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Text.h"
#include "progression/CUserPersistentData.h"
#include "scenarios/GameSession.h"
#include "scenarios/ScriptedAdsManager.h"
#include "support/LogCapture.h"
#include "support/RecordingHaptics.h"
#include "ui/CGameplayUIBase.h"

using scenario::ContentCopy;
using scenario::GameSession;

namespace {

// Turns seconds of game time into a number of frames for Frames and RunUntil: at 60 frames a
// second Seconds(1.5) is 90. A part of a frame is cut off.
constexpr int Seconds(double s) { return static_cast<int>(s / GameSession::FrameSeconds); }

// One configured scene of the start-up scene's list, with more fields when given.
std::string Entry(const char* name, const std::string& more = "") {
    // `more` goes in unescaped, so it must be ready JSON fields without braces or a leading comma:
    // "\"MaxShowupCount\": 1" for Level02 gives {"SceneName": "Level02", "MaxShowupCount": 1}.
    return std::string("{\"SceneName\": \"") + name + "\"" + (more.empty() ? "" : ", " + more) +
           "}";
}

// Looked up at every call, so a condition polled over many frames sees the current instance. There
// is no null check: call it only in a running session, after a wait on an app state has succeeded.
CAppBase& App() { return *CAppBase::Instance.Get(); }
CGameManagerBase& GameManager() { return *CGameManagerBase::Instance.Get(); }

// A missing UI or text gives an empty string, so a comparison fails with a readable message
// instead of crashing the test program.
std::string LevelText() {
    const CGameplayUIBase* ui = CGameplayUIBase::Instance.Get();
    return ui && ui->LevelText.Get() ? ui->LevelText.Get()->GetText() : "";
}

int TotalCoins() { return CUserPersistentData::Instance.Get()->GetTotalCoins(); }

// `expected` appears in `seen` in this order (other states may lie between).
void ExpectInOrder(const std::vector<EAppState>& seen, const std::vector<EAppState>& expected) {
    // Each search goes on from the last match, not from the beginning: {A, C} is found in A, B, C,
    // while {C, A} fails because A lies before C.
    auto at = seen.begin();
    for (EAppState state : expected) {
        at = std::find(at, seen.end(), state);
        // A failed ASSERT leaves only this helper, at the first state that is missing; the calling
        // test goes on.
        ASSERT_NE(at, seen.end()) << "state " << static_cast<int>(state) << " not seen in order";
    }
}

// Taps to start, plays the level to its result screen and waits for the coins to land.
void PlayToResult(GameSession& game) {
    // The wait also succeeds when the menu is already open, since the app stays there until a tap.
    // A failed ASSERT here returns to the test without ending it, so the checks after the call
    // still run.
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered)) << game.ActiveScene();
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(2)));
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(20)));
    // The coins fly for 0.85 s, about 51 frames; these 90 frames let the total settle before a
    // test reads it.
    game.Frames(Seconds(1.5));
}

// Gives each test its own content and data folder, so that no test sees another's progress.
// Sessions are local to the test bodies and therefore quit before the folder is removed.
class GameFlow : public ::testing::Test {
protected:
    // The type has to be registered before a session is constructed, because the start-up scene
    // written by WithAds names it as a component.
    void SetUp() override { scenario::ScriptedAdsManager::Register(); }
    testsupport::LogCapture log_;
    ContentCopy content_;
};

TEST_F(GameFlow, LateLaunchModeRunsFromTheMenuThroughTheResultToTheNextScene) {
    // This writes the whole start-up scene anew with no extra objects, which is why the test runs
    // without an ads manager.
    content_.SetSceneList({Entry("Level01"), Entry("Level02")}, false);
    GameSession game(content_);
    ASSERT_EQ(game.StartError(), "");

    PlayToResult(game);
    EXPECT_EQ(game.ActiveScene(), "Level01");
    EXPECT_EQ(LevelText(), "LV. 1");
    EXPECT_TRUE(GameManager().GetIsLevelWin());
    // The data folder starts empty, so the coins of this level and the saved total are the same
    // number.
    EXPECT_EQ(GameManager().GetCoinCollected(), 10);
    EXPECT_EQ(TotalCoins(), 10);
    // No ads manager: the loading screen closes at once and no interstitial is waited for.
    ExpectInOrder(game.StatesSeen(), {EAppState::MainMenuEntered, EAppState::WaitLevelFinish,
                                      EAppState::WaitGameEndAnalyticsToBeSend, EAppState::Wait});

    App().OnNextLevelClicked();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(1)));
    // Within a session the second scene must open its menu almost at once: three frames leave no
    // time for a wait on a loading screen.
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, 3));
    game.Tap();
    ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
    EXPECT_EQ(LevelText(), "LV. 2");
    // The plain next button pays nothing more, and the second level is still being played.
    EXPECT_EQ(TotalCoins(), 10);
}

TEST_F(GameFlow, InstantLaunchModeRunsTheLevelBehindTheMenuUntilTheFirstTap) {
    content_.SetSceneList({Entry("Level01"), Entry("Level02")}, false);
    // The scene keeps the LevelScene template and sets one field of its app component, the launch
    // mode. It must be written before the session starts.
    content_.Write("scenes/Level01.json", R"({ "name": "Level01", "objects": [
        { "template": "LevelScene",
          "components": { "CProductSpecificApp": { "AppLaunchMode": "InstantGameplayLoad" } } },
        { "template": "StandInLevel", "name": "Level 1" } ] })");
    GameSession game(content_);
    ASSERT_EQ(game.StartError(), "");

    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    // A second without input shows that neither state machine moves on by itself: the app stays in
    // the menu while the game manager waits for the tap in a state of its own.
    game.Frames(Seconds(1));
    EXPECT_EQ(App().AppState, EAppState::MainMenuEntered);
    EXPECT_EQ(GameManager().GameManagerState, EGameManagerState::WaitTabToStartInInstantMode);

    game.Tap();
    // Five frames cover the press, the release and the start of play; nothing has to be loaded
    // after the tap.
    ASSERT_TRUE(game.RunUntil([] { return GameManager().GetIsGameRunning(); }, 5));
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(20)));
    EXPECT_TRUE(GameManager().GetIsLevelWin());

    App().OnNextLevelClicked();
    game.Frames(1);
    // The switch may take one frame or several, so after a single frame both the switching state
    // and the finished switch are right.
    EXPECT_TRUE(App().AppState == EAppState::WaitLevelSwitch || game.ActiveScene() == "Level02");
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(1)));
}

// The start-up scene with a scripted ads network; `fields` configure it.
void WithAds(const ContentCopy& content, const std::string& fields) {
    // `fields` is a complete JSON object with its braces, such as { "LoadedAfterSec": 1.0 }. It
    // becomes the value of the component in an extra object of the start-up scene.
    content.SetSceneList(
        {Entry("Level01"), Entry("Level02")}, false,
        "{ \"name\": \"Ads\", \"components\": { \"ScriptedAdsManager\": " + fields + " } }");
}

scenario::ScriptedAdsManager& Ads() {
    // The cast gives null for any other kind of manager, so this is only for tests that called
    // WithAds, and only while their session runs.
    return *dynamic_cast<scenario::ScriptedAdsManager*>(CAdsManager::Instance.Get());
}

TEST_F(GameFlow, TheLoadingScreenWaitsForTheAdsAndTheLevelEndInterstitialIsShown) {
    WithAds(content_, R"({ "LoadedAfterSec": 1.0 })");
    GameSession game(content_);
    ASSERT_EQ(game.StartError(), "");
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(3)));
    ExpectInOrder(game.StatesSeen(), {EAppState::LoadingMenuWait, EAppState::MainMenuEntered});
    // Loaded after one second, well before the five-second limit.
    EXPECT_GE(game.World().Time().TimeSinceStart(), 1.0f);
    EXPECT_LT(game.World().Time().TimeSinceStart(), 1.5f);

    // No tap has been made, so the menu is still open for the helper. The fields above set no
    // interstitial outcome; the session's default one closes the ad, and without that the result
    // screen would not be reached.
    PlayToResult(game);
    ExpectInOrder(game.StatesSeen(), {EAppState::WaitLevelFinishAd,
                                      EAppState::WaitLevelFinishAdClose, EAppState::Wait});
    EXPECT_NE(std::find(Ads().Requests.begin(), Ads().Requests.end(), "interstitial"),
              Ads().Requests.end());
}

TEST_F(GameFlow, AWatchedRewardedVideoTriplesTheLevelsCoinsOnceAndMovesOn) {
    // With no interstitial the level goes on to its result without an ad, and a load time of zero
    // makes the rewarded video ready from the start.
    WithAds(content_, R"({ "LoadedAfterSec": 0, "HasInterstitial": false })");
    GameSession game(content_);
    PlayToResult(game);
    ASSERT_EQ(TotalCoins(), 10);

    App().OnNextLevelWithWithMultipliedCoinClicked();
    App().OnNextLevelWithWithMultipliedCoinClicked();  // a second press asks for nothing more
    ASSERT_TRUE(game.RunUntilState(EAppState::RewardedAdDeliverRewardedCoins, Seconds(3)));
    // The extra coins need their flight time too before the total is read.
    game.Frames(Seconds(1.5));
    // The level's 10 coins were already paid, so tripling adds 20: 10 + 20 = 30. Paying three
    // times on top would give 40.
    EXPECT_EQ(TotalCoins(), 30);
    // Counts the requests, because a second video could go unnoticed in the coin total alone.
    EXPECT_EQ(std::count(Ads().Requests.begin(), Ads().Requests.end(), "rewarded"), 1);
    EXPECT_EQ(game.ActiveScene(), "Level01");  // three seconds before the move

    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(3)));
    // The move to the next scene must not pay the coins again.
    EXPECT_EQ(TotalCoins(), 30);
}

TEST_F(GameFlow, AFailedOrMissingRewardedVideoLeavesTheResultButtonsUsable) {
    struct Case {
        const char* name;
        const char* outcome;
        // The state in which the app stays after the video went wrong, until the player presses a
        // button.
        EAppState stuck_in;
        bool skip;  // leave with the skip button, else with the next button
    };
    const Case cases[] = {
        {"the video fails", "Fails", EAppState::RewardedAdFailed, false},
        {"the video never shows", "NeverShows", EAppState::RewardedAdShowUpTimeout, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case: with a shared data folder the second case would begin at Level02
        // with 10 coins already saved.
        ContentCopy content;
        // The raw string ends in a comma and leaves its object open for the next piece. The first
        // case gives { "LoadedAfterSec": 0, "HasInterstitial": false, "RewardedOutcome": "Fails"
        // }.
        WithAds(content, std::string(R"({ "LoadedAfterSec": 0, "HasInterstitial": false, )") +
                             "\"RewardedOutcome\": \"" + c.outcome + "\" }");
        GameSession game(content);
        PlayToResult(game);
        App().OnNextLevelWithWithMultipliedCoinClicked();
        // The five seconds must be longer than the app's own wait for a video that never shows.
        ASSERT_TRUE(game.RunUntilState(c.stuck_in, Seconds(5)));
        game.Frames(Seconds(1));
        // Still the same state a second later: the app does not leave by itself, so the move below
        // is the work of the button.
        EXPECT_EQ(App().AppState, c.stuck_in);
        EXPECT_EQ(TotalCoins(), 10);  // no extra coins

        if (c.skip) {
            App().PassLevel();
        } else {
            App().OnNextLevelClicked();
        }
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(1)));
    }
}

// Every launch is a new session: its first level waits for the ads, whether the player
// continues the level left unfinished or moves on from the one finished last time.
TEST_F(GameFlow, EveryLaunchShowsTheLoadingScreenAtItsFirstLevel) {
    struct Case {
        const char* name;
        // Decides whether the first launch ends during play or on the result screen, and so which
        // scene is due at the next launch.
        bool finish_before_quitting;
        const char* relaunch_plays;
        const char* broken_at_relaunch = nullptr;  // a scene file that no longer loads
    };
    const Case cases[] = {
        {"quit during the level", false, "Level01"},
        {"quit after finishing the level", true, "Level02"},
        {"the next scene no longer loads", true, "Level01", "scenes/Level02.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;
        WithAds(content, R"({ "LoadedAfterSec": 1.0, "HasInterstitial": false })");
        {
            // The inner block ends the first session before the second is built. Both use the same
            // global instances, so they must not overlap; only the data folder links them.
            GameSession game(content);
            ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(3)));
            game.Tap();
            ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
            if (c.finish_before_quitting) {
                ASSERT_TRUE(game.RunUntilState(EAppState::Wait));
            }
        }
        // The text is cut off after "objects", so it cannot be parsed. It is written between the
        // launches: the first one still runs on a good file, and the second must fall back from
        // Level02 to Level01.
        if (c.broken_at_relaunch) content.Write(c.broken_at_relaunch, "{ \"objects\": ");
        GameSession game(content);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered, Seconds(3)));
        EXPECT_EQ(game.ActiveScene(), c.relaunch_plays);
        ExpectInOrder(game.StatesSeen(), {EAppState::LoadingMenuWait, EAppState::MainMenuEntered});
        // Each session has a new world whose clock starts at zero, so this measures the second
        // launch alone; the ads are loaded after 1.0 s.
        EXPECT_GE(game.World().Time().TimeSinceStart(), 1.0f) << "it waited for the ads";
    }
}

// The game quits, or is killed, while the coins of a won level fly to the counter: the level
// already counts as played, and its coins were saved when they were earned.
TEST_F(GameFlow, QuittingWhileTheCoinsFlyKeepsTheLevelsCoins) {
    struct Case {
        const char* name;
        // Counted from the first frame on which the app has left WaitLevelFinish. 0.3 s is 18
        // frames, inside the flight; 1.2 s is 72 frames, after it.
        double quit_after_sec;
        int saved_coins;
    };
    const Case cases[] = {
        {"still flying (the flight takes 0.85 s)", 0.3, 10},
        {"arrived", 1.2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;  // each case starts from a first launch
        content.SetSceneList({Entry("Level01"), Entry("Level02")}, false);
        {
            GameSession game(content);
            ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
            game.Tap();
            ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
            // PlayToResult would not do here: it waits until the coins have landed, while this
            // test needs the moment the level ends.
            ASSERT_TRUE(game.RunUntil([] { return App().AppState != EAppState::WaitLevelFinish; },
                                      Seconds(20)));
            game.Frames(Seconds(c.quit_after_sec));
        }  // the store keeps what the last whole frame wrote, as after a kill
        GameSession game(content);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        // Level02 shows that the level counted as finished, although the result screen was never
        // used.
        EXPECT_EQ(game.ActiveScene(), "Level02");
        EXPECT_EQ(TotalCoins(), c.saved_coins);
    }
}

// Instant mode with two levels in one scene: each way off the first result screen plays the
// second level in turn, with its own interstitial, and then the next scene follows.
TEST_F(GameFlow, InstantModePlaysEachLevelOfASceneInTurn) {
    enum class Button { Next, Skip, WinThreeTimes };
    struct Case {
        const char* name;
        Button button;
        // Two levels at 10 coins make 20. With "win 3x" the first level pays 30 and the second,
        // left with the plain button, 10: 40 in all.
        int coins_after_both;
    };
    const Case cases[] = {
        {"next", Button::Next, 20},
        {"skip", Button::Skip, 20},
        {"win 3x", Button::WinThreeTimes, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;
        WithAds(content, R"({ "LoadedAfterSec": 0 })");
        // Replaces the one-level scene of the copy. Two level objects in one scene are what makes
        // the first result screen lead to another level instead of another scene.
        content.Write("scenes/Level01.json", R"({ "name": "Level01", "objects": [
            { "template": "LevelScene",
              "components": { "CProductSpecificApp": { "AppLaunchMode": "InstantGameplayLoad" } } },
            { "template": "StandInLevel", "name": "Level 1" },
            { "template": "StandInLevel", "name": "Level 2" } ] })");
        GameSession game(content);
        PlayToResult(game);
        EXPECT_EQ(LevelText(), "LV. 1");
        switch (c.button) {
            case Button::Next:
                App().OnNextLevelClicked();
                break;
            case Button::Skip:
                App().PassLevel();
                break;
            case Button::WinThreeTimes:
                App().OnNextLevelWithWithMultipliedCoinClicked();
                break;
        }
        // No tap comes between the levels: the second starts by itself. Six seconds are needed for
        // "win 3x", which plays the video and then waits three seconds before it moves on.
        ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(6)));
        EXPECT_EQ(LevelText(), "LV. 2");
        ASSERT_TRUE(game.RunUntilState(EAppState::Wait, Seconds(20)));
        game.Frames(Seconds(1.5));
        // Both levels belong to one scene, so it must not have changed yet.
        EXPECT_EQ(game.ActiveScene(), "Level01");
        EXPECT_EQ(TotalCoins(), c.coins_after_both);
        // The count runs over the whole session: two is right only if the second level asked for
        // an ad of its own.
        EXPECT_EQ(std::count(Ads().Requests.begin(), Ads().Requests.end(), "interstitial"), 2)
            << "one level-end ad for each level";

        // Now no level is left in the scene, so the same button leads to the next scene.
        App().OnNextLevelClicked();
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Level02"; }, Seconds(1)));
    }
}

TEST_F(GameFlow, QuittingDuringALevelReplaysItAndFinishingItContinuesWithTheNext) {
    content_.SetSceneList({Entry("Level01"), Entry("Level02"), Entry("Level03")}, false);
    {
        GameSession game(content_);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        game.Tap();
        ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
        // The level needs 3 s to be won, so after one second it is surely unfinished.
        game.Frames(Seconds(1));  // quit in the middle of the level
    }
    {
        GameSession game(content_);
        PlayToResult(game);
        EXPECT_EQ(game.ActiveScene(), "Level01");
        EXPECT_EQ(LevelText(), "LV. 1");
    }  // quit on the result screen of a finished level
    {
        GameSession game(content_);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        EXPECT_EQ(game.ActiveScene(), "Level02");
        game.Tap();
        ASSERT_TRUE(game.RunUntilState(EAppState::WaitLevelFinish, Seconds(1)));
        EXPECT_EQ(LevelText(), "LV. 2");
        // One finished level was paid. The run that was broken off adds nothing, and the replay is
        // not paid twice.
        EXPECT_EQ(TotalCoins(), 10);
    }
}

TEST_F(GameFlow, TwoLoopsSkipAUsedUpSceneAndNeverRepeatTheSceneJustPlayed) {
    // The last argument turns on random order after the first loop. Level02 may show once, so the
    // later loops have only Level01 and Level03.
    content_.SetSceneList(
        {Entry("Level01"), Entry("Level02", "\"MaxShowupCount\": 1"), Entry("Level03")}, true);
    CommandLineOptions bot;
    bot.Autoplay = true;
    bot.Levels = 8;
    GameSession game(content_, bot);
    // Allows 30 s for each of the 8 levels. game.App() is the Application that owns the bot, not
    // the CAppBase that App() returns.
    ASSERT_TRUE(game.RunUntil([&] { return game.App().Bot()->Finished(); }, Seconds(8 * 30)));

    std::vector<std::string> scenes;
    for (const LevelRecord& level : game.App().Bot()->Report().Levels)
        scenes.push_back(level.Scene);
    // The second loop has two scenes left to choose from at random, and may not take the one
    // just played: it alternates.
    const std::vector<std::string> expected = {"Level01", "Level02", "Level03", "Level01",
                                               "Level03", "Level01", "Level03", "Level01"};
    // The exact order can be compared in spite of the random choice, because barring the last
    // scene leaves one candidate each time.
    EXPECT_EQ(scenes, expected);
}

std::vector<LevelRecord> PlayWithBot(const ContentCopy& content, int levels) {
    CommandLineOptions bot;
    bot.Autoplay = true;
    bot.Levels = levels;
    GameSession game(content, bot);
    // EXPECT, since a fatal assertion cannot be used in a function that returns a value. After a
    // timeout the caller gets too few records, which its own size check reports.
    EXPECT_TRUE(game.RunUntil([&] { return game.App().Bot()->Finished(); }, Seconds(levels * 30)));
    // Returned by value: the session and its bot end with this function, and their data is saved
    // for the next call on the same content.
    return game.App().Bot()->Report().Levels;
}

TEST_F(GameFlow, TheBotWalksTheConfiguredScenesThenLoopsAndASecondRunContinues) {
    const std::vector<LevelRecord> first = PlayWithBot(content_, 12);
    // Must be fatal, as the lines below index up to first[11].
    ASSERT_EQ(first.size(), 12u);
    const char* scenes[] = {"Level01", "Level02", "Level03", "Level04", "Level05", "Bonus01",
                            "Level06", "Level07", "Level08", "Level09", "Level10"};
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].Scene, scenes[i]);
        EXPECT_EQ(first[i].Result, "Win");
        // Each level pays 10, the bonus level too: the first record shows 10 and the eleventh 110.
        EXPECT_EQ(first[i].TotalCoinsAfter, 10 * static_cast<int>(i + 1));
    }
    EXPECT_EQ(first[0].LevelText, "LV. 1");
    EXPECT_EQ(first[4].LevelText, "LV. 5");
    EXPECT_EQ(first[5].LevelText, "BONUS LEVEL");
    // The second loop is in random order, but never the scene just played.
    EXPECT_NE(first[11].Scene, "Level10");

    const std::vector<LevelRecord> second = PlayWithBot(content_, 1);
    ASSERT_EQ(second.size(), 1u);
    // The scene played last is remembered across launches, so the rule against repeats also holds
    // here.
    EXPECT_NE(second[0].Scene, first[11].Scene);
    // Twelve levels left 120 coins in the shared data folder, and this one adds 10.
    EXPECT_EQ(second[0].TotalCoinsAfter, 130);
}

TEST_F(GameFlow, TheSoundSettingSurvivesARestart) {
    content_.SetSceneList({Entry("Level01")}, false);
    {
        GameSession game(content_);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        EXPECT_FALSE(platform::AudioListener::IsPaused());
        platform::Prefs().SetInt("SoundFx", 0);  // what the settings panel stores
        // One whole frame has to run after the change, or the store would not keep it for the next
        // launch.
        game.Frames(1);
    }
    // The pause flag is global and outlives a session. Clearing it proves that the second launch
    // sets it from the saved setting.
    platform::AudioListener::SetPause(false);
    {
        GameSession game(content_);
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        EXPECT_TRUE(platform::AudioListener::IsPaused());
    }
    // Leaves the global flag as the other tests expect it.
    platform::AudioListener::SetPause(false);
}

TEST_F(GameFlow, AWonLevelVibratesWithSuccessUnlessVibrationIsSwitchedOff) {
    content_.SetSceneList({Entry("Level01")}, false);
    // Declared outside both sessions, so that one recorder hears them in turn.
    testsupport::RecordingHaptics haptics;
    {
        GameSession game(content_);
        PlayToResult(game);
        // Compares the full list, so a second vibration or one of another type fails as well.
        EXPECT_EQ(haptics.Types(),
                  std::vector<platform::HapticTypes>{platform::HapticTypes::Success});
        platform::Prefs().SetInt("VibrationOff", 1);  // what the settings panel stores
        game.Frames(1);
    }
    // Drops the first session's vibration, which would otherwise be counted against the second.
    haptics.Requests.clear();
    {
        GameSession game(content_);
        PlayToResult(game);
        // Without a win, the missing vibration below would prove nothing.
        EXPECT_TRUE(GameManager().GetIsLevelWin());
        EXPECT_TRUE(haptics.Requests.empty());
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

}  // namespace
