// The run scene as shipped, played by the real game: the runner reaches the level-end conveyor,
// the tower is built from what it brought, slides over the plane and falls, the plane flies,
// and the result screen shows the win.
#include <gtest/gtest.h>

#include "app/game/CGameManagerBase.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/plane/CBonusPlane.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"

using scenario::ContentCopy;
using scenario::GameSession;

namespace {

TEST(RunSceneScenario, TheRunEndsOnThePlaneAndTheLevelIsWon) {
    testsupport::LogCapture log;
    ContentCopy content;
    GameSession game(content, {.Scene = "Run"});
    ASSERT_EQ(game.StartError(), "");
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    game.Tap();
    ASSERT_TRUE(game.RunUntil(
        [] {
            const CGameManagerBase* manager = CGameManagerBase::Instance.Get();
            return manager && manager->GetIsGameEnded();
        },
        60 * 45));
    EXPECT_TRUE(CGameManagerBase::Instance->GetIsLevelWin());
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    ASSERT_NE(processor, nullptr);
    EXPECT_TRUE(processor->GetIsPlaneFlied());
    const CLevelEndConveyner* conveyor = processor->LevelEndConveyner.Get();
    ASSERT_NE(conveyor, nullptr);
    EXPECT_TRUE(conveyor->GetIsFirstTouchHappened());
    const CLevelEndTower* tower = conveyor->GetLevelEndTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->GetIsTowerFallCompleted());
    EXPECT_EQ(&processor->Player->GetTransform().Parent()->GetSceneObject(),
              &CBonusPlane::Instance->GetSceneObject())
        << "the runner flew off with the plane";
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait)) << "the result screen";
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "Conveyor"));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "CBonusPlane"));
}

}  // namespace
