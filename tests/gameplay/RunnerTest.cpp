/*
 * Drives the runner of a fully built level through whole frames and checks what comes out:
 * position, speed, stack, packed-item total, haptic pulses and paid rewards. Each test builds its
 * own RunLevel, so no state passes between tests, and most start the run or step a frame before
 * acting. Suitcases and items usually reach the stack through the fixture's direct touch, while
 * obstacles act through the physics step. Frames are 0.02 s unless a test chooses otherwise, so
 * frame counts below stand for exact times and distances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/RunFixture.h"
#include "gameplay/runner/CSplineMovementController.h"
#include "support/ExpectNear.h"

using platform::Vec3;
using runtest::RunLevel;
using runtest::RunOptions;
using testsupport::ExpectNear;

namespace {

// In m/s, so one 0.02 s frame covers 0.25 m. At the ramp's 25 m/s² it is reached after 0.5 s, or
// 25 frames.
constexpr float Cruise = 12.5f;

// Once the runner is under way: `count` suitcases put on its stack.
std::vector<CLuggage*> UnderWayWithSuitcases(RunLevel& l, int count) {
    // A fatal assertion inside StartRun only leaves StartRun, so after a failed start this helper
    // carries on and later checks fail too.
    l.StartRun();
    // 0.6 s, longer than the 0.5 s ramp, so callers get a runner already at cruising speed.
    l.Frames(30);
    std::vector<CLuggage*> suitcases;
    for (int i = 0; i < count; ++i) {
        // Placed well ahead of the runner, so the explicit Stack call below collects it and not
        // the runner's trigger. No frame runs in between.
        suitcases.push_back(&l.AddSuitcase({0, 0.3f, 20}));
        l.Stack(*suitcases.back());
    }
    // In stacking order: element 0 was stacked first and the last element is at the front of the
    // stack.
    return suitcases;
}

TEST(Runner, StandsStillUntilTheStartThenRampsUpToCruisingSpeedAlongTheTrack) {
    struct Case {
        const char* name;
        int idle_frames;  // before the game manager is started
    };
    // The forward ramp's stopwatch runs from the runner's creation, so its first update after the
    // start measures the whole wait: a late start is at full speed at once.
    const Case cases[] = {{"an early start ramps up", 0}, {"a late start is at full speed", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        // 30 frames are 0.6 s of waiting, enough to use up the whole ramp; 0 frames leave nearly
        // all of it.
        l.Frames(c.idle_frames);
        EXPECT_FALSE(l.animator->GetBool("Run"));
        l.StartRun();
        // Read after StartRun, because the frames it takes to announce the start count towards the
        // ramp as well.
        const float since_creation = l.Now();
        EXPECT_TRUE(l.animator->GetBool("Run"));
        // For example, 0.04 s after creation gives 25 * 0.04 = 1 m/s, while 0.62 s would give 15.5
        // and is capped at 12.5.
        EXPECT_NEAR(l.player->GetCurrentForwardSpeedMeterSec(),
                    std::min(Cruise, 25.0f * since_creation), 1e-3f);
        // The runner was created at z = 0, so this also shows that exactly one movement step has
        // been made by the frame that announced the start.
        EXPECT_NEAR(l.RunnerPosition().z, l.player->GetCurrentForwardSpeedMeterSec() * 0.02f,
                    1e-4f);

        float last_z = l.RunnerPosition().z;
        float last_speed = l.player->GetCurrentForwardSpeedMeterSec();
        // 2.4 s, far more than the ramp needs, so the last speed must be the cruising speed in
        // both cases.
        for (int frame = 0; frame < 120; ++frame) {
            l.Frames(1);
            const float speed = l.player->GetCurrentForwardSpeedMeterSec();
            EXPECT_GE(speed, last_speed);
            EXPECT_LE(speed, Cruise);
            // The distance matches the speed read after the frame, so the speed is updated before
            // the position within a frame.
            EXPECT_NEAR(l.RunnerPosition().z - last_z, speed * 0.02f, 1e-4f);
            last_z = l.RunnerPosition().z;
            last_speed = speed;
        }
        EXPECT_FLOAT_EQ(last_speed, Cruise);
        ExpectNear(l.RunnerPosition(), {0, 0, last_z});
        ExpectNear(l.player->GetTransform().Forward(), {0, 0, 1});
    }
}

TEST(Runner, OnAGentlyCurvedTrackTheRunnerKeepsToTheTrackAndFacesAlongIt) {
    RunOptions options;
    options.TrackPoints = {{0, 0, -20},  {0, 0, 20},  {3, 0, 60}, {0, 0, 100},
                           {-3, 0, 140}, {0, 0, 200}, {0, 0, 440}};
    RunLevel l(options);
    // Waiting 0.6 s uses up the forward ramp, so the loop below can expect a full 0.25 m from its
    // first frame on.
    l.Frames(30);
    l.StartRun();
    const platform::TrackSpline& track = l.spline->Spline();
    Vec3 last = l.RunnerPosition();
    for (int frame = 0; frame < 600; ++frame) {  // 12 s, 150 m
        SCOPED_TRACE(frame);
        l.Frames(1);
        const Vec3 p = l.RunnerPosition();
        const platform::TrackProjection on_track = track.Project(p);
        EXPECT_LT(on_track.Separation, 0.02f) << "no steering: the command keeps it centred";
        // The straight distance between two frames is slightly shorter than the path along a bend;
        // the 1 cm tolerance takes that in.
        EXPECT_NEAR(glm::length(p - last), Cruise * 0.02f, 0.01f);
        Vec3 along = track.TangentAtTf(on_track.Tf);
        along.y = 0;
        // A dot product of 0.995 allows about 5.7 degrees between the facing and the track's
        // direction.
        EXPECT_GT(glm::dot(l.player->GetTransform().Forward(), glm::normalize(along)), 0.995f);
        last = p;
    }
    // Shows that the loop got past both bends, the one at z = 60 and the opposite one at z = 140.
    EXPECT_GT(l.RunnerPosition().z, 140.0f);
}

TEST(Runner, TheMovementStepKeepsWorldXWithinFourPointFourMetres) {
    struct Case {
        const char* name;
        float x;
        float expected_x;
    };
    // The bound is on world x, not on the offset from the track (here at x = 3).
    const Case cases[] = {
        {"far right", 10, 4.4f},
        {"far left", -10, -4.4f},
        {"inside, right of the track", 4.0f, 4.0f},
        {"inside, left of the track", -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunOptions options;
        options.TrackX = 3.0f;
        RunLevel l(options);
        l.Frames(1);
        platform::SceneObject& runner = l.player->GetSceneObject();
        runner.GetTransform().SetPosition({c.x, 0, 20});
        // The run is not started, so the runner's own movement stays out of the way and this
        // controller makes the only step.
        CSplineMovementController movement(runner);
        // With a command of 0 the sideways offset is kept, not pulled back to the track: x = 4
        // stays 4, and only the bound changes x = 10 to 4.4.
        movement.UpdatePosition(Cruise, 0.0f);
        ExpectNear(runner.GetTransform().Position(), {c.expected_x, 0, 20 + Cruise * 0.02f});
    }
}

TEST(Runner, ThePlayersDragsNeverTakeItPastTheSideBound) {
    RunOptions options;
    options.TrackX = 3.0f;  // the road's right edge lies beyond the bound
    RunLevel l(options);
    l.StartRun();
    // Input is scheduled by absolute frame number, so the script is laid out from the first frame
    // that has not run yet.
    const std::int64_t f = l.NextFrame();
    const auto at = [](float dx) { return runtest::ScreenCentre + platform::Vec2(dx, 0); };
    // A far drag to each side with the pointer held long enough to reach the limit, then a second
    // press that jumps 900 pixels from one frame to the next.
    l.input.Press(f, at(0)).Move(f + 5, at(2000)).Move(f + 60, at(-3000)).Release(f + 180, at(0));
    l.input.Press(f + 190, at(0)).Move(f + 191, at(900)).Release(f + 260, at(900));
    // Both start outside the reachable range, so the first frame replaces them.
    float max_x = -100.0f;
    float min_x = 100.0f;
    // 20 frames more than the last release at f + 260, so the bound is also watched after the
    // pointer is let go.
    for (int frame = 0; frame < 280; ++frame) {
        l.Frames(1);
        const float x = l.RunnerPosition().x;
        EXPECT_LE(std::fabs(x), 4.4f + 1e-5f) << "frame " << frame;
        max_x = std::max(max_x, x);
        min_x = std::min(min_x, x);
    }
    // The loop only proves that the bound is not passed; this proves that it is reached. The track
    // at x = 3 has its road edges 3.5 m to either side, at 6.5 and -0.5.
    EXPECT_NEAR(max_x, 4.4f, 1e-5f) << "held at the bound, not at the road's edge (6.5)";
    EXPECT_NEAR(min_x, -0.5f, 1e-4f) << "the road's left edge lies inside the bound";
    EXPECT_FLOAT_EQ(l.player->GetCurrentForwardSpeedMeterSec(), Cruise);
}

TEST(Runner, AfterTheEndTheRunnerStopsAndInputIsIgnored) {
    RunOptions options;
    options.TowerZ = 20.0f;
    RunLevel l(options);
    l.StartRun();
    ASSERT_TRUE(l.FramesUntil([&] { return l.player->GetIsGameEndded(); }));
    // Within 3.5 m of the tower; in the same frame the tower has begun to move it onto its point.
    EXPECT_GE(l.RunnerPosition().z,
              20.0f - CProductSpecificLevelProcessor::RunEndDistanceMeter - 0.3f);
    EXPECT_LT(l.RunnerPosition().z, 20.0f);
    // An exact zero: the speed is cut off at the end and does not ramp down.
    EXPECT_EQ(l.player->GetCurrentForwardSpeedMeterSec(), 0.0f);
    const std::int64_t f = l.NextFrame();
    l.input.Press(f, runtest::ScreenCentre)
        .Move(f + 1, runtest::ScreenCentre + platform::Vec2(250, 0));
    // 0.6 s, which outlasts the tower's 0.45 s move, so the runner has settled before its position
    // is compared.
    l.Frames(30);
    // From here the level-end tower moves it, onto its point in 0.45 s; the drag moves nothing.
    const Vec3 point = l.tower->GetTransform().Position();
    EXPECT_NEAR(glm::distance(l.RunnerPosition(), point), 0.0f, 1e-4f);
    // The script never releases the pointer, so the command is read while the drag is still held.
    EXPECT_EQ(l.Command(), 0.0f);
}

// ---- obstacles -------------------------------------------------------------------------------

TEST(Runner, AnObstacleThrowsAnEmptyHandedRunnerBackAndItRecoversInOnePointThreeSeconds) {
    RunLevel l;
    l.AddObstacle({0, 0, 8});
    l.StartRun();
    // The speed is never negative in an undisturbed run, so the first negative value marks the
    // frame of the hit.
    ASSERT_TRUE(l.FramesUntil([&] { return l.player->GetCurrentForwardSpeedMeterSec() < 0; }));
    // Thrown back to -20 m/s in the physics step, then one frame of the 25 m/s² climb.
    EXPECT_NEAR(l.player->GetCurrentForwardSpeedMeterSec(), -20.0f + 25.0f * 0.02f, 1e-3f);
    // An empty stack still gives its own pulse, so there are two even though no suitcase was lost.
    EXPECT_EQ(l.vibration->Pulses,
              (std::vector<EHapticTypes>{EHapticTypes::MediumImpact, EHapticTypes::MediumImpact}))
        << "the stack's drop and the runner's own";
    EXPECT_TRUE(l.shaker->IsEnabled());
    EXPECT_FLOAT_EQ(l.shaker->GetAmplitude(), 3.0f);
    EXPECT_FLOAT_EQ(l.shaker->GetFrequency(), 8.0f);
    EXPECT_FLOAT_EQ(l.shaker->GetDurationSec(), 0.3f);

    const float hit_z = l.RunnerPosition().z;
    // The climb adds 0.5 m/s a frame, so from -19.5 the speed is still about -9.5 after these 20
    // frames.
    l.Frames(20);
    EXPECT_LT(l.RunnerPosition().z, hit_z) << "moving backwards";
    // 64 frames of climb in all: -20 + 64 * 0.5 = 12.0, just short of cruising speed.
    l.Frames(43);  // 1.28 s after the hit
    EXPECT_LT(l.player->GetCurrentForwardSpeedMeterSec(), 12.1f);
    // 66 frames would give 13, so the cap holds it at 12.5; the full climb takes (12.5 + 20) / 25
    // = 1.3 s.
    l.Frames(2);  // 1.32 s
    EXPECT_FLOAT_EQ(l.player->GetCurrentForwardSpeedMeterSec(), Cruise);
}

TEST(Runner, AnObstacleThatReachesTheRunnerScattersTheWholeStack) {
    RunLevel l;
    const std::vector<CLuggage*> suitcases = UnderWayWithSuitcases(l, 3);
    // Stacking gives light pulses of its own; clearing them leaves only those of the crash to
    // compare.
    l.vibration->Pulses.clear();
    l.AddObstacle(l.RunnerPosition());  // appears where it touches the runner only
    l.Frames(1);

    EXPECT_TRUE(l.Stack().empty());
    EXPECT_EQ(l.player->GetLuggageManager().GetCurrentFillLuggageIndex(), 0);
    for (CLuggage* s : suitcases) {
        EXPECT_FALSE(s->GetIsHaveOwner());
        // -1 marks a suitcase that has no place in a stack.
        EXPECT_EQ(s->GetLuggageOrderInfo().Index, -1);
        const platform::RigidBody& body = *s->GetPhysicsBody();
        ASSERT_FALSE(body.IsKinematic());
        // Thrown along the track (+z), a little sideways (+x is the side), spinning.
        const Vec3 v = body.Velocity();
        EXPECT_GE(v.z, 20.0f);
        EXPECT_LE(v.z, 30.0f);
        EXPECT_LE(std::fabs(v.x), 1.75f);
        // One step of ordinary gravity would already show as about 0.2 m/s, so this is the
        // velocity as thrown.
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        EXPECT_LE(glm::length(body.AngularVelocity()), 40.0f);
        EXPECT_GT(glm::length(body.AngularVelocity()), 0.0f);
    }
    EXPECT_NE(suitcases[0]->GetPhysicsBody()->Velocity(),
              suitcases[1]->GetPhysicsBody()->Velocity())
        << "each throw is drawn afresh";
    EXPECT_EQ(l.vibration->Pulses,
              (std::vector<EHapticTypes>{EHapticTypes::MediumImpact, EHapticTypes::MediumImpact}));
    EXPECT_NEAR(l.player->GetCurrentForwardSpeedMeterSec(), -19.5f, 1e-3f);
}

TEST(Runner, ASuitcaseAndAnObstacleTouchedInOneStepAreBothHandledCollectionFirst) {
    RunLevel l;
    l.StartRun();
    l.Frames(30);
    // Both objects are put on the runner before a single frame, which holds one physics step, so
    // the two touches fall into the same step.
    CLuggage& suitcase = l.AddSuitcase(l.RunnerPosition() + Vec3(0, 0.3f, 0));
    l.AddObstacle(l.RunnerPosition());
    l.Frames(1);
    // Collected into the stack, then knocked off by the crash in the same step.
    EXPECT_TRUE(l.Stack().empty());
    EXPECT_FALSE(suitcase.GetPhysicsBody()->IsKinematic());
    EXPECT_FALSE(suitcase.GetIsCollectable()) << "tumbling";
    // The order of the pulses proves the order of handling: the light one of the collection comes
    // before the two of the crash.
    EXPECT_EQ(l.vibration->Pulses,
              (std::vector<EHapticTypes>{EHapticTypes::LightImpact, EHapticTypes::MediumImpact,
                                         EHapticTypes::MediumImpact}));
}

// ---- the packed-item total -------------------------------------------------------------------

TEST(Runner, ThePackedItemTotalAndItsListenersFollowEveryChange) {
    RunLevel l;
    int increases = 0, decreases = 0, changes = 0;
    std::vector<int> seen;  // the total each change listener saw
    l.player->AddListenerIncreasedPackedItemCountEvent([&] { ++increases; });
    l.player->AddListener2DecreasedPackedItemCountEvent([&] { ++decreases; });
    l.player->AddListener2ChangePackedItemCountEvent([&] {
        ++changes;
        // Read inside the callback, so the total must already be updated when the listeners are
        // called.
        seen.push_back(l.player->GetTotalCollectedPackedItemCount());
    });
    l.Frames(1);
    std::vector<CLuggage*> suitcases;
    for (int i = 0; i < 3; ++i) {
        suitcases.push_back(&l.AddSuitcase({0, 0.3f, 5.0f + i}));
        l.Stack(*suitcases.back());
    }
    // Items go to the first suitcase with room, so suitcases 0 and 1 are filled and 2 stays empty.
    for (int i = 0; i < 2; ++i) l.Touch(l.AddItem({0, 0.3f, 3}));
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 2);
    EXPECT_EQ(increases, 2);
    EXPECT_EQ(decreases, 0);

    // Knocking off the last two: the full one takes its item with it, the empty one is a
    // change of 0 and still raises the decrease list.
    l.player->DropLuggage(*suitcases[1]);
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 1);
    EXPECT_EQ(increases, 2);
    EXPECT_EQ(decreases, 2);
    EXPECT_EQ(suitcases[1]->GetPackedItemCount(), 0);

    l.player->AddTotalCollectedPackedItemCount(0);
    // Only a positive amount reaches the increase list; an amount of 0 goes to the decrease list.
    EXPECT_EQ(decreases, 3);
    EXPECT_EQ(increases, 2);
    EXPECT_EQ(changes, 5) << "the change listener hears both lists";
    // The first two entries come from the items, the next two from the drop and the last from
    // adding 0. Had the empty suitcase been reported before the full one, the drop would read 2, 1
    // instead of 1, 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 1, 1}));
}

// What run reports count: every suitcase stacked (again after a fall too), every item packed
// (lost ones too) and every obstacle run into, by a stacked suitcase or by the runner.
TEST(Runner, ItsCountersTellWhatThePlayCameTo) {
    RunLevel l;
    const std::vector<CLuggage*> suitcases = UnderWayWithSuitcases(l, 3);
    l.Touch(l.AddSuitcase({0, 0.3f, 401}));  // past the level-end conveyor: never stacked
    for (int i = 0; i < 2; ++i) l.Touch(l.AddItem({0, 0.3f, 3}));
    auto counters = [&] {
        const CPlayer::SPlayCounters& c = l.player->GetPlayCounters();
        return std::vector<int>{c.LuggagesCollected, c.ItemsPacked, c.ObstacleHits};
    };
    EXPECT_EQ(counters(), (std::vector<int>{3, 2, 0}));

    // The suitcase rides 0.3 m up and the obstacle stands on the ground, so the offset lowers it
    // to track height.
    l.AddObstacle(suitcases[2]->GetTransform().Position() + Vec3(0, -0.3f, 0));
    l.Frames(1);
    ASSERT_EQ(l.Stack().size(), 2u) << "the front suitcase ran into it";
    EXPECT_EQ(counters(), (std::vector<int>{3, 2, 1}));
    ASSERT_TRUE(l.FramesUntil([&] { return l.player->GetCurrentForwardSpeedMeterSec() < 0; }));
    // 1 hit so far, plus 2 suitcases, plus the runner itself makes 4.
    EXPECT_EQ(counters(), (std::vector<int>{3, 2, 4}))
        << "the two others ran into it, then the runner";

    // A fallen suitcase cannot be collected while it tumbles, and Stack asserts that it can be, so
    // the wait has to come first.
    ASSERT_TRUE(l.FramesUntil([&] { return suitcases[0]->GetIsCollectable(); }));
    l.Stack(*suitcases[0]);
    EXPECT_EQ(counters(), (std::vector<int>{4, 2, 4}));
}

// ---- conveyor drops --------------------------------------------------------------------------

TEST(Runner, ConveyorDropsCloserThanASecondBuildACombo) {
    // 1/64 is exact in binary, so 64 frames add up to exactly 1 s. With 0.02 s frames, rounding
    // would decide whether the one-second drop still counts.
    RunLevel l(runtest::SixtyFourthFrames());  // exact gaps
    l.Frames(128);                             // past the first second of engine time
    std::vector<CLuggage*> suitcases;
    for (int i = 0; i < 5; ++i) {
        suitcases.push_back(&l.AddSuitcase({0, 0.3f, 5.0f + i}));
        l.Stack(*suitcases.back());
    }
    // The first three take one item each (a suitcase holds one); the last two stay empty.
    for (int i = 0; i < 3; ++i) {
        l.Touch(l.AddItem({0, 0.3f, 3}));
    }
    ASSERT_EQ(l.player->GetTotalCollectedPackedItemCount(), 3);

    struct Drop {
        int frames_after_previous;
        int suitcase;
        int expected_point;  // its packed items + the combo bonus
    };
    // The bonus grows by 2 with each drop in a combo: 2, 4, 6. The gap of 96 / 64 = 1.5 s breaks
    // it, so the fourth drop is back at 2.
    const Drop drops[] = {
        {0, 4, 0 + 2},   // the first drop starts the combo
        {32, 3, 0 + 4},  // half a second later
        {64, 2, 1 + 6},  // exactly a second later still counts
        {96, 1, 1 + 2},  // a second and a half later starts again
        {32, 0, 1 + 4},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.suitcase);
        l.Frames(d.frames_after_previous);
        CLuggage& s = *suitcases[static_cast<std::size_t>(d.suitcase)];
        // Taken before the hand-off, because the reward has to be paid at the place where the
        // suitcase was at that moment.
        const Vec3 where = s.GetTransform().Position();
        s.OnEnterConveyner();
        ASSERT_FALSE(l.game->Rewards.empty());
        const auto& reward = l.game->Rewards.back();
        EXPECT_EQ(reward.Point, d.expected_point);
        ExpectNear(reward.Position, where);
        ExpectNear(reward.ScreenOffset, {0, 0, 0});
        EXPECT_FALSE(reward.PlaySound);
        // The drops go from the front suitcase down to the first, so the index just dropped equals
        // the number left.
        EXPECT_EQ(static_cast<int>(l.Stack().size()), d.suitcase);
    }
    EXPECT_EQ(l.game->Rewards.size(), 5u);
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 3) << "conveyed items stay counted";
    EXPECT_EQ(suitcases[0]->GetPackedItemCount(), 1);
}

TEST(Runner, AConveyedSuitcaseLeavesTheStackKinematicAndClosedAndTheOnesAfterItFallOff) {
    RunLevel l;
    l.Frames(1);
    std::vector<CLuggage*> suitcases;
    for (int i = 0; i < 4; ++i) {
        suitcases.push_back(&l.AddSuitcase({0, 0.3f, 5.0f + i}));
        l.Stack(*suitcases.back());
    }
    // Three items fill suitcases 0, 1 and 2, so one fallen suitcase has an item to lose and the
    // other is empty.
    l.Touch(l.AddItem({0, 0.3f, 3}));
    l.Touch(l.AddItem({0, 0.3f, 3}));
    l.Touch(l.AddItem({0, 0.3f, 3}));
    ASSERT_EQ(suitcases[2]->GetPackedItemCount(), 1);
    l.vibration->Pulses.clear();

    suitcases[1]->OnEnterConveyner();
    EXPECT_EQ(l.Stack(), (std::vector<CLuggage*>{suitcases[0]}));
    CLuggage& conveyed = *suitcases[1];
    EXPECT_FALSE(conveyed.GetIsHaveOwner());
    EXPECT_FALSE(conveyed.GetIsCollectable());
    EXPECT_TRUE(conveyed.GetPhysicsBody()->IsKinematic());
    EXPECT_EQ(conveyed.GetLuggageOrderInfo().Index, -1);
    EXPECT_EQ(conveyed.GetPackedItemCount(), 1);
    for (CLuggage* fell : {suitcases[2], suitcases[3]}) {
        EXPECT_FALSE(fell->GetPhysicsBody()->IsKinematic());
        EXPECT_EQ(fell->GetPackedItemCount(), 0);
    }
    // 3 packed, less the one in suitcase 2. The conveyed suitcase keeps its item and stays in the
    // total.
    EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(), 2) << "only the fallen one's item goes";
    EXPECT_EQ(l.vibration->Pulses, (std::vector<EHapticTypes>{EHapticTypes::LightImpact}))
        << "the hand-off plays no crash";

    // Closing the lid takes several frames, so it is checked 0.4 s after the hand-off.
    l.Frames(20);
    EXPECT_TRUE(conveyed.GetIsClosed());
    conveyed.OnEnterConveyner();  // no owner any more: nothing happens
    EXPECT_EQ(l.game->Rewards.size(), 1u);
}

// ---- distance tests --------------------------------------------------------------------------

TEST(Runner, DistanceTestsMeasureAlongTheTrackFromAPointAhead) {
    RunLevel l;
    l.Frames(1);
    // The runner stands off the track's centre and the points lie 3 m to its side and 3 m up.
    // Straight-line distance would make the 30 m case about 30.3 m and wrongly count it as in
    // front.
    l.player->GetTransform().SetPosition({1, 0, 10});
    const auto ahead = [](float metres) { return Vec3(-2, 3, 10 + metres); };
    struct Case {
        const char* name;
        float metres_ahead;
        bool front;
        bool far_5;            // more than 5 m past the point 30 m ahead
        bool in_range_90_150;  // measured from 1 m ahead
    };
    // All limits are exclusive. 35 m is 35 - 30 = 5 past the point ahead and not far, 35.1 m is;
    // for the range, 91 - 1 = 90 and 151 - 1 = 150 both fall outside.
    const Case cases[] = {
        {"just ahead", 2, false, false, false},     {"exactly 30 m", 30, false, false, false},
        {"30.1 m", 30.1f, true, false, false},      {"exactly 35 m", 35, true, false, false},
        {"35.1 m", 35.1f, true, true, false},       {"91 m: d = 90", 91, true, true, false},
        {"91.1 m", 91.1f, true, true, true},        {"100 m: d = 99", 100, true, true, true},
        {"151 m: d = 150", 151, true, true, false}, {"behind", -40, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l.player->IsPointFrontOfPlayer(ahead(c.metres_ahead)), c.front);
        EXPECT_EQ(l.player->IsPointFarFromPlayer(ahead(c.metres_ahead), 5), c.far_5);
        EXPECT_EQ(l.player->IsPointDistanceToPlayerInRange(ahead(c.metres_ahead), 90, 150),
                  c.in_range_90_150);
    }
}

TEST(Runner, IdleAndSurfSwitchTheAnimatorsOwnParameters) {
    RunLevel l;
    l.StartRun();
    l.player->Surf();
    EXPECT_TRUE(l.animator->GetBool("Run"));
    // Idle clears only the run parameter; the surf parameter set before stays on, so the two are
    // independent.
    l.player->Idle();
    EXPECT_FALSE(l.animator->GetBool("Run"));
    EXPECT_TRUE(l.animator->GetBool("Surf"));
}

}  // namespace
