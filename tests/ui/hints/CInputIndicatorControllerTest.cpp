/*
 * Steps a scene by fixed frames and checks where the controller puts the hand between way-points
 * and which index it is heading for. The fixture makes the objects and hands them to the
 * controller before the first frame, so a test has only to advance and read. The second test
 * leaves a single point, where there is no segment to walk.
 */
#include "ui/hints/CInputIndicatorController.h"

#include <gtest/gtest.h>

#include "foundation/CTime.h"
#include "support/LogCapture.h"
#include "ui/hints/HintTestScene.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

struct WayPointHand : hinttest::HintScene {
    CInputIndicatorController* walker = nullptr;
    SceneObject* hand = nullptr;
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{4, 4, 0};

    explicit WayPointHand(int way_points = 3) {
        // The clock is one shared instance, so it is zeroed to keep an earlier test's time out of
        // the frame counts.
        CTime::GetInstance().Zeroize();
        hand = &world.CreateObject("Hand");
        walker = &world.CreateObject("Walker").AddComponent<CInputIndicatorController>();
        walker->HandIndicator = hand;
        const Vec3 points[] = {a, b, c};
        // way_points must not exceed 3, the length of points, or the loop reads past the array.
        for (int i = 0; i < way_points; ++i) {
            SceneObject& point = world.CreateObject("WayPoint");
            point.GetTransform().SetLocalPosition(points[i]);
            walker->WayPoints.emplace_back(&point);
        }
    }
    Vec3 HandAt() const { return hand->GetTransform().Position(); }
};

// Three way-points and 1.5 s: half a second a segment (eight frames of 1/16 s), and back to
// the first at once after the last, so a loop takes about a second.
TEST(CInputIndicatorController, TheHandWalksEachSegmentInItsShareAndJumpsBackAfterTheLast) {
    WayPointHand scene;
    struct Step {
        int frame;
        Vec3 at;
        int target;
    };
    // Frame 1 stands on a; four frames later 4/16 s of the half second are gone, which is halfway.
    // The index still names b at frame 9, on arrival, and changes to 2 when the next segment
    // begins.
    const Step steps[] = {
        {1, scene.a, 1},
        {5, (scene.a + scene.b) * 0.5f, 1},
        {9, scene.b, 1},
        {14, (scene.b + scene.c) * 0.5f, 2},
        {18, scene.c, 2},
        {19, scene.a, 1},  // the jump back: the last segment is never walked
        {23, (scene.a + scene.b) * 0.5f, 1},
        {27, scene.b, 1},
    };
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        scene.Frames(step.frame - frame);
        frame = step.frame;
        EXPECT_LT(glm::length(scene.HandAt() - step.at), 1e-4f);
        EXPECT_EQ(scene.walker->GetTargetWayPointIndex(), step.target);
    }
}

TEST(CInputIndicatorController, FewerThanTwoWayPointsAreReportedAndTheHandStays) {
    testsupport::LogCapture log;
    WayPointHand scene(1);
    // The lone way-point is at the origin, so a hand parked elsewhere would give away a move onto
    // it.
    scene.hand->GetTransform().SetLocalPosition(Vec3(7, 7, 7));
    scene.Frames(10);
    EXPECT_TRUE(log.Contains("needs at least two way-points"));
    EXPECT_EQ(scene.HandAt(), Vec3(7, 7, 7));
}

}  // namespace
