/*
 * Drives the canvas version of the drag hint frame by frame and compares the hand's screen
 * position and scale with the script's phases. The fixture wires hand, ring, fill and an optional
 * trail template while Awake is held back, and a test's configure callback has the last word on
 * the settings. Extra drag points lengthen the drag and shift what follows, while a stop takes
 * effect when the running cycle ends. The trail tests follow a copy of the template that hangs
 * under the camera instead of under the hint.
 */
#include "ui/hints/CTouchDragUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "support/LogCapture.h"
#include "ui/anim/Easing.h"
#include "ui/hints/HintTestScene.h"

using hinttest::FrameSec;
using hinttest::Screen;
using hinttest::ScreenOf;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The hint as a scene holds it: a hand with a hold ring and fill under it, the ring and the
// fill hidden until a hold shows them.
struct DragHint : hinttest::HintScene {
    CTouchDragUI* hint = nullptr;
    platform::RectTransform* hand = nullptr;
    platform::RectTransform* ring = nullptr;
    platform::Image* fill = nullptr;
    SceneObject* trail_template = nullptr;

    // configure runs after the default wiring and before Awake, so it can both change settings and
    // take references away, as the test without a template does.
    template <class Configure>
    explicit DragHint(Configure configure, bool with_trail = false) {
        platform::World::AwakeSuspension suspension(world);
        SceneObject& root = Ui("TouchDragHint");
        hand = Ui("Hand", &root).GetComponent<platform::RectTransform>();
        ring = Ui("Ring", &hand->GetSceneObject()).GetComponent<platform::RectTransform>();
        ring->GetSceneObject().SetActive(false);
        SceneObject& fill_object = Ui("Fill", &hand->GetSceneObject());
        fill = &fill_object.AddComponent<platform::Image>();
        fill_object.SetActive(false);
        hint = &root.AddComponent<CTouchDragUI>();
        hint->TouchDragTransform = hand;
        hint->GrowTransform = ring;
        hint->FillImage = fill;
        if (with_trail) {
            SceneObject& templates = Ui("Templates", &root);
            // The holder is inactive, so the template stays hidden whatever its own switch says. A
            // trail that is active in the hierarchy must therefore have been moved out from under
            // it.
            templates.SetActive(false);
            trail_template = &TrailTemplate(hinttest::TrailBlueprint::Kind::World, &templates);
            hint->DragParticleEffect = true;
            hint->DragParticles = trail_template;
        }
        configure(*hint);
    }
    DragHint() : DragHint([](CTouchDragUI&) {}) {}

    Vec2 HandAt() const { return ScreenOf(*hand); }
    // One axis stands for the whole scale.
    float HandScale() const { return hand->LocalScale().x; }
};

// The tolerance is a hundredth of a screen unit, which absorbs float rounding on the way through
// the canvas.
void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

// Unclamped linear mix; tests pass a fraction that has already been eased.
Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// With the default points and timing, frames of 1/16 s: slide in over frames 1 to 16, press
// 17 to 21, hold 22 to 29, drag 30 to 45, let go 46 to 50, rest until 54, slide out 55 to 62;
// the next cycle begins a second later, at frame 79.
TEST(CTouchDragUI, ACycleSlidesInPressesHoldsDragsLetsGoAndSlidesOutThenRepeats) {
    DragHint scene;
    const Vec2 start = Screen({0.7f, -0.3f}), touch = Screen({0.5f, 0.4f}),
               drag = Screen({0.5f, 0.6f}), end = Screen({0.7f, -0.4f});
    EXPECT_FLOAT_EQ(scene.hint->TotalAnimationTime, 4.0f);
    EXPECT_EQ(CTouchDragUI::Instance.Get(), scene.hint);
    ExpectAt(scene.HandAt(), start);
    EXPECT_FLOAT_EQ(scene.HandScale(), 0.0f) << "it enters from nothing";

    struct Step {
        const char* name;
        int frame;
        Vec2 at;
        float scale;
        bool dragging;
    };
    // Slide in is eased at both ends, so half the time is half the way. Slide out starts slowly:
    // half its time gives 0.5 cubed = 0.125 of the way, and the scale falls by the same share, 1 -
    // 0.125 = 0.875. The dragging flag is up at frame 45, when the hand has arrived, and down
    // again once it has let go.
    const Step steps[] = {
        {"halfway in", 8, Mix(start, touch, 0.5f), 0.5f, false},
        {"in", 16, touch, 1.0f, false},
        {"pressed", 22, touch, 0.7f, false},
        {"still held", 29, touch, 0.7f, false},
        {"halfway through the drag", 37, Mix(touch, drag, 0.5f), 0.7f, true},
        {"dragged", 45, drag, 0.7f, true},
        {"let go", 51, drag, 1.0f, false},
        {"halfway out", 58, Mix(drag, end, 0.125f), 0.875f, false},
        {"gone", 63, end, 0.0f, false},
        {"waiting for the next cycle", 78, end, 0.0f, false},
    };
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each row gives an absolute frame, so just the difference is run: from 8 to 16 is 8
        // frames.
        scene.Frames(step.frame - frame);
        frame = step.frame;
        ExpectAt(scene.HandAt(), step.at);
        EXPECT_NEAR(scene.HandScale(), step.scale, 1e-4f);
        EXPECT_EQ(scene.hint->GetIsDragging(), step.dragging);
    }
    scene.Frames(1);  // frame 79: the next cycle's first step
    // The first step is one frame into a slide of 1 s, so t = 1/16 and the eased value is 4 * t
    // cubed, about 0.001. A cycle that began a frame early or late would miss it.
    const float first_step = Easing::InOutCubic(FrameSec / 1.0f);
    ExpectAt(scene.HandAt(), Mix(start, touch, first_step));
    EXPECT_NEAR(scene.HandScale(), first_step, 1e-6f);
}

