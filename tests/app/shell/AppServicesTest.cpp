// The app's dealings with the services and the engine around it: the heartbeat, the stored
// sound and vibration settings, the debug keys, the performance analyzer and remote config,
// the per-scene settings, and a scene object that lacks some of its companions.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/AppShellTestKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Input.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "services/haptics/CVibrationManager.h"
#include "services/performance/CPerformanceAnalyzerBase.h"
#include "services/remoteconfig/CRemoteConfigManagerBase.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

using namespace apptest;

TEST(AppServices, TheHeartbeatGoesOutEveryFiveSecondsOfUnscaledTimeWhateverTheFrameRate) {
    // From many short frames to a few long ones. A beat can go out only on a frame, so the longer
    // the frame, the later it may be.
    for (double frame_sec : {0.02, 0.1, 0.3}) {
        SCOPED_TRACE(frame_sec);
        SceneSetup setup;
        setup.Configure = [](CAppBase& app) { app.LogSystemStatusEnabled = true; };
        AppScene scene(setup, frame_sec);
        while (scene.world->Time().UnscaledTimeSinceStart() < 21.0f) scene.Frames(1);
        const auto& beats = scene.analytics->Heartbeats;
        // With frames of 0.3 s a beat needs 17 frames, or 5.1 s, so the fourth comes at about 20.4
        // s, still before 21. A fifth would need about 25 s.
        ASSERT_EQ(beats.size(), 4u);
        EXPECT_GT(beats[0].UnscaledSec, 5.0f);
        // At most one frame late. The extra 1e-3 allows for rounding in the summed float times.
        EXPECT_LE(beats[0].UnscaledSec, 5.0f + frame_sec + 1e-3f);
        for (std::size_t i = 1; i < beats.size(); ++i) {
            // Measured from beat to beat, so that lateness in one interval is not charged to the
            // next.
            const float gap = beats[i].UnscaledSec - beats[i - 1].UnscaledSec;
            EXPECT_GT(gap, 5.0f - 1e-4f);
            EXPECT_LE(gap, 5.0f + frame_sec + 1e-3f);
        }
        // Nothing starts the play, so the app sits in the entered menu when the first beat goes
        // out. The beat carries the state as a plain int.
        EXPECT_EQ(beats[0].AppState, static_cast<int>(EAppState::MainMenuEntered));
    }
}

TEST(AppServices, NoHeartbeatWhenItIsSwitchedOff) {
    AppScene scene;
    // Long enough for two beats if they were on. The scene leaves the switch at its default.
    scene.RunFor(12.0f);
    EXPECT_TRUE(scene.analytics->Heartbeats.empty());
}

TEST(AppServices, SoundAndVibrationFollowTheStoredSettingsOrSeedThem) {
    // Marks a row with nothing stored. It cannot be confused with a stored value, which is 0 or 1.
    constexpr int Absent = -1;
    struct Case {
        const char* name;
        int stored;
        // Used when nothing is stored. The rows with a stored value set the opposite default, so a
        // default that wrongly won would show.
        bool initially_on;
        bool off;  // audio paused, or vibration off
        int stored_after;
    };
    // For sound a stored 1 means on. With nothing stored, the default is applied and also written,
    // so the next launch finds it.
    const Case sound[] = {
        {"none stored, on by default", Absent, true, false, 1},
        {"none stored, off by default", Absent, false, true, 0},
        {"stored off", 0, true, true, 0},
        {"stored on", 1, false, false, 1},
    };
    for (const Case& c : sound) {
        SCOPED_TRACE(std::string("sound: ") + c.name);
        SceneSetup setup;
        if (c.stored != Absent) setup.StoredInts = {{"SoundFx", c.stored}};
        setup.Configure = [&c](CAppBase& app) { app.InitialSoundFxOnStatus = c.initially_on; };
        // The pause flag is static and outlives a scene. It starts at the opposite of the expected
        // value, so the check passes only if the app sets it.
        platform::AudioListener::SetPause(!c.off);
        AppScene scene(setup);
        scene.Frames(1);
        EXPECT_EQ(platform::AudioListener::IsPaused(), c.off);
        EXPECT_EQ(scene.StoredInt("SoundFx"), c.stored_after);
    }
    // Leaves the audio unpaused for the tests that run after this one in the same process.
    platform::AudioListener::SetPause(false);

    // The meaning is reversed against sound: the key says off, so 1 means no vibration and 0 means
    // vibration. On by default is therefore seeded as 0.
    const Case vibration[] = {
        {"none stored, on by default", Absent, true, false, 0},
        {"none stored, off by default", Absent, false, true, 1},
        {"stored off", 1, true, true, 1},
        {"stored on", 0, false, false, 0},
    };
    for (const Case& c : vibration) {
        SCOPED_TRACE(std::string("vibration: ") + c.name);
        SceneSetup setup;
        // A later launch: the stored data's first-launch set-up does not seed the key.
        setup.StoredInts = {{"IsInit", 1}};
        // Appended rather than assigned, so that the IsInit entry stays in the list.
        if (c.stored != Absent) setup.StoredInts.emplace_back("VibrationOff", c.stored);
        setup.Configure = [&c](CAppBase& app) { app.InitialVibrationOnStatus = c.initially_on; };
        AppScene scene(setup);
        auto& haptics = scene.world->CreateObject("Haptics").AddComponent<CVibrationManager>();
        // The opposite of what is expected, as with the sound. The manager joins after the scene
        // is built, so the frame that follows has to bring the setting to it.
        haptics.VibrationOff = !c.off;
        scene.Frames(1);
        EXPECT_EQ(haptics.VibrationOff, c.off);
        EXPECT_EQ(scene.StoredInt("VibrationOff"), c.stored_after);
    }
}

