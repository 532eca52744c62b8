/*
 * Copies the runner's counters into the report's own tally, following the level processor to its
 * player. With either of them absent, the result is all zeros.
 */
#include "main/autoplay/RunTally.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/runner/CPlayer.h"

RunTally RunTally::Read() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const CPlayer* player = processor ? processor->Player.Get() : nullptr;
    if (!player) return {};
    const CPlayer::SPlayCounters& counters = player->GetPlayCounters();
    return {counters.LuggagesCollected, counters.ItemsPacked, counters.ObstacleHits};
}
