/*
 * Drives the runner's procedural pose through the animator's Run and Surf flags and reads the
 * result from the limbs' transforms. Most tests build the body from its shipped template, set
 * flags, advance the world by fixed frames and then measure leg directions, pose weights or the
 * board. Timing matters throughout: a pose blends in over 0.2 s and a stride takes 0.8 s, so a
 * measurement has to allow for both. The last test builds an incomplete body by hand to show that
 * missing parts are reported and passed over.
 */
#include "gameplay/runner/CRunnerPose.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/ShippedTemplates.h"
#include "platform/anim/Animator.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

using platform::Vec3;

namespace {

constexpr double FrameSec = 1.0 / 60.0;

// The runner's body from templates/RunnerBody.json, with a way to read where its limbs point.
struct RunnerBody {
    explicit RunnerBody(double frame_sec = FrameSec)
        : frame_sec(frame_sec), world(testsupport::FixedFrames(frame_sec)) {
        character = &templates.Build(world, "RunnerBody");
        animator = character->GetComponent<platform::Animator>();
        pose = character->GetComponent<CRunnerPose>();
    }

    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the
        // division lands just under a whole number. 0.11 s at 60 frames a second is 6.6 and
        // becomes 7 frames.
        const int frames = static_cast<int>(seconds / frame_sec + 0.5);
        for (int i = 0; i < frames; ++i) world.Frame();
    }

    platform::Transform& Part(const char* path) const {
        // The result is dereferenced unchecked, so the path must exist in the template.
        return *character->GetTransform().Find(path);
    }
    // Where a leg points in the hips' frame: forward (+z) and outward (x) parts of a unit vector.
    Vec3 LegDirection(const char* leg) const {
        // An unrotated leg hangs straight down, so the rotated down vector is the leg's direction.
        return Part(leg).LocalRotation() * Vec3(0.0f, -1.0f, 0.0f);
    }
    platform::SceneObject& Board() const { return Part("Board").GetSceneObject(); }

    double frame_sec;
    testsupport::ShippedTemplates templates;
    platform::World world;
    platform::SceneObject* character = nullptr;
    platform::Animator* animator = nullptr;
    CRunnerPose* pose = nullptr;
};

