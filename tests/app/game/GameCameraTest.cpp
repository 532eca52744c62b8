/*
 * Checks how a level's camera is shaken, fitted to the screen and moved. The shaker and the ratio
 * adjuster are first tried on their own, then through the game manager, which takes a clear-shot
 * rig in SetVcamCamera, finds the parts on its child object and passes later calls on to them.
 * Without a rig, shakes are skipped and the offset and target calls log an error. Timed behaviour
 * is stepped with frames of 0.25 or 0.125 s, which add up exactly in binary, so each expected
 * value can be worked out from the frame count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game/CCamRatioAdjuster.h"
#include "app/game/CCameraShaker.h"
#include "app/game/CGameManagerBase.h"
#include "app/game/GameManagerTestKit.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "support/ExpectNear.h"
#include "support/LogCapture.h"

using gametest::CameraRig;
using gametest::FixedFrames;
using gametest::LevelScene;
using platform::Vec3;

namespace {

// ---- shaker ------------------------------------------------------------------------------------

TEST(CameraShaker, FadesTheNoiseLinearlyAndSwitchesOffAfterItsDuration) {
    platform::World world(FixedFrames(0.25));
    CameraRig cam(world);
    EXPECT_FALSE(cam.shaker->IsEnabled()) << "idle until a shake";
    world.Frame();

    cam.shaker->Shake(10, 20, 1.0f);
    EXPECT_TRUE(cam.shaker->IsEnabled());
    EXPECT_TRUE(cam.noise->IsEnabled());
    struct Step {
        float amplitude;
        float frequency;
    };
    // Each gain is its start value times (1 - elapsed / duration). After the first frame that is
    // 10 * 0.75 = 7.5 and 20 * 0.75 = 15; at 1 s both are zero.
    const Step fade[] = {{7.5f, 15}, {5, 10}, {2.5f, 5}, {0, 0}};
    for (const Step& step : fade) {
        world.Frame();
        EXPECT_FLOAT_EQ(cam.noise->AmplitudeGain(), step.amplitude);
        EXPECT_FLOAT_EQ(cam.noise->FrequencyGain(), step.frequency);
    }
    // Zero gain is not yet the end: the switch-off is checked only once the elapsed time is beyond
    // the duration.
    world.Frame();  // 1.25 s: past the duration
    EXPECT_FALSE(cam.noise->IsEnabled());
    EXPECT_FALSE(cam.shaker->IsEnabled());
}

TEST(CameraShaker, ANewShakeReplacesTheRunningOne) {
    platform::World world(FixedFrames(0.25));
    CameraRig cam(world);
    cam.shaker->Shake(10, 20, 1.0f);
    world.Frame();
    world.Frame();
    // The old shake is at half strength here. The new one starts from its own values and from time
    // zero, so one frame later the gain is 4 * (1 - 0.25 / 0.5) = 2. Had the old 0.5 s counted on,
    // the new shake would already be over.
    cam.shaker->Shake(4, 8, 0.5f);
    world.Frame();
    EXPECT_FLOAT_EQ(cam.noise->AmplitudeGain(), 2.0f);
    EXPECT_FLOAT_EQ(cam.noise->FrequencyGain(), 4.0f);
    world.Frame();
    world.Frame();
    EXPECT_FALSE(cam.shaker->IsEnabled()) << "ends on the new shake's duration";
}

// Starts a shake of no length from its own frame step, which runs before the shaker's.
class ShakeInUpdate : public platform::Component {
public:
    void Update() override {
        if (Target && Pending) Target->Shake(5, 7, 0.0f);
        // Cleared on each step, so arming it once causes one shake and not a new one per frame.
        Pending = false;
    }
    CCameraShaker* Target = nullptr;
    bool Pending = false;
};

TEST(CameraShaker, AShakeOfNoLengthSeenInItsOwnFrameFadesToNothingAndEnds) {
    platform::World world(FixedFrames(0.25));
    // Created before the rig so that its Update comes first. The other way round, the shaker would
    // first see the new shake a frame later, when time has already passed.
    auto& trigger = world.CreateObject("Trigger").AddComponent<ShakeInUpdate>();
    CameraRig cam(world);
    trigger.Target = cam.shaker;
    cam.shaker->Shake(1, 1, 10.0f);  // a long shake first, so the shaker is up and stepping
    world.Frame();

    trigger.Pending = true;
    world.Frame();  // shaken, then looked at in the same frame: no time has passed
    // Elapsed time and duration are both zero, so a plain ratio would be 0 / 0. The exact
    // comparison fails on a NaN as well as on any leftover gain.
    EXPECT_EQ(cam.noise->AmplitudeGain(), 0.0f);
    EXPECT_EQ(cam.noise->FrequencyGain(), 0.0f);
    world.Frame();
    EXPECT_FALSE(cam.shaker->IsEnabled());
    EXPECT_FALSE(cam.noise->IsEnabled());
}

// ---- camera-ratio adjuster -----------------------------------------------------------------

TEST(CameraRatioAdjuster, FitsTheFieldOfViewToTheScreen) {
    // Differs from every computed result in the table, so finding it afterwards proves that the
    // lens was not written.
    constexpr float Untouched = 33.0f;
    struct Case {
        const char* name;
        int width, height;
        ECamAdjusterMode mode;
        bool orthographic;
        std::vector<COverridedAspectRatioEntity> overrides;
        bool enabled;
        float expected;
    };
    // The reference is 1080 by 1920 at 60 degrees. A 1000 by 2000 screen has height / width = 2,
    // which is 1.125 times the reference ratio, hence 67.5. Only-width mode ignores the height:
    // 540 is half of 1080, so 60 becomes 120. An override holds a field of view and the lowest and
    // highest height / width it serves. For ratio 2 the entry 1.5 to 1.9 fails, and 1.9 to 2.1
    // wins over the later exact match. Overrides also apply in only-height mode, but not when the
    // adjuster is off.
    const Case cases[] = {
        {"twice as tall as wide",
         1000,
         2000,
         ECamAdjusterMode::WidthAndHeightRef,
         false,
         {},
         true,
         67.5f},
        {"the reference screen",
         1080,
         1920,
         ECamAdjusterMode::WidthAndHeightRef,
         false,
         {},
         true,
         60.0f},
        {"orthographic scales the size into the field of view",
         1000,
         2000,
         ECamAdjusterMode::WidthAndHeightRef,
         true,
         {},
         true,
         11.25f},
        {"only width", 540, 1200, ECamAdjusterMode::OnlyWidth, false, {}, true, 120.0f},
        {"only width, orthographic",
         540,
         1200,
         ECamAdjusterMode::OnlyWidth,
         true,
         {},
         true,
         Untouched},
        {"only height does nothing",
         1000,
         2000,
         ECamAdjusterMode::OnlyHeight,
         false,
         {},
         true,
         Untouched},
        {"first matching override wins",
         1000,
         2000,
         ECamAdjusterMode::WidthAndHeightRef,
         false,
         {{50, 1.5f, 1.9f}, {45, 1.9f, 2.1f}, {40, 2.0f, 2.0f}},
         true,
         45.0f},
        {"override limits are inclusive",
         1000,
         2000,
         ECamAdjusterMode::OnlyHeight,
         false,
         {{40, 2.0f, 2.0f}},
         true,
         40.0f},
        {"no override matches",
         1000,
         2000,
         ECamAdjusterMode::WidthAndHeightRef,
         false,
         {{40, 1.0f, 1.5f}},
         true,
         67.5f},
        {"switched off",
         1000,
         2000,
         ECamAdjusterMode::WidthAndHeightRef,
         false,
         {{40, 2.0f, 2.0f}},
         false,
         Untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World world;
        world.GetScreen().Width = c.width;
        world.GetScreen().Height = c.height;
        platform::SceneObject& main = world.CreateObject("Main Camera");
        // The projection is set on the tagged main camera, while the field of view is written to
        // the virtual camera's lens.
        main.SetTag(platform::Camera::MainCameraTag);
        main.AddComponent<platform::Camera>().SetOrthographic(c.orthographic);
        CameraRig cam(world);
        cam.vcam->Lens().FieldOfViewDeg = Untouched;
        auto& adjuster = world.CreateObject("Adjuster").AddComponent<CCamRatioAdjuster>();
        adjuster.CamAdjusterMode = c.mode;
        adjuster.OverridedAspectRatioEntities = c.overrides;
        adjuster.EnableAdjuster = c.enabled;

        adjuster.AdjustCamRatio(cam.vcam);
        EXPECT_FLOAT_EQ(cam.vcam->Lens().FieldOfViewDeg, c.expected);
    }
}

TEST(CameraRatioAdjuster, AMissingCameraIsReportedAndNothingChanges) {
    platform::World world;
    auto& adjuster = world.CreateObject("Adjuster").AddComponent<CCamRatioAdjuster>();
    testsupport::LogCapture log;
    adjuster.AdjustCamRatio(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Cannot find virtual camera"));
    // The adjuster registers itself on creation.
    EXPECT_EQ(CCamRatioAdjuster::Instance.Get(), &adjuster);
}

// ---- the game manager's rig ----------------------------------------------------------------

TEST(GameManagerCamera, SetVcamCameraFindsTheRigPartsOverridesClipsAndFitsTheRatio) {
    LevelScene<> s;
    s.world.GetScreen().Width = 1000;
    s.world.GetScreen().Height = 2000;
    CameraRig cam(s.world);
    // Nothing hands the adjuster to the game manager; having one in the world is enough for
    // SetVcamCamera to fit the ratio.
    s.world.CreateObject("Adjuster").AddComponent<CCamRatioAdjuster>();
    // The clip settings have to be in place before SetVcamCamera, because that call is what copies
    // them to the lens.
    s.game->OverrideCameraFarNearPlaneDistance = true;
    s.game->NearClipDistanceMeter = 0.5f;
    s.game->FarClipDistanceMeter = 250.0f;

    s.game->SetVcamCamera(cam.rig);
    EXPECT_EQ(s.game->GetVcamCamera(), cam.rig);
    EXPECT_EQ(s.game->GetVcamVirtualCamera(), cam.vcam);
    EXPECT_EQ(s.game->GetVcamTransposer(), cam.body);
    EXPECT_EQ(s.game->GetVcamComposer(), cam.aim);
    EXPECT_EQ(s.game->GetCameraShaker(), cam.shaker);
    EXPECT_FLOAT_EQ(cam.vcam->Lens().NearClip, 0.5f);
    EXPECT_FLOAT_EQ(cam.vcam->Lens().FarClip, 250.0f);
    // The same 1000 by 2000 case as in the adjuster's table: 60 * 1.125.
    EXPECT_FLOAT_EQ(cam.vcam->Lens().FieldOfViewDeg, 67.5f);

    platform::Transform& target = s.world.CreateObject("Target").GetTransform();
    // One target serves both for following and for looking at.
    s.game->SetCameraTarget(&target);
    EXPECT_EQ(cam.vcam->Follow().Get(), &target);
    EXPECT_EQ(cam.vcam->LookAt().Get(), &target);

    s.game->SetVcamFollowOffset({1, 2, 3});
    testsupport::ExpectNear(cam.body->FollowOffset(), {1, 2, 3});
    testsupport::ExpectNear(s.game->GetVcamFollowOffset(), {1, 2, 3});
}

TEST(GameManagerCamera, ClipsAreKeptWithoutTheOverride) {
    LevelScene<> s;
    CameraRig cam(s.world);
    cam.vcam->Lens().NearClip = 0.2f;
    // Set to a value unlike the lens's 0.2, so copying it without the override flag would show.
    s.game->NearClipDistanceMeter = 0.5f;
    s.game->SetVcamCamera(cam.rig);
    EXPECT_FLOAT_EQ(cam.vcam->Lens().NearClip, 0.2f);
}

TEST(GameManagerCamera, ShakePresetsGoToTheShakerAndAreSkippedWithoutOne) {
    struct Case {
        const char* name;
        void (*shake)(CGameManagerBase&);
        float amp, freq, duration;
    };
    // The custom case uses three different numbers, so arguments passed on in the wrong order
    // would be noticed.
    const Case cases[] = {
        {"strong", [](CGameManagerBase& g) { g.ShakeCameraStrong(); }, 10, 15, 0.5f},
        {"weak", [](CGameManagerBase& g) { g.ShakeCameraWeak(); }, 3, 10, 0.5f},
        {"small", [](CGameManagerBase& g) { g.ShakeSmall(); }, 0.5f, 20, 0.05f},
        {"custom", [](CGameManagerBase& g) { g.CameraShakeCustom(2, 4, 6); }, 2, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene<> s;
        c.shake(*s.game);  // no rig yet: nothing to shake, nothing breaks
        CameraRig cam(s.world);
        s.game->SetVcamCamera(cam.rig);
        c.shake(*s.game);
        EXPECT_TRUE(cam.shaker->IsEnabled());
        // No frame has run since the shake, and these getters give the values it was started with,
        // not the fading gains on the noise.
        EXPECT_FLOAT_EQ(cam.shaker->GetAmplitude(), c.amp);
        EXPECT_FLOAT_EQ(cam.shaker->GetFrequency(), c.freq);
        EXPECT_FLOAT_EQ(cam.shaker->GetDurationSec(), c.duration);
    }
}

TEST(GameManagerCamera, TimedFollowOffsetMovesUnclampedUntilItsTimeIsUp) {
    LevelScene<> s(0.125);
    CameraRig cam(s.world);
    s.game->SetVcamCamera(cam.rig);
    const Vec3 from{0, 0, -10};
    const Vec3 to{0, 6, -22};
    cam.body->SetFollowOffset(from);
    // The timed move takes its first step inside the call itself, so a frame must already have run
    // to supply the 0.125 s it adds.
    s.Frames(1);

    // The move starts from the offset the body has at this moment. 0.3 s is chosen against frames
    // of 0.125 s so that no step lands exactly on the end.
    s.game->AdjustVcamFollowOffsetTimed(to, 0.3f);
    // Each frame adds 0.125 s: t = 0.125 / 0.3, 0.25 / 0.3, 0.375 / 0.3 (past the end).
    std::vector<float> t_seen{0.125f / 0.3f};
    testsupport::ExpectNear(cam.body->FollowOffset(), from + (to - from) * t_seen.back());
    for (float t : {0.25f / 0.3f, 0.375f / 0.3f}) {
        s.Frames(1);
        testsupport::ExpectNear(cam.body->FollowOffset(), from + (to - from) * t);
    }
    // The third step has t = 0.375 / 0.3 = 1.25, so y becomes 6 * 1.25 = 7.5 instead of 6. The
    // offset is left there and not pulled back to the target.
    EXPECT_GT(cam.body->FollowOffset().y, to.y) << "the last step overshoots";

    // A foreign value written after the end must survive untouched, which shows that the
    // transition has stopped writing.
    cam.body->SetFollowOffset({9, 9, 9});
    s.Frames(3);
    testsupport::ExpectNear(cam.body->FollowOffset(), {9, 9, 9}, 0.0f);
}

TEST(GameManagerCamera, TimedFollowOffsetWithNoTimeJumpsToItsTarget) {
    // Dividing the frame time by these would give no usable share: 0.125 / 0 is infinite, and
    // 0.125 / -0.5 = -0.25 would move the offset away from the target, to y = -1.5.
    for (float duration : {0.0f, -0.5f}) {
        SCOPED_TRACE(duration);
        LevelScene<> s(0.125);
        CameraRig cam(s.world);
        s.game->SetVcamCamera(cam.rig);
        cam.body->SetFollowOffset({0, 0, -10});
        s.Frames(1);

        s.game->AdjustVcamFollowOffsetTimed({0, 6, -22}, duration);
        // Zero tolerance, since the target itself is expected and not an interpolated value near
        // it. It is in place before another frame runs.
        testsupport::ExpectNear(cam.body->FollowOffset(), {0, 6, -22}, 0.0f);
        cam.body->SetFollowOffset({9, 9, 9});  // the transition is over: nothing writes again
        s.Frames(3);
        testsupport::ExpectNear(cam.body->FollowOffset(), {9, 9, 9}, 0.0f);
    }
}

TEST(GameManagerCamera, FollowOffsetWithoutARigIsReported) {
    LevelScene<> s;
    testsupport::LogCapture log;
    // Without a rig the getter falls back to a zero offset, so a caller cannot tell a missing rig
    // from a real zero by the value alone; the log tells them apart.
    testsupport::ExpectNear(s.game->GetVcamFollowOffset(), {0, 0, 0});
    s.game->SetVcamFollowOffset({1, 1, 1});
    // The target call depends on the virtual camera and the offset calls on the transposer, so
    // each kind reports its own missing part.
    s.game->SetCameraTarget(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "VcamTransposer is not assigned!"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "VcamVirtualCamera is not assigned!"));
}

}  // namespace
