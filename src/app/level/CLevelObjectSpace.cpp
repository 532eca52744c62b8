#include "app/level/CLevelObjectSpace.h"

#include "app/level/CLevelObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

void CLevelObjectSpace::SetActive(bool is_active) {
    if (platform::SceneObject* o = LevelSceneObject.Get()) {
        o->SetActive(is_active);
        return;
    }
    platform::Log::Error("CLevelObjectSpace '" + LevelSceneObjectName +
                         "': LevelSceneObject is not assigned!");
}

void CLevelObjectSpace::LoadLevelObjects(CGameManagerBase& /*game_manager*/) {
    platform::SceneObject* o = LevelSceneObject.Get();
    if (!o) {
        platform::Log::Error("CLevelObjectSpace '" + LevelSceneObjectName +
                             "': LevelSceneObject is not assigned!");
        return;
    }
    LevelObject = o->GetComponent<CLevelObject>();
    if (!LevelObject) {
        platform::Log::Error("CLevelObjectSpace '" + LevelSceneObjectName + "': object '" +
                             o->Name() + "' has no CLevelObject");
    }
}
