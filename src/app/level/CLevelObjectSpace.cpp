/*
 * Switches one assigned scene object on or off and finds the level component on it. Both
 * operations go through AssignedObject(), so a missing assignment is logged and the call does
 * nothing more.
 */
#include "app/level/CLevelObjectSpace.h"

#include "app/level/CLevelObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

void CLevelObjectSpace::SetActive(bool is_active) {
    if (platform::SceneObject* o = AssignedObject()) o->SetActive(is_active);
}

void CLevelObjectSpace::LoadLevelObjects(CGameManagerBase& /*game_manager*/) {
    platform::SceneObject* o = AssignedObject();
    if (!o) return;
    // Overwrites the earlier result, so an object without the component leaves LevelObject null.
    // When no object is assigned, the earlier value stays.
    LevelObject = o->GetComponent<CLevelObject>();
    if (!LevelObject) {
        platform::Log::Error("CLevelObjectSpace '" + LevelSceneObjectName + "': object '" +
                             o->Name() + "' has no CLevelObject");
    }
}

platform::SceneObject* CLevelObjectSpace::AssignedObject() const {
    platform::SceneObject* o = LevelSceneObject.Get();
    if (!o) {
        platform::Log::Error("CLevelObjectSpace '" + LevelSceneObjectName +
                             "': LevelSceneObject is not assigned!");
    }
    return o;
}
