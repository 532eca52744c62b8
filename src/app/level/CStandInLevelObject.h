#pragma once
// Stands in for the luggage-run level until the runner gameplay exists: a level whose processor
// is the CStandInLevelProcessor on its own object.
#include "app/level/CLevelObject.h"

class CStandInLevelObject : public CLevelObject {
public:
    // The base hand-over (camera rig), then this level's stand-in processor becomes the game
    // manager's level processor (none when the level has none).
    void MakeActive(CGameManagerBase& game_manager) override;
};
