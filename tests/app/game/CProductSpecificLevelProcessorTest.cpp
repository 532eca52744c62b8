/*
 * Steps a level processor through its states and checks the progress, events, win or loss and
 * haptic pulses that come out. Some tests run world frames, where the game manager steps the
 * processor only after StartLevel and two preparing frames; others set LevelState by hand and call
 * RunLevel directly, one call for one step. LuggageLevel wires the scene for both kinds with an
 * empty track, so a test that waits for the start event has to call Track() first. Level length
 * and start position are measured in the first frame, so the pieces must be in place before it.
 */
#include "app/game/CProductSpecificLevelProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "app/game/GameManagerTestKit.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/camera/Camera.h"
#include "platform/core/Errors.h"
#include "platform/spline/TrackSplineComponent.h"
#include "services/haptics/CVibrationManager.h"
#include "support/LogCapture.h"

using gametest::FixedFrames;
using gametest::Journal;
using platform::Vec3;

namespace {

// Keeps the pulses in call order. The tests only create it in the world and never hand it to the
// processor.
class RecordingVibration : public CVibrationManager {
public:
    void Haptic(EHapticTypes type) override { Pulses.push_back(type); }
    std::vector<EHapticTypes> Pulses;
};

// One luggage-run level: the runner at z = 0, the end conveyor with its tower at z = 100, a
// track along z that is not built until Track() is called, and the game manager on "App".
struct LuggageLevel {
    explicit LuggageLevel(bool with_track = true) : world(FixedFrames(0.125)) {
        // CTime is one shared instance that outlives each level, so time left by an earlier test
        // is cleared before any component exists.
        CTime::GetInstance().Zeroize();
        platform::SceneObject& app = world.CreateObject("App");
        // The camera has to exist before the game manager is added, which looks for it at its
        // creation.
        world.CreateObject("Main Camera", &app).AddComponent<platform::Camera>();
        game = &app.AddComponent<CGameManagerBase>();
        // The guard lasts until the constructor returns, so Spline, Player and LevelEndConveyner
        // are assigned before the level's components wake.
        platform::World::AwakeSuspension build(world);  // the level wakes as a whole
        platform::SceneObject& level = world.CreateObject("Level");
        processor = &level.AddComponent<CProductSpecificLevelProcessor>();
        if (with_track) {
            spline = &world.CreateObject("Spline", &level)
                          .AddComponent<platform::TrackSplineComponent>();
            processor->Spline = spline;
        }
        platform::SceneObject& runner = world.CreateObject("Runner", &level);
        player = &runner.AddComponent<CPlayer>();
        player->SetEnabled(false);  // the tests place the runner themselves
        platform::SceneObject& belt = world.CreateObject("LevelEndConveyner", &level);
        belt.GetTransform().SetPosition({0, 0, 100});
        conveyor = &belt.AddComponent<CLevelEndConveyner>();
        // As a child of the belt the tower takes its place from it, so a test that moves the
        // conveyor moves the tower too.
        tower = &world.CreateObject("Tower", &belt).AddComponent<CLevelEndTower>();
        processor->Player = player;
        processor->LevelEndConveyner = conveyor;
        game->LevelProcessor = processor;
    }
    // StartUpTime is static and would otherwise carry over into the next test.
    ~LuggageLevel() { CTime::StartUpTime = 0.0f; }

