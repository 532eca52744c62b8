#include "app/level/CLevelObject.h"

#include "app/game/CGameManagerBase.h"
#include "app/level/CItemTags.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

void CLevelObject::ReadFields(platform::FieldReader& fields) {
    fields.Read("RequireSceneReloadAtRestart", RequireSceneReloadAtRestart);
    fields.ReadRecord("PostProcessingSettings", [this](platform::FieldReader& record) {
        PostProcessingSettings.ReadFields(record);
    });
}

void CLevelObject::LoadLevelObjects() {
    TaggedObjectCacher = CTaggedObjectCacher{};
    TaggedObjectCacher.CacheChildSceneNodesForGivenTag(GetSceneObject(), CItemTags::CMCamera);
}

void CLevelObject::MakeActive(CGameManagerBase& game_manager) {
    platform::SceneObject* rig = FirstCached(CItemTags::CMCamera);
    if (!rig) return;
    auto* camera = rig->GetComponent<platform::ClearShotCamera>();
    if (!camera) {
        platform::Log::Error("Level '" + Name() + "': camera rig '" + rig->Name() +
                             "' has no ClearShotCamera");
        return;
    }
    game_manager.SetVcamCamera(camera);
}

void CLevelObject::DisposeAllLevelSpecificGarbage() {}

platform::SceneObject* CLevelObject::FirstCached(const std::string& tag) {
    const auto& list = TaggedObjectCacher.GetObjectsOfGivenTag(tag);
    platform::SceneObject* first =
        list.empty() ? nullptr : dynamic_cast<platform::SceneObject*>(list.front().Get());
    if (!first) {
        platform::Log::Error("Level '" + Name() + "': no active object tagged \"" + tag +
                             "\" below it");
    }
    return first;
}
