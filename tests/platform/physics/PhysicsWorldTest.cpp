/*
 * Checks when two colliders report a trigger entry, and in which order the two sides hear of it.
 * The scenes are built from boxes, most of which carry a component that writes its callbacks into
 * a shared list, and the world is then run for a few frames. Comparing the whole list catches
 * missing, repeated and misordered entries at once. Where a journal is used it is declared before
 * its world, because the components keep a pointer to it. The later tests cover reactions inside
 * callbacks, sweeps between steps, boxes moved indirectly, non-finite boxes, and a comparison
 * against an all-pairs check.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "PhysicsTestKit.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

using namespace platform;
using namespace physicstest;

namespace {

using Journal = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so a test starts with an empty world and an empty
// journal. The table-driven test below makes its own world for each case instead, so that no
// overlap carries over from one case to the next.
class Triggers : public ::testing::Test {
protected:
    // A runner-like mover with a kinematic body and an item-like trigger without a body.
    SceneObject& Runner(const Vec3& at) {
        SceneObject& o = AddBox(world, "runner", at, Vec3(1.0f), true, Body::Kinematic);
        o.AddComponent<TriggerJournal>(journal);
        return o;
    }
    SceneObject& Item(const std::string& name, const Vec3& at) {
        SceneObject& o = AddBox(world, name, at, Vec3(1.0f), true, Body::None);
        o.AddComponent<TriggerJournal>(journal);
        return o;
    }

    Journal journal;  // outlives the world
    World world;
};

// The item covers z 4.5 to 5.5. The runner at 4.5 covers 4 to 5 and enters, at 5.2 it still
// overlaps, at 7 it starts at 6.5 and is clear, and at 5.5 it enters a second time. The runner's
// line comes first in each pair.
TEST_F(Triggers, EnterOncePerOverlapBothSidesSeeTheOtherAndAgainAfterSeparating) {
    SceneObject& runner = Runner({0, 0, 0});
    Item("item", {0, 0, 5});
    Settle(world);
    EXPECT_TRUE(journal.empty());

    runner.GetTransform().SetPosition({0, 0, 4.5f});
    Settle(world);
    EXPECT_EQ(journal, (Journal{"runner<item", "item<runner"}));

    runner.GetTransform().SetPosition({0, 0, 5.2f});  // still overlapping, having moved
    Settle(world, 10);
    EXPECT_EQ(journal.size(), 2u) << "a lasting overlap is reported once";

    runner.GetTransform().SetPosition({0, 0, 7});
    Settle(world);
    runner.GetTransform().SetPosition({0, 0, 5.5f});
    Settle(world);
    EXPECT_EQ(journal, (Journal{"runner<item", "item<runner", "runner<item", "item<runner"}));
}

// The two boxes start half a metre into each other, so the first step already decides the result.
// One side may supply the trigger and the other the body, as in the case of a kinematic solid
// against a static trigger. A reported pair is heard by both sides, the solid one included.
TEST_F(Triggers, OnlyPairsWithATriggerAndABodyAreReported) {
    struct Side {
        bool trigger;
        Body body;
    };
    struct Case {
        const char* name;
        Side a;
        Side b;
        bool reported;
    };
    const Case cases[] = {
        {"kinematic trigger and static trigger", {true, Body::Kinematic}, {true, Body::None}, true},
        {"kinematic trigger and static solid", {true, Body::Kinematic}, {false, Body::None}, true},
        {"kinematic solid and static trigger", {false, Body::Kinematic}, {true, Body::None}, true},
        {"dynamic trigger and kinematic trigger",
         {true, Body::Dynamic},
         {true, Body::Kinematic},
         true},
        {"two solids with bodies", {false, Body::Kinematic}, {false, Body::Kinematic}, false},
        {"two static triggers", {true, Body::None}, {true, Body::None}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        World w;
        w.Physics().SetGravity(Vec3(0.0f));  // keep the dynamic one in place
        AddBox(w, "a", {0, 3, 0}, Vec3(1), c.a.trigger, c.a.body).AddComponent<TriggerJournal>(j);
        AddBox(w, "b", {0, 3, 0.5f}, Vec3(1), c.b.trigger, c.b.body)
            .AddComponent<TriggerJournal>(j);
        Settle(w);
        const Journal expected = c.reported ? Journal{"a<b", "b<a"} : Journal{};
        EXPECT_EQ(j, expected);
    }
}

// The hand has no body of its own and counts as part of the runner's, which lets it pair with a
// bodiless coin. It covers z 0.35 to 0.85, so it overlaps the runner, which ends at 0.5, yet
// nothing is reported between them.
TEST_F(Triggers, ChildCollidersReportOnTheirOwnObjectAndNeverPairWithTheirOwnBody) {
    SceneObject& runner = Runner({0, 0, 0});
    SceneObject& hand = AddBox(world, "hand", {0, 0, 0.6f}, Vec3(0.5f), true, Body::None, &runner);
    hand.AddComponent<TriggerJournal>(journal);
    Settle(world);
    EXPECT_TRUE(journal.empty()) << "the hand belongs to the runner's body";

    // The coin starts at z 0.7, which is 0.15 into the hand but 0.2 clear of the runner. The entry
    // therefore goes to the hand's journal, and the runner that owns the body hears nothing.
    Item("coin", {0, 0, 1.2f});  // reaches the hand only
    Settle(world);
    EXPECT_EQ(journal, (Journal{"hand<coin", "coin<hand"}));
}

TEST_F(Triggers, ActivationWhileOverlappingEntersAtTheNextStepAndHiddenOverlapsDoNot) {
    SceneObject& runner = Runner({0, 0, 0});
    SceneObject& item = Item("item", {0, 0, 0.5f});
    item.SetActive(false);
    Settle(world);
    EXPECT_TRUE(journal.empty()) << "an inactive object takes no part";

    item.SetActive(true);
    Settle(world);
    EXPECT_EQ(journal, (Journal{"runner<item", "item<runner"}));

    // No step runs between the two calls, so the pair must be forgotten when the object is
    // switched off. If the world only compared the overlaps of successive steps, it would see no
    // change here and the journal would stay at two entries.
    item.SetActive(false);
    item.SetActive(true);  // off and on again counts as new
    Settle(world);
    EXPECT_EQ(journal.size(), 4u);

    // An overlap that begins and ends while the item is hidden is never reported.
    journal.clear();
    item.SetActive(false);
    runner.GetTransform().SetPosition({0, 0, 0.2f});
    Settle(world);
    // This move and the activation below fall into the same step, and the way from 0.2 to -5 leads
    // out of the item, which covers z 0 to 1. The item took no part in the previous step, so the
    // pair is judged only by where the two boxes are now, and they are apart.
    runner.GetTransform().SetPosition({0, 0, -5});
    item.SetActive(true);
    Settle(world);
    EXPECT_TRUE(journal.empty());

    // A disabled collider is like an inactive object.
    item.GetComponent<BoxCollider>()->SetEnabled(false);
    runner.GetTransform().SetPosition({0, 0, 0});
    Settle(world);
    EXPECT_TRUE(journal.empty());
    // The runner has been standing at the origin, inside the item's box, since before this call.
    // Nothing moves now, so the entry comes from enabling the collider alone.
    item.GetComponent<BoxCollider>()->SetEnabled(true);
    Settle(world);
    EXPECT_EQ(journal, (Journal{"runner<item", "item<runner"}));
}

// Reacts to its first trigger entry by switching something off or destroying it.
struct SwitchOffOnEnter : Component {
    enum class What { OtherCollider, OtherObject, DestroyOther, OwnObject, DestroyOwn };
    explicit SwitchOffOnEnter(What what) : what_(what) {}
    void OnTriggerEnter(Collider& other) override {
        // Only the first entry triggers the reaction, so the later pairs of the same step run
        // undisturbed and show what the one change did to them.
        if (done_) return;
        done_ = true;
        switch (what_) {
            case What::OtherCollider:
                other.SetEnabled(false);
                break;
            case What::OtherObject:
                other.GetSceneObject().SetActive(false);
                break;
            case What::DestroyOther:
                // Unlike the deactivating cases above and below, this one leaves the object in
                // place until the end of the frame. The two kinds of removal therefore silence
                // different sides of a pair, which the two tests after the helper spell out.
                GetWorld().Destroy(other.GetSceneObject());
                break;
            case What::OwnObject:
                GetSceneObject().SetActive(false);
                break;
            case What::DestroyOwn:
                GetWorld().Destroy(GetSceneObject());
                break;
        }
    }
    What what_;
    bool done_ = false;
};

// Three items overlap the runner at once; the runner's reaction hears of item "a" first and
// acts before the runner's journal does.
Journal RunnerReactingAmongThreeItems(SwitchOffOnEnter::What what) {
    Journal j;
    World w;
    SceneObject& runner = AddBox(w, "runner", {0, 0, 0}, Vec3(1), true, Body::Kinematic);
    // This component has to be added before the journal, since the reaction must already have
    // happened when the journal's callback would be due. An own object that is deactivated thus
    // leaves no line at all, not even for the pair in progress.
    runner.AddComponent<SwitchOffOnEnter>(what);
    runner.AddComponent<TriggerJournal>(j);
    for (const char* name : {"a", "b", "c"}) {
        // The items lie in the same place but have no bodies, so they never pair with each other.
        // The journal holds only lines that involve the runner.
        AddBox(w, name, {0, 0, 0.5f}, Vec3(1), true, Body::None).AddComponent<TriggerJournal>(j);
    }
    Settle(w);
    return j;
}

// Switching off "a" silences both sides of its pair, including the runner's own journal, which was
// still to be called for it. The pairs with "b" and "c" stay complete. Switching off the runner
// empties the list, because it is one side of each pair.
TEST(TriggerCallbacks, WhatIsSwitchedOffInsideACallbackIsSilentAtOnce) {
    using What = SwitchOffOnEnter::What;
    struct Case {
        const char* name;
        What what;
        Journal expected;
    };
    const Journal without_a = {"runner<b", "b<runner", "runner<c", "c<runner"};
    const Case cases[] = {
        {"other collider disabled", What::OtherCollider, without_a},
        {"other object deactivated", What::OtherObject, without_a},
        {"own object deactivated", What::OwnObject, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunnerReactingAmongThreeItems(c.what), c.expected);
    }
}

// Destruction waits for the end of the frame: a destroyed object hears nothing more, but every
// other side of the pairs found in that step still hears of it, whatever the creation order.
TEST(TriggerCallbacks, ADestroyedObjectIsStillHeardOfByTheOtherSidesOfItsStep) {
    using What = SwitchOffOnEnter::What;
    struct Case {
        const char* name;
        What what;
        Journal expected;
    };
    // When "a" is destroyed, the runner still records it, but "a" no longer records the runner, so
    // five of the six lines remain. When the runner destroys itself, its three lines go missing
    // and the three items still hear of it.
    const Case cases[] = {
        {"other object destroyed",
         What::DestroyOther,
         {"runner<a", "runner<b", "b<runner", "runner<c", "c<runner"}},
        {"own object destroyed", What::DestroyOwn, {"a<runner", "b<runner", "c<runner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunnerReactingAmongThreeItems(c.what), c.expected);
    }
}

TEST(TriggerCallbacks, ACoinThatDestroysItselfOnPickUpIsHeardByEveryPickerWhateverTheOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> creation_order;
        Journal expected;
    };
    const Case cases[] = {
        {"runner made first", {"runner", "coin"}, {"runner<coin"}},
        {"coin made first", {"coin", "runner"}, {"runner<coin"}},
        {"coin made first, touching two pickers",
         {"coin", "runner", "suitcase"},
         {"runner<coin", "suitcase<coin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        World w;
        for (const std::string& name : c.creation_order) {
            if (name == "coin") {
                SceneObject& coin = AddBox(w, "coin", {0, 0, 0}, Vec3(0.5f), true, Body::None);
                // The coin's reaction comes ahead of its journal, so the coin is already destroyed
                // when the journal would write. That is why no expected list contains a line that
                // starts with "coin<".
                coin.AddComponent<SwitchOffOnEnter>(SwitchOffOnEnter::What::DestroyOwn);
                coin.AddComponent<TriggerJournal>(j);
            } else {
                // The pickers touch the coin from either side, not each other.
                const float x = name == "runner" ? -0.6f : 0.6f;
                // A picker at x -0.6 covers -1.1 to -0.1 and one at 0.6 covers 0.1 to 1.1. The
                // coin reaches from -0.25 to 0.25 and overlaps each by 0.15, while a gap of 0.2
                // keeps the pickers apart. Both have bodies and triggers, so if they touched they
                // would add lines of their own.
                AddBox(w, name, {x, 0, 0}, Vec3(1), true, Body::Kinematic)
                    .AddComponent<TriggerJournal>(j);
            }
        }
        Settle(w);
        EXPECT_EQ(j, c.expected);
    }
}

// Moves another object onto the first thing its own object enters.
struct BringOnEnter : Component {
    explicit BringOnEnter(Transform& what) : What(&what) {}
    void OnTriggerEnter(Collider& other) override {
        // The position is written in the middle of a physics step, while callbacks are being
        // delivered, so it is a later step that finds the moved object in its new place.
        What->SetPosition(other.GetTransform().Position());
    }
    Transform* What;
};

TEST(TriggerCallbacks, ADestroyedObjectStartsNoNewOverlapInTheRestOfItsFrame) {
    // Two physics steps per frame: the coin goes in the first, the suitcase reaches it in the
    // second, before the coin is actually gone.
    Journal j;
    World w(testsupport::FixedFrames(0.04));
    SceneObject& suitcase = AddBox(w, "suitcase", {5, 0, 0}, Vec3(0.2f), true, Body::Kinematic);
    suitcase.AddComponent<TriggerJournal>(j);
    // The runner covers z -1.3 to -0.3 and reaches 0.2 into the coin. The suitcase is 0.2 wide and
    // comes in along x at z 0, so it passes 0.2 clear of the runner. A "suitcase<coin" line is
    // thus the one thing that could appear beside the expected entry.
    SceneObject& runner = AddBox(w, "runner", {0, 0, -0.8f}, Vec3(1), true, Body::Kinematic);
    runner.AddComponent<BringOnEnter>(suitcase.GetTransform());
    runner.AddComponent<TriggerJournal>(j);
    SceneObject& coin = AddBox(w, "coin", {0, 0, 0}, Vec3(1), true, Body::None);
    coin.AddComponent<SwitchOffOnEnter>(SwitchOffOnEnter::What::DestroyOwn);
    w.Frame();
    EXPECT_EQ(j, (Journal{"runner<coin"}));
}

TEST_F(Triggers, TurnedBoxesUseTheirTrueShapeAndShapeChangesCount) {
    Runner({0, 0, 0});
    SceneObject& item = Item("item", {1, 0, 1});
    item.GetTransform().SetEulerAngles({0, 45, 0});
    Settle(world);
    EXPECT_TRUE(journal.empty()) << "the bounding boxes overlap, the boxes do not";

    // Widening the item's box (as a lid opening does) brings it into reach.
    item.GetComponent<BoxCollider>()->SetShape({0, 0, 0}, {1.6f, 1, 1.6f});
    Settle(world);
    EXPECT_EQ(journal, (Journal{"runner<item", "item<runner"}));
}

// Runs its object along +z at a steady speed, moved in Update as the runner is.
struct RunAlongZ : Component {
    explicit RunAlongZ(float speed_mps) : SpeedMps(speed_mps) {}
    void Update() override { GetTransform().Translate({0, 0, SpeedMps * Time().DeltaTime()}); }
    float SpeedMps;
};

// At 10 m/s the runner covers 0.33 m in a frame at 30 fps and 0.5 m at 20 fps. Runner and thin
// gate together measure only 0.22 m along z, so a check of the end positions alone would skip
// gates. The gates have no journal, which leaves one line for each gate passed.
TEST(TriggerSweeps, ARunnerMovedInUpdateEntersEveryGateAtAnyFrameRateAndAfterAHitch) {
    // Frames are counted from 0, so this value never matches the frame number in the loop.
    constexpr int NoHitch = -1;
    struct Case {
        const char* name;
        double frame_sec;
        float gate_depth;
        int hitch_frame;  // lasts 1/3 s, as long as a frame may
    };
    const Case cases[] = {
        {"60 fps, thin gates", 1.0 / 60, 0.02f, NoHitch},
        {"30 fps, thin gates", 1.0 / 30, 0.02f, NoHitch},
        {"20 fps, thin gates, several steps a frame", 1.0 / 20, 0.02f, NoHitch},
        {"60 fps with a 1/3 s hitch over metre-deep gates", 1.0 / 60, 1.0f, 120},
    };
    constexpr int GateCount = 40;
    constexpr float GateSpacing = 2.05f;
    constexpr float SpeedMps = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        World w(testsupport::FixedFrames(c.frame_sec));
        // The cast is unchecked and holds only as long as FixedFrames gives the world a
        // FixedStepSource. The loop needs that type to change the length of a single frame.
        auto& time = static_cast<FixedStepSource&>(w.Time().Source());
        SceneObject& runner = AddBox(w, "runner", {0, 0.5f, 0}, Vec3(0.2f), true, Body::Kinematic);
        runner.AddComponent<RunAlongZ>(SpeedMps);
        runner.AddComponent<TriggerJournal>(j);
        Journal expected;
        for (int g = 0; g < GateCount; ++g) {
            const std::string name = "gate" + std::to_string(g);
            AddBox(w, name, {0, 0.5f, GateSpacing * static_cast<float>(g + 1)},
                   {3, 1, c.gate_depth}, true, Body::None);
            expected.push_back("runner<" + name);
        }
        // This is 41 times 2.05, or 84.05 m, one spacing beyond the last gate at 82 m, so the run
        // ends well clear of it.
        const float finish = GateSpacing * (GateCount + 1);
        for (int frame = 0; runner.GetTransform().Position().z < finish; ++frame) {
            time.SetFrameSeconds(frame == c.hitch_frame ? 1.0 / 3 : c.frame_sec);
            w.Frame();
        }
        w.Frame();
        EXPECT_EQ(j, expected) << "every gate once, in the order passed";
    }
}

TEST(TriggerSweeps, AMovedBodyEntersWhatLiesAlongItsWayAndATeleportedOneOnlyWhereItLands) {
    struct Pose {
        Vec3 at;
        Vec3 euler_deg;
    };
    struct Case {
        const char* name;
        Vec3 mover_size;
        Pose from;
        Pose to;
        bool teleported;
        Vec3 item_at;
        bool entered;
    };
    const Vec3 small(0.2f);
    const Vec3 bar(2.0f, 0.1f, 0.1f);
    const Pose origin{{0, 0, 0}, {0, 0, 0}};
    const Pose turned_in_place{{0, 0, 0}, {0, 90, 0}};
    // The item off the diagonal lies 1.41 m from the line of travel. For the turning bar, what
    // counts is its reach of 1 m from the centre: the nearer item is 0.85 m away, the farther one
    // 2.12 m. The nearer item touches the bar neither in its first nor in its last position, so
    // only the turn between them can report it.
    const Case cases[] = {
        {"straight through", small, origin, {{0, 0, 6}, {}}, false, {0, 0, 3}, true},
        {"beside a straight way", small, origin, {{0, 0, 6}, {}}, false, {0.5f, 0, 3}, false},
        {"diagonally through", small, origin, {{4, 0, 4}, {}}, false, {2, 0, 2}, true},
        // Inside the bounds of the whole move, but far from the way itself.
        {"off a diagonal way", small, origin, {{4, 0, 4}, {}}, false, {3, 0, 1}, false},
        {"within a bar turning in place",
         bar,
         origin,
         turned_in_place,
         false,
         {0.6f, 0, 0.6f},
         true},
        {"beyond a bar turning in place",
         bar,
         origin,
         turned_in_place,
         false,
         {1.5f, 0, 1.5f},
         false},
        {"teleported over it", small, origin, {{0, 0, 6}, {}}, true, {0, 0, 3}, false},
        {"teleported onto it", small, origin, {{0, 0, 3}, {}}, true, {0, 0, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        World w;
        SceneObject& mover = AddBox(w, "mover", c.from.at, c.mover_size, true, Body::Kinematic);
        mover.GetTransform().SetEulerAngles(c.from.euler_deg);
        mover.AddComponent<TriggerJournal>(j);
        AddBox(w, "item", c.item_at, Vec3(0.2f), true, Body::None);
        // The frames before the move give the body a known earlier position, from which its way
        // can be measured. Without them the mover would be new to the world and would be checked
        // only where it ends up.
        Settle(w);
        ASSERT_TRUE(j.empty()) << "the item lies off the start";

        const Quat rotation = QuatFromEulerDeg(c.to.euler_deg);
        if (c.teleported) {
            // Both branches end in the same pose. The difference is that a teleport leaves no way
            // behind it, while a change of the transform counts as movement from the last step's
            // position.
            mover.GetComponent<RigidBody>()->Teleport(c.to.at, rotation);
        } else {
            mover.GetTransform().SetPositionAndRotation(c.to.at, rotation);
        }
        Settle(w);
        EXPECT_EQ(j, c.entered ? Journal{"mover<item"} : Journal{});
    }
}

// The suitcases stand 1.5 m apart with gaps of 0.5 m. Moved by 10 m, the first one passes through
// the places where the other two stood. Only a comparison of the ways at matching moments, rather
// than of the whole space each one covers, keeps them from entering each other. All three do pass
// the item at z 8.
TEST(TriggerSweeps, BodiesMovedTogetherDoNotEnterEachOtherOnTheWay) {
    // A line of suitcases pushed as one after a hitch: each one's way crosses where the next
    // one was, yet they never come closer to each other.
    Journal j;
    World w;
    std::vector<SceneObject*> line;
    for (int i = 0; i < 3; ++i) {
        line.push_back(&AddBox(w, "suitcase" + std::to_string(i), {0, 0, 1.5f * i}, Vec3(1), true,
                               Body::Kinematic));
        line.back()->AddComponent<TriggerJournal>(j);
    }
    AddBox(w, "item", {0, 0, 8}, Vec3(0.2f), true, Body::None);
    Settle(w);
    for (SceneObject* o : line) o->GetTransform().Translate({0, 0, 10});
    Settle(w);
    EXPECT_EQ(j, (Journal{"suitcase0<item", "suitcase1<item", "suitcase2<item"}));
}

// Boxes are worked out again only when something moved them: whatever the move, the next step
// sees the box where it now is.
TEST(PhysicsWorld, EveryChangeThatMovesABoxIsSeenByTheNextStep) {
    struct Case {
        const char* name;
        Vec3 runner_at;
        std::function<void(SceneObject& root, SceneObject& holder, SceneObject& item)> move;
    };
    // The root and the holder start at the origin, so the item's local and world position are both
    // z 5. Most moves bring it to the runner at the origin, and the parent's rotation swings it to
    // x 5, where that case places the runner. The scale of 0.1 puts its near face at 0.45, just
    // inside the runner's edge at 0.5, and the size of 10.2 stretches it back to -0.1.
    const std::vector<Case> cases = {
        {"the parent's position",
         {0, 0, 0},
         [](SceneObject&, SceneObject& holder, SceneObject&) {
             holder.GetTransform().SetLocalPosition({0, 0, -5});
         }},
        {"the grandparent's position",
         {0, 0, 0},
         [](SceneObject& root, SceneObject&, SceneObject&) {
             root.GetTransform().SetPosition({0, 0, -5});
         }},
        {"the parent's rotation",
         {5, 0, 0},
         [](SceneObject&, SceneObject& holder, SceneObject&) {
             holder.GetTransform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the parent's scale",
         {0, 0, 0},
         [](SceneObject&, SceneObject& holder, SceneObject&) {
             holder.GetTransform().SetLocalScale(Vec3(0.1f));
         }},
        {"a new parent",
         {0, 0, 0},
         [](SceneObject& root, SceneObject&, SceneObject& item) {
             SceneObject& other = root.GetWorld().CreateObject("other");
             other.GetTransform().SetPosition({0, 0, -5});
             item.GetTransform().SetParent(&other.GetTransform(), false);
         }},
        {"the collider's centre",
         {0, 0, 0},
         [](SceneObject&, SceneObject&, SceneObject& item) {
             item.GetComponent<BoxCollider>()->SetCenter({0, 0, -5});
         }},
        {"the collider's size",
         {0, 0, 0},
         [](SceneObject&, SceneObject&, SceneObject& item) {
             item.GetComponent<BoxCollider>()->SetSize({1, 1, 10.2f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        World world;
        SceneObject& runner =
            AddBox(world, "runner", c.runner_at, Vec3(1.0f), true, Body::Kinematic);
        runner.AddComponent<TriggerJournal>(journal);
        SceneObject& root = world.CreateObject("root");
        SceneObject& holder = world.CreateObject("holder", &root);
        SceneObject& item = AddBox(world, "item", {0, 0, 5}, Vec3(1.0f), true, Body::None, &holder);
        // The world has to work out the item's box at its old place first. Without this run the
        // box would be computed for the first time after the move, and a change that fails to
        // refresh it would go unnoticed.
        Settle(world);
        ASSERT_TRUE(journal.empty());
        c.move(root, holder, item);
        Settle(world);
        EXPECT_NE(std::find(journal.begin(), journal.end(), "runner<item"), journal.end())
            << "the runner does not enter the item moved onto it";
    }
}

// Comparisons with NaN are false, so such a box left in a sorted sweep could cut the search short
// and hide the pair on either side of it. The exact journal shows that the neighbours still meet
// and that the spoiled box raises no entry itself.
TEST(PhysicsWorld, ABoxGoneNonFiniteIsLeftOutReportedOnceAndHidesNoNeighbours) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Transform&)> spoil;
    };
    const Case cases[] = {
        {"NaN position",
         [&](Transform& t) {
             t.SetPosition({0, 0, nan});
         }},
        {"NaN scale",
         [&](Transform& t) {
             t.SetLocalScale({1, nan, 1});
         }},
        {"infinite scale", [&](Transform& t) { t.SetLocalScale(Vec3(inf)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        Journal j;
        World w;
        // Sorted along the track: runner, spoiled, item. The item then moves onto the runner
        // while the spoiled box still sits between them in the sweep order.
        SceneObject& runner = AddBox(w, "runner", {0, 0, 0}, Vec3(1), true, Body::Kinematic);
        runner.AddComponent<TriggerJournal>(j);
        SceneObject& spoiled = AddBox(w, "spoiled", {0, 0, 3}, Vec3(1), true, Body::None);
        spoiled.AddComponent<TriggerJournal>(j);
        SceneObject& item = AddBox(w, "item", {0, 0, 6}, Vec3(1), true, Body::None);
        item.AddComponent<TriggerJournal>(j);
        Settle(w);
        c.spoil(spoiled.GetTransform());
        Settle(w);
        item.GetTransform().SetPosition({0, 0, 0.5f});
        // Ten frames hold several physics steps, enough for a report made at each step to show up
        // in the count below.
        Settle(w, 10);
        EXPECT_EQ(j, (Journal{"runner<item", "item<runner"}));
        const auto reports = std::count_if(log.Lines.begin(), log.Lines.end(), [](auto& line) {
            return line.find("'spoiled'") != std::string::npos;
        });
        EXPECT_EQ(reports, 1) << "reported once, not every step";

        // Back in place, it takes part again.
        j.clear();
        // Each case spoils either the position or the scale, so restoring both serves them all.
        // The box also overlaps the item at 0.5, but neither of these two has a body, so only the
        // runner's pair is reported.
        spoiled.GetTransform().SetPosition({0, 0, 0.2f});
        spoiled.GetTransform().SetLocalScale(Vec3(1));
        Settle(w);
        EXPECT_EQ(j, (Journal{"runner<spoiled", "spoiled<runner"}));
    }
}

TEST(PhysicsWorld, ManyMovingCollidersMatchABruteForceCount) {
    // A strip of small boxes drifting along and across it, some switched off and on now and
    // then; each step the number of entries must equal what an all-pairs check finds. The
    // boxes with a body are checked along their way since the previous step.
    World world;
    std::vector<SceneObject*> boxes;
    std::vector<Vec3> drift;
    // Two boxes in three are triggers and the odd ones have a body, so the strip holds all four
    // combinations, including boxes with neither that can meet others only through what those
    // bring.
    for (int i = 0; i < 200; ++i) {
        const Vec3 at(world.Rng().Range(-5.0f, 5.0f), 0, world.Rng().Range(0.0f, 40.0f));
        SceneObject& o = AddBox(world, "b" + std::to_string(i), at, Vec3(0.8f), i % 3 != 0,
                                i % 2 ? Body::Kinematic : Body::None);
        o.GetTransform().SetEulerAngles({0, world.Rng().Range(0.0f, 90.0f), 0});
        boxes.push_back(&o);
        drift.push_back({world.Rng().Range(-0.05f, 0.05f), 0, world.Rng().Range(-0.2f, 0.2f)});
    }
    // Both boxes of a pair carry a counter, so one new overlap raises the count by two, which is
    // the amount the all-pairs check adds.
    struct Counter : Component {
        int* Count;
        explicit Counter(int& count) : Count(&count) {}
        void OnTriggerEnter(Collider&) override { ++*Count; }
    };
    int events = 0;
    for (SceneObject* o : boxes) o->AddComponent<Counter>(events);

    // Whether a pair may raise an event at all: a trigger and a body between them.
    auto may_pair = [](const SceneObject& a, const SceneObject& b) {
        return (a.GetComponent<BoxCollider>()->IsTrigger() ||
                b.GetComponent<BoxCollider>()->IsTrigger()) &&
               (a.GetComponent<RigidBody>() || b.GetComponent<RigidBody>());
    };
    const std::size_t n = boxes.size();
    // This holds one flag for each pair from the previous step, stored at i * n + k. Only the half
    // with i below k is used.
    std::vector<char> before(n * n, 0);
    std::vector<OrientedBox> shapes(n);
    std::vector<OrientedBox> last_shapes(n);
    std::vector<BoxSweep> ways(n);
    std::vector<char> was_there(n, 0);  // took part in the previous step
    std::vector<char> eligible(n * n, 0);
    std::vector<char> has_body(n, 0);
    // Triggers and bodies do not change during the run, so whether a pair may report is settled
    // once, up front.
    for (std::size_t i = 0; i < n; ++i) {
        has_body[i] = boxes[i]->GetComponent<RigidBody>() != nullptr;
        for (std::size_t k = i + 1; k < n; ++k)
            eligible[i * n + k] = may_pair(*boxes[i], *boxes[k]);
    }
    int total = 0;
    for (int frame = 0; frame < 100; ++frame) {
        for (std::size_t i = 0; i < n; ++i) boxes[i]->GetTransform().Translate(drift[i]);
        if (frame % 7 == 3) {
            // The integer division gives two successive toggles the same box: frames 3 and 10
            // switch box 0 off and on, frames 17 and 24 do the same with box 17.
            SceneObject& toggled = *boxes[(frame / 14) * 17 % n];  // off, then on again
            toggled.SetActive(!toggled.ActiveSelf());
        }
        events = 0;
        // Stepping the physics directly keeps the all-pairs view in step with it.
        world.Physics().Step(0.02f);
        for (std::size_t i = 0; i < n; ++i) {
            shapes[i] = boxes[i]->GetComponent<BoxCollider>()->WorldBox();
            // A box has a way only if it has a body and took part in the previous step. Otherwise
            // its last shape is no valid starting point, and the box counts only where it is.
            ways[i] = has_body[i] && was_there[i] ? BoxSweep::Between(last_shapes[i], shapes[i])
                                                  : BoxSweep::At(shapes[i]);
        }
        auto meet = [&](std::size_t i, std::size_t k) {
            // If either box is new in this step, the pair is compared in place, even when the
            // other one has moved along a way.
            const bool along_the_way = was_there[i] && was_there[k] && (has_body[i] || has_body[k]);
            return along_the_way ? SweepsOverlap(ways[i], ways[k])
                                 : BoxesOverlap(shapes[i], shapes[k]);
        };
        int expected = 0;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = i + 1; k < n; ++k) {
                const char now = eligible[i * n + k] && boxes[i]->ActiveSelf() &&
                                 boxes[k]->ActiveSelf() && meet(i, k);
                if (now && !before[i * n + k]) expected += 2;
                // The flag is also cleared while a box is inactive, so an overlap that is still
                // there when the box comes back counts as new.
                before[i * n + k] = now;
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            was_there[i] = boxes[i]->ActiveSelf();
            last_shapes[i] = shapes[i];
        }
        // The assertion ends the test at the first frame that differs, since the later frames
        // build on the same record of earlier overlaps.
        ASSERT_EQ(events, expected) << "frame " << frame;
        total += expected;
    }
    EXPECT_GT(total, 200) << "the boxes met often enough to test something";
}

}  // namespace
