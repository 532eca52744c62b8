#include "app/level/CStandInLevelObject.h"

#include "app/game/CGameManagerBase.h"
#include "app/level/CStandInLevelProcessor.h"
#include "platform/core/Log.h"

void CStandInLevelObject::MakeActive(CGameManagerBase& game_manager) {
    CLevelObject::MakeActive(game_manager);
    auto* processor = GetComponent<CStandInLevelProcessor>();
    if (!processor) {
        platform::Log::Error("Level '" + Name() +
                             "': no CStandInLevelProcessor on the level object");
        return;
    }
    game_manager.LevelProcessor = processor;
}
