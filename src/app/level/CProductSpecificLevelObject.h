#pragma once
// A luggage-run level: besides the camera rig it finds its track, runner, end conveyor and
// scenery, and when made active it becomes the game manager's level processor with them.
#include "app/level/CLevelObject.h"

class CProductSpecificLevelProcessor;

class CProductSpecificLevelObject : public CLevelObject {
public:
    void ReadFields(platform::FieldReader& fields) override;

    // The base cache, the level processor on this object, then the level's pieces by tag.
    void LoadLevelObjects() override;
    // The base hand-over; then, with the luggage-run game manager, this level's processor
    // filled with the cached pieces becomes its level processor (none when the level has none).
    void MakeActive(CGameManagerBase& game_manager) override;
    void DisposeAllLevelSpecificGarbage() override;

    int MaxStagePerLevel = 8;  // per scene; nothing reads it
    platform::Ref<CProductSpecificLevelProcessor> LevelProcessor;

private:
    void FillLevelProcessor(CProductSpecificLevelProcessor& processor);
};
