#pragma once
// One level of a level scene, on the level's scene object (tagged "Level"): finds its tagged
// pieces once and, when made active, hands its camera rig to the game manager.
#include <string>

#include "app/level/CPostProcessingSettings.h"
#include "app/level/CTaggedObjectCacher.h"
#include "platform/scene/Component.h"

class CGameManagerBase;

class CLevelObject : public platform::Component {
public:
    void ReadFields(platform::FieldReader& fields) override;

    // A new cache of this level's pieces: the camera rigs ("CMCamera") below it.
    virtual void LoadLevelObjects();
    // Gives the game manager the clear-shot camera of the first cached "CMCamera" object; none
    // (with an error line) when the level has no such camera, so the game manager never keeps
    // the rig of a level that is no longer shown.
    virtual void MakeActive(CGameManagerBase& game_manager);
    // What a level leaves behind when it is left; nothing here.
    virtual void DisposeAllLevelSpecificGarbage();

    bool RequireSceneReloadAtRestart = true;         // per scene
    CPostProcessingSettings PostProcessingSettings;  // per scene
    CTaggedObjectCacher TaggedObjectCacher;

protected:
    // The first cached object of `tag`, or null with an error line naming this level and the tag.
    platform::SceneObject* FirstCached(const std::string& tag);
    // The T of the first cached object of `tag`, or null with an error line naming what is
    // missing; `type` is T's name for that line.
    template <class T>
    T* FirstCachedComponent(const std::string& tag, const char* type);
    // The T on one of this level's pieces, or null with an error line naming the piece.
    template <class T>
    T* ComponentOfPiece(platform::SceneObject& piece, const char* type);

private:
    void ReportMissingComponent(const platform::SceneObject& piece, const char* type) const;
};

template <class T>
T* CLevelObject::FirstCachedComponent(const std::string& tag, const char* type) {
    platform::SceneObject* piece = FirstCached(tag);
    return piece ? ComponentOfPiece<T>(*piece, type) : nullptr;
}

template <class T>
T* CLevelObject::ComponentOfPiece(platform::SceneObject& piece, const char* type) {
    T* component = piece.GetComponent<T>();
    if (!component) ReportMissingComponent(piece, type);
    return component;
}