    // The track runs 20 units past the tower, so the tower's place at z = 100 lies on it.
    void Track() { spline->SetControlPoints({{Vec3(0, 0, 0)}, {Vec3(0, 0, 120)}}); }
    void RunnerAt(float z) { player->GetTransform().SetPosition({0, 0, z}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    testsupport::LogCapture log;  // an empty track reports itself
    // Declared after the log, so the world is destroyed first and messages from its teardown are
    // still captured.
    platform::World world;
    CGameManagerBase* game = nullptr;
    CProductSpecificLevelProcessor* processor = nullptr;
    platform::TrackSplineComponent* spline = nullptr;
    CPlayer* player = nullptr;
    CLevelEndConveyner* conveyor = nullptr;
    CLevelEndTower* tower = nullptr;
};

TEST(LevelProcessor, ALevelGoesFromTrackToStartToTowerToPlaneToWin) {
    LuggageLevel l;
    auto& vibration = l.world.CreateObject("Vibration").AddComponent<RecordingVibration>();
    Journal heard;
    l.processor->AddListenerGameStartEvent([&] { heard.push_back("start runner"); });
    l.processor->AddListenerGameStartEvent([&] { heard.push_back("start stack"); });
    l.processor->AddListenerGameEndEvent([&] { heard.push_back("end"); });
    auto runner_start = [&] { heard.push_back("start runner again"); };
    l.processor->AddListenerGameStartEvent(runner_start);
    l.processor->AddListenerGameStartEvent(runner_start);

    l.game->StartLevel();
    l.Frames(2);  // the game manager's Init and Prerun
    EXPECT_FLOAT_EQ(l.processor->TotalLevelLength, 100.0f);
    EXPECT_FLOAT_EQ(l.processor->PlayerInitialPos, 0.0f);

    l.Frames(4);  // running, but the track is not built
    EXPECT_EQ(l.processor->LevelState, ELevelStates::WaitForSplineInitiliazion);
    EXPECT_TRUE(heard.empty());
    // The map is there before the track is, whereas a level that was never started has none.
    ASSERT_NE(l.processor->GetMap(), nullptr);

    l.Track();
    // One frame is enough to notice the track, announce the start, place the tower on the spline
    // and enter Playing.
    l.Frames(1);
    EXPECT_EQ(heard,
              (Journal{"start runner", "start stack", "start runner again", "start runner again"}))
        << "in registration order, a listener added twice runs twice";
    EXPECT_EQ(l.processor->LevelState, ELevelStates::Playing);
    EXPECT_FLOAT_EQ(l.tower->DistanceOnSpline, 100.0f);

    l.RunnerAt(25);
    // Several frames at the same spot would reveal a start event that is raised again on each
    // step.
    l.Frames(3);
    EXPECT_FLOAT_EQ(l.processor->PlayerTravelledDistanceCurrentPercent, 25.0f);
    EXPECT_FLOAT_EQ(l.game->GetProgressPercent(), 25.0f);
    EXPECT_EQ(heard.size(), 4u) << "the start is announced once";

    l.RunnerAt(96.4f);  // 3.6 m short of the tower
    l.Frames(1);
    EXPECT_EQ(l.processor->LevelState, ELevelStates::Playing);
    l.RunnerAt(96.6f);
    l.Frames(1);
    EXPECT_EQ(heard.back(), "end");
    EXPECT_EQ(l.processor->LevelState, ELevelStates::WaitForLevelEndMode);
    // One frame moves on to WaitForPlaneFly and the others stay there, because only the plane flag
    // opens the way further. They also show that the end event is not repeated.
    l.Frames(5);
    EXPECT_EQ(l.processor->LevelState, ELevelStates::WaitForPlaneFly);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "end"), 1);
    EXPECT_FALSE(l.game->GetIsGameEnded()) << "not before the plane flies";

