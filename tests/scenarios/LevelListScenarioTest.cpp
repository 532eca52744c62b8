// The shipped levels, played by the real game without steering: the runner keeps to the middle
// of the road, which every obstacle row leaves clear, so each level must run to its end from
// there. It guards the layout rules the code cannot check for itself: the run reaches the tower,
// the first suitcase the belt delivers reaches the tower's queue only once the tower has begun
// (the tower places suitcases under the runner, which must be on it), and the plane flies.
#include <gtest/gtest.h>

#include <string>

#include "app/game/CGameManagerBase.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CLevelManagerBase.h"
#include "app/shell/CAppBase.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"

using scenario::ContentCopy;
using scenario::GameSession;
using scenario::LevelContent;

namespace {

constexpr int MaxFramesPerLevel = 60 * 90;

const CLevelEndTower* Tower() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const CLevelEndConveyner* conveyor = processor ? processor->LevelEndConveyner.Get() : nullptr;
    return conveyor ? conveyor->GetLevelEndTower() : nullptr;
}

// Plays the level the scene is on from its menu to its result.
void PlayLevel(GameSession& game) {
    ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
    game.Tap();
    bool queued_before_the_tower_began = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const CLevelEndTower* tower = Tower();
            if (tower && tower->GetQueuedLuggageCount() > 0 && !tower->GetIsTowerStart2Build()) {
                queued_before_the_tower_began = true;
            }
            const CGameManagerBase* manager = CGameManagerBase::Instance.Get();
            return manager && manager->GetIsGameEnded();
        },
        MaxFramesPerLevel))
        << "the level did not end";
    EXPECT_TRUE(CGameManagerBase::Instance->GetIsLevelWin());
    EXPECT_FALSE(queued_before_the_tower_began);
    const CLevelEndTower* tower = Tower();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->GetIsTowerFallCompleted());
    EXPECT_TRUE(
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance->GetIsPlaneFlied());
    ASSERT_TRUE(game.RunUntilState(EAppState::Wait)) << "the result screen";
}

TEST(LevelListScenario, EveryShippedLevelIsWonFromTheMiddleOfTheRoad) {
    testsupport::LogCapture log;
    ContentCopy content(LevelContent::AsShipped);
    const std::vector<std::string> scenes = content.LevelList();
    ASSERT_EQ(scenes.size(), 11u);
    int level_objects = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        GameSession game(content, {.Scene = scene});
        ASSERT_EQ(game.StartError(), "");
        ASSERT_TRUE(game.RunUntilState(EAppState::MainMenuEntered));
        const int levels = CLevelManagerBase::Instance->GetMaxLevelCount();
        level_objects += levels;
        for (int level = 0; level < levels; ++level) {
            SCOPED_TRACE("level " + std::to_string(level + 1));
            PlayLevel(game);
            if (HasFatalFailure()) return;
            CAppBase::Instance->OnNextLevelClicked();
        }
    }
    EXPECT_GE(level_objects, 12) << "one scene holds two levels";
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

}  // namespace
