#pragma once
// A level named by its scene object, for tools that switch levels by hand; the level manager
// does not use it.
#include <string>

#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}
class CGameManagerBase;
class CLevelObject;

class CLevelObjectSpace {
public:
    std::string LevelSceneObjectName;
    platform::Ref<platform::SceneObject> LevelSceneObject;
    platform::Ref<CLevelObject> LevelObject;  // found by LoadLevelObjects()

    // Activates or deactivates the level's scene object; an error line when there is none.
    void SetActive(bool is_active);
    // Looks up the level component of the scene object; nothing else.
    void LoadLevelObjects(CGameManagerBase& game_manager);

private:
    // LevelSceneObject, or null with an error line naming this record.
    platform::SceneObject* AssignedObject() const;
};
