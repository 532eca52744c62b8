/*
 * Drives a game manager through scripted frames and checks what its level processor, UI and other
 * managers are told. A LevelScene steps the world by a fixed frame time and collects calls in a
 * journal as "<frame> <call>", and AtFrame picks out one frame's calls without the number. Input
 * is scripted by absolute frame number before the frames are stepped, so each test depends on how
 * many frames StartAndRun and Frames have already used. Managers the game looks up for itself are
 * created in the scene or set as the static instance before the call that needs them.
 */
#include "app/game/CGameManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game/GameManagerTestKit.h"
#include "app/shell/CAppBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubjectCreator.h"
#include "app/subjects/IObserver.h"
#include "platform/camera/Camera.h"
#include "platform/core/Errors.h"
#include "platform/ui/Joystick.h"
#include "progression/CSceneManagerBase.h"
#include "progression/CUserPersistentData.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/CErrorManagerBase.h"
#include "support/ExpectNear.h"
#include "support/LogCapture.h"
#include "ui/CGameplayUIBase.h"

using gametest::AtFrame;
using gametest::Journal;
using gametest::LevelScene;
using platform::Vec2;
using platform::Vec3;

namespace {

// Writes the game-started and pre-run notifications into the journal; unsubscribes when it goes.
class SubjectWatcher : public IObserver {
public:
    // Holds references only, so the journal and the world must outlive the watcher; in a test it
    // is declared after the scene and is therefore destroyed first.
    SubjectWatcher(Journal& journal, const platform::World& world)
        : journal_(journal), world_(world) {
        CSOA::Subscribe(CGameSubjects::GameStarted, this, false);
        CSOA::Subscribe(CGameSubjects::GamePreRunOnce, this, false);
    }
    ~SubjectWatcher() override {
        CSOA::Unsubscribe(CGameSubjects::GameStarted, this);
        CSOA::Unsubscribe(CGameSubjects::GamePreRunOnce, this);
    }
    void UpdateObserver(CObserverArgs* obj) override {
        // Anything but GameStarted, null arguments included, is written as GamePreRunOnce. That is
        // enough while these are the only two subjects subscribed to; a third would need its own
        // name here.
        const std::string name =
            obj && obj->GetKey() == CGameSubjects::GameStarted ? "GameStarted" : "GamePreRunOnce";
        // The leading frame number puts these entries in the same form as the processor's, so
        // AtFrame can show the order of both within one frame.
        journal_.push_back(std::to_string(world_.Time().FrameCount()) + " " + name);
    }

private:
    Journal& journal_;
    const platform::World& world_;
};

// The app of the scene, for its launch mode only: kept asleep so its own machine never runs.
CAppBase& SleepingApp(platform::World& world, EAppLaunchMode mode) {
    platform::SceneObject& holder = world.CreateObject("SleepingApp");
    // Must come before AddComponent, because a component added to an active object wakes at once.
    holder.SetActive(false);
    CAppBase& app = holder.AddComponent<CAppBase>();
    app.AppLaunchMode = mode;
    // Set by hand so that code reading the launch mode through the instance finds this app
    // although it sleeps.
    CAppBase::Instance = &app;
    return app;
}

TEST(GameManagerStateMachine, LateLaunchRunsTheLevelAndEndsItOnTheFirstStepPastTheInterval) {
    LevelScene<> s(0.125);
    // Comes before the watcher, which subscribes in its constructor.
    s.world.CreateObject("Subjects").AddComponent<CSubjectCreator>();
    SubjectWatcher watcher(s.journal, s.world);

    s.game->StartLevel();
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Init);
    EXPECT_EQ(AtFrame(s.journal, 0), (Journal{"GameStarted", "StartLevel"}))
        << "the processor hears of the start after the subject";

    struct Step {
        EGameManagerState after;
        Journal calls;
    };
    // One row for each frame after StartLevel. Frame 1 leaves Init without a call, frame 2 makes
    // the pre-run calls and already ends in Run, and RunLevel is first heard on frame 3.
    const Step run_steps[] = {
        {EGameManagerState::Prerun, {}},
        {EGameManagerState::Run, {"GamePreRunOnce", "PrerunOnce"}},
        {EGameManagerState::Run, {"RunLevel"}},
        {EGameManagerState::Run, {"RunLevel"}},
    };
    for (const Step& step : run_steps) {
        s.Frames(1);
        SCOPED_TRACE("frame " + std::to_string(s.Frame()));
        EXPECT_EQ(s.game->GameManagerState, step.after);
        EXPECT_EQ(AtFrame(s.journal, s.Frame()), step.calls);
    }

