/*
 * Destroys objects and components at different moments and checks what still runs, what is already
 * visible and what is gone after the frame. Destroy marks its target at once, which silences its
 * hooks and routines, while the removal itself waits for the end of the frame and takes in
 * whatever then hangs under the target. DestroyNow called from inside a running frame is put off
 * in the same way and logs an error, except for an object that has not woken yet. Hook recorders
 * write into a journal, so most expectations are exact lists of calls.
 */
#include <gtest/gtest.h>

#include "support/ExpectNear.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"

using namespace platform;
using testsupport::HookRecorder;
using testsupport::Journal;
using testsupport::Only;
using testsupport::Without;

namespace {

TEST(Destruction, TakesTheHierarchyAsItStandsAtTheEndOfTheFrame) {
    enum class Move { CreatedUnder, MovedUnder, MovedOut };
    struct Case {
        const char* name;
        Move move;
        bool dies;
    };
    const Case cases[] = {
        {"created under the doomed parent", Move::CreatedUnder, true},
        {"moved under the doomed parent", Move::MovedUnder, true},
        {"moved out of the doomed parent", Move::MovedOut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;  // outlives the world, whose teardown still runs hooks
        World world;
        SceneObject& doomed = world.CreateObject("doomed");
        SceneObject& elsewhere = world.CreateObject("elsewhere");
        elsewhere.GetTransform().SetPosition({5, 0, 0});
        // Only the child that is to be moved out begins under the doomed parent.
        SceneObject& child =
            world.CreateObject("child", c.move == Move::MovedOut ? &doomed : &elsewhere);
        // Marked before the hierarchy changes, so a list of children taken at this point would be
        // wrong in all three cases.
        world.Destroy(doomed);
        SceneObject* moved = &child;
        switch (c.move) {
            case Move::CreatedUnder:
                // The child made above stays under "elsewhere"; the one followed from here on is
                // new.
                moved = &world.CreateObject("child", &doomed);
                break;
            case Move::MovedUnder:
                child.GetTransform().SetParent(&doomed.GetTransform());
                break;
            case Move::MovedOut:
                // The false keeps the local position instead of the world one: the child's (0, 0,
                // 0) under a parent at (5, 0, 0) puts it at (5, 0, 0), as checked below.
                child.GetTransform().SetParent(&elsewhere.GetTransform(), false);
                break;
        }
        // Added after the move so that each case records from Awake on. A component on a doomed
        // object still wakes and is enabled, but gets no Start or Update.
        moved->AddComponent<HookRecorder>(j);
        const Ref<SceneObject> ref = moved;
        world.Frame();

        EXPECT_EQ(static_cast<bool>(ref), !c.dies);
        const Journal expected =
            c.dies ? Journal{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"}
                   : Journal{"child.Awake", "child.OnEnable", "child.Start", "child.Update",
                             "child.LateUpdate"};
        EXPECT_EQ(j, expected);
        if (SceneObject* survivor = ref.Get()) {
            EXPECT_EQ(survivor->Parent(), &elsewhere);
            testsupport::ExpectNear(survivor->GetTransform().Position(), {5, 0, 0});
        }
        // Whatever is left is still sound for a scene load and for the world's teardown.
        world.RequestSceneLoad([](World&) {});
        // The load happens at the end of this frame and creates nothing, so every object that is
        // left must go.
        world.Frame();
        EXPECT_EQ(world.ObjectCount(), 0u);
    }
}

// Destroys its victim, the whole object or only the component, in one hook of frame 2.
struct Killer : Component {
    Journal* j = nullptr;
    // A plain pointer is enough here: it is used once, while the victim is still alive.
    Component* victim = nullptr;
    bool whole_object = false;
    bool in_fixed_update = false;
    bool done = false;
    void FixedUpdate() override {
        if (in_fixed_update) Kill();
    }
    void Update() override {
        if (!in_fixed_update) Kill();
    }
    void Kill() {
        // Frame 1 lets the victim start and its routines reach their waits. The done flag is
        // needed because FixedUpdate can run several times within frame 2.
        if (done || Time().FrameCount() != 2) return;
        done = true;
        // Marks the moment in the journal; the test looks only at what comes after it.
        j->push_back("kill");
        if (whole_object) {
            GetWorld().Destroy(victim->GetSceneObject());
        } else {
            GetWorld().Destroy(*victim);
        }
    }
};

// Records its hooks and keeps one routine waiting for each frame and one for each step.
struct Victim : HookRecorder {
    using HookRecorder::HookRecorder;
    void Start() override {
        // The base hook writes the Start line; the routines come on top of it.
        HookRecorder::Start();
        StartRoutine(EveryFrame());
        StartRoutine(EveryStep());
    }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("frame routine");
        }
    }
    Routine EveryStep() {
        for (;;) {
            co_await NextPhysicsStep();
            Note("step routine");
        }
    }
};

TEST(Destruction, HooksAndWaitingRoutinesStopAtOnce) {
    struct Case {
        const char* name;
        bool whole_object;
        bool in_fixed_update;
    };
    const Case cases[] = {
        {"object destroyed in FixedUpdate", true, true},
        {"component destroyed in FixedUpdate", false, true},
        {"object destroyed in Update", true, false},
        {"component destroyed in Update", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;  // outlives the world, whose teardown still runs hooks
        // 0.05 s frames hold two or three 0.02 s steps: the kill leaves steps to come.
        World world(testsupport::FixedFrames(0.05));
        // Created before the victim so that its hook runs first in each phase. A victim's hook
        // that still ran later in the same phase would then show up after "kill".
        Killer& killer = world.CreateObject("killer").AddComponent<Killer>();
        Victim& victim = world.CreateObject("victim").AddComponent<Victim>(j);
        killer.j = &j;
        killer.victim = &victim;
        killer.whole_object = c.whole_object;
        killer.in_fixed_update = c.in_fixed_update;
        // Three frames: the victim starts, the kill happens, and one more shows that nothing
        // follows.
        world.Frame();
        world.Frame();
        world.Frame();

        const auto kill = std::find(j.begin(), j.end(), "kill");
        // Has to be an ASSERT, since kill + 1 below is invalid when the entry was not found.
        ASSERT_NE(kill, j.end());
        // Only the two closing hooks may follow, with no update and no line from either routine.
        EXPECT_EQ(Journal(kill + 1, j.end()), (Journal{"victim.OnDisable", "victim.OnDestroy"}));
        // With the whole object gone only the killer's is left; with just the component gone, the
        // victim's object stays as well.
        EXPECT_EQ(world.ObjectCount(), c.whole_object ? 1u : 2u);
        EXPECT_EQ(world.Routines().Count(), 0u);
    }
}

TEST(Destruction, PendingDestructionIsVisibleAtOnceThroughTheHierarchy) {
    Journal j;  // outlives the world, whose teardown still runs hooks
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    SceneObject& other = world.CreateObject("other");
    auto& on_child = child.AddComponent<HookRecorder>(j);
    auto& on_other = other.AddComponent<HookRecorder>(j);
    // No frame is run in this test: the flags have to be right as soon as Destroy returns. They
    // pass down from parent to child and from object to component, but not back up.
    world.Destroy(parent);
    world.Destroy(on_other);
    EXPECT_TRUE(child.IsPendingDestroy()) << "its parent goes";
    EXPECT_TRUE(on_child.IsPendingDestroy()) << "its object goes";
    EXPECT_TRUE(on_other.IsPendingDestroy()) << "it goes itself";
    EXPECT_FALSE(other.IsPendingDestroy()) << "only its component goes";
}

TEST(Destruction, DestroyNowInsideTheFrameWaitsForTheEndOfTheFrameAndSaysSo) {
    // Destroys its own object from Update or from a routine, then reads its own fields.
    struct SelfDestroyer : Component {
        bool in_routine = false;
        bool* still_there = nullptr;
        void Start() override {
            if (in_routine) StartRoutine(Later());
        }
        void Update() override {
            // Frame 2 matches the routine, which is started in frame 1 and resumes one frame
            // later, so two frames serve both cases.
            if (!in_routine && Time().FrameCount() == 2) DestroySelf();
        }
        Routine Later() {
            co_await NextFrame();
            DestroySelf();
        }
        void DestroySelf() {
            // The object must outlive this call, because the next line still reads a field of the
            // component. It sees the object still present.
            GetWorld().DestroyNow(GetSceneObject());
            *still_there = static_cast<bool>(Ref<SceneObject>(GetSceneObject()));
        }
    };
    struct Case {
        const char* name;
        bool in_routine;
    };
    const Case cases[] = {{"from Update", false}, {"from a routine", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        testsupport::LogCapture log;
        SceneObject& object = world.CreateObject("self");
        auto& destroyer = object.AddComponent<SelfDestroyer>();
        // Lives in the test rather than in the component, so it can be read after the component is
        // gone.
        bool still_there = false;
        destroyer.in_routine = c.in_routine;
        destroyer.still_there = &still_there;
        const Ref<SceneObject> ref = &object;
        world.Frame();
        world.Frame();
        EXPECT_TRUE(still_there);
        EXPECT_FALSE(ref) << "gone at the end of the frame";
        // Exactly one error, which names the object, reports that the removal was put off.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("'self'"), std::string::npos);
    }
}

TEST(Destruction, DestroyNowInsideTheFrameTakesBackAnObjectThatNeverWoke) {
    // A half-built copy is taken back at once, as the content loader does on a bad template.
    struct HalfBuilder : Component {
        Journal* j = nullptr;
        bool done = false;
        void Update() override {
            // Without this guard a second frame would build another copy.
            if (done) return;
            done = true;
            // While this lives, new objects do not wake. That is what lets the copy be removed at
            // once, although a frame is running.
            World::AwakeSuspension suspension(GetWorld());
            SceneObject& copy = GetWorld().CreateObject("copy");
            copy.AddComponent<HookRecorder>(*j);
            // The copy goes before the suspension ends, so there is nothing left for it to wake.
            GetWorld().DestroyNow(copy);
        }
    };
    Journal j;
    World world;
    testsupport::LogCapture log;
    world.CreateObject("builder").AddComponent<HalfBuilder>().j = &j;
    world.Frame();
    // Only the builder remains.
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_TRUE(j.empty()) << "the copy never woke";
    // Unlike the destruction of an object that has woken, this one is not put off, so there is
    // nothing to report.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
