/*
 * Follows the level end from the arrival of the suitcases to the payout. Suitcases are queued,
 * placed one by one under the runner, and the finished tower then slides forward, leaving its
 * lowest suitcase on the plane at regular distances until one remains or the last zone is reached.
 * After that the runner belongs to the plane, the reward is counted from the coins and the zone's
 * factor, and the event that lets the plane go is raised. The tests step the shared level fixture
 * frame by frame, since most of these rules are about when something happens. Distances and times
 * are therefore checked with up to a frame's allowance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/LevelEndFixture.h"
#include "gameplay/tower/STowerReward.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/VirtualCamera.h"
#include "support/ExpectNear.h"

using leveltest::LevelEnd;
using leveltest::SuitcaseHeight;
using platform::Vec3;

namespace {

// Depth of the topmost suitcase below the runner; each next one hangs Spacing further down, so the
// third is at 0.2025 + 2 x 0.351 = 0.9045.
constexpr float UnderRunner = 0.2025f;
constexpr float Spacing = 0.351f;
// The way the tower covers in one frame at 18 m/s, about 0.28 m. A distance checked once a frame
// can be overshot by less than this.
constexpr float SlideStep = 18.0f * static_cast<float>(leveltest::FrameSec);

TEST(LevelEndTower, TheRunnerStandsOnTheSuitcasesItBrought) {
    struct Case {
        int suitcases;
        float runner_above_point;
    };
    // A single suitcase lifts the runner by its height alone; with four, UnderRunner is added once
    // on top of the four heights.
    const Case cases[] = {
        {0, 0.0f},
        {1, SuitcaseHeight},
        {4, UnderRunner + 4 * SuitcaseHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suitcases);
        LevelEnd l;
        l.Frames(1);
        l.BuildTower(c.suitcases);
        EXPECT_FALSE(l.animator->GetBool("Run"));
        ASSERT_TRUE(l.FramesUntil([&] { return l.tower->GetIsTowerCompleted(); }));
        // The runner counts as a tower object too, hence the one extra.
        EXPECT_EQ(l.tower->GetTowerObjectCount(), c.suitcases + 1);
        EXPECT_EQ(&l.player->GetTransform().Parent()->GetSceneObject(), &l.tower->GetSceneObject());
        testsupport::ExpectNear(l.RunnerPosition(),
                                l.TowerPoint() + Vec3(0, c.runner_above_point, 0));
        EXPECT_EQ(l.player->GetTransform().Rotation(), l.tower->GetTransform().Rotation())
            << "turned toward the point and back";
        const auto& suitcases = l.player->GetTransform().Children();
        int hung = 0;
        for (const platform::Transform* child : suitcases) {
            // The runner's own body parts are children as well and have no CLuggage, so they are
            // passed over without advancing the index.
            if (!child->GetSceneObject().GetComponent<CLuggage>()) continue;
            SCOPED_TRACE(hung);
            testsupport::ExpectNear(child->LocalPosition(),
                                    Vec3(0, -UnderRunner - Spacing * static_cast<float>(hung), 0));
            ++hung;
        }
        EXPECT_EQ(hung, c.suitcases);
        EXPECT_EQ(l.animator->GetBool("Surf"), c.suitcases > 0);
    }
}

TEST(LevelEndTower, WithoutSuitcasesItIsCompleteHalfASecondAfterTheRunnersMove) {
    LevelEnd l;
    l.Frames(1);
    l.BuildTower(0);
    // The runner's move takes 0.45 s and the wait 0.5 s. The tower is checked a frame short of
    // their sum and again two frames past it, because each phase ends on a frame and not at its
    // exact time.
    l.Frames(LevelEnd::FramesIn(0.45 + 0.5) - 1);
    EXPECT_FALSE(l.tower->GetIsTowerCompleted());
    l.Frames(3);
    EXPECT_TRUE(l.tower->GetIsTowerCompleted());
}

TEST(LevelEndTower, QueuedSuitcasesWaitForTheRunnerThenGoInOneAFrameMoreThan65MsApart) {
    LevelEnd l;
    for (int i = 0; i < 4; ++i) l.tower->AddNewLuggage2Queue(l.Delivered());
    l.Frames(20);
    EXPECT_EQ(l.tower->GetQueuedLuggageCount(), 4) << "nothing is placed before building begins";
    l.tower->PlacedFirstElementOfTower(*l.player, 4);
    std::vector<double> placed_at;
    // The cap on frames ends the loop even if a suitcase is not placed; the size check after it
    // then reports the failure.
    for (int frame = 0; frame < 100 && placed_at.size() < 4; ++frame) {
        const int before = l.tower->GetTowerObjectCount();
        l.Frames(1);
        const int after = l.tower->GetTowerObjectCount();
        ASSERT_LE(after - before, 1) << "one a frame at most";
        if (after > before) placed_at.push_back(l.world.Time().TimeSinceStart());
    }
    ASSERT_EQ(placed_at.size(), 4u);
    for (std::size_t i = 1; i < placed_at.size(); ++i) {
        // With frames of 1/64 s, four frames are 62.5 ms and not enough, so a suitcase goes in on
        // the fifth, after about 78 ms. That is inside the one frame of allowance above 65 ms.
        EXPECT_GT(placed_at[i] - placed_at[i - 1], 0.065);
        EXPECT_LE(placed_at[i] - placed_at[i - 1], 0.065 + leveltest::FrameSec);
    }
}

TEST(LevelEndTower, TheSlideLeavesTheLowestSuitcaseBehindAfterItsDepthAndHalfAMetre) {
    LevelEnd l;
    l.Frames(1);
    l.BuildTower(5);
    ASSERT_TRUE(l.FramesUntil([&] { return l.tower->GetIsTowerCompleted(); }));
    struct Drop {
        float tower_z;
        float runner_y;
        CLuggage* left;  // the one left behind
        Vec3 left_at;
    };
    std::vector<Drop> drops;
    const float start_z = l.TowerPoint().z;
    const float start_y = l.RunnerPosition().y;
    std::vector<CLuggage*> on_plane;
    // Finds the suitcase that has become the plane's child since the last look. It returns null
    // instead of asserting because a fatal gtest assertion needs a function returning void.
    const auto newly_on_plane = [&]() -> CLuggage* {
        for (platform::Transform* child : l.plane->GetTransform().Children()) {
            auto* luggage = child->GetSceneObject().GetComponent<CLuggage>();
            if (luggage && std::find(on_plane.begin(), on_plane.end(), luggage) == on_plane.end()) {
                return luggage;
            }
        }
        return nullptr;
    };
    while (!l.tower->GetIsSlideFinished() && drops.size() < 10) {
        const int before = l.tower->GetTowerLuggageCount();
        l.Frames(1);
        // A falling count marks the frame of a drop. The position is noted right then, so that the
        // checks after the slide can tell whether the suitcase moved later.
        if (l.tower->GetTowerLuggageCount() < before) {
            // Left on the plane when its turn came, it has stayed there since.
            CLuggage* left = newly_on_plane();
            ASSERT_NE(left, nullptr);
            on_plane.push_back(left);
            drops.push_back(
                {l.TowerPoint().z, l.RunnerPosition().y, left, left->GetTransform().Position()});
        }
    }
    // Five suitcases give four drops, since the last one stays under the runner.
    ASSERT_EQ(drops.size(), 4u) << "down to the last suitcase";
    float previous_z = start_z;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        const float slid = drops[i].tower_z - previous_z;
        // Each stretch is measured from where the tower stood at the previous drop, and the first
        // from the start. It comes to 1.5 m or up to one slide step more, so under about 1.78 m.
        EXPECT_GE(slid, 1.0f + 0.5f);
        EXPECT_LT(slid, 1.0f + 0.5f + SlideStep);
        // With each suitcase gone the runner sinks by one suitcase height, so after the third drop
        // it is three heights below the start.
        EXPECT_NEAR(drops[i].runner_y, start_y - SuitcaseHeight * static_cast<float>(i + 1), 1e-4f);
        testsupport::ExpectNear(drops[i].left->GetTransform().Position(), drops[i].left_at);
        previous_z = drops[i].tower_z;
    }
    const float end_z = l.TowerPoint().z;
    l.Frames(20);
    EXPECT_EQ(l.TowerPoint().z, end_z) << "the slide is over";
    EXPECT_EQ(l.tower->GetTowerLuggageCount(), 1);
    EXPECT_TRUE(l.tower->GetIsTowerFallCompleted());
    EXPECT_EQ(&l.player->GetTransform().Parent()->GetSceneObject(), &l.plane->GetSceneObject());
    testsupport::ExpectNear(drops.back().left->GetTransform().Position(), drops.back().left_at);
}

TEST(LevelEndTower, InTheLastZoneTheTowerDropsAllButOneSuitcaseAFrameWhereItStands) {
    LevelEnd l;
    // The last zone, 111.5 to 113, is reached after the first suitcase is left behind.
    const auto& boundaries = l.plane->GetMultiplierTransformList();
    // Moves the earlier boundaries out of the way, still in ascending order, so that the slide
    // enters the last zone early. Writing i + 2 on the left avoids an unsigned subtraction that
    // would wrap on a short list.
    for (std::size_t i = 0; i + 2 < boundaries.size(); ++i) {
        boundaries[i]->SetPosition({0, 0, 90.0f + static_cast<float>(i)});
    }
    boundaries[boundaries.size() - 2]->SetPosition({0, 0, 111.5f});
    boundaries.back()->SetPosition({0, 0, 113});
    l.Frames(1);
    l.BuildTower(6);
    ASSERT_TRUE(
        l.FramesUntil([&] { return l.plane->GetIsOnLastMultiplierPoint(l.RunnerPosition()); }));
    // Taken on the frame the runner is first seen in the zone; the tower must not move on from
    // here.
    const float stop_z = l.TowerPoint().z;
    const int left = l.tower->GetTowerLuggageCount();
    const float top_y = l.RunnerPosition().y;
    ASSERT_EQ(left, 5);
    l.Frames(1);  // the slide ends; the first of the four drops
    // With five suitcases left there are four drops, one a frame. The loop sees 4, 3 and 2
    // remaining, and the frame run in its last pass brings the count to 1.
    for (int i = 1; i < left - 1; ++i) {
        EXPECT_FALSE(l.tower->GetIsTowerFallCompleted());
        EXPECT_EQ(l.tower->GetTowerLuggageCount(), left - i);
        l.Frames(1);
    }
    EXPECT_TRUE(l.tower->GetIsTowerFallCompleted());
    EXPECT_EQ(l.tower->GetTowerLuggageCount(), 1);
    EXPECT_EQ(l.TowerPoint().z, stop_z);
    EXPECT_NEAR(l.RunnerPosition().y, top_y - 4 * SuitcaseHeight, 1e-4f);
}

// The expected values fit a product rounded up to whole coins, less the coins held: 37 x 1.4 =
// 51.8 becomes 52 and pays 15. In float 200 x 1.2 lands just above 240, becomes 241 and pays 41,
// while 200 x 1.6 lands on 320 and pays 120.
TEST(TowerReward, IsTheCoinsTimesTheZoneFactorInSinglePrecision) {
    LevelEnd l;
    const auto zone = [&l](int i) {
        return l.plane->GetMultiplierFactor({0, 0, 112.0f + 3.0f * static_cast<float>(i)});
    };
    struct Case {
        const char* name;
        float factor;
        int coins;
        // Delta is a tenth of Extra rounded down, but at least 1 when there is something to pay:
        // 15 and 3 both give 1, 41 gives 4. With nothing to pay it is 0 and the duration drops
        // from 1.5 s to 0.25 s.
        STowerReward expected;
    };
    const Case cases[] = {
        {"37 coins at x1.4", zone(1), 37, {15, 1, 1.5f}},
        {"5 coins at x1.4, a hair above", zone(1), 5, {3, 1, 1.5f}},
        {"200 coins at x1.6", zone(2), 200, {120, 12, 1.5f}},
        {"200 coins at x1.2, also a hair above", zone(0), 200, {41, 4, 1.5f}},
        {"nothing to multiply", zone(0), 0, {0, 0, 0.25f}},
        {"outside every zone", l.plane->GetMultiplierFactor({0, 0, 50}), 10, {2, 1, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const STowerReward reward = STowerReward::For(c.factor, c.coins);
        EXPECT_EQ(reward.Extra, c.expected.Extra);
        EXPECT_EQ(reward.Delta, c.expected.Delta);
        EXPECT_EQ(reward.DurationSec, c.expected.DurationSec);
    }
}

TEST(LevelEndTower, AfterTheFallItCountsTheRewardThenLetsThePlaneGo) {
    struct Case {
        int coins;
        int paid;
        double wait_sec;
    };
    const Case cases[] = {{37, 15, 1.5}, {0, 0, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        LevelEnd l;
        // z = 115 is the point the reward test uses for zone 1. With no suitcases there is nothing
        // to leave behind, so the factor of this spot decides the payout.
        l.tower->GetTransform().SetPosition({0, 0, 115});  // in zone 1, x1.4
        int raised = 0;
        l.tower->AddListenerToOnTowerFalledEvent([&raised] { ++raised; });
        l.game->SetCoinCollected(c.coins);
        l.Frames(1);
        l.BuildTower(0);
        ASSERT_TRUE(l.FramesUntil([&] { return l.tower->GetIsTowerFallCompleted(); }));
        platform::VirtualCamera* vcam = l.game->GetVcamVirtualCamera();
        EXPECT_EQ(vcam->Follow().Get(), &l.tower->GetTransform());
        EXPECT_EQ(vcam->LookAt().Get(), &l.plane->GetTransform());
        EXPECT_EQ(&l.player->GetTransform().Parent()->GetSceneObject(), &l.plane->GetSceneObject());
        // One frame short of the wait, so the next frame pins down exactly when the event is
        // raised.
        l.Frames(LevelEnd::FramesIn(c.wait_sec) - 1);
        EXPECT_EQ(raised, 0);
        l.Frames(1);
        EXPECT_EQ(raised, 1);
        l.Frames(LevelEnd::FramesIn(0.5));  // the last coin steps may come a little later
        EXPECT_EQ(raised, 1);
        // For 37 coins the total becomes 52. It is read only after the extra half second, because
        // the event does not wait for the last coin step.
        EXPECT_EQ(l.game->GetCoinCollected(), c.coins + c.paid);
        testsupport::ExpectNear(l.game->GetVcamFollowOffset(), {0, 2, -25});
    }
}

}  // namespace