    // The request only takes effect on the next frame, which reports LevelEndingStarted in place
    // of RunLevel.
    s.game->EndLevelRequest();
    s.Frames(1);  // the end request: the interval starts here
    const std::int64_t request_frame = s.Frame();
    EXPECT_EQ(AtFrame(s.journal, request_frame), (Journal{"LevelEndingStarted"}));
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ending);

    // Frames of 0.125 s: 0.5 s after the request is not yet past the interval, 0.625 s is.
    for (int i = 1; i <= 4; ++i) {
        // Multiples of 0.125 are exact in binary, so the fourth frame lands on 0.5 s itself and
        // shows that the interval must be exceeded, not just reached. With frames of 0.1 s
        // rounding could decide the result.
        s.Frames(1);
        EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ending) << i << " frames on";
    }
    s.Frames(1);
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ended);
    EXPECT_EQ(AtFrame(s.journal, s.Frame()), (Journal{"EndLevel"}));
    EXPECT_EQ(s.Frame() - request_frame, 5);

    // Ended is a resting state: further frames neither change it nor call the processor.
    s.Frames(3);
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ended);
    EXPECT_TRUE(AtFrame(s.journal, s.Frame()).empty());
}

TEST(GameManagerStateMachine, InstantLaunchRunsBehindTheMenuUntilTheStartTap) {
    LevelScene<> s(0.125);
    // The app has to be in place before the level starts, since the launch mode decides whether
    // Init leads to the wait state or to Prerun.
    SleepingApp(s.world, EAppLaunchMode::InstantGameplayLoad);

    s.game->StartLevel();
    s.Frames(3);
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::WaitTabToStartInInstantMode);
    EXPECT_EQ(AtFrame(s.journal, 2), (Journal{"RunLevelAtTabToStartWait"}));
    EXPECT_EQ(AtFrame(s.journal, 3), (Journal{"RunLevelAtTabToStartWait"}));

    // Unlike an end request, this changes the state within the call; the pre-run hook still waits
    // for the next frame.
    s.game->NotifyInstantModeTabToStartReceived();
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Prerun);
    s.Frames(2);
    // No SubjectWatcher is listening here, so the processor's own entry stands alone.
    EXPECT_EQ(AtFrame(s.journal, 4), (Journal{"PrerunOnce"}));
    EXPECT_EQ(AtFrame(s.journal, 5), (Journal{"RunLevel"}));
    EXPECT_TRUE(s.game->GetIsGameRunning());
}

TEST(GameManagerStateMachine, ImmediateEndSkipsTheIntervalAndTheEndingHook) {
    LevelScene<> s;
    s.StartAndRun();
    s.Frames(1);
    // Drops the start-up calls, so the checks below can compare the whole journal instead of a
    // single frame.
    s.journal.clear();

    // EndLevel is journaled under the current frame number, so it ran inside the call, and no
    // LevelEndingStarted comes before it.
    s.game->ImmadiateEndLevel();
    EXPECT_EQ(s.journal, (Journal{std::to_string(s.Frame()) + " EndLevel"}));
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ended);
    // Ten frames of 0.125 s are 1.25 s, well past the ending interval, so a second EndLevel from
    // the normal ending would show up.
    s.Frames(10);
    EXPECT_EQ(s.journal.size(), 1u) << "nothing more once ended";
}

TEST(GameManagerStateMachine, AStateOutsideTheMachineIsAProgrammingError) {
    LevelScene<> s;
    s.game->GameManagerState = static_cast<EGameManagerState>(8);
    // Update is called directly rather than through a frame, so the exception comes straight to
    // the check.
    EXPECT_THROW(s.game->Update(), platform::NotImplementedError);
}

