/*
 * Drives the virtual camera system through whole world frames and reads the outcome from the main
 * camera. The clear-shot rig picks one of its child virtual cameras, body, aim and noise
 * components shape that camera's pose, and the brain copies pose and lens to the real Camera.
 * Changes made by a test show up there only after the next World::Frame, so the tests set things
 * up, step a frame and then compare. GradientNoise is also tested directly, as a plain function.
 */
#include <gtest/gtest.h>

#include "support/ExpectNear.h"

#include "platform/camera/AimComposer.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/Noise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

using testsupport::ExpectNear;

// A main camera with a brain, a clear-shot rig and a target for the rig to follow.
struct Rig {
    // Owns the objects that the pointers below refer to, so none of them may be used after the Rig
    // is gone.
    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    ClearShotCamera* clear_shot = nullptr;
    Transform* target = nullptr;

    Rig() {
        SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(Camera::MainCameraTag);
        camera = &cam.AddComponent<Camera>();
        // The brain goes on the same object as the Camera; the last test shows that it does
        // nothing without one beside it.
        brain = &cam.AddComponent<CameraBrain>();
        clear_shot = &world.CreateObject("CM ClearShot").AddComponent<ClearShotCamera>();
        target = &world.CreateObject("Target").GetTransform();
    }

    // Creates the camera as a child of the clear-shot object, which is what makes it a candidate
    // for selection. A test may add several.
    VirtualCamera& AddVirtualCamera(const char* name, int priority) {
        SceneObject& o = world.CreateObject(name, &clear_shot->GetSceneObject());
        auto& vcam = o.AddComponent<VirtualCamera>();
        vcam.SetPriority(priority);
        return vcam;
    }

    Vec3 CameraPosition() const { return camera->GetTransform().Position(); }
};

TEST(CameraRig, ClearShotMakesTheEnabledChildWithTheHighestPriorityLive) {
    Rig rig;
    VirtualCamera& low = rig.AddVirtualCamera("low", 10);
    VirtualCamera& high = rig.AddVirtualCamera("high", 20);
    // Different lens values reveal which camera is live, and that its lens reaches the real Camera
    // along with its position.
    low.Lens().FieldOfViewDeg = 50;
    high.Lens().FieldOfViewDeg = 35;
    high.Lens().FarClip = 300;
    high.GetTransform().SetPosition({1, 2, 3});

    rig.world.Frame();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera().Get(), &high);
    EXPECT_EQ(rig.camera->FieldOfViewDeg(), 35);
    EXPECT_EQ(rig.camera->FarClip(), 300);
    ExpectNear(rig.CameraPosition(), {1, 2, 3}, 1e-6f);

    high.SetEnabled(false);
    rig.world.Frame();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera().Get(), &low);
    // An exact match after a single frame means the switch is a cut; a blend would give a value
    // between 35 and 50.
    EXPECT_EQ(rig.camera->FieldOfViewDeg(), 50);

    // So far the winner was also the camera created last. Raising low to 30 against 20 separates
    // the two explanations.
    low.SetPriority(30);
    high.SetEnabled(true);
    rig.world.Frame();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera().Get(), &low) << "priority, not creation order";
}

