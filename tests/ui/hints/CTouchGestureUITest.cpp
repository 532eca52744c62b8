/*
 * Runs scripted finger gestures and checks finger, caption, hold gauge and trails at chosen
 * frames. A script is a list of actions whose flags choose what changes; each action lasts its
 * duration plus one frame, and the list is repeated up to LoopLimit. Play makes the first step at
 * once, so the tests run one frame beforehand and count the script from frame 1. Trails move
 * between the hint and its pool as actions switch them on and off, and a stop, a touch or a long
 * swipe ends the script early.
 */
#include "ui/hints/CTouchGestureUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/InputScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/anim/Easing.h"
#include "ui/hints/HintTestScene.h"

using hinttest::FrameSec;
using hinttest::Screen;
using hinttest::ScreenOf;
using platform::SceneObject;
using platform::Vec2;
using Flag = ETouchGestureActionType;

namespace {

// Fields not set here keep the action's own defaults; tests fill in Alpha, Scale or OverrideText
// afterwards when a flag calls for them. Position matters to actions with the Move flag, so the
// others leave it at the centre.
CTouchGestureAction Action(Flag type, float duration, Vec2 position = {0.5f, 0.5f}) {
    CTouchGestureAction action;
    action.ActionType = type;
    action.Duration = duration;
    action.Position = position;
    return action;
}

// The hint as a scene holds it: a finger with a hold gauge, a parent of the trails with the
// trail template in it, a touch burst and a caption that can blink.
struct GestureHint : hinttest::HintScene {
    CTouchGestureUI* hint = nullptr;
    platform::RectTransform* finger = nullptr;
    platform::CanvasGroup* finger_alpha = nullptr;
    platform::Image* fill = nullptr;
    platform::RectTransform* ring = nullptr;
    SceneObject* trails = nullptr;
    SceneObject* trail_template = nullptr;
    platform::UiParticleSystem* burst = nullptr;
    platform::Text* caption = nullptr;
    platform::CanvasGroup* caption_alpha = nullptr;
    // Counts finished passes through the action list, not finished scripts: a LoopLimit of 2
    // brings it to 2.
    int runs = 0;

    // Awake waits until the constructor ends, so the hint wakes with its references and the test's
    // settings complete. An empty configure is skipped, since calling an empty std::function
    // throws.
    explicit GestureHint(const std::function<void(CTouchGestureUI&)>& configure = {}) {
        platform::World::AwakeSuspension suspension(world);
        SceneObject& root = Ui("TouchGestureHint");
        trails = &Ui("Trails", &root);
        trail_template = &TrailTemplate(hinttest::TrailBlueprint::Kind::Ui, trails);
        SceneObject& burst_object = Ui("Burst", &root);
        burst = &burst_object.AddComponent<platform::UiParticleSystem>();
        // No emission of its own, so the burst gives off particles just when told to.
        burst->SetEmissionRate(0.0f);
        SceneObject& finger_object = Ui("Finger", &root);
        finger = finger_object.GetComponent<platform::RectTransform>();
        finger_alpha = &finger_object.AddComponent<platform::CanvasGroup>();
        fill = &Ui("HoldFill", &finger_object).AddComponent<platform::Image>();
        ring = Ui("HoldRing", &finger_object).GetComponent<platform::RectTransform>();
        SceneObject& caption_object = Ui("Caption", &root);
        caption = &caption_object.AddComponent<platform::Text>();
        caption_alpha = &caption_object.AddComponent<platform::CanvasGroup>();

        hint = &root.AddComponent<CTouchGestureUI>();
        hint->TouchTransform = finger;
        hint->TouchAlpha = finger_alpha;
        hint->HoldFill = fill;
        hint->HoldDilate = ring;
        hint->ParticlesTemplate = trail_template;
        hint->ParticlesParent = trails->GetComponent<platform::RectTransform>();
        hint->TouchEffect = burst;
        hint->Title = caption;
        hint->TitleAlpha = caption_alpha;
        // The callback holds this, so the fixture must stay at the address where it was built.
        hint->OnTouchGestureMainLoopCompletedCallback = [this] { ++runs; };
        // Runs last, so a test can replace what was assigned above.
        if (configure) configure(*hint);
    }

