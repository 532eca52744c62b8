/*
 * Gathers the end-of-level figures by going from the level processor to the player and, through
 * the level-end conveyor, to its tower; where a link is absent, the fields it would fill keep
 * their defaults.
 */
#include "main/autoplay/LevelEndTally.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"

LevelEndTally LevelEndTally::Read() {
    LevelEndTally tally;
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return tally;
    if (const CPlayer* player = processor->Player.Get()) {
        tally.ConveyorDrops = player->GetPlayCounters().ConveyorDrops;
    }
    const CLevelEndConveyner* conveyor = processor->LevelEndConveyner.Get();
    // The tower is reached only through its conveyor, so a level without one leaves TowerSuitcases
    // at 0.
    if (const CLevelEndTower* tower = conveyor ? conveyor->GetLevelEndTower() : nullptr) {
        tally.TowerSuitcases = tower->GetPlacedLuggageCount();
        // A level that ended before the reward was counted shows the plain 1.
        if (tower->GetRewardMultiplier() > 0.0f) tally.Multiplier = tower->GetRewardMultiplier();
    }
    return tally;
}
