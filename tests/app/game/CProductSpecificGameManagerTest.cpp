/*
 * Checks what the derived game manager adds to the base one: rewards paid out over time, camera
 * transitions, a rig rotation held during play, and a countdown. These run over several frames
 * after the call that starts them, so each test makes the call, steps a chosen number of fixed
 * frames and compares the state at that moment. Frame times are powers of two, which keeps the
 * summed times exact.
 */
#include "app/game/CProductSpecificGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/GameManagerTestKit.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Math.h"
#include "progression/CUserPersistentData.h"
#include "support/ExpectNear.h"
#include "support/LogCapture.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CProductSpecificGamePlayUI.h"

using gametest::LevelScene;
using platform::Quat;
using platform::QuatFromEulerDeg;
using platform::Vec3;

namespace {

using Scene = LevelScene<CProductSpecificGameManager>;

// Frames of 1/64 s: fine enough to see 0.1 s pauses, and binary-exact.
constexpr double FineFrameSec = 1.0 / 64.0;

// Compares by the angle between the two rotations, so the tolerance is in degrees and not in
// quaternion components.
void ExpectSameRotation(const Quat& actual, const Quat& expected, float tolerance_deg = 0.01f) {
    EXPECT_LE(platform::AngleDeg(actual, expected), tolerance_deg);
}

TEST(ProductSpecificGameManager, TimedRewardPaysEqualStepsAboutEveryPause) {
    Scene s(FineFrameSec);
    auto& data = s.world.CreateObject("Data").AddComponent<gametest::CountingUserData>();
    s.world.CreateObject("UI").AddComponent<CGameplayUIBase>();
    testsupport::LogCapture log;  // the bare UI reports the panels it lacks
    s.Frames(1);

    // 20 in steps of 2 makes 10 payments, and 1.0 s shared among them gives a pause of 0.1 s.
    s.game->CollectRewardInTime({1, 2, 3}, 20, 2, {50, 50, 0}, 1.0f);
    EXPECT_EQ(s.game->GetCoinCollected(), 2) << "the first step pays at once";
    std::vector<float> paid_at{s.world.Time().TimeSinceStart()};
    int last = 2;
    // 128 frames are 2 s, twice the duration, so payments that went on too long would be caught.
    for (int i = 0; i < 128; ++i) {
        s.Frames(1);
        const int now = s.game->GetCoinCollected();
        if (now == last) continue;
        EXPECT_EQ(now - last, 2) << "at " << s.world.Time().TimeSinceStart();
        paid_at.push_back(s.world.Time().TimeSinceStart());
        last = now;
    }
    EXPECT_NEAR(s.game->GetCoinCollected(), 20, 2) << "give or take one step";
    for (std::size_t i = 1; i < paid_at.size(); ++i) {
        const float gap = paid_at[i] - paid_at[i - 1];
        EXPECT_GE(gap, 0.1f - 1e-4f);
        // A pause can only end on a frame: 0.1 s is 6.4 frames of 1/64 s, so a payment can come up
        // to one frame late. The 1e-4 absorbs float rounding.
        EXPECT_LE(gap, 0.1f + FineFrameSec + 1e-4f);
    }
    int credited = 0;
    for (int c : data.Credited) {
        EXPECT_EQ(c, 2) << "each step flies on its own";
        credited += c;
    }
    // The counter and the saved coins grow by separate routes and must agree in the end.
    EXPECT_EQ(credited, s.game->GetCoinCollected());
}

TEST(ProductSpecificGameManager, TimedRewardTotals) {
    struct Case {
        const char* name;
        int total, delta;
        float duration;
        int expected;
    };
    // Only whole steps are paid: 7 / 2 gives 3 steps, so 6. A positive total smaller than one step
    // still pays that step in full, so 5 in steps of 10 pays 10. A step or duration of zero, or a
    // negative step, pays nothing.
    const Case cases[] = {
        {"20 in steps of 2", 20, 2, 1.0f, 20},
        {"7 in steps of 2: whole steps only", 7, 2, 1.0f, 6},
        {"no step", 20, 0, 1.0f, 0},
        {"negative step", 20, -3, 1.0f, 0},
        {"no time", 20, 2, 0.0f, 0},
        {"less than one step pays one step", 5, 10, 0.5f, 10},
        {"nothing to pay", 0, 2, 1.0f, 0},
        {"a negative total pays nothing", -20, 2, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(FineFrameSec);
        s.Frames(1);
        s.game->CollectRewardInTime({0, 0, 0}, c.total, c.delta, {0, 0, 0}, c.duration);
        // 200 frames are 3.125 s, beyond the longest duration in the table.
        s.Frames(200);
        EXPECT_EQ(s.game->GetCoinCollected(), c.expected);
    }
}

TEST(ProductSpecificGameManager, ASecondCameraTransitionStartsWhereTheFirstWasStopped) {
    Scene s(0.125);
    gametest::CameraRig cam(s.world);
    s.game->SetVcamCamera(cam.rig);
    cam.body->SetFollowOffset({0, 0, -10});
    s.Frames(1);

    const Quat first_rot = QuatFromEulerDeg(0, 90, 0);
    s.game->SetCameraOffset({0, 0, -20}, first_rot, 1.0f);
    // 0.25 s of 1.0 s: the offset goes from -10 to -12.5 on its way to -20, and the turn covers
    // 22.5 of 90 degrees.
    s.Frames(2);  // a quarter of the way
    testsupport::ExpectNear(cam.body->FollowOffset(), {0, 0, -12.5f});
    const Quat halfway_rot = cam.vcam->GetTransform().LocalRotation();
    EXPECT_NEAR(platform::AngleDeg(halfway_rot, platform::IdentityQuat()), 22.5f, 1.5f);

    const Vec3 second_offset{-15, 5.2f, -10};
    const Quat second_rot = QuatFromEulerDeg(25, 45, 0);
    s.game->SetCameraOffset(second_offset, second_rot, 0.5f);
    // Nothing may jump within the call: the second transition takes the current pose as its start,
    // not the first one's target.
    testsupport::ExpectNear(cam.body->FollowOffset(), {0, 0, -12.5f});
    ExpectSameRotation(cam.vcam->GetTransform().LocalRotation(), halfway_rot);

    s.Frames(2);  // half of the second
    const Vec3 mid = cam.body->FollowOffset();
    EXPECT_GT(glm::length(mid - Vec3(0, 0, -12.5f)), 1.0f);
    EXPECT_GT(glm::length(mid - second_offset), 1.0f);
    // The lengths are 12.5 and about 18.76, so halfway it is about 15.63; a straight-line blend
    // would cut the corner and come out shorter.
    EXPECT_NEAR(glm::length(mid), (12.5f + glm::length(second_offset)) / 2.0f, 1e-3f)
        << "a spherical blend moves the length linearly";

    // Twelve frames, 1.5 s, have then passed since the first transition began. Had it not been
    // stopped, it would have run on to 1.0 s and pulled the offset towards -20.
    s.Frames(8);  // past the first transition's end too
    EXPECT_EQ(cam.body->FollowOffset(), second_offset) << "ends exactly on the target";
    ExpectSameRotation(cam.vcam->GetTransform().LocalRotation(), second_rot, 1e-3f);
}

TEST(ProductSpecificGameManager, TheRigKeepsItsRotationWhileTheLevelRuns) {
    Scene s;
    gametest::CameraRig cam(s.world);
    s.game->SetVcamCamera(cam.rig);
    s.game->CameraRotTest = QuatFromEulerDeg(10, 20, 0);

    s.game->StartLevel();
    s.Frames(2);  // Init, Prerun: not running yet
    ExpectSameRotation(cam.body->GetTransform().Rotation(), platform::IdentityQuat());
    s.Frames(1);
    ExpectSameRotation(cam.body->GetTransform().Rotation(), s.game->CameraRotTest);

    // Turned away from outside, to show that the rotation is written again on each running frame
    // and not only when the level starts.
    cam.body->GetTransform().SetRotation(QuatFromEulerDeg(0, 70, 0));
    s.Frames(1);
    ExpectSameRotation(cam.body->GetTransform().Rotation(), s.game->CameraRotTest);
    EXPECT_EQ(CProductSpecificGameManager::ProductSpecificGameManagerInstance.Get(), s.game);
    EXPECT_EQ(CGameManagerBase::Instance.Get(), s.game);
}

TEST(ProductSpecificGameManager, CountDownShowsThreeTwoOneStartThenCompletes) {
    Scene s(0.25);
    testsupport::LogCapture log;
    s.world.CreateObject("UI").AddComponent<CProductSpecificGamePlayUI>();
    s.Frames(1);
    // Drops what the UI logged while starting up, leaving only the countdown's lines.
    log.Clear();

    s.game->StartCountDown();
    auto banner_lines = [&log] {
        std::vector<std::string> out;
        for (const auto& l : log.Lines) {
            // Keeps the lines that begin with the banner prefix, whose 12 characters are then cut
            // off to leave the text.
            if (l.rfind("Achivement: ", 0) == 0) out.push_back(l.substr(12));
        }
        return out;
    };
    EXPECT_EQ(banner_lines(), (std::vector<std::string>{"3"}));
    s.Frames(3);
    EXPECT_EQ(banner_lines(), (std::vector<std::string>{"3", "2"}));
    s.Frames(6);
    EXPECT_EQ(banner_lines(), (std::vector<std::string>{"3", "2", "1", "Start"}));
    // This makes 12 frames, or 3.0 s, with Start already shown; completion follows on the 13th, at
    // 3.25 s.
    s.Frames(3);
    EXPECT_FALSE(s.game->CountDownComplete);
    s.Frames(1);
    EXPECT_TRUE(s.game->CountDownComplete);
}

TEST(ProductSpecificGameManager, CountDownWithoutTheUiStillCompletes) {
    Scene s(0.25);
    s.game->StartCountDown();
    // The same 13 frames as with the UI, so a missing UI does not delay completion.
    s.Frames(13);
    EXPECT_TRUE(s.game->CountDownComplete);
}

}  // namespace