// The stored value does not depend on a manager being there. Off by default gives 1, by the
// reversed meaning of the key.
TEST(AppServices, WithoutAVibrationManagerTheSettingIsStillSeeded) {
    SceneSetup setup;
    setup.StoredInts = {{"IsInit", 1}};
    setup.Configure = [](CAppBase& app) { app.InitialVibrationOnStatus = false; };
    AppScene scene(setup);
    scene.Frames(1);
    EXPECT_EQ(scene.StoredInt("VibrationOff"), 1);
}

TEST(AppServices, DebugKeysWithLeftShiftSkipRestartOrGoBackAScene) {
    using platform::KeyCode;
    const Journal skip = {"analytics.LogButtonClick skipongamelay"};
    const Journal restart = {"analytics.LogButtonClick restartongamelay"};
    const Journal previous = {"sm.Load Special1"};
    struct Case {
        const char* name;
        bool shift;
        std::vector<KeyCode> keys;
        // Holds button clicks and scene manager calls only; the test filters the rest of the
        // journal out before comparing.
        Journal caused;  // the clicks and scene loads it causes, in order
        EAppState state;
    };
    // The state is read two frames after the start of the key press, so a skip has already gone
    // from MainMenu to MainMenuEntered. Going back a scene leaves the app's state as it was, which
    // is why the row with all three keys ends in the restart's state. The rows without shift must
    // cause nothing.
    const Case cases[] = {
        {"shift S skips", true, {KeyCode::S}, skip, EAppState::MainMenuEntered},
        {"shift R restarts", true, {KeyCode::R}, restart, EAppState::RestartEnter},
        {"shift B loads the previous scene",
         true,
         {KeyCode::B},
         previous,
         EAppState::WaitLevelFinish},
        // All three in one frame: S, then R, then B.
        {"shift B R S",
         true,
         {KeyCode::B, KeyCode::R, KeyCode::S},
         {skip[0], restart[0], previous[0]},
         EAppState::RestartEnter},
        {"S alone", false, {KeyCode::S}, {}, EAppState::WaitLevelFinish},
        {"B alone", false, {KeyCode::B}, {}, EAppState::WaitLevelFinish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.WithSceneManager = true;
        AppScene scene(setup);
        scene.StartFromMenu();
        scene.journal.clear();
        platform::Input& input = scene.world->GetInput();
        if (c.shift) input.FeedKey(KeyCode::LeftShift, true);
        // All keys go in before the frame, so the app sees them together. They are fed as B, R, S
        // but handled as S, R, B: the order is the app's own, not that of the input.
        for (KeyCode key : c.keys) input.FeedKey(key, true);
        scene.Frames(1);
        // Released before the second frame, in which a skip enters the menu. The exact list
        // compared below also shows that no key acted twice.
        for (KeyCode key : c.keys) input.FeedKey(key, false);
        input.FeedKey(KeyCode::LeftShift, false);
        scene.Frames(1);
        EXPECT_EQ(scene.app->AppState, c.state);
        Journal caused;
        for (const std::string& e : scene.journal) {
            // Comparing rfind at position 0 with 0 is a test for a prefix. A skip also logs
            // entries such as analytics.OnLevelSkipped and gm.OnLevelSkipped, which are left out
            // here.
            if (e.rfind("analytics.LogButtonClick", 0) == 0 || e.rfind("sm.", 0) == 0) {
                caused.push_back(e);
            }
        }
        EXPECT_EQ(caused, c.caused);
    }
}

// Follows the analyzer's start flag through three points: in the menu, during play and after the
// level's end. When the setting is off the flag has to be false at all three.
TEST(AppServices, ThePerformanceAnalyzerMeasuresFromTheMenuToTheLevelEndWhenEnabled) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        SceneSetup setup;
        setup.Configure = [enabled](CAppBase& app) { app.EnablePerformanceAnalyzier = enabled; };
        AppScene scene(setup);
        // Added before the scene's next frame, in which the app has to find it and start it.
        auto& analyzer =
            scene.world->CreateObject("Analyzer").AddComponent<CPerformanceAnalyzerBase>();
        scene.Frames(1);
        EXPECT_EQ(analyzer.GetPerformanceAnalyzerStart(), enabled);
        scene.app->StartPlay();
        scene.Frames(3);
        EXPECT_EQ(analyzer.GetPerformanceAnalyzerStart(), enabled);
        scene.FinishLevel(EEndGameState::Win);
        // Expected false in both rows. In the enabled one it was true just before, so the level's
        // end is what stopped it.
        EXPECT_FALSE(analyzer.GetPerformanceAnalyzerStart());
    }
}

