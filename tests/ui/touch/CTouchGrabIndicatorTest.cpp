/*
 * Drives the touch visualiser through calls to Touch, Grab and Tap and checks which parts are
 * active, where the hand group sits and how far each animation has come. A fixture builds the
 * scene by hand, and a scripted pointer feeds the world frame by frame. The reports act as
 * requests that a later physics step uses up, so the tests depend on the exact order of report,
 * frame and check. Animation lengths are counted in frames of 1/16 s.
 */
#include "ui/touch/CTouchGrabIndicator.h"

#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/InputScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "support/LogCapture.h"
#include "ui/hints/HintTestScene.h"

using hinttest::ScreenOf;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The visualiser as a scene holds it: a hand group with the open hand, the fist, the finger and
// the ring, each hidden until an animation shows it. Every frame is one physics step.
struct Visualiser : hinttest::HintScene {
    CTouchGrabIndicator* indicator = nullptr;
    SceneObject* group = nullptr;
    platform::Image* hand = nullptr;
    platform::Image* fist = nullptr;
    platform::Image* finger = nullptr;
    platform::Image* ring = nullptr;
    platform::Outline* ring_outline = nullptr;
    platform::InputScript script;

    explicit Visualiser(bool with_trail = false) {
        // Holds back Awake until the constructor ends. The component is added before its fields
        // are assigned, so without this it would wake with them unset.
        platform::World::AwakeSuspension suspension(world);
        SceneObject& root = Ui("TouchGrabIndicator");
        group = &Ui("HandGroup", &root);
        group->SetActive(false);
        ring = &Part("Ring");
        ring_outline = &ring->GetSceneObject().AddComponent<platform::Outline>();
        hand = &Part("Hand");
        fist = &Part("Fist");
        finger = &Part("Finger");
        indicator = &root.AddComponent<CTouchGrabIndicator>();
        indicator->TouchGrabUI = group->GetComponent<platform::RectTransform>();
        indicator->HandImage = hand;
        indicator->FistImage = fist;
        indicator->FingerImage = finger;
        indicator->Finger = finger->GetComponent<platform::RectTransform>();
        indicator->Ring = ring->GetComponent<platform::RectTransform>();
        indicator->RingOutline = ring_outline;
        indicator->RingImage = ring;
        // The trail template sits under an inactive parent, so the template itself stays out of
        // the running scene and serves as a source for the indicator.
        if (with_trail) {
            SceneObject& templates = Ui("Templates", &root);
            templates.SetActive(false);
            indicator->DragParticleEffect = true;
            indicator->DragParticles =
                &TrailTemplate(hinttest::TrailBlueprint::Kind::World, &templates);
        }
        // The lambda keeps the address of this fixture, so a scene must not be copied or moved.
        // The script is read anew each frame, which lets a test fill it in after construction.
        world.SetInputFeeder(
            [this](platform::Input& input, std::int64_t frame) { script.Feed(input, frame); });
    }
    platform::Image& Part(const char* name) {
        SceneObject& part = Ui(name, group);
        part.SetActive(false);
        return part.AddComponent<platform::Image>();
    }
    // Reads the part's own flag and not that of its parents, so a part can count as shown while
    // the hand group is hidden.
    bool Shown(const platform::Component& part) const { return part.GetSceneObject().ActiveSelf(); }
    bool GroupShown() const { return group->ActiveSelf(); }
    // Reports a touch in every physics step of the next `count` frames.
    void TouchFor(int count) {
        // The touch is reported before the frame runs, so the physics step inside that frame finds
        // it.
        for (int i = 0; i < count; ++i) {
            indicator->Touch();
            Frames(1);
        }
    }
};

