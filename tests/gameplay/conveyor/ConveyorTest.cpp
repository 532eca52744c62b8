/*
 * Carries suitcases over two kinds of conveyor, one beside the track and one at the level's end,
 * and checks the coins, the stack, the positions and what gets switched off. Most tests build a
 * LevelEnd, stack suitcases on its runner, hand them to a belt through Touch and step frames until
 * the result shows. SideBelt adds the side conveyor to such a level, while the level-end conveyor
 * and its tower come with the fixture. One test leaves the level out and drives a single
 * CLuggagePlacedNormalConveyner by hand in a bare world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/LevelEndFixture.h"
#include "gameplay/conveyor/CLuggagePlacedNormalConveyner.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/ExpectNear.h"

using leveltest::LevelEnd;
using leveltest::SuitcaseHeight;
using platform::Vec3;

namespace {

constexpr float BeltSpeed = 10.0f;
// The way a suitcase makes in one frame, in metres. SideBelt sets no speed on its conveyor, so the
// checks built on this hold only while the conveyor's own default equals BeltSpeed.
constexpr float Step = BeltSpeed * static_cast<float>(leveltest::FrameSec);

// A normal conveyor beside the track at z = 50, its way leading off to the right.
struct SideBelt {
    // The way is given in world coordinates although the points hang below the belt's object at x
    // = 3: the default way ends at x = 9, and that is where the first test finds its suitcase.
    explicit SideBelt(LevelEnd& l,
                      std::vector<Vec3> way = {{4, SuitcaseHeight, 52}, {9, SuitcaseHeight, 52}}) {
        platform::SceneObject& object = l.world.CreateObject("SideBelt", l.level);
        object.GetTransform().SetPosition({3, 0, 50});
        for (const Vec3& at : way) {
            platform::SceneObject& point = l.world.CreateObject("WayPoint", &object);
            point.GetTransform().SetPosition(at);
            waypoints.emplace_back(&point.GetTransform());
        }
        for (int i = 0; i < 2; ++i) {
            platform::SceneObject& belt = l.world.CreateObject("Belt", &object);
            renderers.push_back(&belt.AddComponent<platform::MeshRenderer>());
            // Slot 0 is the frame and slot 1 the rubber. Both belts get the same rubber, so the
            // scroll test can tell whether the conveyor swapped slot 1 on each of them and left
            // slot 0 alone.
            renderers.back()->SetSharedMaterials(
                {std::make_shared<platform::Material>("Frame"), rubber});
            belts.emplace_back(&belt);
        }
        // Holds back the conveyor's waking until the constructor ends, so that it wakes with its
        // waypoints and belts already assigned.
        platform::World::AwakeSuspension build(l.world);
        conveyor = &object.AddComponent<CNormalConveyner>();
        conveyor->WayPoints = waypoints;
        conveyor->ConveynerBelts = belts;
    }
    std::shared_ptr<platform::Material> rubber = std::make_shared<platform::Material>("Rubber");
    std::vector<platform::Ref<platform::Transform>> waypoints;
    std::vector<platform::Ref<platform::SceneObject>> belts;
    std::vector<platform::MeshRenderer*> renderers;
    CNormalConveyner* conveyor = nullptr;
};

// Calls the trigger handler directly, so the suitcase need not overlap the belt and the effect can
// be checked right after the call, with no frame between. The suitcase must have a collider.
void Touch(platform::Component& belt, CLuggage& luggage) {
    belt.OnTriggerEnter(*luggage.GetCollider());
}

TEST(NormalConveyor, TakesStackedSuitcasesPaysTheComboAndRetiresThemAtTheLastWaypoint) {
    LevelEnd l;
    SideBelt side(l);
    std::vector<CLuggage*> stack;
    for (int i = 0; i < 3; ++i) stack.push_back(&l.StackSuitcase());
    l.Frames(LevelEnd::FramesIn(1.5));  // the combo's clock starts at 0: a drop this early adds on

    Touch(*side.conveyor, *stack[2]);  // the farthest ahead first, as the line meets the belt
    Touch(*side.conveyor, *stack[1]);
    // The first drop pays 2 and the second 2 + 2 = 4, so 6 in all.
    EXPECT_EQ(l.game->GetCoinCollected(), 2 + 4) << "the second drop within a second adds 2 more";
    EXPECT_EQ(l.StackCount(), 1);
    EXPECT_EQ(side.conveyor->GetPlacedLuggages().size(), 2u);
    EXPECT_FALSE(stack[1]->GetIsHaveOwner());

    ASSERT_TRUE(l.FramesUntil([&] { return !stack[1]->GetSceneObject().ActiveSelf(); }));
    EXPECT_NEAR(stack[1]->GetTransform().Position().x, 9, 0.09f) << "retired at the last waypoint";
    EXPECT_NEAR(stack[1]->GetTransform().Position().z, 52, 0.09f);
    ASSERT_TRUE(l.FramesUntil([&] { return !stack[2]->GetSceneObject().ActiveSelf(); }));
    // The record outlives the moment its suitcase is switched off, so one more frame is given for
    // the conveyor to take it out.
    l.Frames(1);
    EXPECT_TRUE(side.conveyor->GetPlacedLuggages().empty()) << "finished records are taken out";
    EXPECT_TRUE(stack[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(l.StackCount(), 1);
}

// Covers both ways to have no owner: never stacked at all, and stacked but knocked off again.
// Neither may leave a record or pay a coin.
TEST(NormalConveyor, ASuitcaseWithoutOwnerIsNotTaken) {
    LevelEnd l;
    SideBelt side(l);
    CLuggage& free = l.AddSuitcase({3, SuitcaseHeight, 50});
    CLuggage& stacked = l.StackSuitcase();
    l.player->GetLuggageManager().DropAllLuggages(platform::WorldForward);  // knocked off
    l.Frames(1);
    Touch(*side.conveyor, free);
    Touch(*side.conveyor, stacked);
    EXPECT_TRUE(side.conveyor->GetPlacedLuggages().empty());
    EXPECT_EQ(l.game->GetCoinCollected(), 0);
}

TEST(NormalConveyor, BeltsScrollTogetherOnlyWhileTheyCarry) {
    LevelEnd l;
    SideBelt side(l);
    // Available before any frame has run, because the conveyor wakes at the end of SideBelt's
    // constructor. Both belts show this one material, so a single offset scrolls them together.
    platform::Material* scrolled = side.conveyor->GetConveynerBeltMaterial();
    ASSERT_NE(scrolled, nullptr);
    EXPECT_NE(scrolled, side.rubber.get()) << "a copy, so other conveyors keep their own";
    for (platform::MeshRenderer* belt : side.renderers) {
        EXPECT_EQ(belt->SharedMaterialAt(1).get(), scrolled);
        EXPECT_EQ(belt->SharedMaterialAt(0)->Name(), "Frame");
    }

    l.Frames(10);
    EXPECT_EQ(scrolled->MainTextureOffset(), platform::Vec2(0, 0)) << "no load, no scroll";
    Touch(*side.conveyor, l.StackSuitcase());
    l.Frames(4);
    // Scrolling starts with the first frame after the touch, so four frames give exactly four
    // steps along x. The original rubber must stay at zero, or other conveyors using it would
    // scroll too.
    EXPECT_FLOAT_EQ(scrolled->MainTextureOffset().x, 4 * Step);
    EXPECT_EQ(scrolled->MainTextureOffset().y, 0.0f);
    EXPECT_EQ(side.rubber->MainTextureOffset(), platform::Vec2(0, 0));
}

TEST(NormalConveyor, ASuitcaseKeepsItsHeightAndMovesOnlyInXZ) {
    LevelEnd l;
    // As far up as ahead: only the horizontal share of the way, 1 / sqrt(2), is made.
    SideBelt side(l, {{0, 1000.0f + SuitcaseHeight, 1081}});
    CLuggage& luggage = l.StackSuitcase();
    l.Frames(1);
    const Vec3 start = luggage.GetTransform().Position();
    Touch(*side.conveyor, luggage);
    l.Frames(8);
    const Vec3 now = luggage.GetTransform().Position();
    EXPECT_FLOAT_EQ(now.y, start.y);
    // The speed applies along the slanted direction and the height part is then dropped, so 8
    // frames make about 8 × 0.707 = 5.66 steps along z instead of 8.
    EXPECT_NEAR(now.z - start.z, 8 * Step * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(now.x, start.x, 1e-5f);
}

TEST(NormalConveyor, ALongFrameStopsASuitcaseAtItsWaypointRatherThanPastIt) {
    // One frame of 0.5 s would carry it 5 m: 4.9 m past a waypoint 0.1 m away, and back.
    testsupport::LogCapture log;  // the suitcase has no lid
    platform::World world(testsupport::FixedFrames(0.5));
    platform::SceneObject& s = world.CreateObject("Suitcase");
    s.AddComponent<platform::RigidBody>().SetKinematic(true);
    auto& luggage = s.AddComponent<CLuggage>();
    platform::SceneObject& a = world.CreateObject("A");
    a.GetTransform().SetPosition({0, 0, 0.1f});
    platform::SceneObject& b = world.CreateObject("B");
    b.GetTransform().SetPosition({0, 0, 10});
    auto record = std::make_shared<CLuggagePlacedNormalConveyner>(
        luggage,
        std::vector<platform::Ref<platform::Transform>>{&a.GetTransform(), &b.GetTransform()},
        BeltSpeed);
    // UpdatePosition takes no time argument, so a frame is run first to give the world its 0.5 s
    // frame time.
    world.Frame();
    record->UpdatePosition();
    EXPECT_FLOAT_EQ(luggage.GetTransform().Position().z, 0.1f);
    // The first call had 5 m to spend but stopped at A, 0.1 m away. This one counts A as reached,
    // moves the index from 0 to 1 and goes the full 5 m toward B: 0.1 + 5 = 5.1.
    record->UpdatePosition();
    EXPECT_EQ(record->GetTargetWayPointIndex(), 1) << "reached, on toward the next";
    EXPECT_FLOAT_EQ(luggage.GetTransform().Position().z, 5.1f);
}

// ---- the level-end conveyor ------------------------------------------------------------------

TEST(LevelEndConveyor, TheRunnerTouchingFirstRaisesTheFirstTouchOnce) {
    LevelEnd l;
    int raised = 0;
    l.conveyor->AddListener2OnLuggageFirstTouchEvent([&raised] { ++raised; });
    CLuggage& luggage = l.StackSuitcase();
    l.Frames(1);
    // The runner's own box sets off the first touch but makes no record. The suitcase that follows
    // makes a record but must not raise the event again.
    l.conveyor->OnTriggerEnter(*l.runner_box);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(l.conveyor->GetIsFirstTouchHappened());
    EXPECT_TRUE(l.conveyor->GetPlacedLuggages().empty()) << "the runner itself is not carried";
    Touch(*l.conveyor, luggage);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(l.conveyor->GetPlacedLuggages().size(), 1u);
}

// Each object stands for one state at the moment of the first touch: never stacked, on another
// belt, still stacked, dropped, lying on the track, or already picked up. Having an owner saves a
// suitcase, and having been picked up saves an item.
TEST(LevelEndConveyor, TheFirstTouchLeavesOnlyTheStackedSuitcases) {
    LevelEnd l;
    SideBelt side(l);
    CLuggage& free = l.AddSuitcase({2, SuitcaseHeight, 60});
    CLuggage& conveyed = l.StackSuitcase();
    Touch(*side.conveyor, conveyed);
    CLuggage& kept = l.StackSuitcase();
    CLuggage& tumbling = l.StackSuitcase();
    // Takes away the owner but leaves the suitcase active in the scene, so only the first touch
    // can account for it being switched off later.
    l.player->DropLuggage(tumbling);
    CLuggage& first = l.StackSuitcase();
    CPackableItem& lying = l.AddItem({0, 0, 70});
    CPackableItem& flying = l.AddItem({0, 0, 81});
    l.Frames(1);  // everything registers on the list before its first frame
    flying.OnPickUpByPlayer(kept);

    Touch(*l.conveyor, first);  // the farthest ahead
    EXPECT_FALSE(free.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tumbling.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(conveyed.GetSceneObject().ActiveSelf()) << "on another belt, without owner";
    EXPECT_FALSE(lying.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(kept.GetSceneObject().ActiveSelf()) << "still in the stack";
    EXPECT_TRUE(first.GetSceneObject().ActiveSelf()) << "owned when the list was raised";
    EXPECT_TRUE(flying.GetSceneObject().ActiveSelf()) << "no longer collectable";
    EXPECT_EQ(l.conveyor->GetPlacedLuggages().size(), 1u);
}

TEST(LevelEndConveyor, SuitcasesWaitBeforeTheTowerUntilTheStackIsEmptyThenMoveOnTogether) {
    LevelEnd l;
    std::vector<CLuggage*> stack;
    for (int i = 0; i < 3; ++i) stack.push_back(&l.StackSuitcase());
    l.Frames(1);
    Touch(*l.conveyor, *stack[2]);
    Touch(*l.conveyor, *stack[1]);
    // Both get as far as the last segment (toward z = 108) and stop there.
    ASSERT_TRUE(l.FramesUntil([&] {
        // Records stand in the order of the touches, so records[0] belongs to stack[2] and
        // records[1] to stack[1].
        const auto& records = l.conveyor->GetPlacedLuggages();
        return records[0]->GetTargetWayPointIndex() == 2 &&
               records[1]->GetTargetWayPointIndex() == 2;
    }));
    // Copies, compared exactly after 30 more frames: a waiting suitcase may not creep forward at
    // all.
    const Vec3 waiting[2] = {stack[2]->GetTransform().Position(),
                             stack[1]->GetTransform().Position()};
    l.Frames(30);
    EXPECT_EQ(stack[2]->GetTransform().Position(), waiting[0]);
    EXPECT_EQ(stack[1]->GetTransform().Position(), waiting[1]);
    EXPECT_LT(waiting[0].z, 108.0f);

    Touch(*l.conveyor, *stack[0]);  // the stack is empty now
    l.Frames(1);
    EXPECT_GT(stack[2]->GetTransform().Position().z, waiting[0].z);
    EXPECT_GT(stack[1]->GetTransform().Position().z, waiting[1].z);
    ASSERT_TRUE(l.FramesUntil([&] { return l.tower->GetQueuedLuggageCount() == 3; }));
    EXPECT_EQ(stack[2]->GetTransform().Position().x, 0.0f) << "set on the centre line at the end";
}

TEST(LevelEndConveyor, AtGameEndTheTowerExpectsEverySuitcaseStillComingAndThoseWaitingThere) {
    struct Case {
        const char* name;
        int on_belt;
        int at_tower;
    };
    const Case cases[] = {
        {"an empty belt: the runner climbs the point alone", 0, 0},
        {"two on the belt", 2, 0},
        {"two on the belt and one already at the tower", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelEnd l;
        for (int i = 0; i < c.on_belt; ++i) {
            // Each suitcase is touched as soon as it is stacked, so the stack is empty again
            // before any frame runs and nothing holds the belt back.
            CLuggage& luggage = l.StackSuitcase();
            Touch(*l.conveyor, luggage);
        }
        for (int i = 0; i < c.at_tower; ++i) l.tower->AddNewLuggage2Queue(l.Delivered());
        l.Frames(3);
        EXPECT_FALSE(l.tower->GetIsTowerStart2Build()) << "not before the game ends";
        // The tower starts building only after this event, and a frame is run before the check so
        // that the conveyor and tower can act on it.
        RaiseListeners(l.processor->GameEndEvent);
        l.Frames(1);
        EXPECT_TRUE(l.tower->GetIsTowerStart2Build());
        EXPECT_TRUE(l.conveyor->GetIsTowerFirstElementPlaced());
        // The tower counts one place more than there are suitcases: the three cases give 1, 3 and
        // 4. It makes no difference whether a suitcase is still on the belt or already in the
        // queue.
        EXPECT_EQ(l.tower->GetTowerCount(), c.on_belt + c.at_tower + 1);
    }
}

}  // namespace