TEST(AppServices, TheAppLetsRemoteConfigPublishOnceItIsUp) {
    AppScene scene;
    auto& remote = scene.world->CreateObject("Remote").AddComponent<CRemoteConfigManagerBase>();
    // Switched off by hand, so the true value after the frame can only have been set during that
    // frame.
    remote.SetCanPublishRemoteConfigData(false);
    scene.Frames(1);
    EXPECT_TRUE(remote.GetCanPublishRemoteConfigData());
}

TEST(AppServices, PerSceneSettingsAreReadByTheirOwnNames) {
    testsupport::LogCapture log;  // the reports are checked below
    // The keys are the field names as they are spelled in the code, and the enum values are given
    // by name. A renamed field would leave its key unread and fail the test.
    const platform::ContentJson fields = platform::ContentJson::parse(R"({
        "AppLaunchMode": "InstantGameplayLoad",
        "StartMode": "FirstTouchToStart",
        "SkipButtonDisplayPolicy": "ShowAfterSuccessiveFail",
        "SuccessiveFailCountLimitValueToShowSkipButtonDisplay": 4,
        "EnablePerformanceAnalyzier": true,
        "EnableAppReview": true,
        "LogSystemStatusEnabled": true,
        "LoadingScreenEnabled": true
    })");
    platform::ContentReport report;
    // The file name and path tell the reader where the fields come from.
    platform::JsonFieldReader reader(fields, {"Level1.json", "/components/CProductSpecificApp"},
                                     report);
    platform::World world;
    platform::SceneObject& object = world.CreateObject("App");
    object.SetActive(false);  // nothing wakes: only the fields matter here
    auto& app = object.AddComponent<CProductSpecificApp>();
    app.ReadFields(reader);
    // Has to come after ReadFields, since it reports the keys nobody asked for. An empty warning
    // list then means that all eight keys were taken.
    reader.WarnUnread();
    EXPECT_FALSE(report.HasErrors());
    EXPECT_TRUE(report.Warnings().empty());
    EXPECT_EQ(app.AppLaunchMode, EAppLaunchMode::InstantGameplayLoad);
    EXPECT_EQ(app.StartMode, EStartMode::FirstTouchToStart);
    EXPECT_EQ(app.SkipButtonDisplayPolicy, ESkipButtonDisplayPolicy::ShowAfterSuccessiveFail);
    EXPECT_EQ(app.SuccessiveFailCountLimitValueToShowSkipButtonDisplay, 4);
    EXPECT_TRUE(app.EnablePerformanceAnalyzier);
    EXPECT_TRUE(app.EnableAppReview);
    EXPECT_TRUE(app.LogSystemStatusEnabled);
    EXPECT_TRUE(app.LoadingScreenEnabled);

    // A known key with a value that is not one of the enum's names. This is an error, not a
    // warning.
    const platform::ContentJson bad = platform::ContentJson::parse(R"({"AppLaunchMode": "Soon"})");
    platform::ContentReport bad_report;
    platform::JsonFieldReader bad_reader(bad, {"Level2.json", "/components/CProductSpecificApp"},
                                         bad_report);
    // A second component on the same inactive object, so its fields still have their defaults and
    // nothing comes over from the first.
    auto& other = object.AddComponent<CProductSpecificApp>();
    other.ReadFields(bad_reader);
    ASSERT_TRUE(bad_report.HasErrors());
    // The message has to quote the bad value, so that whoever wrote the scene can find it.
    EXPECT_NE(bad_report.Errors()[0].find("Soon"), std::string::npos);
    // A value that cannot be read leaves the field at its default instead of some other mode.
    EXPECT_EQ(other.AppLaunchMode, EAppLaunchMode::LateGameplayLoad);
}

