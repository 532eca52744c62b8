// The scene manager's stored level info: the progression's counters in the preference store,
// saved at every scene load of the progression and read back at creation.
#include <string>

#include "platform/core/Log.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CSceneManagerBase.h"

namespace {

constexpr const char* CurrentSceneIndKey = "CurrentSceneInd";
constexpr const char* LoopCountKey = "LoopCount";
constexpr const char* LastSceneIndKey = "LastSceneInd";
constexpr const char* LastFoundSceneIndKey = "LastFoundSceneInd";
constexpr const char* TotalUniqueLevelPlayedKey = "TotalUniqueLevelPlayed";
constexpr const char* IsPreviousSceneSpecialSceneKey = "IsPreviousSceneSpecialScene";
constexpr const char* IsPreviousLevelCompletedKey = "IsPreviousLevelCompleted";
constexpr const char* SceneLevelCountsKey = "SceneLevelCounts";

// The stored int, or `absent` when there is none.
int StoredInt(const std::string& key, int absent) {
    int val = 0;
    return CPrefKeyManager::GetKeyVal(key, val) ? val : absent;
}

// Only a stored 1 is true.
bool StoredFlag(const std::string& key) { return StoredInt(key, 0) == 1; }

}  // namespace

void CSceneManagerBase::SetIsPreviousLevelCompleted(bool val) {
    IsPreviousLevelCompleted = val;
    StorePreviousLevelCompleted(val);
}

void CSceneManagerBase::StorePreviousLevelCompleted(bool val) {
    if (IsScenePinned()) return;
    CPrefKeyManager::SetKeyVal(IsPreviousLevelCompletedKey, val ? 1 : 0);
}

void CSceneManagerBase::SaveSceneLevelInfo() {
    // A pinned run leaves the stored progression as the normal game left it.
    if (IsScenePinned()) return;
    CPrefKeyManager::SetKeyVal(CurrentSceneIndKey, CurrentSceneInd);
    CPrefKeyManager::SetKeyVal(LoopCountKey, LoopCount);
    CPrefKeyManager::SetKeyVal(LastSceneIndKey, LastSceneInd);
    CPrefKeyManager::SetKeyVal(LastFoundSceneIndKey, LastFoundSceneInd);
    CPrefKeyManager::SetKeyVal(TotalUniqueLevelPlayedKey, TotalUniqueLevelPlayed);
    CPrefKeyManager::SetKeyVal(IsPreviousSceneSpecialSceneKey, IsPreviousSceneSpecialScene ? 1 : 0);
    for (std::size_t i = 0; i < SceneLevelCounts.size(); ++i) {
        CPrefKeyManager::SetKeyVal(SceneLevelCountsKey + std::to_string(i), SceneLevelCounts[i]);
    }
    for (int k = 0; k < GetSortedSceneCount(); ++k) {
        if (const CSceneConfigEntry* entry = SortedEntry(k)) entry->Save();
    }
}

void CSceneManagerBase::LoadSceneLevelInfo() {
    IsPreviousLevelCompleted = StoredFlag(IsPreviousLevelCompletedKey);
    LoopCount = StoredInt(LoopCountKey, 0);
    LastSceneInd = StoredInt(LastSceneIndKey, 1);
    LastFoundSceneInd = StoredInt(LastFoundSceneIndKey, 1);
    TotalUniqueLevelPlayed = StoredInt(TotalUniqueLevelPlayedKey, 0);
    IsPreviousSceneSpecialScene = StoredFlag(IsPreviousSceneSpecialSceneKey);
    for (std::size_t i = 0; i < SceneLevelCounts.size(); ++i) {
        SceneLevelCounts[i] = StoredInt(SceneLevelCountsKey + std::to_string(i), 0);
    }
    int current = 0;
    if (!CPrefKeyManager::GetKeyVal(CurrentSceneIndKey, current)) {
        CurrentSceneInd = 1;
        SaveSceneLevelInfo();
    } else if (current < 0 || current >= static_cast<int>(SceneLevelCounts.size())) {
        CurrentSceneInd = 1;
        platform::Log::Error("Current Scene Ind maybe corrupted");
    } else {
        CurrentSceneInd = current;
    }
    ValidateStoredPositions();
    for (int k = 0; k < GetSortedSceneCount(); ++k) {
        if (CSceneConfigEntry* entry = SortedEntry(k)) entry->Load();
    }
}

void CSceneManagerBase::ValidateStoredPositions() {
    // Values stored by a build with a longer scene list (or a damaged store) must not point
    // outside this one's: the positions index the list.
    const int length = GetSortedSceneCount();
    if (length < 2) return;  // nothing to play; reported when the list was built
    const auto report = [length](const char* name, int stored, const std::string& instead) {
        platform::Log::Error(std::string("CSceneManagerBase: stored ") + name + " " +
                             std::to_string(stored) + " is outside the scene list (" +
                             std::to_string(length) + " entries); using " + instead);
    };
    if (CurrentSceneInd >= length) {
        platform::Log::Error("Current Scene Ind maybe corrupted");
        CurrentSceneInd = 1;
    }
    // The scene being played: the unfinished one is the loop counter's scene then.
    if (LastSceneInd < 0 || LastSceneInd >= length) {
        report(LastSceneIndKey, LastSceneInd, std::to_string(CurrentSceneInd));
        LastSceneInd = CurrentSceneInd;
    }
    // A position past the regular scenes already restarts the search at 1; only a negative one
    // is damage.
    if (LastFoundSceneInd < 0) {
        report(LastFoundSceneIndKey, LastFoundSceneInd, "1");
        LastFoundSceneInd = 1;
    }
    if (LoopCount < 0) {
        platform::Log::Error("CSceneManagerBase: stored LoopCount " + std::to_string(LoopCount) +
                             " is negative; using 0");
        LoopCount = 0;
    }
}
