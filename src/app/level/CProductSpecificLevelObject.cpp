/*
 * Extends the base level with the pieces a luggage run needs and wires them into its level
 * processor. Loading caches the pieces by tag and finds the processor on the level's own object.
 * Activation gives that processor to the game manager and then fills it from the cache, so loading
 * has to come first.
 */
#include "app/level/CProductSpecificLevelObject.h"

#include "app/game/CLevelProcessorBase.h"
#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/spline/TrackSplineComponent.h"

using Tags = CProductSpecificItemTags;

void CProductSpecificLevelObject::ReadFields(platform::FieldReader& fields) {
    CLevelObject::ReadFields(fields);
    fields.Read("MaxStagePerLevel", MaxStagePerLevel);
}

void CProductSpecificLevelObject::LoadLevelObjects() {
    CLevelObject::LoadLevelObjects();
    auto* processor = GetComponent<CLevelProcessorBase>();
    // The untyped pointer is kept so that the error can tell a processor of the wrong type from
    // none at all. Either way the pieces below are still cached.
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
        // The doubled rigs do not change which camera is used, since FirstCached() takes the front
        // entry. Code that walks the whole "CMCamera" list meets each rig twice.
        TaggedObjectCacher.CacheChildSceneNodesForGivenTag(self, *tag);
    }
}

void CProductSpecificLevelObject::MakeActive(CGameManagerBase& game_manager) {
    CLevelObject::MakeActive(game_manager);
    // With another kind of game manager the camera has already been handed over by the base call,
    // while its level processor is left as it was.
    auto* luggage_run = dynamic_cast<CProductSpecificGameManager*>(&game_manager);
    if (!luggage_run) {
        platform::Log::Error("Level '" + Name() +
                             "': the game manager is not a CProductSpecificGameManager; the "
                             "level processor is not handed over");
        return;
    }
    // Handed over even when missing, so the game manager never drives the processor of a level
    // that is no longer shown.
    CProductSpecificLevelProcessor* processor = LevelProcessor.Get();
    luggage_run->LevelProcessor = processor;
    if (!processor) {
        platform::Log::Error("Level '" + Name() +
                             "': no CProductSpecificLevelProcessor to hand over");
        return;
    }
    // Fills the same object the game manager now points to, so the order of assignment and filling
    // does not matter to it once this method returns.
    FillLevelProcessor(*processor);
}

void CProductSpecificLevelObject::DisposeAllLevelSpecificGarbage() {
    CLevelObject::DisposeAllLevelSpecificGarbage();
}

// Single pieces are assigned even when the lookup gives null, so nothing from an earlier
// activation stays in the processor. Each missing piece logs its own error and the rest are still
// filled in.
void CProductSpecificLevelObject::FillLevelProcessor(CProductSpecificLevelProcessor& processor) {
    processor.Spline =
        FirstCachedComponent<platform::TrackSplineComponent>(Tags::Spline, "TrackSplineComponent");
    processor.Player = FirstCachedComponent<CPlayer>(Tags::Player, "CPlayer");
    processor.LevelEndConveyner =
        FirstCachedComponent<CLevelEndConveyner>(Tags::FinishConveyer, "CLevelEndConveyner");
    // Emptied first because the loop appends: activating the same level again would otherwise list
    // its scenery twice.
    processor.Enviroments.clear();
    for (platform::SceneObject* piece :
         TaggedObjectCacher.GetAll<platform::SceneObject>(Tags::Enviroment)) {
        if (!piece) continue;  // destroyed since it was cached
        // A piece without the component is logged and skipped. Of three cached pieces, one
        // destroyed and one lacking CEnvironment, a single entry results.
        if (auto* environment = ComponentOfPiece<CEnvironment>(*piece, "CEnvironment")) {
            processor.Enviroments.emplace_back(environment);
        }
    }
}
