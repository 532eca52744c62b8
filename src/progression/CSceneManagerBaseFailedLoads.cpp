// The scene manager's answer to a scene that cannot be loaded: the scene is reported, left out
// of the progression for the rest of the run, and the next scene is played instead; when no
// scene of the list is left to play, the run ends as a failure with every reason.
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/scene/content/SceneCatalog.h"
#include "platform/scene/content/Scenes.h"
#include "progression/CSceneManagerBase.h"

namespace {

std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text.empty() ? "no reason given" : text;
}

}  // namespace

void CSceneManagerBase::ListenForFailedLoads() {
    platform::Scenes* scenes = platform::Scenes::Current();
    if (!scenes) return;
    CheckSceneNames(scenes->Catalog());
    scenes->SetLoadFailedListener(
        [self = platform::Ref<CSceneManagerBase>(this)](const platform::SceneLoadResult& result) {
            if (CSceneManagerBase* manager = self.Get()) {
                manager->OnSceneLoadFailed(result.Scene, JoinProblems(result.Errors));
            }
        });
}

void CSceneManagerBase::OnDestroy() {
    if (Instance.Get() != this) return;
    if (platform::Scenes* scenes = platform::Scenes::Current()) scenes->SetLoadFailedListener({});
}

void CSceneManagerBase::CheckSceneNames(const platform::SceneCatalog& catalog) {
    for (std::size_t i = 0; i < SceneConfigEntries.size(); ++i) {
        CSceneConfigEntry& entry = SceneConfigEntries[i];
        if (entry.SceneName.empty() || catalog.IndexOf(entry.SceneName) >= 0) continue;
        const std::string reason = "SceneConfigEntries[" + std::to_string(i) + "] names scene '" +
                                   entry.SceneName + "', which is not in the scene index";
        platform::Log::Error("CSceneManagerBase: " + reason + "; it is skipped");
        entry.LoadFailed = true;
        failure_reasons_.push_back(entry.SceneName + ": " + reason);
    }
}

void CSceneManagerBase::OnSceneLoadFailed(const std::string& scene, const std::string& reasons) {
    // Handled in the next Update: the failure may be reported from inside a load command or
    // from the world's scene replacement, where starting another load would nest.
    failed_loads_.push_back({scene, reasons});
}

void CSceneManagerBase::GoOnAfterFailedLoads() {
    if (failed_loads_.empty()) return;
    if (IsScenePinned()) {
        EndPinnedRun();
        return;
    }
    for (const FailedLoad& failed : failed_loads_) {
        for (CSceneConfigEntry& entry : SceneConfigEntries) {
            if (entry.SceneName == failed.Scene) entry.LoadFailed = true;
        }
        failure_reasons_.push_back(failed.Scene + ": " + failed.Reasons);
        platform::Log::Error("CSceneManagerBase: scene '" + failed.Scene +
                             "' cannot be played; the progression goes on with the next scene");
    }
    failed_loads_.clear();
    if (EndRunWhenNothingIsPlayable()) return;
    // The scene that failed was not played: the next one takes its place, counted in the
    // session as the failed one was (the start-up load is the session's first level and is not).
    const bool counted = TotalLevelPlayedInSession > counters_before_load_.LevelsPlayedInSession;
    TotalLevelPlayedInSession = counters_before_load_.LevelsPlayedInSession;
    TotalUniqueLevelPlayed = counters_before_load_.UniqueLevelsPlayed;
    if (counted) {
        LoadNextScene();
    } else {
        RememberCountersBeforeLoad();
        MoveOnToNextScene();
    }
}

bool CSceneManagerBase::EndRunWhenNothingIsPlayable() {
    if (failure_reasons_.empty() || HasPlayableScene()) return false;
    const std::string reason =
        "no scene of the scene list can be loaded: " + JoinProblems(failure_reasons_);
    platform::Log::Error("CSceneManagerBase: " + reason);
    GetWorld().RequestQuitWithFailure(reason);
    return true;
}

bool CSceneManagerBase::HasPlayableScene() const {
    for (int position = 1; position < RegularSceneCount; ++position) {
        if (IsLoadableAt(position)) return true;
    }
    return false;
}

void CSceneManagerBase::RememberCountersBeforeLoad() {
    counters_before_load_ = {TotalLevelPlayedInSession, TotalUniqueLevelPlayed};
}
