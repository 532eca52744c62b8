#include <gtest/gtest.h>

#include "gameplay/LevelEndFixture.h"

using leveltest::LevelEnd;

namespace {

// The whole level end through the engine's frames and contacts: the stack meets the belt, the
// belt carries it to the tower, the tower slides and falls, the plane flies, the level is won.
TEST(LevelEndRun, ARunnerWithSuitcasesClimbsTheTowerRidesThePlaneAndWins) {
    struct Case {
        const char* name;
        int suitcases;
    };
    for (const Case& c : {Case{"with three suitcases", 3}, Case{"with none", 0}}) {
        SCOPED_TRACE(c.name);
        LevelEnd l;
        for (int i = 0; i < c.suitcases; ++i) l.StackSuitcase();
        l.game->StartLevel();
        ASSERT_TRUE(
            l.FramesUntil([&] { return l.game->GetIsGameEnded(); }, LevelEnd::FramesIn(20)));
        EXPECT_TRUE(l.game->GetIsLevelWin());
        EXPECT_TRUE(l.conveyor->GetIsFirstTouchHappened());
        EXPECT_EQ(l.tower->GetTowerCount(), c.suitcases + 1);
        EXPECT_TRUE(l.tower->GetIsTowerFallCompleted());
        EXPECT_TRUE(l.processor->GetIsPlaneFlied());
        EXPECT_EQ(&l.player->GetTransform().Parent()->GetSceneObject(), &l.plane->GetSceneObject())
            << "the runner flies off with the plane";
        if (c.suitcases == 3) {
            EXPECT_GE(l.game->GetCoinCollected(), 2 + 4 + 6) << "the belt's combo, then more";
        }
    }
}

}  // namespace
