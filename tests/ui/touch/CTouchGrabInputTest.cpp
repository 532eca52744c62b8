/*
 * Feeds scripted presses, releases and drags to the input component and checks what reaches the
 * indicator on the same object: a touch or a grab while the pointer is held, and a tap when a
 * short, still press ends. The fixture samples the indicator's flags after each frame, so a test
 * can count the frames in which a report was in force. The frame numbers in the scripts and the
 * frames run must agree.
 */
#include "ui/touch/CTouchGrabInput.h"

#include <gtest/gtest.h>

#include "platform/core/InputScript.h"
#include "ui/hints/HintTestScene.h"
#include "ui/touch/CTouchGrabIndicator.h"

using platform::Vec2;

namespace {

struct Reporting : hinttest::HintScene {
    CTouchGrabIndicator* indicator = nullptr;
    CTouchGrabInput* input = nullptr;
    platform::InputScript script;
    int touches = 0, grabs = 0;

    explicit Reporting(bool as_grab) {
        platform::SceneObject& root = Ui("TouchGrabIndicator");
        platform::SceneObject& group = Ui("HandGroup", &root);
        group.SetActive(false);
        {
            // The inner block ends the suspension only once both components exist and their fields
            // are set, ReportAsGrab included. Only the group is wired and no images, so the tests
            // here look at flags and position.
            platform::World::AwakeSuspension suspension(world);
            indicator = &root.AddComponent<CTouchGrabIndicator>();
            indicator->TouchGrabUI = group.GetComponent<platform::RectTransform>();
            input = &root.AddComponent<CTouchGrabInput>();
            input->ReportAsGrab = as_grab;
        }
        world.SetInputFeeder(
            [this](platform::Input& in, std::int64_t frame) { script.Feed(in, frame); });
    }
    // Hides the inherited method of the same name and steps one frame at a time, because the flags
    // have to be sampled after each frame to be counted.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame();
            touches += indicator->GetIsTouch() ? 1 : 0;
            grabs += indicator->GetIsGrab() ? 1 : 0;
        }
    }
};

TEST(CTouchGrabInput, AHeldPointerIsReportedEveryPhysicsStepAsATouchOrAGrab) {
    for (const bool as_grab : {false, true}) {
        SCOPED_TRACE(as_grab ? "grab" : "touch");
        Reporting scene(as_grab);
        // Down in frame 2 and up in frame 12 gives 12 - 2 = 10 held frames. The run goes on to
        // frame 15 so that a report after the release would spoil the count.
        scene.script.Press(2, Vec2(100, 100)).Release(12, Vec2(100, 100));
        scene.Frames(15);
        EXPECT_EQ(as_grab ? scene.grabs : scene.touches, 10) << "frames 2 to 11";
        EXPECT_EQ(as_grab ? scene.touches : scene.grabs, 0);
        EXPECT_FALSE(scene.indicator->GetIsTap()) << "held too long for a tap";
    }
}

TEST(CTouchGrabInput, AQuickStillPressIsATapWhereItWentDown) {
    struct Case {
        const char* name;
        int held_frames;
        Vec2 released_at;
        bool tap;
    };
    // Each row changes one thing from the first: a shift of 20 still counts as still, one of 200
    // does not, and 8 frames is too long.
    const Case cases[] = {
        {"quick and still", 2, Vec2(400, 500), true},
        {"quick, moved a little", 2, Vec2(420, 500), true},
        {"quick but swiped", 2, Vec2(600, 500), false},
        {"held", 8, Vec2(400, 500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reporting scene(false);
        scene.script.Press(2, Vec2(400, 500)).Release(2 + c.held_frames, c.released_at);
        // Stops on the release frame itself, while the tap's animation is still running and its
        // flag can be seen.
        scene.Frames(2 + c.held_frames);
        EXPECT_EQ(scene.indicator->GetIsTap(), c.tap);
        if (c.tap) {
            // The second row is released at x = 420, so this tells the press position from the
            // release position.
            EXPECT_EQ(Vec2(scene.indicator->TouchGrabUI->GetTransform().Position()),
                      Vec2(400, 500));
        }
    }
}

TEST(CTouchGrabInput, TheVisualiserFollowsAPressAcrossTheScreenAndGoesAfterTheRelease) {
    Reporting scene(false);
    const platform::RectTransform& group = *scene.indicator->TouchGrabUI.Get();
    scene.script.Drag(2, Vec2(100, 200), Vec2(900, 1600), 8);  // released at frame 10
    scene.Frames(2);
    ASSERT_TRUE(group.GetSceneObject().ActiveSelf());
    EXPECT_EQ(hinttest::ScreenOf(group), Vec2(100, 200));
    scene.Frames(4);
    const Vec2 midway = hinttest::ScreenOf(group);
    EXPECT_GT(midway.x, 100.0f);
    EXPECT_LT(midway.x, 900.0f);
    // Compares slopes, so the test need not know how the script spaces its steps: the halfway
    // point (500, 900) would give 700 / 400 = 1.75, the same as 1400 / 800.
    EXPECT_FLOAT_EQ((midway.y - 200.0f) / (midway.x - 100.0f), 1400.0f / 800.0f) << "on the line";
    scene.Frames(4);
    EXPECT_EQ(hinttest::ScreenOf(group), Vec2(900, 1600));
    // Two frames are run because the last report may still hold the group up for one step; the
    // next step without a report hides it.
    scene.Frames(2);
    EXPECT_FALSE(group.GetSceneObject().ActiveSelf()) << "no report, no hand";
    EXPECT_FALSE(scene.indicator->GetIsTap()) << "a drag is no tap";
}

}  // namespace
