/*
 * Runs coroutine routines on a component and checks from a journal in which frame each step ran.
 * Starting a routine runs its body up to the first wait; after that World::Frame resumes it at the
 * point in the frame that the wait names. The tests then cover the ways a routine ends: by its
 * handle, through its object or a parent, with the world, by its own hand or by an exception. Most
 * of them also compare the number of routines left, so that a stopped routine does not linger in
 * the world's list.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/Recorder.h"

using namespace platform;
using testsupport::Journal;

namespace {

// Declared ahead because the struct below holds a Ref to it, while Runner in turn uses that struct
// inside a routine.
struct Runner;

// A routine-local that starts a routine on its target when the routine holding it is torn down.
struct StartsAnotherOnExit {
    Ref<Runner> target;
    // The body follows Runner, since it calls members that need the complete type.
    ~StartsAnotherOnExit();
};

// A component whose routines write "<frame>:<step>" into a journal.
struct Runner : Component {
    // Must be set before a routine starts, because Say writes through it without a check.
    Journal* j = nullptr;
    void Say(const std::string& what) {
        // The frame count is 0 until the first World::Frame, so steps run straight from
        // StartRoutine carry "0:".
        j->push_back(std::to_string(Time().FrameCount()) + ":" + what);
    }
    Routine Waits() {
        Say("begin");
        co_await NextFrame();
        Say("next");
        co_await EndOfFrame();
        Say("eof");
        co_await Seconds(0.05);
        Say("seconds");
        co_await NextPhysicsStep();
        Say("physics");
    }
    Routine Child() {
        Say("child");
        co_await NextFrame();
        Say("child done");
    }
    Routine Parent() {
        // The parent goes on in the same frame in which the child ends; no extra frame passes
        // between them.
        co_await Child();
        Say("parent after child");
    }
    // Writes before it waits, so even starting it leaves a tick. Tests use that to see that a
    // routine really began.
    Routine Forever() {
        for (;;) {
            Say("tick");
            co_await NextFrame();
        }
    }
    // Takes a pointer because the handle does not exist until StartRoutine returns, by which time
    // the body has already run to its first wait. The handle may therefore only be read after that
    // wait.
    Routine StopsItself(RoutineHandle* self) {
        Say("before");
        co_await NextFrame();
        // The coroutine cannot be torn down while it is running, so the stop takes effect when it
        // next waits.
        StopRoutine(*self);
        Say("still runs to its next wait");
        co_await NextFrame();
        Say("never");
    }
    Routine StartsAnotherWhenStopped(Ref<Runner> heir) {
        // This local lives in the coroutine's own state. The loop has no exit, so its destructor
        // runs only when the routine is torn down from outside.
        const StartsAnotherOnExit on_exit{heir};
        for (;;) co_await NextFrame();
    }
    Routine EndOfFrameLoop() {
        for (int i = 0; i < 3; ++i) {
            co_await EndOfFrame();
            Say("eof loop");
        }
    }
};

StartsAnotherOnExit::~StartsAnotherOnExit() {
    // The target may already be gone, in which case nothing is started.
    if (Runner* r = target.Get()) r->StartRoutine(r->Forever());
}

// Member order matters: the journal is declared before the world so that it is destroyed after it,
// and the runner reference is bound last, from the finished world.
struct Fixture {
    Journal j;
    World world;
    Runner& r;
    Fixture() : r(world.CreateObject("r").AddComponent<Runner>()) { r.j = &j; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
};

TEST(Routine, EachWaitResumesAtItsPointInTheFrame) {
    Fixture f;
    // One frame goes by first, so the routine starts in frame 1 and its "next" falls in frame 2.
    f.world.Frame();  // frame 1
    f.r.StartRoutine(f.r.Waits());
    f.Frames(8);
    // Seconds(0.05) from frame 2 (t = 2/60) ends at the first frame with t >= 5/60 (frame 5);
    // the next physics step after that (0.02 s steps: the fifth, at 0.10 s) falls in frame 6.
    EXPECT_EQ(f.j, (Journal{"1:begin", "2:next", "2:eof", "5:seconds", "6:physics"}));
}

TEST(Routine, AwaitingARoutineRunsItToItsEnd) {
    Fixture f;
    f.r.StartRoutine(f.r.Parent());
    f.Frames(2);
    EXPECT_EQ(f.j, (Journal{"0:child", "1:child done", "1:parent after child"}));
}

TEST(Routine, AWaitForTheEndOfTheFrameInsideThatPhaseWaitsForTheNextFrame) {
    Fixture f;
    f.r.StartRoutine(f.r.EndOfFrameLoop());
    f.Frames(3);
    // If the wait were met again within the same phase, all three lines would carry frame 1.
    EXPECT_EQ(f.j, (Journal{"1:eof loop", "2:eof loop", "3:eof loop"}));
}

TEST(Routine, StoppedByHandleOrByItsObjectAndNotResumedOnReactivation) {
    struct Case {
        const char* name;
        int how;
    };
    const Case cases[] = {{"stop by handle", 0},
                          {"object deactivated", 1},
                          {"parent deactivated", 2},
                          {"object destroyed", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        SceneObject& parent = f.world.CreateObject("parent");
        // The runner hangs under the parent so that the last two cases reach it only through the
        // hierarchy.
        f.r.GetTransform().SetParent(&parent.GetTransform());
        RoutineHandle h = f.r.StartRoutine(f.r.Forever());
        // Starting the routine gives "0:tick" and this frame "1:tick"; no later tick may follow.
        f.Frames(1);
        switch (c.how) {
            case 0:
                f.r.StopRoutine(h);
                break;
            case 1:
                f.r.GetSceneObject().SetActive(false);
                break;
            case 2:
                parent.SetActive(false);
                break;
            case 3:
                // The object itself goes only at the end of the next frame, yet its routine must
                // not tick in that frame.
                f.world.Destroy(parent);
                break;
        }
        f.Frames(2);
        // Activating the object again must not bring back a routine that its deactivation ended.
        if (c.how == 1) f.r.GetSceneObject().SetActive(true);
        if (c.how == 2) parent.SetActive(true);
        f.Frames(2);
        EXPECT_EQ(f.j, (Journal{"0:tick", "1:tick"}));
        EXPECT_EQ(f.world.Routines().Count(), 0u);
    }
}

TEST(Routine, StoppingRoutinesWhoseEndStartsAnotherOne) {
    // Each stopped routine starts one on the heir as it is torn down, so the task list grows
    // while it is walked.
    enum class Stop { Deactivated, Destroyed, StopAll, WorldTeardown };
    struct Case {
        const char* name;
        Stop how;
        // The routines still alive afterwards: the heir keeps the two it was handed, unless
        // everything is stopped. It is not compared once the world is gone.
        std::size_t left;
    };
    const Case cases[] = {{"object deactivated", Stop::Deactivated, 2},
                          {"object destroyed", Stop::Destroyed, 2},
                          {"every routine stopped", Stop::StopAll, 0},
                          {"world torn down", Stop::WorldTeardown, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world because the heir's routines still write into it during the
        // world's teardown.
        Journal j;
        auto world = std::make_unique<World>();
        Runner& doomed = world->CreateObject("doomed").AddComponent<Runner>();
        Runner& heir = world->CreateObject("heir").AddComponent<Runner>();
        doomed.j = heir.j = &j;
        for (int i = 0; i < 2; ++i) doomed.StartRoutine(doomed.StartsAnotherWhenStopped(&heir));
        switch (c.how) {
            case Stop::Deactivated:
                doomed.GetSceneObject().SetActive(false);
                break;
            case Stop::Destroyed:
                world->Destroy(doomed.GetSceneObject());
                // Destroy only marks the object; its routines are torn down during this frame,
                // hence "1:tick" below.
                world->Frame();
                break;
            case Stop::StopAll:
                // The heir's routines that start during this call are stopped by it too, which is
                // why none are left although both ticked.
                world->Routines().StopAll();
                break;
            case Stop::WorldTeardown:
                world.reset();
                break;
        }
        // The parentheses pick the constructor that repeats an entry: two equal lines, one for
        // each routine started on the heir.
        EXPECT_EQ(j, (Journal(2, c.how == Stop::Destroyed ? "1:tick" : "0:tick")));
        if (world) {
            EXPECT_EQ(world->Routines().Count(), c.left);
        }
    }
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Fixture f;
    RoutineHandle h;
    // The routine keeps the address of h, which receives its value once this call returns and
    // before the first frame resumes the routine.
    h = f.r.StartRoutine(f.r.StopsItself(&h));
    f.Frames(3);
    EXPECT_EQ(f.j, (Journal{"0:before", "1:still runs to its next wait"}));
    EXPECT_EQ(f.world.Routines().Count(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Fixture f;
    f.r.GetSceneObject().SetActive(false);
    testsupport::LogCapture log;
    RoutineHandle h = f.r.StartRoutine(f.r.Forever());
    EXPECT_TRUE(log.Contains("inactive"));
    EXPECT_FALSE(h);
    // The body did not run even to its first line, which would have written a tick.
    EXPECT_TRUE(f.j.empty());
}

TEST(Routine, AnErrorInsideARoutineReachesTheFrameBoundary) {
    struct Thrower : Component {
        Routine Boom() {
            co_await NextFrame();
            throw NotImplementedError("impossible state");
        }
    };
    World world;
    Thrower& t = world.CreateObject("t").AddComponent<Thrower>();
    t.StartRoutine(t.Boom());
    // The exception passes out of Frame to the caller, and the routine that threw is no longer
    // counted afterwards.
    EXPECT_THROW(world.Frame(), NotImplementedError);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