TEST(CTouchGrabIndicator, ATouchShowsTheOpenHandUntilAPhysicsStepWithoutOne) {
    Visualiser scene;
    scene.script.Move(1, Vec2(300, 400)).Move(4, Vec2(500, 700));
    scene.Frames(1);
    testsupport::LogCapture log;
    scene.indicator->Touch();
    EXPECT_TRUE(log.Contains("TOUCH"));
    EXPECT_TRUE(scene.GroupShown());
    EXPECT_TRUE(scene.Shown(*scene.hand));
    EXPECT_FALSE(scene.Shown(*scene.fist));
    EXPECT_FALSE(scene.Shown(*scene.finger));
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), Vec2(300, 400));
    // Frame 2 uses up the touch reported after frame 1, so the group is still up. Frame 3 is the
    // first step that finds no report, and it hides the group.
    scene.Frames(1);
    EXPECT_TRUE(scene.GroupShown()) << "the step after the touch";
    scene.Frames(1);
    EXPECT_FALSE(scene.GroupShown()) << "a step without one";
    EXPECT_FALSE(scene.indicator->GetIsDragging());

    scene.TouchFor(4);  // frames 4 to 7: the pointer moved
    EXPECT_TRUE(scene.GroupShown());
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), Vec2(500, 700)) << "it follows";
    EXPECT_FLOAT_EQ(scene.hand->GetTransform().LocalScale().y, 1.0f) << "the touch pop is over";
}

TEST(CTouchGrabIndicator, AGrabClosesTheOpenHandIntoAFist) {
    Visualiser scene;
    scene.Frames(1);
    scene.indicator->Grab();
    EXPECT_TRUE(scene.GroupShown());
    EXPECT_FALSE(scene.Shown(*scene.hand)) << "it waits a frame first";
    // At 10 a second a frame adds 0.625, so progress goes 0.625, then 1.25, and passes the end on
    // the second step. The fist is therefore due on the third frame. Grab is called again after
    // each frame so that the next step still finds a report.
    for (int frame = 0; frame < 2; ++frame) {  // a rate of 10: two steps of 1/16 s
        scene.Frames(1);
        scene.indicator->Grab();
        EXPECT_TRUE(scene.Shown(*scene.hand));
        EXPECT_LT(scene.hand->GetTransform().LocalScale().y, 1.0f);
    }
    scene.Frames(1);
    scene.indicator->Grab();
    EXPECT_FALSE(scene.Shown(*scene.hand));
    EXPECT_TRUE(scene.Shown(*scene.fist));
}

// Frames of 1/16 s, as rates of 8, 3 and 2 a second say: the press steps twice, then the release
// six times and the ring eight, from the same frame; the ring's end hides the finger, and the
// physics step after it the group.
TEST(CTouchGrabIndicator, ATapPressesTheFingerThenFadesItWhileTheRingGrows) {
    // Per frame the press gains 8/16 = 0.5, the release 3/16 = 0.1875 and the ring 2/16 = 0.125,
    // which gives 2, 6 and 8 steps. With the tap made after frame 1, the ring appears in frame 3
    // and is gone in frame 11. A changed rate shifts the frame counts below.
    Visualiser scene;
    scene.Frames(1);
    scene.indicator->Tap(Vec2(200, 300));
    EXPECT_TRUE(scene.indicator->GetIsTap());
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), Vec2(200, 300));
    EXPECT_TRUE(scene.Shown(*scene.finger));
    EXPECT_FALSE(scene.Shown(*scene.hand));
    EXPECT_FALSE(scene.Shown(*scene.ring));
    EXPECT_EQ(scene.finger->Color(), platform::Vec4(1.0f));
    EXPECT_LT(scene.finger->GetTransform().LocalScale().x, 1.0f) << "pressed";

    scene.Frames(1);
    EXPECT_FALSE(scene.Shown(*scene.ring)) << "still pressing";
    scene.Frames(1);
    EXPECT_TRUE(scene.Shown(*scene.ring)) << "the release and the ring start together";
    const float ring_start = scene.ring->GetTransform().LocalScale().x;
    // Three frames on, both the six-step release and the eight-step ring are still under way, so
    // the values can be caught between start and end.
    scene.Frames(3);
    EXPECT_GT(scene.ring->GetTransform().LocalScale().x, ring_start);
    EXPECT_LT(scene.finger->Color().a, 1.0f) << "fading";
    EXPECT_LT(scene.ring_outline->EffectDistance().x, 3.0f) << "the outline closes in";
    EXPECT_TRUE(scene.GroupShown()) << "a tap keeps the hand group up with no touch";
    scene.Frames(5);
    EXPECT_FALSE(scene.Shown(*scene.ring));
    EXPECT_FALSE(scene.Shown(*scene.finger));
    EXPECT_FALSE(scene.indicator->GetIsTap());
    // The pressed scale has to be undone by the end, or the next use of the finger would start out
    // shrunken.
    EXPECT_EQ(scene.finger->GetTransform().LocalScale(), Vec3(1.0f));
    scene.Frames(1);
    EXPECT_FALSE(scene.GroupShown()) << "hidden at the next step";
}

