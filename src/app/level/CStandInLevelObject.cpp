#include "app/level/CStandInLevelObject.h"

#include "app/game/CGameManagerBase.h"
#include "app/level/CStandInLevelProcessor.h"
#include "platform/core/Log.h"

void CStandInLevelObject::MakeActive(CGameManagerBase& game_manager) {
    CLevelObject::MakeActive(game_manager);
    // Handed over even when missing, so the game manager never drives the processor of a level
    // that is no longer shown.
    auto* processor = GetComponent<CStandInLevelProcessor>();
    game_manager.LevelProcessor = processor;
    if (!processor) {
        platform::Log::Error("Level '" + Name() +
                             "': no CStandInLevelProcessor on the level object");
    }
}