    // Plays with a frame behind it, so that its first step has a frame time.
    void PlayAfterAFrame() {
        Frames(1);
        // The first step happens inside this call, which makes the current frame the script's
        // frame 1 in the counts below.
        hint->Play();
    }
    // Reads the part's own switch and ignores its parents, so a part under an inactive root can
    // still count as shown.
    bool Shown(const platform::Component& part) const { return part.GetSceneObject().ActiveSelf(); }
};

void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

// A step of d seconds runs while its time is at most d: d / (1/16 s) + 1 frames.
TEST(CTouchGestureUI, TheDefaultScriptWaitsAboutASecondHidesTheCaptionAndEnds) {
    // The default action takes 1 s, hence 16 + 1 = 17 frames. Play uses the first and the 16 below
    // the rest; the frame after that ends the script.
    GestureHint scene([](CTouchGestureUI& hint) { hint.ShowTitleOnAwake = true; });
    EXPECT_FALSE(scene.Shown(*scene.finger)) << "hidden until played";
    scene.PlayAfterAFrame();
    EXPECT_TRUE(scene.Shown(*scene.finger));
    EXPECT_TRUE(scene.Shown(*scene.caption));
    scene.Frames(16);
    EXPECT_TRUE(scene.hint->IsScriptRunning());
    const Vec2 finger_at = ScreenOf(*scene.finger);
    scene.Frames(1);
    EXPECT_FALSE(scene.hint->IsScriptRunning());
    EXPECT_FALSE(scene.Shown(*scene.caption));
    EXPECT_TRUE(scene.Shown(*scene.finger)) << "it stays at its last pose";
    EXPECT_EQ(ScreenOf(*scene.finger), finger_at) << "nothing moved";
    EXPECT_EQ(scene.runs, 1);
}

TEST(CTouchGestureUI, TheFingerMovesScalesAndFadesStepByStepForEachRunOfTheList) {
    const Vec2 a(0.2f, 0.2f), b(0.6f, 0.3f);
    int bound_calls = 0;
    GestureHint scene([&](CTouchGestureUI& hint) {
        // A duration of zero still takes one frame, 0 + 1, and lands directly on its target
        // values.
        CTouchGestureAction appear = Action(Flag::Move | Flag::SetAlpha, 0.0f, a);
        appear.Alpha = 0.0f;
        CTouchGestureAction slide = Action(Flag::Move | Flag::SetAlpha, 0.5f, b);
        CTouchGestureAction shrink = Action(Flag::Scale, 0.25f);
        shrink.Scale = Vec2(0.5f, 0.5f);
        // One pass takes 1 + 9 + 5 = 15 frames: the jump on frame 1, the slide on 2 to 10 and the
        // shrink on 11 to 15.
        hint.GestureActions = {appear, slide, shrink};
        hint.LoopLimit = 2;
        // The bound listeners and the completion callback are two separate notices of the same
        // event, so both are counted.
        hint.CallMethods.AddListener([&] { ++bound_calls; });
    });
    scene.PlayAfterAFrame();  // frame 1: a step of no length ends where it goes, at once
    ExpectAt(ScreenOf(*scene.finger), Screen(a));
    EXPECT_FLOAT_EQ(scene.finger_alpha->Alpha(), 0.0f);

    struct Step {
        const char* name;
        int frame;
        Vec2 at;
        float alpha;
        float scale;
    };
    // The middle of the slide: frame 5 is its fourth step, 4/16 s of 0.5 s. Position and alpha
    // share this one eased value.
    const float eased = Easing::InOutCubic(0.5f);
    // The shrink is at 2/16 of 0.25 s on frame 12, so its scale is halfway from 1 to 0.5, or 0.75.
    // On frame 15 its time is 5/16 s, beyond the duration; the value has to be clamped or the
    // finger would shrink past 0.5.
    const Step steps[] = {
        {"halfway along the slide", 5, Screen(a + (b - a) * eased), eased, 1.0f},
        {"slid", 10, Screen(b), 1.0f, 1.0f},
        {"halfway shrunk", 12, Screen(b), 1.0f, 0.75f},
        {"shrunk, exactly: the last step's time passes the duration", 15, Screen(b), 1.0f, 0.5f},
    };
    int frame = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        scene.Frames(step.frame - frame);
        frame = step.frame;
        ExpectAt(ScreenOf(*scene.finger), step.at);
        EXPECT_NEAR(scene.finger_alpha->Alpha(), step.alpha, 1e-5f);
        EXPECT_NEAR(scene.finger->LocalScale().x, step.scale, 1e-5f);
        // The action's scale has two components, so the depth scale must be left at 1.
        EXPECT_FLOAT_EQ(scene.finger->LocalScale().z, 1.0f);
    }
    EXPECT_EQ(scene.runs, 0);
    scene.Frames(1);  // frame 16: the list has run; the second run starts over
    EXPECT_EQ(scene.runs, 1);
    EXPECT_EQ(bound_calls, 1);
    // The second pass makes its first step in the frame that ends the first, so no frame is lost
    // between them.
    ExpectAt(ScreenOf(*scene.finger), Screen(a));
    // 16 + 15 = 31, the frame after the second pass's last step.
    scene.Frames(15);
    EXPECT_EQ(scene.runs, 2);
    EXPECT_EQ(bound_calls, 2);
    EXPECT_FALSE(scene.hint->IsScriptRunning()) << "two runs, as LoopLimit says";
}