// The component's fixed values are its own: a scene that sets one is told so and changes nothing.
TEST(AppServices, FixedSettingsAreNotTakenFromTheScene) {
    testsupport::LogCapture log;  // the warnings are checked below
    // Each value differs from the component's own, such as 7.5 against 5 for the log interval, so
    // a field that was read by mistake would show below.
    const platform::ContentJson fields = platform::ContentJson::parse(R"({
        "SystemStatusLogIntervalSec": 7.5,
        "InitialSoundFxOnStatus": false,
        "InitialVibrationOnStatus": false,
        "MaxLoadingDurationSec": 1,
        "AutoRestartDelay": 2,
        "AdsShowupTimeAfterAdRequest": 9,
        "MaxLevelEndAdShowupWaitDurationSec": 9,
        "LevelFailCountKey": "Fails",
        "RewardedCoinMultiplier": 5,
        "AppState": "Wait"
    })");
    platform::ContentReport report;
    platform::JsonFieldReader reader(fields, {"Level1.json", "/components/CProductSpecificApp"},
                                     report);
    platform::World world;
    platform::SceneObject& object = world.CreateObject("App");
    object.SetActive(false);
    auto& app = object.AddComponent<CProductSpecificApp>();
    app.ReadFields(reader);
    reader.WarnUnread();
    EXPECT_FALSE(report.HasErrors());
    // One warning for each of the ten keys and no errors: a fixed setting in a scene is ignored,
    // it does not stop the loading.
    EXPECT_EQ(report.Warnings().size(), fields.size());
    for (const auto& [key, value] : fields.items()) {
        SCOPED_TRACE(key);
        int naming = 0;
        // Looks for the key anywhere in the text, so the exact wording is free. Together with the
        // equal totals above, this leaves no key without its warning.
        for (const std::string& w : report.Warnings()) naming += w.find(key) != w.npos ? 1 : 0;
        EXPECT_GE(naming, 1);
    }
    EXPECT_FLOAT_EQ(app.SystemStatusLogIntervalSec, 5.0f);
    EXPECT_TRUE(app.InitialSoundFxOnStatus);
    EXPECT_TRUE(app.InitialVibrationOnStatus);
    EXPECT_FLOAT_EQ(app.MaxLoadingDurationSec, 5.0f);
    EXPECT_FLOAT_EQ(app.AutoRestartDelay, 0.5f);
    EXPECT_FLOAT_EQ(app.AdsShowupTimeAfterAdRequest, 3.0f);
    EXPECT_FLOAT_EQ(app.MaxLevelEndAdShowupWaitDurationSec, 2.0f);
    EXPECT_EQ(app.LevelFailCountKey, "LevelFailCount");
    EXPECT_FLOAT_EQ(app.RewardedCoinMultiplier, 3.0f);
    // The object is inactive and the app has not begun to run, so the state is still the initial
    // one and not the Wait from the scene.
    EXPECT_EQ(app.AppState, EAppState::Init);
}