TEST(CTouchDragUI, SetDragPositionsPressesAtTheTapPointAndLeavesFromTheDragEnd) {
    DragHint scene;
    const Vec3 tap(-1.0f, -2.0f, 8.0f), drag_end(1.5f, 1.0f, 8.0f);
    // The points are given in world space and stored as the hint's screen points, so the expected
    // values go through the same camera. EndPosition is overwritten as well, which is why the
    // slide out stays in place.
    scene.hint->SetDragPositions(tap, drag_end);
    const Vec2 tap_screen = Vec2(scene.camera->WorldToScreenPoint(tap));
    const Vec2 end_screen = Vec2(scene.camera->WorldToScreenPoint(drag_end));
    ExpectAt(Screen(scene.hint->TouchPosition), tap_screen);
    ExpectAt(Screen(scene.hint->DragPosition), end_screen);
    ExpectAt(Screen(scene.hint->EndPosition), end_screen);

    // The press ends with frame 21, so by 22 the hand must be at the tap point.
    scene.Frames(22);
    ExpectAt(scene.HandAt(), tap_screen);
    scene.Frames(24);  // frame 46: the drag is over
    ExpectAt(scene.HandAt(), end_screen);
    // The slide out has no way to go: the hand shrinks to nothing where the drag ended.
    for (int frame = 55; frame <= 63; ++frame) {
        // The first pass covers the 9 frames from 46 to 55, the later ones a single frame each, so
        // the position is checked throughout the slide out.
        scene.Frames(frame == 55 ? 9 : 1);
        ExpectAt(scene.HandAt(), end_screen);
    }
    EXPECT_FLOAT_EQ(scene.HandScale(), 0.0f);
}

