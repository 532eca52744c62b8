/*
 * Collects a level's camera rigs into a tag cache and passes the first one's camera to the game
 * manager on activation. LoadLevelObjects() has to run before MakeActive(), which reads just the
 * cache and does not search the scene. Derived levels extend both steps and use the same lookup
 * helpers, which log what is missing and return null.
 */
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
    // Caching appends to the lists, so starting from a new cacher keeps a repeated load from
    // listing the rigs again.
    TaggedObjectCacher = CTaggedObjectCacher{};
    TaggedObjectCacher.CacheChildSceneNodesForGivenTag(GetSceneObject(), CItemTags::CMCamera);
}

void CLevelObject::MakeActive(CGameManagerBase& game_manager) {
    game_manager.SetVcamCamera(
        FirstCachedComponent<platform::ClearShotCamera>(CItemTags::CMCamera, "ClearShotCamera"));
}

void CLevelObject::DisposeAllLevelSpecificGarbage() {}

platform::SceneObject* CLevelObject::FirstCached(const std::string& tag) {
    const auto& list = TaggedObjectCacher.GetObjectsOfGivenTag(tag);
    // An empty list, a destroyed object and an entry that is not a scene object all end as null
    // with the same error line. Later entries are not tried when the first one fails.
    platform::SceneObject* first =
        list.empty() ? nullptr : dynamic_cast<platform::SceneObject*>(list.front().Get());
    if (!first) {
        platform::Log::Error("Level '" + Name() + "': no active object tagged \"" + tag +
                             "\" below it");
    }
    return first;
}

void CLevelObject::ReportMissingComponent(const platform::SceneObject& piece,
                                          const char* type) const {
    platform::Log::Error("Level '" + Name() + "': '" + piece.Name() + "' (tagged \"" + piece.Tag() +
                         "\") has no " + type);
}