TEST(CTouchGestureUI, TheCaptionShowsWithTheActionsTextAndHidesAtTheEndOfItsAction) {
    GestureHint scene([](CTouchGestureUI& hint) {
        // Showing the caption and replacing its text are separate flags, combined here.
        CTouchGestureAction show = Action(Flag::TextOn | Flag::OverrideText, 0.25f);
        show.OverrideText = "SWIPE";
        hint.GestureActions = {show, Action(Flag::TextOff, 0.25f), Action(Flag::None, 1.0f)};
    });
    EXPECT_FALSE(scene.Shown(*scene.caption));
    scene.PlayAfterAFrame();
    EXPECT_TRUE(scene.Shown(*scene.caption));
    EXPECT_EQ(scene.caption->GetText(), "SWIPE");
    // Five frames for the first action and five for the second bring the script to frame 10.
    // TextOff works at the end of its action, so the caption stays up throughout it.
    scene.Frames(9);  // both steps of five frames
    EXPECT_TRUE(scene.Shown(*scene.caption));
    scene.Frames(1);
    EXPECT_FALSE(scene.Shown(*scene.caption));
}

TEST(CTouchGestureUI, TheHoldGaugeFillsOverItsActionAndThenHides) {
    GestureHint scene([](CTouchGestureUI& hint) {
        // The closing action without flags keeps the script going, so the gauge must be hidden by
        // its own action and not by the script's end.
        hint.GestureActions = {Action(Flag::HoldEffect, 0.5f), Action(Flag::HoldEffect, 0.0f),
                               Action(Flag::None, 1.0f)};
    });
    EXPECT_FALSE(scene.Shown(*scene.fill));
    EXPECT_FALSE(scene.Shown(*scene.ring));
    scene.PlayAfterAFrame();
    // Frame 4 is 4/16 s into a hold of 0.5 s, which fills half the gauge and grows the ring to
    // half size.
    scene.Frames(3);  // a quarter of a second in
    EXPECT_TRUE(scene.Shown(*scene.fill));
    EXPECT_TRUE(scene.Shown(*scene.ring));
    EXPECT_FLOAT_EQ(scene.fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(scene.ring->LocalScale().x, 0.5f);
    // Frame 9 is the ninth and last of this hold, and the gauge is already hidden in it.
    scene.Frames(5);
    EXPECT_FALSE(scene.Shown(*scene.fill)) << "full, and gone";
    scene.Frames(2);  // the hold of no length shows nothing
    EXPECT_FALSE(scene.Shown(*scene.fill));
    EXPECT_FALSE(scene.Shown(*scene.ring));
}

TEST(CTouchGestureUI, ATrailDrawnAlongAMoveIsLetGoFadesAndComesBackToThePool) {
    const Vec2 from(0.2f, 0.5f), to(0.8f, 0.5f);
    GestureHint scene([&](CTouchGestureUI& hint) {
        // The first action puts the finger at the start without a trail, so no particles are drawn
        // on the way there. The last one leaves the script running while the trail fades.
        hint.GestureActions = {Action(Flag::Move, 0.0f, from),
                               Action(Flag::Move | Flag::ParticleOn, 0.5f, to),
                               Action(Flag::ParticleOff, 0.25f), Action(Flag::None, 2.0f)};
    });
    const CTouchGestureTrailPool& pool = scene.hint->Trails();
    // Awake has filled the pool, so three trails are ready before Play.
    ASSERT_EQ(pool.Idle().size(), 3u);
    EXPECT_EQ(pool.Idle().front().Object.Get(), scene.trail_template) << "the template's own";
    for (const auto& trail : pool.Idle()) {
        EXPECT_FALSE(trail.Object->ActiveSelf());
        EXPECT_EQ(trail.Object->Parent(), scene.trails);
    }

    scene.PlayAfterAFrame();
    scene.Frames(1);  // the move with the trail begins
    platform::UiParticleSystem* trail = scene.hint->AttachedTrail();
    // Has to stop on null, because the trail is dereferenced from here to the end of the test.
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(&trail->GetSceneObject(), scene.trail_template) << "the last idle trail";
    EXPECT_TRUE(trail->GetSceneObject().ActiveSelf());
    // Trails are taken from the back of the idle list, so the template's own, at the front, stays
    // where it is.
    EXPECT_EQ(pool.Idle().size(), 2u);
    scene.Frames(8);
    // The move lasts nine frames, so more than ten particles means more than one a frame, spread
    // along the path and not dropped once at each stop.
    EXPECT_GT(trail->ParticleCount(), 10) << "particles all along the way";
    // Both ends of the move have the same height, so a particle off that line was emitted from a
    // wrong position.
    for (const platform::UiParticle& p : trail->Particles()) {
        EXPECT_NEAR(p.Position.y, Screen(from).y, 1e-3f);
    }
    // ParticleOff takes frames 11 to 15 and lets go when it ends, so frame 16 finds the trail
    // parked. It is still visible and has left the finger.
    scene.Frames(6);  // the let go, at the end of its step
    EXPECT_EQ(scene.hint->AttachedTrail(), nullptr);
    ASSERT_EQ(pool.Pending().size(), 1u);
    EXPECT_FALSE(trail->IsEmitting()) << "a trail left behind adds nothing more";
    EXPECT_GT(trail->ParticleCount(), 0);
    EXPECT_TRUE(trail->GetSceneObject().ActiveSelf()) << "it fades where it is";

    // Frame 26 lies well inside the closing action of 33 frames, so trails are recycled while the
    // script runs and do not wait for it to end.
    scene.Frames(10);  // its particles have died
    EXPECT_TRUE(pool.Pending().empty());
    EXPECT_EQ(pool.Idle().size(), 3u);
    EXPECT_FALSE(trail->GetSceneObject().ActiveSelf());
    EXPECT_EQ(trail->GetTransform().LocalPosition(), platform::Vec3(0.0f));
}

TEST(CTouchGestureUI, StopImmediateEndsTheScriptAndTidiesEverythingAtOnce) {
    GestureHint scene([](CTouchGestureUI& hint) {
        hint.ShowTitleOnAwake = true;
        // The first two actions take five frames each. Frame 13 is then the third frame of the
        // last one, with the first trail parked and a second in use.
        hint.GestureActions = {
            Action(Flag::Move | Flag::ParticleOn, 0.25f, {0.2f, 0.5f}),
            Action(Flag::Move | Flag::ParticleOff, 0.25f, {0.8f, 0.5f}),
            Action(Flag::Move | Flag::ParticleOn | Flag::HoldEffect, 1.0f, {0.2f, 0.2f})};
    });
    scene.PlayAfterAFrame();
    scene.Frames(12);  // one trail fading, another attached, the gauge filling
    platform::UiParticleSystem* attached = scene.hint->AttachedTrail();
    ASSERT_NE(attached, nullptr);
    // Of the three pooled trails one is fading, one attached and one idle.
    ASSERT_EQ(scene.hint->Trails().Pending().size(), 1u);
    ASSERT_TRUE(scene.Shown(*scene.fill));

    scene.hint->StopImmediate();
    EXPECT_FALSE(scene.hint->IsScriptRunning());
    EXPECT_FALSE(scene.Shown(*scene.finger));
    EXPECT_FALSE(scene.Shown(*scene.caption));
    EXPECT_FALSE(scene.Shown(*scene.fill));
    EXPECT_FALSE(attached->IsEmitting());
    // The attached trail stops emitting but does not go back to the pool, so the idle count below
    // is 1 + 1 = 2 and not 3.
    EXPECT_EQ(scene.hint->AttachedTrail(), attached) << "it stays attached";
    EXPECT_TRUE(scene.hint->Trails().Pending().empty()) << "the fading one is recycled now";
    EXPECT_EQ(scene.hint->Trails().Idle().size(), 2u);
}

TEST(CTouchGestureUI, ThePlayersTouchOrALongEnoughSwipeStopsTheHint) {
    const Vec2 first(100, 100);
    // Swipe lengths are shares of the screen's diagonal, so the cases put presses at 0.19 and 0.21
    // of it, just either side of the limit of 0.2.
    const float diagonal = std::hypot(hinttest::ScreenWidth, hinttest::ScreenHeight);
    struct Case {
        const char* name;
        bool stop_on_touch;
        float swipe_length;
        std::vector<Vec2> presses;
        bool stopped;
    };
    // A negative swipe length turns that check off; compared as a plain number, it would be
    // exceeded by every distance. In the case of three presses, the second is too near to stop the
    // hint. If the mark were dropped at that point, the third press would just set a new one and
    // the hint would play on.
    const Case cases[] = {
        {"any touch", true, -1.0f, {first}, true},
        {"the first press only marks its place", false, 0.2f, {first}, false},
        {"a second press near the first",
         false,
         0.2f,
         {first, first + Vec2(0.19f * diagonal, 0)},
         false},
        {"a second press a fifth of the diagonal away",
         false,
         0.2f,
         {first, first + Vec2(0.21f * diagonal, 0)},
         true},
        {"the mark stays for later presses",
         false,
         0.2f,
         {first, first + Vec2(100, 0), first + Vec2(0, 0.21f * diagonal)},
         true},
        {"neither way", false, -1.0f, {first, Vec2(1000, 1800)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureHint scene([&](CTouchGestureUI& hint) {
            hint.StopOnTouch = c.stop_on_touch;
            hint.StopOnSwipeLength = c.swipe_length;
            // Five seconds is far longer than the frames run below, so a script that has ended was
            // stopped by input.
            hint.GestureActions = {Action(Flag::None, 5.0f)};
        });
        platform::InputScript script;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Taps go on frames 3, 5 and 7, with a frame between them so that each counts as a new
            // press.
            script.Tap(static_cast<std::int64_t>(3 + 2 * i), c.presses[i]);
        }
        scene.world.SetInputFeeder(
            [&script](platform::Input& input, std::int64_t frame) { script.Feed(input, frame); });
        scene.PlayAfterAFrame();
        scene.Frames(10);
        EXPECT_EQ(!scene.hint->IsScriptRunning(), c.stopped);
        EXPECT_EQ(!scene.Shown(*scene.finger), c.stopped);
    }
}

TEST(CTouchGestureUI, PlayGoesOnWhileTheScriptRunsAndStartsItAgainOnceItHasEnded) {
    const Vec2 a(0.2f, 0.2f), b(0.8f, 0.8f);
    GestureHint scene([&](CTouchGestureUI& hint) {
        hint.GestureActions = {Action(Flag::Move, 0.0f, a), Action(Flag::Move, 1.0f, b)};
    });
    scene.PlayAfterAFrame();
    // Frame 10 is 9/16 s into the move, a little past its middle and far from both ends.
    scene.Frames(9);
    const Vec2 halfway = ScreenOf(*scene.finger);
    // Playing a running script must leave its time alone, so the finger is compared exactly with
    // where it was.
    scene.hint->Play();
    EXPECT_EQ(ScreenOf(*scene.finger), halfway) << "not back to the first action";
    // The second action ends with frame 18, so by frame 20 the script is over and the finger rests
    // on b.
    scene.Frames(10);
    EXPECT_FALSE(scene.hint->IsScriptRunning());
    ExpectAt(ScreenOf(*scene.finger), Screen(b));
    scene.hint->Play();  // a finished script would otherwise show a finger that never moves
    EXPECT_TRUE(scene.hint->IsScriptRunning());
    // The first action has no length, so it is finished within Play and the finger is back at a
    // before another frame runs.
    ExpectAt(ScreenOf(*scene.finger), Screen(a));
}

TEST(CTouchGestureUI, PlayOnAwakeStartsOverWhenEnabledAgain) {
    const Vec2 a(0.2f, 0.2f), b(0.8f, 0.8f);
    GestureHint scene([&](CTouchGestureUI& hint) {
        hint.PlayOnAwake = true;
        hint.GestureActions = {Action(Flag::Move, 0.0f, a), Action(Flag::Move, 1.0f, b)};
    });
    // Play is not called here: waking at the end of the fixture's constructor has started the
    // script.
    EXPECT_TRUE(scene.hint->IsScriptRunning());
    scene.Frames(10);
    scene.hint->GetSceneObject().SetActive(false);
    // The finger's own switch is off, not just its parent's, so the hint has hidden it in answer
    // to being disabled.
    EXPECT_FALSE(scene.Shown(*scene.finger));
    scene.Frames(1);
    scene.hint->GetSceneObject().SetActive(true);
    EXPECT_TRUE(scene.hint->IsScriptRunning());
    // The script does not resume at the place where it was disabled but begins again with the jump
    // to a.
    ExpectAt(ScreenOf(*scene.finger), Screen(a));
}

TEST(CTouchGestureUI, FinishAfterThisRunEndsTheScriptWhenTheListHasRun) {
    GestureHint scene([](CTouchGestureUI& hint) {
        hint.ShowTitleOnAwake = true;
        hint.LoopLimit = 3;
        hint.GestureActions = {Action(Flag::None, 0.25f)};
    });
    scene.PlayAfterAFrame();
    scene.Frames(2);
    // Asked for on frame 3 of a pass of five frames: the pass still completes and is counted, and
    // the other two that LoopLimit allows are dropped.
    scene.hint->FinishAfterThisRun();
    scene.Frames(3);
    EXPECT_EQ(scene.runs, 1);
    EXPECT_FALSE(scene.hint->IsScriptRunning());
    EXPECT_FALSE(scene.Shown(*scene.caption));
    // Play clears the request, so three full passes of five frames fit into the 20 below and the
    // count goes from 1 to 4.
    scene.hint->Play();  // which plays on past a run again
    scene.Frames(20);
    EXPECT_EQ(scene.runs, 4);
}

TEST(CTouchGestureUI, ScriptsWithNothingToRunEndAtOnce) {
    struct Case {
        const char* name;
        int loop_limit;
        std::vector<CTouchGestureAction> actions;
    };
    // Either the pass count or the list is empty. The second case matters most: five passes over
    // nothing must end without waiting for a frame.
    const Case cases[] = {
        {"no run asked for", 0, {CTouchGestureAction{}}},
        {"no action", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureHint scene([&](CTouchGestureUI& hint) {
            hint.ShowTitleOnAwake = true;
            hint.LoopLimit = c.loop_limit;
            hint.GestureActions = c.actions;
        });
        scene.PlayAfterAFrame();
        // Already over when Play returns. The usual ending is kept, caption hidden and finger
        // shown, but no pass is reported.
        EXPECT_FALSE(scene.hint->IsScriptRunning());
        EXPECT_FALSE(scene.Shown(*scene.caption));
        EXPECT_TRUE(scene.Shown(*scene.finger));
        EXPECT_EQ(scene.runs, 0);
    }
}

TEST(CTouchGestureUI, TheCaptionBlinksPausingAtEachEndAndGoesOnWhereItWasWhenShownAgain) {
    GestureHint scene([](CTouchGestureUI& hint) {
        hint.ShowTitleOnAwake = true;
        // 4 a second over 1/16 s is 0.25 a frame, so four frames take the alpha from 0 to 1.
        hint.TitleBlinkSpeed = 4.0f;       // a quarter a frame
        hint.TitleBlinkInterval = 0.125f;  // two frames
    });
    // The first entry is read before a frame has run, so index i holds the alpha after i frames.
    std::vector<float> alphas{scene.caption_alpha->Alpha()};
    for (int frame = 0; frame < 10; ++frame) {
        scene.Frames(1);
        alphas.push_back(scene.caption_alpha->Alpha());
    }
    // From its creation (a step of no time), rising, resting two frames, falling.
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f,
                                      1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
    // Exact comparison works because quarters and sixteenths have exact float values.
    EXPECT_EQ(alphas, expected);

    scene.hint->TitleOnOff(false);
    EXPECT_FALSE(scene.Shown(*scene.caption));
    // Frames spent hidden do not use up the rest of two frames that is due at alpha 0.
    scene.Frames(3);
    // Showing the caption makes a step at once, which is the first of the two resting steps; the
    // next frame is the second, and the one after that rises by 0.25.
    scene.hint->TitleOnOff(true);
    EXPECT_FLOAT_EQ(scene.caption_alpha->Alpha(), 0.0f) << "it rests at the dark end first";
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.caption_alpha->Alpha(), 0.0f);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.caption_alpha->Alpha(), 0.25f);
}

}  // namespace
