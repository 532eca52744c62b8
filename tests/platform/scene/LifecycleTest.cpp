/*
 * Checks in which order and in which frame the world calls the hooks of its components, using
 * recorders that write each call into a journal. Adding a component to an active object runs Awake
 * and OnEnable on the spot, while Start waits for the next frame and comes before the first
 * update. Activation, reparenting, awake suspension and scene loads all act on this same sequence,
 * and the tests compare the whole journal or filter it by hook. Further tests cover fixed steps,
 * lookups, cloning from blueprints, the current world and systems that leave in the middle of a
 * phase.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/Recorder.h"

using namespace platform;
using testsupport::HookRecorder;
using testsupport::Journal;
using testsupport::Only;
using testsupport::Without;

namespace {

TEST(Lifecycle, CreationRunsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<HookRecorder>(j);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    world.Frame();
    // 1/60 s is less than one physics step, so the first frame has no FixedUpdate.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ComponentsRunInCreationOrderWithinEachPhase) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& parent = world.CreateObject("p");
    SceneObject& child = world.CreateObject("c", &parent);
    // The child gets its component before the parent does, so the expected order can only come
    // from when the components were created, not from the hierarchy.
    child.AddComponent<HookRecorder>(j);
    parent.AddComponent<HookRecorder>(j);
    // Drops the Awake and OnEnable lines, which adding the components has already written.
    j.clear();
    world.Frame();
    EXPECT_EQ(
        j, (Journal{"c.Start", "p.Start", "c.Update", "p.Update", "c.LateUpdate", "p.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndHooksFollowTheHierarchy) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& leaf = world.CreateObject("leaf", &root);
    // Switched off before the recorder is added, so even Awake is held back.
    root.SetActive(false);
    leaf.AddComponent<HookRecorder>(j);
    world.Frame();
    EXPECT_TRUE(j.empty()) << "nothing runs under an inactive parent";

    root.SetActive(true);
    // Both hooks have run by the time SetActive returns; no frame is needed.
    EXPECT_EQ(j, (Journal{"leaf.Awake", "leaf.OnEnable"}));
    world.Frame();
    EXPECT_EQ(Only(j, ".Update").size(), 1u);

    root.SetActive(false);
    EXPECT_EQ(j.back(), "leaf.OnDisable");
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The leaf's own flag is untouched. Only the combined state, which takes in its parents, has
    // changed.
    EXPECT_TRUE(leaf.ActiveSelf());
    world.Frame();
    // Still the single update from the earlier frame.
    EXPECT_EQ(Only(j, ".Update").size(), 1u);

    // Awake and Start run once in a component's life, whatever the activations.
    root.SetActive(true);
    world.Frame();
    EXPECT_EQ(Only(j, ".Awake").size(), 1u);
    EXPECT_EQ(Only(j, ".Start").size(), 1u);
    // OnEnable, unlike Awake and Start, runs again with each activation: two here.
    EXPECT_EQ(Only(j, ".OnEnable").size(), 2u);
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& off = world.CreateObject("off");
    off.SetActive(false);
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<HookRecorder>(j);
    // The hook runs inside SetParent, as the object's combined state changes there.
    a.GetTransform().SetParent(&off.GetTransform());
    EXPECT_EQ(j.back(), "a.OnDisable");
    // Without a parent the object depends on its own flag alone, which was never cleared, so it is
    // enabled again.
    a.GetTransform().SetParent(nullptr);
    EXPECT_EQ(j.back(), "a.OnEnable");
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledNorUpdated) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& off = world.CreateObject("a");
    // The object is off while the component is added; otherwise OnEnable would have run before
    // SetEnabled(false) could prevent it.
    off.SetActive(false);
    auto& rec = off.AddComponent<HookRecorder>(j);
    rec.SetEnabled(false);
    off.SetActive(true);
    world.Frame();
    // Awake depends on the object being active, while OnEnable and Start also need the component
    // to be enabled.
    EXPECT_EQ(j, (Journal{"a.Awake"}));
    rec.SetEnabled(true);
    world.Frame();
    // Two frames of 1/60 s add up to 0.033 s, enough for one 0.02 s step, so FixedUpdate is
    // filtered out of the comparison.
    EXPECT_EQ(Without(j, ".FixedUpdate"),
              (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& a = world.CreateObject("a");
    SceneObject& child = world.CreateObject("child", &a);
    child.AddComponent<HookRecorder>(j);
    // These handles do not keep their targets alive; they read empty once the target is gone.
    Ref<SceneObject> ra = &a;
    Ref<HookRecorder> rc = child.GetComponent<HookRecorder>();
    world.Frame();
    world.Destroy(a);
    EXPECT_TRUE(ra) << "still there until the end of the frame";
    // Leaves only what the frame of the destruction writes.
    j.clear();
    world.Frame();
    // Its hooks stopped at once; only the goodbyes run, at the end of the frame.
    EXPECT_EQ(j, (Journal{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // Using an empty handle throws instead of reaching freed memory.
    EXPECT_THROW(rc->Note("x"), MissingReferenceError);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& a = world.CreateObject("a");
    auto& rec = a.AddComponent<HookRecorder>(j);
    // Given a component, Destroy removes just that one and leaves the object that carries it.
    world.Destroy(rec);
    world.Frame();
    EXPECT_EQ(a.GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(j.back(), "a.OnDestroy");
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifecycle, ObjectsCreatedDuringAnUpdateStartInTheNextFrame) {
    struct Spawner : Component {
        Journal* j = nullptr;
        bool done = false;
        void Update() override {
            // Spawns once, so the second frame adds no further object.
            if (done) return;
            done = true;
            GetWorld().CreateObject("spawned").AddComponent<HookRecorder>(*j);
        }
    };
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    world.CreateObject("s").AddComponent<Spawner>().j = &j;
    world.Frame();
    // The new object wakes while the frame is in its update phase, but gets no Start, Update or
    // LateUpdate in that frame.
    EXPECT_EQ(j, (Journal{"spawned.Awake", "spawned.OnEnable"}));
    world.Frame();
    EXPECT_EQ(Without(j, ".FixedUpdate"),
              (Journal{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                       "spawned.LateUpdate"}));
}

TEST(Lifecycle, AwakeSuspensionWakesAWholeBuildInCreationOrder) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    {
        // The braces set how long this lives: the objects made inside wake when it goes out of
        // scope, before the comparison below.
        World::AwakeSuspension suspension(world);
        world.CreateObject("first").AddComponent<HookRecorder>(j);
        SceneObject& second = world.CreateObject("second");
        second.AddComponent<HookRecorder>(j);
        // Off by the time the suspension ends, so this object does not wake with the others and
        // leaves no line.
        second.SetActive(false);
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"first.Awake", "first.OnEnable"}));
}

TEST(Lifecycle, ACloneInsideAnAwakeWakesOnlyWhatItMade) {
    // A pool fills itself in Awake; what the scene made after it wakes once the pool is full.
    struct RecordedItem : Blueprint {
        // Build is const and reads the journal through this pointer, so it has to be set before
        // the first Instantiate.
        Journal* j = nullptr;
        std::string name = "item";
        const std::string& BlueprintName() const override { return name; }
        SceneObject* Build(World& w, SceneObject* parent) const override {
            SceneObject& o = w.CreateObject(name, parent);
            o.AddComponent<HookRecorder>(*j);
            return &o;
        }
    };
    struct Pool : Component {
        Journal* j = nullptr;
        // The object to copy. It is read in Awake, so it must be set before the component wakes.
        const SceneObject* source = nullptr;
        void Awake() override {
            j->push_back("pool.Awake");
            // The copy has to be awake when this returns, so that its lines fall between the two
            // the pool writes, even though the pool itself is being woken from a suspended build.
            GetWorld().Clone(*source);
            j->push_back("pool.filled");
        }
    };
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    auto item = std::make_shared<RecordedItem>();
    item->j = &j;
    SceneObject& source = *world.Instantiate(*item);
    // Clone builds the copy from the blueprint attached here; an object without one cannot be
    // cloned.
    source.SetBlueprint(item);
    // The source has already woken and written its lines, which do not belong to the comparison.
    j.clear();
    {
        // Holds back the pool's Awake until its journal and source are set. Without it,
        // AddComponent would call Awake at once, with both pointers still null.
        World::AwakeSuspension scene(world);
        Pool& pool = world.CreateObject("pool").AddComponent<Pool>();
        pool.j = &j;
        pool.source = &source;
        world.CreateObject("later").AddComponent<HookRecorder>(j);
    }
    // "later" was created before the pool's copy but wakes after it: the clone wakes its own
    // objects and leaves the rest of the build waiting.
    EXPECT_EQ(j, (Journal{"pool.Awake", "item.Awake", "item.OnEnable", "pool.filled", "later.Awake",
                          "later.OnEnable"}));
}

TEST(Lifecycle, PhysicsStepsComeFromAccumulatedTime) {
    Journal j;
    World world(WorldConfig{std::make_unique<FixedStepSource>(0.05), 1});
    world.CreateObject("a").AddComponent<HookRecorder>(j);
    // 0.05 s frames against 0.02 s steps: 2, 3, 2, 3 ... steps (0.1 s = 5 steps per 2 frames).
    std::vector<std::size_t> steps;
    for (int f = 0; f < 4; ++f) {
        j.clear();
        world.Frame();
        // The first frame runs 2 steps and carries 0.01 s over; the second then has 0.06 s and
        // runs 3, which leaves nothing over.
        steps.push_back(Only(j, ".FixedUpdate").size());
    }
    EXPECT_EQ(steps, (std::vector<std::size_t>{2, 3, 2, 3}));
}

TEST(Lifecycle, AStallRunsAtMostEightPhysicsSteps) {
    Journal j;
    // One frame of 1.0 s holds fifty 0.02 s steps, far more than the eight that may run.
    World world(WorldConfig{std::make_unique<FixedStepSource>(1.0), 1});
    world.CreateObject("a").AddComponent<HookRecorder>(j);
    world.Frame();
    EXPECT_EQ(Only(j, ".FixedUpdate").size(), 8u);
    j.clear();
    world.Frame();
    EXPECT_EQ(Only(j, ".FixedUpdate").size(), 8u) << "the excess is dropped, not carried over";
}

TEST(Lifecycle, SceneLoadReplacesEverythingButTheKeptObjectsAtTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& kept = world.CreateObject("kept");
    // Set on the parent only. Its child stays because it hangs under a kept object.
    kept.SetDontDestroyOnLoad(true);
    world.CreateObject("keptChild", &kept);
    SceneObject& gone = world.CreateObject("gone");
    gone.AddComponent<HookRecorder>(j);
    // The function is kept and run at the end of the next frame, after the old objects have gone,
    // so it may only refer to things that live until then.
    world.RequestSceneLoad([&j](World& w) { w.CreateObject("new").AddComponent<HookRecorder>(j); });
    world.Frame();
    EXPECT_EQ(world.Find("gone"), nullptr);
    ASSERT_NE(world.Find("new"), nullptr);
    EXPECT_NE(world.Find("kept/keptChild"), nullptr);
    // The old object gets a full frame before it goes. The new one only wakes in this frame, and
    // its Start is left for the next.
    EXPECT_EQ(
        j, (Journal{"gone.Awake", "gone.OnEnable", "gone.Start", "gone.Update", "gone.LateUpdate",
                    "gone.OnDisable", "gone.OnDestroy", "new.Awake", "new.OnEnable"}));
}

TEST(Lifecycle, FindByTagAndNameSeeOnlyActiveObjects) {
    World world;
    SceneObject& a = world.CreateObject("a");
    a.SetTag("Player");
    SceneObject& b = world.CreateObject("b", &a);
    b.SetTag("Luggage");
    EXPECT_EQ(world.FindWithTag("Luggage"), &b);
    // A slash in the name walks down from parent to child.
    EXPECT_EQ(world.Find("a/b"), &b);
    // Only the parent is switched off, yet its child must vanish from the lookups too.
    a.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_EQ(world.FindWithTag("Luggage"), nullptr);
    EXPECT_EQ(world.Find("b"), nullptr);
}

TEST(Lookups, ComponentsOnTheObjectItsChildrenAndItsParents) {
    struct Marker : Component {};
    struct Other : Component {};
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& mid = world.CreateObject("mid", &root);
    SceneObject& leaf = world.CreateObject("leaf", &mid);
    Marker& m = leaf.AddComponent<Marker>();
    Other& o = root.AddComponent<Other>();
    // The search goes through more than one level: the marker sits two below the root.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
    EXPECT_EQ(leaf.GetComponentInParent<Other>(), &o);
    // A plain lookup looks at the object itself and not at its parents.
    EXPECT_EQ(leaf.GetComponent<Other>(), nullptr);
    // Hides the leaf as well, although its own flag stays set.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    // The argument takes in inactive objects.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m);
    // Asking for the base type finds each component in the tree, here the marker and the other
    // one. Transforms are not counted among them.
    EXPECT_EQ(root.GetComponentsInChildren<Component>(true).size(), 2u);
}

TEST(Clone, ObjectsBuiltInCodeCannotBeClonedAndSaySo) {
    World world;
    testsupport::LogCapture log;
    // The failure is reported by a null result and one log line, not by an exception.
    EXPECT_EQ(world.Clone(world.CreateObject("plain")), nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Contains("'plain'"));
}

TEST(Clone, ABlueprintCloneTakesTheSourcePlacementAndActiveState) {
    struct Box : Blueprint {
        std::string name = "Box";
        const std::string& BlueprintName() const override { return name; }
        SceneObject* Build(World& w, SceneObject* parent) const override {
            SceneObject& o = w.CreateObject("Box", parent);
            // The lid lets the test see that the copy has its children too.
            w.CreateObject("Lid", &o);
            return &o;
        }
    };
    World world;
    auto bp = std::make_shared<Box>();
    SceneObject* source = world.Instantiate(*bp);
    source->SetBlueprint(bp);
    // Build sets none of the placement or active state changed here, so the copy can only have
    // them from the source.
    source->GetTransform().SetPosition({1, 2, 3});
    source->GetTransform().SetLocalScale({2, 2, 2});
    source->SetActive(false);
    SceneObject* copy = world.Clone(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vec3(2, 2, 2));
    // The copy takes over the source's own flag and so starts inactive.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_NE(copy->FindChild("Lid"), nullptr);
}

}  // namespace

namespace {

TEST(WorldCurrent, IsTheNewestLiveWorldWhateverOrderTheyGoIn) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    EXPECT_EQ(World::Current(), third.get());
    // The middle world goes first, which must leave the newest one current.
    second.reset();
    EXPECT_EQ(World::Current(), third.get());
    third.reset();
    // The world that becomes current again is the newest one still alive, so the gap left by the
    // second has to be skipped.
    EXPECT_EQ(World::Current(), first.get()) << "not the destroyed second one";
    first.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

TEST(WorldSystems, ASystemThatRemovesItselfDuringAPhaseSkipsNoOther) {
    struct Counting : WorldSystem {
        int draws = 0;
        bool leave = false;
        void Draw(World& w) override {
            ++draws;
            // Leaves the list of systems while the world is going through it for this phase.
            if (leave) w.RemoveSystem(*this);
        }
    };
    World world;
    Counting leaver, stayer;
    leaver.leave = true;
    // Registered first, so its removal moves the next system into its place; a walk that simply
    // stepped on would miss that one.
    world.AddSystem(leaver);
    world.AddSystem(stayer);
    world.Frame();
    world.Frame();
    EXPECT_EQ(leaver.draws, 1);
    // One draw in each frame, including the one in which the other system left.
    EXPECT_EQ(stayer.draws, 2);
}

}  // namespace