TEST(GameManagerStateMachine, MenuEventsReachTheProcessorAndAMissingProcessorIsSkipped) {
    LevelScene<> s;
    // No level has been started, so these events are passed on whatever the state, and they carry
    // frame number 0.
    s.game->ReturnedToMainMenu();
    s.game->OnRestartEntered();
    s.game->OnLevelSkipped();
    EXPECT_EQ(s.journal,
              (Journal{"0 ReturnedToMainMenu", "0 OnRestartEntered", "0 OnLevelSkipped"}));

    // From here the machine runs without a processor: it must go through the same states to Ended
    // and skip each call.
    s.game->LevelProcessor.Reset();
    s.journal.clear();
    s.StartAndRun();
    s.Frames(2);
    s.game->EndLevelRequest();
    // One frame takes up the request and five more pass the interval, so ten are enough to reach
    // Ended.
    s.Frames(10);
    s.game->OnLevelSkipped();
    EXPECT_TRUE(s.journal.empty());
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::Ended);
}

TEST(GameManagerStateMachine, StartLevelZeroesTheCountersAndTheResult) {
    LevelScene<> s(0.25);
    // Moved away from the origin so that the win particle position checked below can only match if
    // it was taken from the camera.
    s.game->Cam->GetTransform().SetPosition({1, 2, 3});
    // Three frames of 0.25 s put the start at 0.75 s, so a start time left at zero would fail the
    // last check.
    s.Frames(3);

    // Every value is moved off its starting value first; otherwise the zeroes below would prove
    // nothing about StartLevel.
    s.game->SetCoinCollected(7);
    s.game->SetFeverModePercent(40);
    s.game->SetProgressPercent(55);
    s.game->SetItemCount(3);
    s.game->SetEndGameState(EEndGameState::Fail);
    s.game->StartLevel();

    EXPECT_EQ(s.game->GetCoinCollected(), 0);
    EXPECT_EQ(s.game->GetFeverModePercent(), 0);
    EXPECT_EQ(s.game->GetProgressPercent(), 0);
    EXPECT_EQ(s.game->GetItemCount(), 0);
    EXPECT_EQ(s.game->GetEndGameState(), EEndGameState::YetUndetermined);
    EXPECT_FALSE(s.game->GetIsGameEnded());
    testsupport::ExpectNear(s.game->GetWinParticlesPosition(), {1, 2, 3});
    EXPECT_FLOAT_EQ(s.game->GameStartTimeSec, 0.75f);
}

// ---- touches -----------------------------------------------------------------------------------

TEST(GameManagerTouches, PressHoldAndReleaseReachTheProcessorFrameByFrame) {
    LevelScene<> s;
    s.StartAndRun();  // frames 1 and 2; the level runs from frame 3
    // Frame 6 has no scripted event: the pointer is simply still held, which must repeat
    // OnMouseDown. The seven frames stepped next end at frame 9, two after the release.
    s.Input.Press(4, {100, 100}).Move(5, {100, 120}).Release(7, {100, 130});
    s.Frames(7);
    Journal touches;
    for (const auto& e : s.journal) {
        // Entries start with their frame number, so names are searched for inside the text rather
        // than compared whole.
        if (e.find("RunLevel") == std::string::npos && e.find("StartLevel") == std::string::npos &&
            e.find("Prerun") == std::string::npos) {
            touches.push_back(e);
        }
    }
    // The press frame gives both the start call and the first hold call, while the release frame
    // gives OnMouseUp without another OnMouseDown.
    EXPECT_EQ(touches, (Journal{"4 OnMouseDownStart", "4 OnMouseDown", "5 OnMouseDown",
                                "6 OnMouseDown", "7 OnMouseUp"}))
        << "0.375 s from press to release is a drag: no swipe";
    EXPECT_EQ(s.game->MouseState, EMouseState::Idle) << "back to idle the frame after the release";
    testsupport::ExpectNear(s.game->TouchStart.Position, {100, 100, 0});
    // The end is where the pointer was released, not the last scripted move at y = 120.
    testsupport::ExpectNear(s.game->TouchEnd.Position, {100, 130, 0});
    EXPECT_FLOAT_EQ(s.game->TouchEnd.Time - s.game->TouchStart.Time, 0.375f);
}

