// The scene manager with one scene pinned for the run (the command line's --scene): a developer
// plays that scene inside the app shell as a level of the game, again after next or restart. The
// progression starts fresh in memory and is never stored, so the normal game goes on where it
// stood.
#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "progression/CSceneManagerBase.h"
#include "services/performance/CPerformanceAnalyzerBase.h"

void CSceneManagerBase::PinScene() {
    // The scene's own entry when the list has one, so that it keeps its kind and name; else a
    // regular entry at the end of the list. A show-up limit does not hold for a scene started by
    // hand.
    auto first = SceneConfigEntries.begin() + (SceneConfigEntries.empty() ? 0 : 1);
    auto listed = std::find_if(first, SceneConfigEntries.end(), [this](const CSceneConfigEntry& e) {
        return e.SceneName == pinned_scene_;
    });
    if (listed == SceneConfigEntries.end()) {
        CSceneConfigEntry entry;
        entry.SceneName = pinned_scene_;
        SceneConfigEntries.push_back(entry);
        listed = SceneConfigEntries.end() - 1;
    }
    listed->MaxShowupCount = INT_MAX;
    const int configured = static_cast<int>(listed - SceneConfigEntries.begin());
    BuildSortedList();
    const int position = SortedPositionOfConfigured(configured);
    CurrentSceneInd = position;
    LastSceneInd = position;
    LastFoundSceneInd = position;
    platform::Log::Info("CSceneManagerBase: every load plays scene '" + pinned_scene_ +
                        "'; the progression is not stored in this run");
}

void CSceneManagerBase::PlayPinnedSceneAgain() {
    SetIsPreviousLevelCompleted(false);
    ShouldStartGamePlayImmediate = false;
    if (CSceneConfigEntry* entry = SortedEntry(LastSceneInd)) entry->AttemptCount = 0;
    if (auto* analyzer = CPerformanceAnalyzerBase::Instance.Get()) {
        analyzer->SetPerformanceAnalyzerStart(false);
    }
    LoadSceneAt(LastSceneInd);
}

void CSceneManagerBase::EndPinnedRun() {
    std::string reasons;
    for (const FailedLoad& failed : failed_loads_) {
        reasons += (reasons.empty() ? "" : "; ") + failed.Reasons;
    }
    failed_loads_.clear();
    const std::string reason = "the scene '" + pinned_scene_ + "' cannot be loaded: " + reasons;
    platform::Log::Error("CSceneManagerBase: " + reason);
    GetWorld().RequestQuitWithFailure(reason);
}