TEST(CameraRig, FollowBodyStandsAtTheTargetPlusTheOffsetTurnedByItsHeading) {
    struct Case {
        const char* name;
        Vec3 target_euler_deg;
        Vec3 expected_offset;  // world offset for a follow offset of (0, 2, -10)
    };
    // Only the turn about the vertical axis carries the offset round. At 90 degrees the target
    // faces +x, so 10 behind it is -10 in x, and the camera ends at (3, 0, 5) + (-10, 2, 0) = (-7,
    // 2, 5). The height of 2 stays the same in each row.
    const Case cases[] = {
        {"facing +z", {0, 0, 0}, {0, 2, -10}},
        {"turned right", {0, 90, 0}, {-10, 2, 0}},
        {"turned around", {0, 180, 0}, {0, 2, 10}},
        {"pitch is ignored", {30, 90, 0}, {-10, 2, 0}},
        {"roll is ignored", {0, 0, 45}, {0, 2, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        VirtualCamera& vcam = rig.AddVirtualCamera("vcam", 10);
        auto& body = vcam.GetSceneObject().AddComponent<FollowBody>();
        body.SetFollowOffset({0, 2, -10});
        vcam.SetFollow(rig.target);
        rig.target->SetPosition({3, 0, 5});
        rig.target->SetEulerAngles(c.target_euler_deg);
        rig.world.Frame();
        ExpectNear(rig.CameraPosition(), Vec3(3, 0, 5) + c.expected_offset, 1e-4f);
        // The virtual camera's own transform has to move too, not only the main camera's.
        ExpectNear(vcam.GetTransform().Position(), rig.CameraPosition(), 1e-6f);
    }
}

TEST(CameraRig, AimComposerLooksAtTheTarget) {
    Rig rig;
    VirtualCamera& vcam = rig.AddVirtualCamera("vcam", 10);
    vcam.GetSceneObject().AddComponent<FollowBody>().SetFollowOffset({4, 6, -8});
    vcam.GetSceneObject().AddComponent<AimComposer>();
    rig.clear_shot->SetFollow(rig.target);
    rig.clear_shot->SetLookAt(rig.target);  // the rig's targets serve children without their own
    rig.target->SetPosition({10, 1, 20});
    rig.world.Frame();
    const Transform& cam = rig.camera->GetTransform();
    // The target is unrotated, so the camera stands at (10, 1, 20) + (4, 6, -8) = (14, 7, 12) and
    // must look along (-4, -6, 8), scaled to length 1.
    ExpectNear(cam.Forward(), glm::normalize(rig.target->Position() - cam.Position()), 1e-5f);
    // A right axis without a vertical part means that the camera is not rolled, even though it
    // looks down at the target.
    EXPECT_NEAR(cam.Right().y, 0.0f, 1e-5f) << "world up stays up";
    // Viewport coordinates run from 0 to 1, so 0.5 on both axes is the centre of the picture.
    const Vec3 on_screen = rig.camera->WorldToViewportPoint(rig.target->Position());
    EXPECT_NEAR(on_screen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(on_screen.y, 0.5f, 1e-4f);
}

TEST(CameraRig, DampedFollowCutsOnItsFirstFrameThenLagsAndSettles) {
    Rig rig;
    VirtualCamera& vcam = rig.AddVirtualCamera("vcam", 10);
    auto& body = vcam.GetSceneObject().AddComponent<FollowBody>();
    body.SetFollowOffset({0, 0, -10});
    body.SetDamping(Vec3(0.5f));
    vcam.SetFollow(rig.target);
    rig.world.Frame();
    // Damping must not apply yet: with no earlier frame to lag behind, easing in from the origin
    // would show as a visible slide.
    ExpectNear(rig.CameraPosition(), {0, 0, -10}, 1e-5f);

    // The camera's goal moves from z = -10 to z = 0. One damped frame has to leave it short of
    // halfway, and the 120 frames below bring it to within 0.001.
    rig.target->SetPosition({0, 0, 10});
    rig.world.Frame();
    const float after_one = rig.CameraPosition().z;
    EXPECT_GT(after_one, -10.0f);
    EXPECT_LT(after_one, -5.0f) << "one frame covers only part of the way";
    for (int i = 0; i < 120; ++i) rig.world.Frame();
    EXPECT_NEAR(rig.CameraPosition().z, 0.0f, 1e-3f);
}

TEST(CameraRig, NoiseWithZeroGainLeavesTheCameraExactlyStill) {
    Rig rig;
    VirtualCamera& vcam = rig.AddVirtualCamera("vcam", 10);
    vcam.GetTransform().SetPosition({1, 2, 3});
    vcam.GetTransform().SetEulerAngles({10, 20, 0});
    auto& noise = vcam.GetSceneObject().AddComponent<Noise>();
    noise.SetAmplitudeGain(0);
    // The frequency gain is not zero, so only the zero amplitude can be what keeps the camera
    // still.
    noise.SetFrequencyGain(15);
    const Vec3 still_position = vcam.GetTransform().Position();
    const Quat still_rotation = vcam.GetTransform().Rotation();
    for (int i = 0; i < 30; ++i) {
        rig.world.Frame();
        // Compared without tolerance on each frame: even a rounding error from applying an empty
        // shake would fail.
        EXPECT_EQ(rig.CameraPosition(), still_position);
        EXPECT_EQ(rig.camera->GetTransform().Rotation(), still_rotation);
    }
}

TEST(CameraRig, NoiseShakesWithinItsAmplitudeAndRepeatsForTheSameFrames) {
    // Builds a complete rig per call, so the world clock starts afresh each time. Offsets are
    // appended, so the caller must pass an empty vector; the largest turn is reset here.
    auto run = [](std::vector<Vec3>& offsets, float& largest_turn_deg) {
        Rig rig;
        VirtualCamera& vcam = rig.AddVirtualCamera("vcam", 10);
        auto& noise = vcam.GetSceneObject().AddComponent<Noise>();
        noise.SetAmplitudeGain(3);
        noise.SetFrequencyGain(8);
        noise.SetPositionAmplitude({0.1f, 0.2f, 0.05f});
        noise.SetRotationAmplitudeDeg({1, 1, 0.5f});
        largest_turn_deg = 0;
        for (int i = 0; i < 240; ++i) {
            rig.world.Frame();
            // The vcam sits at the origin unrotated, so camera axes are world axes.
            offsets.push_back(rig.CameraPosition());
            largest_turn_deg = std::max(
                largest_turn_deg, AngleDeg(rig.camera->GetTransform().Rotation(), IdentityQuat()));
        }
    };
    std::vector<Vec3> offsets;
    float largest_turn_deg = 0;
    run(offsets, largest_turn_deg);

    Vec3 largest(0);
    for (const Vec3& o : offsets) largest = glm::max(largest, glm::abs(o));
    // Gain times amplitude bounds each axis: 0.3, 0.6 and 0.15. The largest offsets were gathered
    // per axis, possibly from different frames.
    const Vec3 limit = 3.0f * Vec3(0.1f, 0.2f, 0.05f);
    EXPECT_LE(largest.x, limit.x);
    EXPECT_LE(largest.y, limit.y);
    EXPECT_LE(largest.z, limit.z);
    EXPECT_GT(largest.x, 0.25f * limit.x) << "it does move";
    EXPECT_GT(largest_turn_deg, 0.1f);
    // The length of (1, 1, 0.5) is 1.5, so turns about all three axes together may reach 3 * 1.5 =
    // 4.5 degrees.
    EXPECT_LE(largest_turn_deg, 3.0f * glm::length(Vec3(1, 1, 0.5f)) + 1e-3f);

    std::vector<Vec3> again;
    run(again, largest_turn_deg);
    EXPECT_EQ(again, offsets) << "noise time comes from the world clock, so runs repeat";
}

TEST(CameraRig, GradientNoiseStaysWithinUnitRangeAndIsContinuous) {
    float previous = GradientNoise(0.0f, 7);
    float largest = 0;
    // Walks x from 0 to 20 in steps of 0.001, passing many whole numbers, where a mismatch between
    // neighbouring cells would show as a jump. A change under 0.01 per step means a slope below
    // 10.
    for (int i = 1; i <= 20000; ++i) {
        const float x = static_cast<float>(i) * 0.001f;
        const float n = GradientNoise(x, 7);
        ASSERT_LE(std::abs(n), 1.0f);
        ASSERT_LT(std::abs(n - previous), 0.01f) << "at x = " << x;
        largest = std::max(largest, std::abs(n));
        previous = n;
    }
    // Rules out a function that meets the limits above simply by staying near zero.
    EXPECT_GT(largest, 0.3f);
    EXPECT_EQ(GradientNoise(3.0f, 1), 0.0f) << "zero on the lattice";
    EXPECT_NE(GradientNoise(2.5f, 1), GradientNoise(2.5f, 2)) << "channels are independent";
}

TEST(CameraRig, BrainWithoutCameraReportsOnceAndDoesNothing) {
    testsupport::LogCapture log;
    World world;
    world.CreateObject("brain only").AddComponent<CameraBrain>();
    world.CreateObject("vcam").AddComponent<VirtualCamera>();
    // Several frames are needed to tell a single report from one repeated on each frame.
    for (int i = 0; i < 3; ++i) world.Frame();
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Contains("has no Camera beside it"));
}

}  // namespace