TEST(GameManagerTouches, AQuickReleaseReportsItsSwipeBeforeTheProcessorHearsOfIt) {
    struct Case {
        const char* name;
        Vec2 to;
        int frames_held;  // of 0.125 s
        Journal at_release;
    };
    // Angles run clockwise from straight up, with screen y growing upwards: right is 90, down 180,
    // left 270. Sideways swipes are reported through OnSwipeUp too. A hold of two frames, 0.25 s,
    // is still a swipe and three, 0.375 s, is not; 40 pixels give OnSwipe alone, while 60 also
    // give the direction call.
    const Case cases[] = {
        {"quick up", {100, 160}, 1, {"OnSwipe(0)", "OnSwipeUp(0)", "OnMouseUp"}},
        {"quick down", {100, 40}, 1, {"OnSwipe(180)", "OnSwipeDown(180)", "OnMouseUp"}},
        {"quick right", {160, 100}, 2, {"OnSwipe(90)", "OnSwipeUp(90)", "OnMouseUp"}},
        {"quick left", {40, 100}, 2, {"OnSwipe(270)", "OnSwipeUp(270)", "OnMouseUp"}},
        {"quick but short", {100, 140}, 1, {"OnSwipe(0)", "OnMouseUp"}},
        {"too slow", {100, 160}, 3, {"OnMouseUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene<> s;
        s.StartAndRun();
        s.Input.Press(3, {100, 100}).Release(3 + c.frames_held, c.to);
        // StartAndRun stops after frame 2, so this ends exactly on the release frame: a hold of 2
        // steps frames 3, 4 and 5.
        s.Frames(1 + c.frames_held);
        Journal got = AtFrame(s.journal, 3 + c.frames_held);
        // The level keeps running during the touch, so RunLevel is journaled on the release frame
        // as well and is not what the case is about.
        std::erase(got, "RunLevel");
        EXPECT_EQ(got, c.at_release);
    }
}

TEST(GameManagerTouches, InputIsReadOnlyWhileTheLevelRuns) {
    LevelScene<> s;
    SleepingApp(s.world, EAppLaunchMode::InstantGameplayLoad);
    s.game->StartLevel();
    // Frame 1 has already entered the wait state when the press arrives on frame 2. The same
    // gesture during play would be heard as a press and a release.
    s.Input.Press(2, {10, 10}).Release(3, {10, 80});
    s.Frames(4);
    EXPECT_EQ(s.game->GameManagerState, EGameManagerState::WaitTabToStartInInstantMode);
    for (const auto& e : s.journal) EXPECT_EQ(e.find("OnMouse"), std::string::npos) << e;
}

// Writes each touch report as "<event>(<zone>)"; the zone is 2 right of x = 500, else 1.
class RecordingAnalytics : public CAnalyticsManager {
public:
    // Being split at 500, the press at x = 900 and the release at x = 200 fall into different
    // zones, which shows that each report uses its own position.
    int GetSceenTouchZone(Vec3 mouse_pos) override { return mouse_pos.x > 500 ? 2 : 1; }
    void LogGamePlayScreenTouchStart(int zone) override { Note("GamePlayStart", zone); }
    void LogGamePlayScreenTouchEnd(int zone) override { Note("GamePlayEnd", zone); }
    void LogMainMenuScreenTouchStart(int zone) override { Note("MainMenuStart", zone); }
    void LogMainMenuScreenTouchEnd(int zone) override { Note("MainMenuEnd", zone); }
    std::vector<std::string> Reports;

private:
    void Note(const char* what, int zone) {
        Reports.push_back(std::string(what) + "(" + std::to_string(zone) + ")");
    }
};

TEST(GameManagerTouches, TouchesAreReportedToAnalyticsPerScreenWhenEnabled) {
    struct Case {
        const char* name;
        bool waiting_in_menu;
        bool log_enabled;
        std::vector<std::string> expected;
    };
    // The same touch is played in each row, so only the state and the switch can change the
    // reports. The move to x = 300 in between adds none.
    const Case cases[] = {
        {"during play", false, true, {"GamePlayStart(2)", "GamePlayEnd(1)"}},
        {"during play, switched off", false, false, {}},
        {"behind the menu", true, true, {"MainMenuStart(2)", "MainMenuEnd(1)"}},
        {"behind the menu, switched off", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene<> s;
        // The game manager is not handed this object; it has to find the analytics manager by
        // itself.
        auto& analytics = s.world.CreateObject("Analytics").AddComponent<RecordingAnalytics>();
        if (c.waiting_in_menu) SleepingApp(s.world, EAppLaunchMode::InstantGameplayLoad);
        // Both switches are set alike, so a row that expects only play reports also shows that the
        // menu switch has no effect during play, and the other way round.
        s.game->GamePlayTouchAnalyticsLogEnabled = c.log_enabled;
        s.game->MainMenuTouchAnalyticsLogEnabled = c.log_enabled;
        s.game->StartLevel();
        // Two frames bring the level to Run, or to the wait state behind the menu, before the
        // press on frame 4.
        s.Frames(2);
        s.Input.Press(4, {900, 100}).Move(5, {300, 100}).Release(6, {200, 100});
        s.Frames(5);
        EXPECT_EQ(analytics.Reports, c.expected);
    }
}

// ---- result --------------------------------------------------------------------------------

TEST(GameManagerResult, ResultTextDependsOnWhetherTheSceneCanBeLost) {
    struct Case {
        const char* name;
        bool scene_cannot_be_lost;
        EEndGameState result;
        const char* expected;
    };
    // When the scene cannot be lost the result is ignored and the text is Completed even before
    // the end. The rows with false have no scene manager at all, which counts as a scene that can
    // be lost.
    const Case cases[] = {
        {"won", false, EEndGameState::Win, "Completed"},
        {"lost", false, EEndGameState::Fail, "Failed"},
        {"still playing", false, EEndGameState::YetUndetermined, ""},
        {"lost in a scene that cannot be lost", true, EEndGameState::Fail, "Completed"},
        {"still playing in a scene that cannot be lost", true, EEndGameState::YetUndetermined,
         "Completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene<> s;
        if (c.scene_cannot_be_lost) {
            // A scene manager with no regular scene in its list: nothing here can be lost.
            platform::SceneObject& holder = s.world.CreateObject("Scenes");
            // Put to sleep before the component is added, as with the app, so the scene manager
            // does not start up; the instance is then set by hand.
            holder.SetActive(false);
            CSceneManagerBase::Instance = &holder.AddComponent<CSceneManagerBase>();
            // Checks the premise of the row: if the scene could be lost, a wrong text below would
            // point at the wrong cause. A failed ASSERT leaves the whole test, not just this row.
            ASSERT_FALSE(CSceneManagerBase::Instance->GetIsLevelFailableOrWinable());
        }
        s.game->SetEndGameState(c.result);
        EXPECT_EQ(s.game->GetGameResultText(), c.expected);
    }
}

// Keeps each report for the test and does not call the base class, so nothing else happens with
// it.
class RecordingErrorManager : public CErrorManagerBase {
public:
    void AddLevelFailReason(int reason_code, float time_sec) override {
        Reasons.emplace_back(reason_code, time_sec);
    }
    std::vector<std::pair<int, float>> Reasons;
};

TEST(GameManagerResult, AFailWithAReasonTellsTheErrorManagerWhenInTheLevelItHappened) {
    LevelScene<> s(0.25);
    s.Frames(1);
    s.StartAndRun();  // starts at 0.25 s
    s.Frames(1);      // 1.0 s
    // Comes before any error manager exists. Reason 4 must not turn up later either, hence the
    // single entry expected below.
    s.game->SetEndGameStateFailWithReason(EEndGameState::Fail, 4);
    EXPECT_TRUE(s.game->GetIsLevelFailed());  // no error manager: the result alone

    auto& errors = s.world.CreateObject("Errors").AddComponent<RecordingErrorManager>();
    s.game->SetEndGameStateFailWithReason(EEndGameState::Fail, 7);
    // An ASSERT, because the lines after it index the first entry and an empty list would be read
    // out of bounds.
    ASSERT_EQ(errors.Reasons.size(), 1u);
    EXPECT_EQ(errors.Reasons[0].first, 7);
    // The time counts from the start of the level: 1.0 s now less the start at 0.25 s gives 0.75,
    // where time since the world began would give 1.0.
    EXPECT_FLOAT_EQ(errors.Reasons[0].second, 0.75f);
    EXPECT_TRUE(s.game->GetIsGameEnded());
    EXPECT_FALSE(s.game->GetIsLevelWin());
}

TEST(GameManagerRewards, TheCounterGrowsAtOnceAndABareUiWithNoTextsToFlySavesTheCoinsAtOnce) {
    LevelScene<> s(0.25);
    auto& data = s.world.CreateObject("Data").AddComponent<gametest::CountingUserData>();
    // With no UI the 5 coins reach the counter but not the user data, which is why they are
    // missing from the credited list below.
    s.game->CollectReward({0, 0, 0}, 5, {0, 0, 0}, true);
    EXPECT_EQ(s.game->GetCoinCollected(), 5) << "no UI: the counter alone";

    s.world.CreateObject("UI").AddComponent<CGameplayUIBase>();
    testsupport::LogCapture log;  // the bare UI reports the panels and templates it lacks
    s.game->CollectReward({0, 0, 0}, 3, {0, 0, 0}, false);
    s.game->CollectRewardVeryImportant({0, 0, 0}, 4, {0, 0, 0});
    s.game->CollectRewardVeryImportant({0, 0, 0}, 6, {0, 0, 0}, 0.5f);
    // The counter includes all four calls: 5 + 3 + 4 + 6 = 18.
    EXPECT_EQ(s.game->GetCoinCollected(), 18);
    EXPECT_EQ(data.Credited, (std::vector<int>{3, 4, 6})) << "no text to fly them";
    // Six frames of 0.25 s give 1.5 s for a delayed credit to appear; a second one would count the
    // same coins twice.
    s.Frames(6);
    EXPECT_EQ(data.Credited, (std::vector<int>{3, 4, 6})) << "and not again on arrival";
}

// ---- tutorial indicators -------------------------------------------------------------------

struct IndicatorScene : LevelScene<> {
    // Gives the bare UI three hidden objects to show. The log member is constructed before this
    // body runs, so it already captures what the UI reports when it is added.
    IndicatorScene() {
        ui = &world.CreateObject("UI").AddComponent<CGameplayUIBase>();
        // Loops over the addresses of the references, so that the assignment below fills the UI's
        // own fields and not copies.
        for (auto* ref : {&ui->HorizontalDragIndicator, &ui->HorizontalSwipeIndicator,
                          &ui->TapAndDragIndicator}) {
            platform::SceneObject& o = world.CreateObject("Indicator");
            o.SetActive(false);
            *ref = &o;
        }
    }
    bool Shown(const platform::Ref<platform::SceneObject>& indicator) const {
        return indicator->ActiveSelf();
    }
    CGameplayUIBase* ui = nullptr;
    testsupport::LogCapture log;
};

TEST(GameManagerIndicators, EachIndicatorShowsUntilItsTimeOrTheFirstTryOfTheGesture) {
    enum class Which { Drag, Swipe, TapAndDrag };
    struct Case {
        const char* name;
        Which which;
        float duration_sec;
        bool exit_first_drag;
        bool player_tries;        // held from the frame after the start, or a quick swipe
        int hidden_after_frames;  // of 0.125 s; 0: hidden within the call
    };
    // The drag indicator is checked every 0.5 s, or 4 frames, so its times round up to the next
    // look: 0.6 s hides at 1.0 s, frame 8, and a drag held from frame 1 hides at frame 4. The
    // other two react on the frame itself: the swipe on its release at frame 2, the tap and drag
    // on its press at frame 1, and 0.375 s runs out at frame 3.
    const Case cases[] = {
        {"drag, no time", Which::Drag, 0.0f, true, false, 0},
        {"swipe, negative time", Which::Swipe, -1.0f, false, false, 0},
        {"tap and drag, no time", Which::TapAndDrag, 0.0f, false, false, 0},
        {"drag looks every half second", Which::Drag, 1.0f, false, false, 8},
        {"drag, duration between two looks", Which::Drag, 0.6f, false, false, 8},
        {"drag held: leaves at the next look", Which::Drag, 5.0f, true, true, 4},
        {"drag held, no early exit", Which::Drag, 1.0f, false, true, 8},
        {"swipe times out", Which::Swipe, 0.5f, false, false, 4},
        {"swipe tried", Which::Swipe, 5.0f, true, true, 2},
        {"tap and drag held", Which::TapAndDrag, 5.0f, true, true, 1},
        {"tap and drag times out", Which::TapAndDrag, 0.375f, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndicatorScene s;
        s.StartAndRun();
        // Input is scripted by absolute frame, so start + 1 is the first frame stepped in the loop
        // below.
        const std::int64_t start = s.Frame();
        if (c.player_tries) {
            if (c.which == Which::Swipe) {
                s.Input.Press(start + 1, {0, 0}).Release(start + 2, {0, 80});
            } else {
                // Without a release the pointer stays held to the end of the row, so a look that
                // comes several frames later still sees it.
                s.Input.Press(start + 1, {0, 0});
            }
        }
        const platform::Ref<platform::SceneObject>* indicator =
            c.which == Which::Drag    ? &s.ui->HorizontalDragIndicator
            : c.which == Which::Swipe ? &s.ui->HorizontalSwipeIndicator
                                      : &s.ui->TapAndDragIndicator;
        switch (c.which) {
            case Which::Drag:
                s.game->StartHorizontalDragIndicator(c.duration_sec, c.exit_first_drag);
                break;
            case Which::Swipe:
                s.game->StartHorizontalSwipeIndicator(c.duration_sec, c.exit_first_drag);
                break;
            case Which::TapAndDrag:
                s.game->StartTapAndDragIndicator(c.duration_sec, c.exit_first_drag);
                break;
        }
        int frames = 0;
        // Counts zero when the call itself left the indicator hidden. The cap of 100 frames, 12.5
        // s, makes an indicator that never hides fail the check instead of looping for ever.
        while (s.Shown(*indicator) && frames < 100) {
            s.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.hidden_after_frames);
    }
}

TEST(GameManagerIndicators, SkippingTheLevelStopsTheDragIndicatorAndHidesIt) {
    IndicatorScene s;
    s.StartAndRun();
    s.game->OnLevelSkipped();  // never started: nothing to hide
    EXPECT_FALSE(s.Shown(s.ui->HorizontalDragIndicator));

    s.game->StartHorizontalDragIndicator(1.0f, false);
    // A quarter of a second into its 1.0 s, so the skip, not the timeout, must be what hides it.
    s.Frames(2);
    ASSERT_TRUE(s.Shown(s.ui->HorizontalDragIndicator));
    s.game->OnLevelSkipped();
    EXPECT_FALSE(s.Shown(s.ui->HorizontalDragIndicator));
    // The processor still hears of the skip; it comes last because RunLevel was journaled earlier
    // in the same frame.
    EXPECT_EQ(AtFrame(s.journal, s.Frame()).back(), "OnLevelSkipped");

    // Stopped, not merely hidden: shown again by hand, it outlives the old routine's time.
    s.ui->ShowHorizontalDragIndicator();
    // Twelve frames are 1.5 s, past the 1.0 s given to the stopped routine, which would have
    // hidden the object by then.
    s.Frames(12);
    EXPECT_TRUE(s.Shown(s.ui->HorizontalDragIndicator));
}

// ---- engine settings -------------------------------------------------------------------------

TEST(GameManagerSettings, TargetFrameRateIsAskedAtCreationWhenEnabled) {
    struct Case {
        const char* name;
        bool enable;
        int rate;
        int expected;
    };
    // When disabled the manager leaves the screen alone, so -1 is the value the screen had before,
    // not one derived from the rate of 50.
    const Case cases[] = {
        {"default", true, 50, 50},
        {"other rate", true, 30, 30},
        {"disabled", false, 50, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World world;
        platform::SceneObject& o = world.CreateObject("App");
        // The rate is asked for on waking, so the object has to sleep until both fields are set;
        // otherwise the defaults would be used.
        o.SetActive(false);
        auto& game = o.AddComponent<CGameManagerBase>();
        game.TargetFrameRateEnable = c.enable;
        game.TargetFrameRate = c.rate;
        o.SetActive(true);  // wakes it
        EXPECT_EQ(world.GetScreen().TargetFrameRate, c.expected);
        EXPECT_EQ(CGameManagerBase::Instance.Get(), &game);
    }
}

TEST(GameManagerSettings, JoystickGraphicsFollowTheSettingEveryStep) {
    for (bool show : {false, true}) {
        SCOPED_TRACE(show ? "shown" : "hidden");
        LevelScene<> s;
        platform::SceneObject& stick = s.world.CreateObject("Joystick");
        // A child of the stick, because hiding the graphics switches the child object, which is
        // where the test can see it.
        platform::SceneObject& knob = s.world.CreateObject("Knob", &stick);
        s.game->Joystick = &stick.AddComponent<platform::Joystick>();
        s.game->ShowJoystickGraphics = show;
        s.Frames(1);
        EXPECT_EQ(knob.ActiveSelf(), show);

        // Tells a setting applied on each step from one applied once: only the former undoes this
        // change on the next frame.
        s.game->Joystick->SetGraphicsVisible(!show);  // someone else flips it
        s.Frames(1);
        EXPECT_EQ(knob.ActiveSelf(), show) << "set again after the step";
    }
}

}  // namespace
