#pragma once
// One level of a level scene, on the level's scene object (tagged "Level"): finds its tagged
// pieces once and, when made active, hands its camera rig to the game manager.
#include "app/level/CPostProcessingSettings.h"
#include "app/level/CTaggedObjectCacher.h"
#include "platform/scene/Component.h"

class CGameManagerBase;

class CLevelObject : public platform::Component {
public:
    void ReadFields(platform::FieldReader& fields) override;

    // A new cache of this level's pieces: the camera rigs ("CMCamera") below it.
    virtual void LoadLevelObjects();
    // Gives the game manager the clear-shot camera of the first cached "CMCamera" object.
    virtual void MakeActive(CGameManagerBase& game_manager);
    // What a level leaves behind when it is left; nothing here.
    virtual void DisposeAllLevelSpecificGarbage();

    bool RequireSceneReloadAtRestart = true;         // per scene
    CPostProcessingSettings PostProcessingSettings;  // per scene
    CTaggedObjectCacher TaggedObjectCacher;

protected:
    // The first cached object of `tag`, or null with an error line naming this level and the tag.
    platform::SceneObject* FirstCached(const std::string& tag);
};