TEST(CTouchGrabIndicator, ASecondTapStartsOverAndATapDuringAGrabDoesNothing) {
    Visualiser scene;
    scene.Frames(1);
    scene.indicator->Tap(Vec2(200, 300));
    // Stops while the ring is growing, so the second tap interrupts the release and not the press.
    scene.Frames(4);
    ASSERT_TRUE(scene.Shown(*scene.ring));
    scene.indicator->Tap(Vec2(600, 900));
    EXPECT_FALSE(scene.Shown(*scene.ring)) << "back to the press";
    EXPECT_EQ(scene.finger->Color().a, 1.0f);
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), Vec2(600, 900));
    // A whole tap takes 10 frames, so 12 lets the second one finish. The grab below needs that,
    // since this part is about a grab with no tap running.
    scene.Frames(12);
    EXPECT_FALSE(scene.indicator->GetIsTap());

    scene.indicator->Grab();
    // No frame runs between the grab and the tap, so the grab is still current. Its position is
    // read, not assumed, and then compared after a tap aimed elsewhere. The tap is logged even
    // though it is ignored.
    const Vec2 grabbed_at = ScreenOf(*scene.indicator->TouchGrabUI);
    testsupport::LogCapture log;
    scene.indicator->Tap(Vec2(10, 10));
    EXPECT_TRUE(log.Contains("TAP"));
    EXPECT_FALSE(scene.indicator->GetIsTap());
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), grabbed_at) << "the grab's place";
}

TEST(CTouchGrabIndicator, TheYKeyTapsAtThePointer) {
    Visualiser scene;
    // The pointer is placed one frame before the key goes down, so the tap has a known position to
    // use.
    scene.script.Move(1, Vec2(420, 840)).Key(2, platform::KeyCode::Y, true);
    scene.Frames(2);
    EXPECT_TRUE(scene.indicator->GetIsTap());
    EXPECT_EQ(ScreenOf(*scene.indicator->TouchGrabUI), Vec2(420, 840));
}

TEST(CTouchGrabIndicator, TheTrailsParticleFollowsTheFingerAndStaysPinnedAFifthOfASecondAfter) {
    Visualiser scene(true);
    scene.script.Move(1, Vec2(300, 400)).Move(3, Vec2(400, 600));
    scene.Frames(1);
    auto* trail = scene.indicator->DragParticles->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    // The field now refers to a trail under the camera and no longer to one under the templates,
    // so the particle system has to be fetched after the first frame.
    EXPECT_EQ(scene.indicator->DragParticles->Parent(), &scene.camera->GetSceneObject());
    // Turns a screen point at depth 0.5 into the camera's local space, the space in which the
    // particle positions are compared.
    const auto camera_point = [&](Vec2 screen) {
        return scene.camera->GetTransform().InverseTransformPoint(
            scene.camera->ScreenToWorldPoint(Vec3(screen, 0.5f)));
    };

    scene.TouchFor(1);
    ASSERT_EQ(trail->ParticleCount(), 1);
    EXPECT_LT(glm::length(trail->Particles()[0].Position - camera_point({300, 400})), 1e-4f);
    scene.TouchFor(2);  // the pointer moved in frame 3
    ASSERT_EQ(trail->ParticleCount(), 1);
    const platform::Particle& followed = trail->Particles()[0];
    EXPECT_LT(glm::length(followed.Position - camera_point({400, 600})), 1e-4f);

    scene.Frames(1);  // lifted: the group hides, the particle stays where it was
    // Three frames make 0.1875 s, just short of a fifth of a second, so the particle must still be
    // there. The two frames after the loop bring it to 0.3125 s, past the end. The particle is
    // looked up again after each frame because the list may have changed.
    for (int step = 0; step < 3; ++step) {
        scene.Frames(1);
        ASSERT_EQ(trail->ParticleCount(), 1) << "step " << step;
        EXPECT_EQ(trail->Particles()[0].Velocity, Vec3(0.0f));
        EXPECT_LT(glm::length(trail->Particles()[0].Position - camera_point({400, 600})), 1e-4f);
    }
    scene.Frames(2);
    EXPECT_EQ(trail->ParticleCount(), 0) << "then it ends";
}

}  // namespace