    l.processor->SetIsPlaneFlied(true);
    // Each frame makes one transition. EndGame stands twice because the machine rests there, and
    // the single Success pulse checked below shows that resting does not repeat the win.
    const ELevelStates after_plane[] = {ELevelStates::DecisionEndGame,
                                        ELevelStates::EndGameWithSuccess, ELevelStates::EndGame,
                                        ELevelStates::EndGame};
    for (ELevelStates expected : after_plane) {
        l.Frames(1);
        EXPECT_EQ(l.processor->LevelState, expected);
    }
    EXPECT_TRUE(l.game->GetIsLevelWin());
    EXPECT_EQ(vibration.Pulses, (std::vector<EHapticTypes>{EHapticTypes::Success}));
}

TEST(LevelProcessor, TheProcessorStepsOnlyWhileTheLevelRuns) {
    LuggageLevel l;
    // With the track built, the missing StartLevel call is the only thing that holds the level
    // back.
    l.Track();
    l.Frames(5);  // the game manager waits for the start
    EXPECT_EQ(l.processor->LevelState, ELevelStates::Init);
    EXPECT_EQ(l.processor->GetMap(), nullptr);
}

TEST(LevelProcessor, ProgressIsTheShareOfTheWayAlongZUnclamped) {
    struct Case {
        const char* name;
        float start_z, conveyor_z, now_z;
        float expected;
    };
    // The percentage is (now - start) / length * 100. Starting at 50 with the conveyor at 150, a
    // runner at 75 has done 25 / 100, or 25. The length is a distance without sign: with the
    // conveyor behind, (75 - 100) / 100 gives -25, where a signed length would give +25.
    const Case cases[] = {
        {"a quarter", 0, 100, 25, 25},
        {"the start", 0, 100, 0, 0},
        {"behind the start", 0, 100, -10, -10},
        {"past the conveyor", 0, 100, 120, 120},
        {"a level that starts further on", 50, 150, 75, 25},
        {"a conveyor behind the runner", 100, 0, 75, -25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuggageLevel l;
        // Both positions must be set before the first frame. Later moves of the runner change the
        // progress but not the start or the length.
        l.RunnerAt(c.start_z);
        l.conveyor->GetTransform().SetPosition({0, 0, c.conveyor_z});
        l.Frames(1);  // before the first frame: the level's length
        // Set by hand to skip the wait for the track, which has no points here.
        l.processor->LevelState = ELevelStates::Playing;
        l.RunnerAt(c.now_z);
        l.processor->RunLevel();
        EXPECT_FLOAT_EQ(l.processor->PlayerTravelledDistanceCurrentPercent, c.expected);
    }
}

TEST(LevelProcessor, TheRunEndsWithinThreeAndAHalfMetresOfTheTowerAlongZ) {
    struct Case {
        const char* name;
        Vec3 runner;
        bool ended;
    };
    // Only the z distance counts, on both sides of the tower, and it must be strictly below 3.5.
    // The values 96.5 and 3.5 are exact in binary, so the boundary case is not blurred by
    // rounding. The runner 40 to the side still ends the run because its z distance is 0.
    const Case cases[] = {
        {"3.6 m before", {0, 0, 96.4f}, false},
        {"exactly 3.5 m before", {0, 0, 96.5f}, false},
        {"3.4 m before", {0, 0, 96.6f}, true},
        {"level with it, far to the side", {40, 5, 100}, true},
        {"3.4 m past", {0, 0, 103.4f}, true},
        {"4 m past", {0, 0, 104}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuggageLevel l;
        int ends = 0;
        l.processor->AddListenerGameEndEvent([&ends] { ++ends; });
        l.processor->LevelState = ELevelStates::Playing;
        l.player->GetTransform().SetPosition(c.runner);
        l.processor->RunLevel();
        // After an end the first call leaves WaitForLevelEndMode and this one goes on to
        // WaitForPlaneFly, so a second end event would show in the count.
        l.processor->RunLevel();
        EXPECT_EQ(ends, c.ended ? 1 : 0);
        EXPECT_EQ(l.processor->LevelState,
                  c.ended ? ELevelStates::WaitForPlaneFly : ELevelStates::Playing);
    }
}

TEST(LevelProcessor, TowerAndFirstTouchListenersGoToTheEndConveyor) {
    LuggageLevel l;
    Journal heard;
    l.processor->AddListenerToTowerFalledEvent([&] { heard.push_back("plane"); });
    l.processor->AddListenerToTowerFalledEvent([&] { heard.push_back("camera"); });
    l.processor->AddListener2OnLuggageFirstTouchFinish([&] { heard.push_back("suitcase"); });
    EXPECT_TRUE(heard.empty());

    // The two events are separate: the first touch must not reach the tower listeners, although
    // all were registered through the processor.
    l.conveyor->RaiseLuggageFirstTouchEvent();
    EXPECT_EQ(heard, (Journal{"suitcase"}));
    l.tower->RaiseTowerFalledAndRewardReceived();
    EXPECT_EQ(heard, (Journal{"suitcase", "plane", "camera"}));
}

TEST(LevelProcessor, MissingLevelPiecesAreReportedOnceAndNothingBreaks) {
    testsupport::LogCapture log;
    platform::World world(FixedFrames(0.125));
    auto& game = world.CreateObject("App").AddComponent<CGameManagerBase>();
    // LuggageLevel is not used because it assigns the pieces. This processor has no Player, Spline
    // or LevelEndConveyner.
    auto& processor = world.CreateObject("Level").AddComponent<CProductSpecificLevelProcessor>();
    game.LevelProcessor = &processor;
    game.StartLevel();
    world.Frame();  // Start: no runner, no conveyor
    // Enough frames to pass Init and Prerun and then step the waiting state repeatedly, so an
    // error logged on every step would push the counts above one.
    for (int i = 0; i < 8; ++i) world.Frame();
    processor.AddListenerToTowerFalledEvent([] {});
    processor.AddListener2OnLuggageFirstTouchFinish([] {});

    EXPECT_EQ(processor.LevelState, ELevelStates::WaitForSplineInitiliazion)
        << "no track, no start";
    EXPECT_EQ(log.Count("Player is not assigned!"), 1);
    EXPECT_EQ(log.Count("Spline is not assigned!"), 1);
    EXPECT_EQ(log.Count("LevelEndConveyner is not assigned!"), 3)
        << "once by the level's steps, once per registration that cannot be forwarded";
}

TEST(LevelProcessor, ATrackWithoutRunnerOrConveyorStillStartsAndNeverEnds) {
    LuggageLevel l;
    // Cleared before the first frame, so the level's length is never measured from these pieces.
    l.processor->Player.Reset();
    l.processor->LevelEndConveyner.Reset();
    int starts = 0;
    l.processor->AddListenerGameStartEvent([&starts] { ++starts; });
    l.Track();
    l.game->StartLevel();
    l.Frames(10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(l.processor->LevelState, ELevelStates::Playing);
    // Compared exactly, which also rules out a NaN from dividing by a length of zero.
    EXPECT_EQ(l.game->GetProgressPercent(), 0.0f);
    EXPECT_TRUE(l.log.Contains(platform::LogLevel::Error, "Player is not assigned!"));
    EXPECT_TRUE(l.log.Contains(platform::LogLevel::Error, "LevelEndConveyner is not assigned!"));
}

TEST(LevelProcessor, AStateOutsideTheMachineIsAProgrammingError) {
    LuggageLevel l;
    // The cast gives a value no state handles; the step must throw instead of quietly doing
    // nothing.
    l.processor->LevelState = static_cast<ELevelStates>(9);
    EXPECT_THROW(l.processor->RunLevel(), platform::NotImplementedError);
}

TEST(LevelProcessor, TheFailureStateLosesTheLevel) {
    LuggageLevel l;
    auto& vibration = l.world.CreateObject("Vibration").AddComponent<RecordingVibration>();
    // Set by hand, since the full run above ends in success. A single step reports the loss, sends
    // the pulse and moves on to EndGame.
    l.processor->LevelState = ELevelStates::EndGameWithFailure;
    l.processor->RunLevel();
    EXPECT_TRUE(l.game->GetIsLevelFailed());
    EXPECT_EQ(vibration.Pulses, (std::vector<EHapticTypes>{EHapticTypes::Failure}));
    EXPECT_EQ(l.processor->LevelState, ELevelStates::EndGame);
}

}  // namespace