// Stop is a request: the hint stays visible until the cycle ends at frame 63 and then deactivates
// its own object. A Play before that point withdraws the request; a Play afterwards activates the
// object again and begins a new cycle.
TEST(CTouchDragUI, StopFinishesTheCycleThenHidesAndTheNextShowingStartsAfresh) {
    struct Case {
        const char* name;
        bool play_again_before_the_end;  // a Play after the Stop keeps the hint
        bool hidden_at_the_end;
    };
    const Case cases[] = {{"stopped", false, true}, {"stopped, then shown again", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragHint scene;
        scene.Frames(37);  // mid-drag
        scene.hint->Stop();
        EXPECT_TRUE(scene.hint->GetIsStopping());
        if (c.play_again_before_the_end) scene.hint->Play();
        scene.Frames(24);  // frame 61: still sliding out
        EXPECT_TRUE(scene.hint->GetSceneObject().ActiveSelf());
        // Frame 61 is one of the last of the slide out, so a scale above zero shows that the cycle
        // was not cut short.
        EXPECT_GT(scene.HandScale(), 0.0f);
        scene.Frames(2);
        EXPECT_EQ(!scene.hint->GetSceneObject().ActiveSelf(), c.hidden_at_the_end);
        // The rest needs a hidden hint, so the case that kept it showing ends here.
        if (!c.hidden_at_the_end) continue;

        scene.hint->Play();  // the cycle starts, and makes its first step, at once
        EXPECT_TRUE(scene.hint->GetSceneObject().ActiveSelf());
        EXPECT_NEAR(scene.HandScale(), Easing::InOutCubic(FrameSec), 1e-6f) << "a fresh cycle";
        // Play has made one step already, so 63 more frames pass the end of this cycle. Had the
        // old request survived, the hint would have hidden itself again.
        scene.Frames(63);
        EXPECT_TRUE(scene.hint->GetSceneObject().ActiveSelf()) << "the stop was done with";
    }
}

TEST(CTouchDragUI, HidingTheHintMidCycleForgetsAStopItWasAskedFor) {
    DragHint scene;
    scene.Frames(10);
    scene.hint->Stop();
    // Deactivating the object drops the pending stop together with the cycle it belonged to.
    scene.hint->GetSceneObject().SetActive(false);
    EXPECT_FALSE(scene.hint->GetIsStopping());
    scene.hint->Play();
    // Long enough to pass a cycle's end at frame 63, where a stop still remembered would hide the
    // hint.
    scene.Frames(70);
    EXPECT_TRUE(scene.hint->GetSceneObject().ActiveSelf());
}

TEST(CTouchDragUI, TapAndHoldShowsTheGrowingRingAndTheFillDuringTheHoldOnly) {
    DragHint scene([](CTouchDragUI& hint) { hint.TapAndHold = true; });
    std::vector<int> shown_frames;
    // Runs one frame at a time up to the pause before the next cycle, so a ring that flashed up
    // outside the hold would be recorded.
    for (int frame = 1; frame <= 78; ++frame) {
        scene.Frames(1);
        const bool ring = scene.ring->GetSceneObject().ActiveSelf();
        EXPECT_EQ(ring, scene.fill->GetSceneObject().ActiveSelf()) << "frame " << frame;
        if (ring) shown_frames.push_back(frame);
        // Frame 25 is the fourth of the eight hold frames, so 4/8 = 0.5 for both ring and fill.
        if (frame == 25) {
            EXPECT_FLOAT_EQ(scene.ring->LocalScale().x, 0.5f);
            EXPECT_FLOAT_EQ(scene.fill->FillAmount(), 0.5f);
        }
    }
    // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
    // was shown.
    ASSERT_FALSE(shown_frames.empty());
    EXPECT_EQ(shown_frames.front(), 22);
    EXPECT_EQ(shown_frames.back(), 29);
    EXPECT_EQ(shown_frames.size(), 8u);
}

TEST(CTouchDragUI, TheHandGlidesOnToEachExtraDragPointAndLetsGoAtTheLast) {
    const Vec2 first(0.2f, 0.6f), last(0.8f, 0.7f);
    // The lambda captures the two points by reference, which is fine because configure is called
    // within the constructor and not kept.
    DragHint scene([&](CTouchDragUI& hint) {
        hint.DragPositions = {first, last};
        hint.DragDurations = {0.5f, 0.0f};  // the last is reached at once
    });
    const Vec2 drag = Screen(scene.hint->DragPosition);
    // The usual drag ends at frame 45; the extra points follow it before the hand lets go.
    scene.Frames(45);
    ExpectAt(scene.HandAt(), drag);
    // Half a second is 8 frames, so 4 of them are half the way.
    scene.Frames(4);  // halfway to the first extra point
    ExpectAt(scene.HandAt(), Mix(drag, Screen(first), 0.5f));
    EXPECT_TRUE(scene.hint->GetIsDragging());
    scene.Frames(5);  // frame 54: there, and on to the last at once
    ExpectAt(scene.HandAt(), Screen(last));
    scene.Frames(5);
    EXPECT_FALSE(scene.hint->GetIsDragging());
    EXPECT_NEAR(scene.HandScale(), 1.0f, 1e-4f);
    ExpectAt(scene.HandAt(), Screen(last));
    // The first extra point adds 8 frames and the second none, so the middle of the slide out
    // moves from frame 58 to 58 + 8 = 66. As before, half its time covers 0.125 of the way.
    scene.Frames(7);  // frame 66: halfway through a slide out that starts at the last point
    ExpectAt(scene.HandAt(), Mix(Screen(last), Screen(scene.hint->EndPosition), 0.125f));
}

TEST(CTouchDragUI, AnExtraPointWithoutADurationTakesTheDragDurationAndSaysSo) {
    // The capture has to exist before the hint, because the message is logged while the fixture is
    // being built.
    testsupport::LogCapture log;
    const Vec2 extra(0.2f, 0.6f);
    DragHint scene([&](CTouchDragUI& hint) { hint.DragPositions = {extra}; });
    EXPECT_TRUE(log.Contains("DragDurations has fewer entries than DragPositions"));
    // The default drag takes 16 frames, so 8 are half of the borrowed duration.
    scene.Frames(45 + 8);  // half of DragDuration past the drag point
    ExpectAt(scene.HandAt(), Mix(Screen(scene.hint->DragPosition), Screen(extra), 0.5f));
}

TEST(CTouchDragUI, ATrailUnderTheCameraFollowsTheHandWhileItDrags) {
    DragHint scene([](CTouchDragUI&) {}, true);
    // The copy is looked for after the first frame, when DragParticles has been changed to refer
    // to it.
    scene.Frames(1);
    ASSERT_NE(scene.hint->DragParticles.Get(), scene.trail_template) << "a copy, not the template";
    SceneObject& trail = *scene.hint->DragParticles.Get();
    auto* system = trail.GetComponent<platform::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(trail.Parent(), &scene.camera->GetSceneObject());
    EXPECT_TRUE(trail.ActiveInHierarchy());
    // Simulating in the camera's space makes the particles already drawn move along with the
    // camera.
    EXPECT_EQ(system->CustomSimulationSpace().Get(), &scene.camera->GetTransform());

    scene.Frames(28);
    EXPECT_FALSE(system->IsEmitting()) << "no trail before the drag";
    for (int frame = 30; frame <= 45; ++frame) {
        scene.Frames(1);
        EXPECT_TRUE(system->IsEmitting()) << "frame " << frame;
        // The point is worked out from the hand's position in this same frame, at a depth of 0.5.
        // A trail placed before the hand had moved would lag one frame behind and fail.
        const Vec3 under_hand = scene.camera->ScreenToWorldPoint(Vec3(scene.HandAt(), 0.5f));
        EXPECT_LT(glm::length(trail.GetTransform().Position() - under_hand), 1e-4f);
    }
    scene.Frames(2);
    EXPECT_FALSE(system->IsEmitting());

    // Cycles repeat every 78 frames, so the drag that began at frame 30 begins again at 30 + 78 =
    // 108.
    scene.Frames(61);  // frame 108: the next cycle drags
    EXPECT_TRUE(system->IsEmitting());
    scene.hint->GetSceneObject().SetActive(false);
    EXPECT_FALSE(system->IsEmitting()) << "a hidden hint leaves no trail behind";
    // The trail is a child of the camera, so destroying the hint's object does not take it along
    // by hierarchy; the hint has to destroy it as well.
    scene.world.Destroy(scene.hint->GetSceneObject());
    scene.Frames(1);
    EXPECT_EQ(scene.camera->GetSceneObject().ChildCount(), 0u) << "the trail went with the hint";
}

TEST(CTouchDragUI, ATrailWithoutACameraOrATemplateIsReportedAndLeftOut) {
    struct Case {
        const char* name;
        bool template_given;
        bool camera_on;
        const char* error;
    };
    const Case cases[] = {
        {"no template", false, true, "DragParticles is not assigned!"},
        {"no camera", true, false, "CTouchDragUI: no main camera to carry the trail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        DragHint scene(
            [&](CTouchDragUI& hint) {
                if (!c.template_given) hint.DragParticles = {};
            },
            true);
        // The camera is turned off after construction and still reported, so the trail is set up
        // later than Awake, once frames run.
        scene.camera->SetEnabled(c.camera_on);
        // Frame 40 lies within the drag, frames 30 to 45, where the trail would have been in use.
        scene.Frames(40);
        EXPECT_TRUE(log.Contains(c.error));
        // The hint clears its own flag after the failure, so the later phases go on as for a hint
        // without a trail.
        EXPECT_FALSE(scene.hint->DragParticleEffect);
        EXPECT_TRUE(scene.hint->GetIsDragging()) << "the hint plays on without its trail";
    }
}

}  // namespace
