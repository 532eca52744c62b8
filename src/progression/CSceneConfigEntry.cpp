/*
 * Decides whether a configured scene may still be played and keeps its two counters in the
 * preferences under keys built from the scene name, so entries that share a name share stored
 * counters.
 */
#include "progression/CSceneConfigEntry.h"

#include "progression/CPrefKeyManager.h"

bool CSceneConfigEntry::GetIsLoadable() const {
    // With a limit of 3, counts 0 to 2 pass and 3 is refused.
    return CurrentShowupCount < MaxShowupCount && !GetIsSpecialScene() && !LoadFailed;
}

std::string CSceneConfigEntry::CurrentShowupCountKey() const {
    return "scene_name_" + SceneName + "_CurrentShowupCount";
}

std::string CSceneConfigEntry::AttemptCountKey() const {
    return "scene_name_" + SceneName + "_AttemptCount";
}

void CSceneConfigEntry::Load() {
    CPrefKeyManager::GetKeyVal(CurrentShowupCountKey(), CurrentShowupCount);
    CPrefKeyManager::GetKeyVal(AttemptCountKey(), AttemptCount);
}

void CSceneConfigEntry::Save() const {
    CPrefKeyManager::SetKeyVal(CurrentShowupCountKey(), CurrentShowupCount);
    CPrefKeyManager::SetKeyVal(AttemptCountKey(), AttemptCount);
}

// AttemptCount and HumanReadableName keep their present values.
void CSceneConfigEntry::CopyFrom(const CSceneConfigEntry& loaded_entry) {
    SceneName = loaded_entry.SceneName;
    MaxShowupCount = loaded_entry.MaxShowupCount;
    CurrentShowupCount = loaded_entry.CurrentShowupCount;
    SceneType = loaded_entry.SceneType;
}