TEST(CRunnerPose, ThePoseAnswersTheAnimatorsRunAndSurf) {
    struct Case {
        const char* name;
        bool run;
        bool surf;
        float min_stride;  // how far each foot travels front to back over a stride
        float max_stride;
        float min_stance;  // how far each foot stands out to its side
        bool board;
    };
    const Case cases[] = {
        {"idle: feet still under the hips", false, false, 0.0f, 0.01f, -0.01f, false},
        {"run: the legs swing", true, false, 0.8f, 2.0f, -0.01f, false},
        {"surf: legs wide and steady, on the board", false, true, 0.0f, 0.01f, 0.45f, true},
        {"surf wins over run", true, true, 0.0f, 0.01f, 0.45f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerBody body;
        body.animator->SetBool("Run", c.run);
        body.animator->SetBool("Surf", c.surf);
        body.RunFor(0.5);  // past the blend

        // One stride (two steps at 2.5 steps a second).
        float left_min = 1.0f, left_max = -1.0f;
        bool opposed = true;
        // 48 frames of 1/60 s are 0.8 s, a full stride, so the extremes of the swing are both seen
        // wherever in the stride the loop starts.
        for (int frame = 0; frame < 48; ++frame) {
            body.RunFor(FrameSec);
            const Vec3 left = body.LegDirection("Hips/LegL");
            const Vec3 right = body.LegDirection("Hips/LegR");
            left_min = std::min(left_min, left.z);
            left_max = std::max(left_max, left.z);
            // Forward parts of the same sign mean that both legs are on the same side of the hips.
            // Close to the vertical the legs cross and the sign tells nothing, hence the 0.1
            // margin.
            if (std::abs(left.z) > 0.1f && left.z * right.z > 0.0f) opposed = false;
            // Outward is -x for the left leg and +x for the right. The limit of -0.01 lets a
            // vertical leg pass despite rounding, while 0.45 asks for a spread of about 27
            // degrees.
            EXPECT_GE(-left.x, c.min_stance);
            EXPECT_GE(right.x, c.min_stance);
        }
        // Only the left leg's range is measured; the right one is tied to it by the check that
        // they swing against each other.
        EXPECT_GE(left_max - left_min, c.min_stride);
        EXPECT_LE(left_max - left_min, c.max_stride);
        EXPECT_TRUE(opposed) << "the legs swing against each other";
        EXPECT_EQ(body.Board().ActiveSelf(), c.board);
    }
}

TEST(CRunnerPose, AChangeOfPoseBlendsInsteadOfSnapping) {
    RunnerBody body;
    using EPoseKind = CRunnerPose::EPoseKind;
    EXPECT_EQ(body.pose->PoseWeight(EPoseKind::Idle), 1.0f);

    body.animator->SetBool("Run", true);
    // Six of the blend's twelve frames, so the old and the new pose weigh one half each.
    body.RunFor(0.1);
    EXPECT_NEAR(body.pose->PoseWeight(EPoseKind::Run), 0.5f, 0.01f);
    EXPECT_NEAR(body.pose->PoseWeight(EPoseKind::Idle), 0.5f, 0.01f);
    body.RunFor(0.1);
    EXPECT_NEAR(body.pose->PoseWeight(EPoseKind::Run), 1.0f, 1e-4f);

    // Onto the board: it shows at once, growing under the feet, and goes once surfing ends.
    body.animator->SetBool("Run", false);
    body.animator->SetBool("Surf", true);
    body.RunFor(FrameSec);
    EXPECT_TRUE(body.Board().ActiveSelf());
    // After one frame of twelve the weight is about 0.083, and the board's scale follows it.
    EXPECT_LT(body.Part("Board").LocalScale().x, 0.1f);
    body.RunFor(0.2);
    EXPECT_NEAR(body.Part("Board").LocalScale().x, 1.0f, 1e-4f);
    body.animator->SetBool("Surf", false);
    body.RunFor(0.1);
    EXPECT_TRUE(body.Board().ActiveSelf()) << "still blending out";
    // Rounds to 7 frames, 13 in all since surfing ended, which is one past the twelve of the
    // blend.
    body.RunFor(0.11);
    EXPECT_FALSE(body.Board().ActiveSelf());
}

TEST(CRunnerPose, AStrideFollowsGameTimeWhateverTheFrameRate) {
    RunnerBody smooth(1.0 / 60.0);
    RunnerBody choppy(1.0 / 20.0);
    for (RunnerBody* body : {&smooth, &choppy}) {
        body->animator->SetBool("Run", true);
        // One second is 60 frames for one body and 20 for the other. It is also one and a quarter
        // strides, so the leg is compared away from its starting phase and after the blend is
        // over.
        body->RunFor(1.0);
    }
    const platform::Quat leg = smooth.Part("Hips/LegL").LocalRotation();
    EXPECT_LT(platform::AngleDeg(leg, choppy.Part("Hips/LegL").LocalRotation()), 0.01f);
    // A stride later (0.8 s at 2.5 steps a second) the leg is where it was.
    smooth.RunFor(0.8);
    EXPECT_LT(platform::AngleDeg(leg, smooth.Part("Hips/LegL").LocalRotation()), 0.01f);
}

TEST(CRunnerPose, WithoutItsBodyItSaysWhatIsMissingAndGoesOn) {
    testsupport::LogCapture log;
    platform::World world(testsupport::FixedFrames(FrameSec));
    platform::SceneObject& character = world.CreateObject("Character");
    character.AddComponent<platform::Animator>().SetBool("Run", true);
    world.CreateObject("Hips", &character);
    // Added after the hips, the one part it can find. The absent ones are named together in a
    // single error, and the frames that follow must run without them.
    character.AddComponent<CRunnerPose>();
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "CRunnerPose on 'Character': no child Hips/Torso, Hips/Torso/Head, "
                             "Hips/Torso/ArmL, Hips/Torso/ArmR, Hips/LegL, Hips/LegR, Board"));
    // The hips it has still bob with the stride.
    EXPECT_NE(character.GetTransform().Find("Hips")->LocalPosition().y, 0.0f);
}

}  // namespace
