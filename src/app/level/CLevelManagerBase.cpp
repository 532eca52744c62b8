/*
 * Keeps a scene's levels as a sorted list and moves one shared position, LevelInScene, through it.
 * Awake() must run first: it fills the list, leaves the levels inactive and reports their count to
 * the scene manager. From then on LoadLevel() shows the level at the position and NextLevel()
 * hides it and moves on, so play alternates between the two. When the position reaches the end of
 * the list, the scene manager is asked for the next scene.
 */
#include "app/level/CLevelManagerBase.h"

#include <algorithm>

#include "app/game/CGameManagerBase.h"
#include "app/level/CLevelObject.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "progression/CSceneManagerBase.h"
#include "progression/CUserPersistentData.h"
#include "services/analytics/CAnalyticsManager.h"

namespace {
// The search does not follow LevelTag: content always tags its levels "Level".
const std::string LevelSearchTag = "Level";

// Plain text order, as level names have always been compared: "Level10" before "Level2". Equal
// names keep the order the scene made them in.
bool NameOrder(const platform::SceneObject* a, const platform::SceneObject* b) {
    // std::sort may swap elements that compare equal, so the id decides between equal names and
    // makes the order repeatable.
    if (a->Name() != b->Name()) return a->Name() < b->Name();
    return a->GetInstanceId() < b->GetInstanceId();
}
}  // namespace

void CLevelManagerBase::Awake() {
    // Set before InitLevels(), so code reached from there can already find this manager.
    Instance = this;
    GameManager = GetComponent<CGameManagerBase>();
    LevelObjects.clear();
    InitLevels();
}

void CLevelManagerBase::InitLevels() {
    // Has to come first: it computes the MaxLevelCount that is passed on below.
    LoadAllLevels();
    if (auto* scenes = CSceneManagerBase::Instance.Get()) {
        scenes->SetCurrentSceneLevelCount(MaxLevelCount);
    } else {
        platform::Log::Error("CLevelManagerBase: no scene manager to tell the level count (" +
                             std::to_string(MaxLevelCount) + ")");
    }
}

// Calling this again finds just the levels that are active at that moment, since the first pass
// deactivated what it found.
void CLevelManagerBase::LoadAllLevels() {
    std::vector<platform::SceneObject*> found = GetWorld().FindAllWithTag(LevelSearchTag);
    std::sort(found.begin(), found.end(), NameOrder);
    LevelObjects.clear();
    Levels.clear();
    for (platform::SceneObject* object : found) {
        auto* level = object->GetComponent<CLevelObject>();
        if (!level) {
            platform::Log::Error("CLevelManagerBase: object '" + object->Name() +
                                 "' is tagged \"Level\" but has no CLevelObject; it is left out");
        } else {
            level->LoadLevelObjects();
            // The two lists grow together, so one index means the same level in both. A tagged
            // object without the component takes no position: with "Level1", "Level2" (no
            // component) and "Level3", position 1 is "Level3" and MaxLevelCount is 2.
            LevelObjects.emplace_back(level);
            Levels.emplace_back(object);
        }
        // Also reached by objects that were left out above, so they do not stay visible beside the
        // running level.
        object->SetActive(false);
    }
    MaxLevelCount = static_cast<int>(LevelObjects.size());
}

void CLevelManagerBase::LoadLevel() {
    // With no levels, 0 >= 0 holds and the scene is skipped at once. A negative position passes
    // this test and ends in the error report below.
    if (LevelInScene >= static_cast<int>(LevelObjects.size())) {
        RequestNextScene();
        return;
    }
    CLevelObject* level = LevelAt(LevelInScene);
    if (!level) {
        ReportNoLevelAt("LoadLevel", LevelInScene);
        return;
    }
    level->DisposeAllLevelSpecificGarbage();
    // Without a game manager the level is still shown, but its camera is not handed over.
    if (auto* game_manager = GameManager.Get()) {
        level->MakeActive(*game_manager);
    } else {
        platform::Log::Error("CLevelManagerBase: no game manager on '" + GetSceneObject().Name() +
                             "' to hand level '" + level->Name() + "' to");
    }
    // Comes after MakeActive(), so the game manager already has this level's camera when the
    // level's objects become active.
    level->GetSceneObject().SetActive(true);
}

void CLevelManagerBase::NextLevel() {
    // The coin total is logged before the level is looked up, so it is sent even when the position
    // holds no level. A missing singleton just skips the logging.
    if (auto* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        if (auto* user_data = CUserPersistentData::Instance.Get()) {
            analytics->LogIngameCurrency(user_data->GetTotalCoins());
        }
    }
    CLevelObject* level = LevelAt(LevelInScene);
    if (!level) {
        ReportNoLevelAt("NextLevel", LevelInScene);
        return;
    }
    level->DisposeAllLevelSpecificGarbage();
    level->GetSceneObject().SetActive(false);
    ++LevelInScene;
    // With three levels, leaving position 2 makes LevelInScene 3, which equals MaxLevelCount. A
    // further call finds no level at 3 and returns before the increment, so the position stays
    // there.
    if (LevelInScene == MaxLevelCount) RequestNextScene();
}

void CLevelManagerBase::ChangeLevelInScene(int level) {
    // Stored even when no level is there: a later LoadLevel() then asks for the next scene if the
    // position is too high, or logs an error if it is negative. No scene object is activated or
    // deactivated here.
    LevelInScene = level;
    if (CLevelObject* target = LevelAt(level)) {
        platform::Log::Info("Next Level: " + target->GetSceneObject().Name() +
                            " and Level Number: " + std::to_string(level));
    } else {
        ReportNoLevelAt("ChangeLevelInScene", level);
    }
}

bool CLevelManagerBase::ShouldReleadSceneAtRestart() const {
    if (CLevelObject* level = LevelAt(LevelInScene)) return level->RequireSceneReloadAtRestart;
    ReportNoLevelAt("ShouldReleadSceneAtRestart", LevelInScene);
    return false;
}

CLevelObject* CLevelManagerBase::LevelAt(int position) const {
    // The sign is tested before the cast to an unsigned index, where -1 would become a huge
    // number. A level destroyed since loading also gives null, through its handle.
    if (position < 0 || position >= static_cast<int>(LevelObjects.size())) return nullptr;
    return LevelObjects[static_cast<std::size_t>(position)].Get();
}

void CLevelManagerBase::RequestNextScene() const {
    if (auto* scenes = CSceneManagerBase::Instance.Get()) {
        scenes->LoadNextScene();
    } else {
        platform::Log::Error("CLevelManagerBase: no scene manager to load the next scene");
    }
}

void CLevelManagerBase::ReportNoLevelAt(const std::string& operation, int position) const {
    platform::Log::Error("CLevelManagerBase::" + operation + ": no level at position " +
                         std::to_string(position) + " (the scene has " +
                         std::to_string(LevelObjects.size()) + ")");
}