// An app whose scene object lacks some companions names each missing one once and goes on.
TEST(AppServices, MissingCompanionsAreReportedOnceAndTheirCallsSkipped) {
    struct Case {
        const char* name;
        // True when the component is put beside the app. Four rows leave out one each and the last
        // leaves out all of them.
        bool game_manager, level_manager, ui, data;
    };
    const Case cases[] = {
        {"no game manager", false, true, true, true},
        {"no level manager", true, false, true, true},
        {"no gameplay UI", true, true, false, true},
        {"no persistent data", true, true, true, false},
        {"nothing but the app", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so the counts below start from zero.
        testsupport::LogCapture log;
        // Kept in memory and made current before the world exists. It is declared outside the
        // inner block so that it outlives the world and its components.
        platform::PrefStore prefs{std::make_unique<platform::MemoryPrefBackend>()};
        platform::PrefStore::SetCurrent(&prefs);
        Journal journal;
        {
            platform::World world(testsupport::FixedFrames(FrameSec));
            CProductSpecificApp* app = nullptr;
            {
                // Holds back the waking until this block ends. The app then wakes with its
                // companions and the level already in place, and a report means that a companion
                // is really missing, not just added later.
                const platform::World::AwakeSuspension all_at_once(world);
                world.CreateObject("SubjectCreator").AddComponent<CSubjectCreator>();
                // With the ads off, the click for multiplied coins below has no ad to wait for.
                world.CreateObject("Ads").AddComponent<ScriptedAds>(journal).AdsEnabled = false;
                platform::SceneObject& level = world.CreateObject("1");
                level.SetTag("Level");
                level.AddComponent<QuietLevel>(journal);
                platform::SceneObject& root = world.CreateObject("App");
                if (c.game_manager) root.AddComponent<RecordingGameManager>(journal);
                if (c.level_manager) root.AddComponent<CLevelManagerBase>();
                if (c.ui) root.AddComponent<RecordingUI>(journal);
                if (c.data) root.AddComponent<CUserPersistentData>();
                app = &root.AddComponent<CProductSpecificApp>();
            }
            const struct {
                bool present;
                const char* type;
            } companions[] = {{c.game_manager, "CGameManagerBase"},
                              {c.level_manager, "CLevelManagerBase"},
                              {c.ui, "CGameplayUIBase"},
                              {c.data, "CUserPersistentData"}};
            // Checked before the first frame: the reports are due at waking, not when a companion
            // is first needed. The text names both the missing type and the object.
            for (const auto& companion : companions) {
                SCOPED_TRACE(companion.type);
                EXPECT_EQ(log.Count(std::string("CAppBase: no ") + companion.type + " on 'App'"),
                          companion.present ? 0 : 1);
            }
            // Goes through play, result, restart, coins, inventory, skip and next level, without
            // regard to whether the app is in a fitting state. Nothing has to come of the calls
            // except that none throws. The fail is set through the game manager, so that step
            // drops out where there is none.
            EXPECT_NO_THROW({
                world.Frame();
                app->StartPlay();
                for (int i = 0; i < 5; ++i) world.Frame();
                if (auto* gm = app->GetGameManager()) gm->SetEndGameState(EEndGameState::Fail);
                for (int i = 0; i < 10; ++i) world.Frame();
                app->OnNextLevelWithWithMultipliedCoinClicked();
                app->OnRestartClicked();
                for (int i = 0; i < 40; ++i) world.Frame();
                app->DisplayGameResult();
                app->DeliverRewardedCoins();
                app->OnShowInventoryClicked();
                app->OnInventoryCloseClicked();
                app->PassLevel();
                app->OnNextLevelClicked();
                for (int i = 0; i < 5; ++i) world.Frame();
            });
            // Reported once, however often the missing piece was needed.
            const int missing = static_cast<int>(!c.game_manager) +
                                static_cast<int>(!c.level_manager) + static_cast<int>(!c.ui) +
                                static_cast<int>(!c.data);
            // Counts by the common start of the messages, so it covers all four types: 1 in the
            // rows with one gap and 4 in the last. The calls above needed the missing pieces again
            // and again and must not have added to it.
            EXPECT_EQ(log.Count("CAppBase: no "), missing);
        }
        // The subjects are static state, so they are cleared for the next row. This comes after
        // the inner block, when the world and its components are already gone.
        CSOA::Reset();
        // The store ends with this pass of the loop. Without this line the static pointer would go
        // on pointing to a destroyed object.
        platform::PrefStore::SetCurrent(nullptr);
    }
}

}  // namespace
