#include "app/level/CProductSpecificLevelObject.h"

#include "app/game/CLevelProcessorBase.h"
#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/CEnvironment.h"
#include "gameplay/CLevelEndConveyner.h"
#include "gameplay/CPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/spline/TrackSplineComponent.h"

using Tags = CProductSpecificItemTags;

namespace {
// The T on a level piece, or null with an error line naming what is missing.
template <class T>
T* FirstComponent(platform::SceneObject* first, const std::string& level, const char* type) {
    if (!first) return nullptr;  // FirstCached has said so
    T* component = first->GetComponent<T>();
    if (!component) {
        platform::Log::Error("Level '" + level + "': '" + first->Name() + "' has no " + type);
    }
    return component;
}
}  // namespace

void CProductSpecificLevelObject::ReadFields(platform::FieldReader& fields) {
    CLevelObject::ReadFields(fields);
    fields.Read("MaxStagePerLevel", MaxStagePerLevel);
}

void CProductSpecificLevelObject::LoadLevelObjects() {
    CLevelObject::LoadLevelObjects();
    auto* processor = GetComponent<CLevelProcessorBase>();
    LevelProcessor = dynamic_cast<CProductSpecificLevelProcessor*>(processor);
    if (!LevelProcessor) {
        platform::Log::Error("Level '" + Name() + "': " +
                             (processor
                                  ? "its level processor is not a CProductSpecificLevelProcessor"
                                  : "no level processor on the level object"));
    }
    platform::SceneObject& self = GetSceneObject();
    // The camera rigs go in a second time, as they always have: each rig is listed twice.
    for (const std::string* tag : {&Tags::CMCamera, &Tags::Spline, &Tags::Player,
                                   &Tags::FinishConveyer, &Tags::Enviroment}) {
        TaggedObjectCacher.CacheChildSceneNodesForGivenTag(self, *tag);
    }
}

void CProductSpecificLevelObject::MakeActive(CGameManagerBase& game_manager) {
    CLevelObject::MakeActive(game_manager);
    auto* luggage_run = dynamic_cast<CProductSpecificGameManager*>(&game_manager);
    if (!luggage_run) {
        platform::Log::Error("Level '" + Name() +
                             "': the game manager is not a CProductSpecificGameManager; the "
                             "level processor is not handed over");
        return;
    }
    CProductSpecificLevelProcessor* processor = LevelProcessor.Get();
    if (!processor) {
        platform::Log::Error("Level '" + Name() +
                             "': no CProductSpecificLevelProcessor to hand over");
        return;
    }
    luggage_run->LevelProcessor = processor;
    FillLevelProcessor(*processor);
}

void CProductSpecificLevelObject::DisposeAllLevelSpecificGarbage() {
    CLevelObject::DisposeAllLevelSpecificGarbage();
}

void CProductSpecificLevelObject::FillLevelProcessor(CProductSpecificLevelProcessor& processor) {
    const std::string& level = Name();
    processor.Spline = FirstComponent<platform::TrackSplineComponent>(
        FirstCached(Tags::Spline), level, "TrackSplineComponent");
    processor.Player = FirstComponent<CPlayer>(FirstCached(Tags::Player), level, "CPlayer");
    processor.LevelEndConveyner = FirstComponent<CLevelEndConveyner>(
        FirstCached(Tags::FinishConveyer), level, "CLevelEndConveyner");
    processor.Enviroments.clear();
    for (platform::SceneObject* o :
         TaggedObjectCacher.GetAll<platform::SceneObject>(Tags::Enviroment)) {
        if (!o) continue;
        if (auto* environment = FirstComponent<CEnvironment>(o, level, "CEnvironment")) {
            processor.Enviroments.emplace_back(environment);
        }
    }
}
