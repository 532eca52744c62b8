/*
 * Builds lines of suitcases in a run level and checks where each one sits, which one an item is
 * sent to, and what falls when one is hit, conveyed or dropped. The tests stack the suitcases so
 * that vector index and stack index agree, act, then compare the stack with each suitcase's order
 * info, body and packed items. Stacking and packing send haptic pulses of their own, so tests that
 * expect one given pulse clear the recorder just before acting. Table-driven tests build a fresh
 * level per case, so no fill index or pulse carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "gameplay/RunFixture.h"
#include "gameplay/luggage/CLuggageManager.h"
#include "support/ExpectNear.h"

using platform::Vec3;
using runtest::RunLevel;
using testsupport::ExpectNear;

namespace {

constexpr float Height = 0.5875f;

// Gives -1 for a null pointer too, as the stacks searched hold no nulls; the tables below use -1
// for "no suitcase".
int IndexIn(const std::vector<CLuggage*>& list, const CLuggage* s) {
    const auto it = std::find(list.begin(), list.end(), s);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// `count` suitcases stacked before the run, the first one nearest the runner.
std::vector<CLuggage*> StackOf(RunLevel& l, int count) {
    // Entry i has stack index i only if the stack was empty before the call.
    std::vector<CLuggage*> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(&l.AddSuitcase({0, 0.3f, 30.0f + i}));
        l.Stack(*out.back());
    }
    return out;
}

// The offsets ahead of the runner are 1, 2 and 3 m for indices 0, 1 and 2: each suitcase is 1 m
// deep, so the mean depth of two neighbours is (1 + 1) / 2 = 1.
TEST(LuggageStack, SuitcasesOnTheTrackJoinTheLineOneMeanDepthAheadOfTheLast) {
    RunLevel l;
    std::vector<CLuggage*> suitcases;
    for (float z : {6.0f, 12.0f, 18.0f}) suitcases.push_back(&l.AddSuitcase({0, 0.3f, z}));
    l.StartRun();
    ASSERT_TRUE(l.FramesUntil([&] { return l.Stack().size() == 3; }));
    EXPECT_EQ(l.Stack(), suitcases) << "the runner took the first, the stack the others";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CLuggage& s = *suitcases[static_cast<std::size_t>(i)];
        const Vec3 expected(0, Height, 1.0f + i);  // first: height up, (1 + 1) / 2 m ahead
        EXPECT_EQ(s.GetLuggageOrderInfo().Index, i);
        EXPECT_EQ(s.GetLuggageOrderInfo().LuggageOwner.Get(), l.player);
        ExpectNear(s.GetLuggageOrderInfo().LocalPositionOnHaveOwner, expected);
        EXPECT_TRUE(s.GetPhysicsBody()->IsKinematic());
        EXPECT_EQ(s.GetTransform().Parent(), nullptr)
            << "placed in the runner's frame, not a child";
    }
    EXPECT_EQ(l.vibration->Pulses, std::vector<EHapticTypes>(3, EHapticTypes::LightImpact));

    // The line moves forward with the runner, while it is still speeding up as well.
    for (int frame = 0; frame < 30; ++frame) {
        // Checking after every single frame catches a line that lags by one frame and catches up
        // later.
        l.Frames(1);
        for (int i = 0; i < 3; ++i) {
            ExpectNear(suitcases[static_cast<std::size_t>(i)]->GetTransform().Position() -
                           l.RunnerPosition(),
                       {0, Height, 1.0f + i});
        }
    }
}

// In the turned case the local offset (0, Height, 1) becomes (1, Height, 0) in the world, because
// a yaw of 90 degrees takes local +z to world +x. The suitcase itself still faces along the track,
// with zero Euler angles. Where it lay before, (3, 0.3, 9), has no influence.
TEST(LuggageStack, TheTrackTangentIsAddedToTheRunnersFrameAsItIs) {
    struct Case {
        const char* name;
        float runner_yaw_deg;
        Vec3 world_offset;  // of the first suitcase from the runner
    };
    // Before the runner has turned along the track its frame can differ from the world's; the
    // tangent (world +z here) still goes into the runner's local coordinates unchanged.
    const Case cases[] = {{"along the track", 0, {0, Height, 1}},
                          {"turned right", 90, {1, Height, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        l.player->GetTransform().SetEulerAngles({0, c.runner_yaw_deg, 0});
        CLuggage& s = l.AddSuitcase({3, 0.3f, 9});
        l.Stack(s);
        ExpectNear(s.GetTransform().Position() - l.RunnerPosition(), c.world_offset);
        ExpectNear(s.GetTransform().EulerAngles(), {0, 0, 0});
    }
}

// Each suitcase follows the one before it, and only the first follows the runner. With the runner
// at x = 3.5 and both suitcases at 0, one step takes the first to 3.5 * 4 / 7 = 2 and the second
// to 2 * 4 / 7 = 1.14.
TEST(LuggageStack, EachSuitcaseClosesFourSeventhsOfItsSidewaysGapPerPhysicsStep) {
    RunLevel l;
    l.StartRun();
    const std::vector<CLuggage*> stack = StackOf(l, 2);
    // The press falls on the next frame and the drag on the one after, so the single frame run
    // below leaves the start values untouched by the drag.
    const std::int64_t f = l.NextFrame();
    l.input.Press(f, runtest::ScreenCentre)
        .Move(f + 1, runtest::ScreenCentre + platform::Vec2(250, 0));
    l.Frames(1);
    float runner = l.RunnerPosition().x;
    float first = stack[0]->GetTransform().Position().x;
    float second = stack[1]->GetTransform().Position().x;
    for (int frame = 0; frame < 25; ++frame) {
        SCOPED_TRACE(frame);
        l.Frames(1);
        // The step runs before the frame's steering: it follows where the runner was.
        const float want_first = first + (runner - first) * 4.0f / 7.0f;
        // Uses the first suitcase's new x, not its old one: the line is updated from the front
        // within one step.
        const float want_second = second + (want_first - second) * 4.0f / 7.0f;
        EXPECT_NEAR(stack[0]->GetTransform().Position().x, want_first, 1e-4f);
        EXPECT_NEAR(stack[1]->GetTransform().Position().x, want_second, 1e-4f);
        // Read only after the comparison, so the next step is measured against this frame's
        // steering.
        runner = l.RunnerPosition().x;
        first = want_first;
        second = want_second;
    }
    EXPECT_NEAR(second, 3.5f, 0.05f) << "the line straightens behind the runner";
}

// A request moves the fill index on by at most one, and only when the current suitcase is full;
// the next one is returned without a look at whether it is full as well. With 0 and 1 full, the
// first request moves from 0 to 1, which refuses the item, and the second moves from 1 to 2, which
// takes it.
TEST(LuggageStack, TheFillIndexWalksAtMostOneSuitcasePerItem) {
    struct Case {
        const char* name;
        std::vector<int> full;       // suitcases filled beforehand, by their own packing
        std::vector<int> receivers;  // the suitcase each next item is sent to; -1: none
        std::vector<int> packed;     // items in each suitcase at the end
    };
    const Case cases[] = {
        {"an empty stack takes nothing", {}, {-1}, {}},
        {"one suitcase", {}, {0, -1}, {1}},
        {"all empty", {}, {0, 1, 2, -1}, {1, 1, 1}},
        {"the first full", {0}, {1, 2, -1}, {1, 1, 1}},
        {"0 and 1 full: 1 is sent one and refuses it", {0, 1}, {1, 2, -1}, {1, 1, 1}},
        {"a full one further on", {1}, {0, 1, 2, -1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        // The length of the packed list doubles as the number of suitcases, so the empty list
        // means an empty stack.
        const std::vector<CLuggage*> stack = StackOf(l, static_cast<int>(c.packed.size()));
        CPackableItem& item = l.AddItem({0, 0.3f, 60});
        // Packing directly into the suitcase leaves the manager's fill index at 0. One item object
        // serves for every packing, since only counts are compared.
        for (int i : c.full) stack[static_cast<std::size_t>(i)]->OnPackItem(item);
        CLuggageManager& manager = l.player->GetLuggageManager();
        for (int expected : c.receivers) {
            // Ask once per item: the request itself can advance the index, so a second call would
            // change the result.
            CLuggage* receiver = manager.GetCurrentFillingLuggage();
            EXPECT_EQ(IndexIn(stack, receiver), expected);
            if (receiver) receiver->OnPackItem(item);
        }
        for (std::size_t i = 0; i < c.packed.size(); ++i) {
            EXPECT_EQ(stack[i]->GetPackedItemCount(), c.packed[i]) << "suitcase " << i;
        }
    }
}

// The given suitcase and all behind it leave the stack. A crash drops the given one too, while a
// conveyor keeps it kinematic with its item inside and drops only those behind. For the second of
// four sent to a conveyor, 0 stays, 1 is conveyed, 2 and 3 fall, and the item total goes from 4 to
// 2.
TEST(LuggageStack, DropOperationsTakeTheTailFromTheSuitcaseTheyAreGiven) {
    using Operation = std::function<void(RunLevel&, CLuggage&)>;
    const Operation crash = [](RunLevel& l, CLuggage& s) { l.player->DropLuggage(s); };
    const Operation conveyor = [](RunLevel&, CLuggage& s) { s.OnEnterConveyner(); };
    // Ignores the given suitcase and empties the whole stack.
    const Operation all = [](RunLevel& l, CLuggage&) {
        l.player->GetLuggageManager().DropAllLuggages({0, 0, 1});
    };
    struct Case {
        const char* name;
        int count;
        int given;
        Operation operation;
        int stays;  // suitcases 0 .. stays - 1 remain stacked
        bool given_is_conveyed;
        EHapticTypes haptic;
    };
    const Case cases[] = {
        {"an obstacle hits the middle of five", 5, 2, crash, 2, false, EHapticTypes::MediumImpact},
        {"an obstacle hits the first of three", 3, 0, crash, 0, false, EHapticTypes::MediumImpact},
        {"the last of five to a conveyor", 5, 4, conveyor, 4, true, EHapticTypes::LightImpact},
        {"the second of four to a conveyor", 4, 1, conveyor, 1, true, EHapticTypes::LightImpact},
        {"everything falls", 3, 0, all, 0, false, EHapticTypes::MediumImpact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLevel l;
        l.Frames(1);
        const std::vector<CLuggage*> stack = StackOf(l, c.count);
        // Walk the fill index forward: every drop sends it back to the first suitcase.
        for (int i = 0; i < c.count; ++i) l.Touch(l.AddItem({0, 0.3f, 60}));
        // Stacking and filling have pulsed already; from here only the operation's own pulse may
        // be recorded.
        l.vibration->Pulses.clear();

        c.operation(l, *stack[static_cast<std::size_t>(c.given)]);

        const std::vector<CLuggage*> kept(stack.begin(), stack.begin() + c.stays);
        EXPECT_EQ(l.Stack(), kept);
        EXPECT_EQ(l.player->GetLuggageManager().GetCurrentFillLuggageIndex(), 0);
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            const CLuggage& s = *stack[static_cast<std::size_t>(i)];
            const bool conveyed = c.given_is_conveyed && i == c.given;
            const bool dropped = i >= c.stays && !conveyed;
            // A conveyed suitcase loses its index and owner just as a dropped one does; only its
            // body and contents tell them apart.
            EXPECT_EQ(s.GetLuggageOrderInfo().Index, i < c.stays ? i : -1);
            EXPECT_EQ(s.GetIsHaveOwner(), i < c.stays);
            EXPECT_EQ(s.GetPhysicsBody()->IsKinematic(), !dropped);
            EXPECT_EQ(s.GetPackedItemCount(), dropped ? 0 : 1);
        }
        EXPECT_EQ(l.vibration->Pulses, std::vector<EHapticTypes>{c.haptic});
        // Items in fallen suitcases are taken off the runner's total; those in the conveyed one
        // still count.
        EXPECT_EQ(l.player->GetTotalCollectedPackedItemCount(),
                  c.stays + (c.given_is_conveyed ? 1 : 0));
    }
}

TEST(LuggageStack, AnObstacleHitByTheThirdOfFiveDropsTheLastThreeAndSparesTheRunner) {
    RunLevel l;
    l.StartRun();
    // The run-up brings the runner to the speed checked at the end, so that a crash of its own
    // would show as lost speed.
    l.Frames(40);
    const std::vector<CLuggage*> stack = StackOf(l, 5);
    l.Frames(1);
    l.vibration->Pulses.clear();
    // Suitcases ride Height above the runner, so subtracting it puts the obstacle's origin on the
    // ground right under the third.
    l.AddObstacle(stack[2]->GetTransform().Position() - Vec3(0, Height, 0));
    l.Frames(1);
    EXPECT_EQ(l.Stack(), (std::vector<CLuggage*>{stack[0], stack[1]}));
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(stack[static_cast<std::size_t>(i)]->GetPhysicsBody()->IsKinematic()) << i;
    }
    EXPECT_EQ(l.vibration->Pulses, std::vector<EHapticTypes>{EHapticTypes::MediumImpact});
    EXPECT_FLOAT_EQ(l.player->GetCurrentForwardSpeedMeterSec(), 12.5f) << "no crash of its own";
}

// Worked from the table: at z = 29.3 the sum is 29.8875, still short of 30, so the suitcase is
// stacked; at 29.5 it is 30.0875, so it is refused. A refused suitcase is retired at once and
// gives no pulse.
TEST(LuggageStack, ASuitcaseAtOrBeyondTheLevelEndIsRetiredInsteadOfStacked) {
    struct Case {
        const char* name;
        float z;  // the level-end conveyor lies at z = 30
        bool stacked;
    };
    // Refused once the conveyor's z is below the suitcase's z plus its height (0.5875).
    const Case cases[] = {
        {"well before", 20, true},
        {"0.7 m before", 29.3f, true},
        {"0.5 m before", 29.5f, false},
        {"past it", 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtest::RunOptions options;
        options.TowerZ = 30.0f;
        RunLevel l(options);
        CLuggage& s = l.AddSuitcase({0, 0.3f, c.z});
        l.Touch(s);
        EXPECT_EQ(s.GetIsHaveOwner(), c.stacked);
        EXPECT_EQ(l.Stack().size(), c.stacked ? 1u : 0u);
        EXPECT_EQ(l.IsRetired(s), !c.stacked);
        EXPECT_EQ(l.vibration->Pulses.size(), c.stacked ? 1u : 0u);
    }
}

TEST(LuggageStack, AScaleWaveRunsDownTheLineWhenASuitcaseJoinsAndSkipsLostOnes) {
    RunLevel l;
    l.Frames(1);
    const std::vector<CLuggage*> stack = StackOf(l, 3);
    l.Frames(20);  // every pulse so far is over
    // An exact comparison works because a pulse ends exactly on the initial scale, which is 1 for
    // these suitcases.
    const auto pulsing = [](const CLuggage* s) {
        return s->GetTransform().LocalScale() != Vec3(1);
    };
    ASSERT_FALSE(pulsing(stack[0]) || pulsing(stack[1]) || pulsing(stack[2]));

    CLuggage& fourth = l.AddSuitcase({0, 0.3f, 40});
    l.Stack(fourth);  // the wave: suitcase 2 now, then 1 and 0, 0.01 s apart
    // Checked before any frame runs: the new suitcase and the one before it must change scale
    // within the call itself.
    EXPECT_TRUE(pulsing(&fourth));
    EXPECT_TRUE(pulsing(stack[2]));
    EXPECT_FALSE(pulsing(stack[1]));
    // Drops the wave's next target while the wave is under way. The wave must pass over the gap
    // and still reach suitcase 0 a frame later, not stop there.
    l.player->DropLuggage(*stack[1]);  // 1, 2 and the new one fall off
    l.Frames(1);                       // the wave's step for 1 finds nothing
    EXPECT_FALSE(pulsing(stack[0]));
    l.Frames(1);
    EXPECT_TRUE(pulsing(stack[0]));
}

}  // namespace
