#pragma once
// Which scene is played next, remembered across launches: a configured list of scenes walked in
// order and looped (at random after the first loop when asked), special scenes on request,
// attempt and show-up counters, and the player-facing level number. Lives in the start-up scene;
// the first one created is the single instance and its object survives every scene load.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/CSceneConfigEntry.h"

namespace platform {
class SceneCatalog;
}

class CSceneManagerBase : public platform::Component {
public:
    static inline platform::Ref<CSceneManagerBase> Instance;

    // One-shot requests for this run (the command line): the export or import of the scene-info
    // file then runs before the first frame, as if the flag had been set in the scene.
    static void RequestSceneInfoExportOnce() { export_requested_once_ = true; }
    static void RequestSceneInfoImportOnce() { import_requested_once_ = true; }

    // For this run only (the command line's --scene): the next manager to wake plays `scene`
    // and only it, from a fresh progression that is never stored; next, restart and every other
    // load play it again (CSceneManagerBasePinnedScene.cpp). Empty cancels a request not taken.
    static void PinSceneForThisRun(std::string scene) { pin_requested_ = std::move(scene); }
    // The scene every load plays; empty in the normal progression.
    const std::string& GetPinnedScene() const { return pinned_scene_; }

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- about the scene being played (the entry at LastSceneInd) ---
    bool GetIsSessionStart() const { return TotalLevelPlayedInSession == 0; }
    int GetTotalLevelPlayedInSession() const { return TotalLevelPlayedInSession; }
    int GetTotalUniqueLevelPlayed() const { return TotalUniqueLevelPlayed; }
    int GetLastSceneInd() const { return LastSceneInd; }
    bool GetIsLevelFailableOrWinable() const;
    bool GetIsCurrentSceneSpecialLevel() const;
    bool GetIsCurrentSceneBonusLevel() const;
    std::string GetCurrentLevelName() const;
    std::string GetCurrentSceneHumanReadableName() const;
    int GetLevelAttemptCount() const;
    // The level number shown to the player, from 1.
    int GetLevelIndex() const;
    float GetFixedDeltaTimeAtGameStartSec() const { return FixedDeltaTimeAtGameStartSec; }
    float GetTimeScaleAtGameStartSec() const { return TimeScaleAtGameStartSec; }
    bool GetShouldStartGamePlayImmediate() const { return ShouldStartGamePlayImmediate; }
    void SetShouldStartGamePlayImmediate(bool val) { ShouldStartGamePlayImmediate = val; }
    bool GetIsRestart() const { return IsRestart; }
    void SetIsRestart(bool val) { IsRestart = val; }
    void GetSpecialLevelLoadRequestParams(bool& enable, int& index) const;

    // --- the progression's own counters ---
    int GetCurrentSceneInd() const { return CurrentSceneInd; }
    int GetLastFoundSceneInd() const { return LastFoundSceneInd; }
    int GetLoopCount() const { return LoopCount; }
    int GetRegularSceneCount() const { return RegularSceneCount; }
    bool GetIsPreviousLevelCompleted() const { return IsPreviousLevelCompleted; }
    bool GetIsPreviousSceneSpecialScene() const { return IsPreviousSceneSpecialScene; }
    const std::vector<int>& GetSceneLevelCounts() const { return SceneLevelCounts; }
    // The progression's list: positions 0 .. GetSortedSceneCount() - 1.
    int GetSortedSceneCount() const { return static_cast<int>(sorted_.size()); }
    // Null when `position` is outside the list.
    const CSceneConfigEntry* GetSortedSceneEntry(int position) const;

    // --- commands ---
    // Stored at once.
    void SetIsPreviousLevelCompleted(bool val);
    // The level count of the scene at CurrentSceneInd; stored with the next save.
    void SetCurrentSceneLevelCount(int level);
    // Makes the next LoadNextScene() play the special scene configured at `special_level_ind`.
    void SetSpecialSceneLoadRequestParams(bool enable_special_level_load, int special_level_ind);
    void LoadNextScene();
    // Plays the scene again, one attempt more.
    void ReloadCurrentScene(bool restart_imm);
    void ReloadScene(int level_index);
    // `scene_ind` is both the list position and the build index loaded.
    void LoadSpecificScene(int scene_ind);
    void LoadPreviousScene();
    void SetScreenResolutionPercent(float val_percent);
    virtual void OnSceneComplete() {}
    // A requested scene could not be loaded: in the next Update it is left out of the
    // progression for this run and the next scene is loaded (CSceneManagerBaseFailedLoads.cpp).
    void OnSceneLoadFailed(const std::string& scene, const std::string& reasons);

    // The next loadable position, searched from just after the last one found (from
    // `scene_ind` in random order); `scene_ind` (with is_found false) when none is left.
    int FindNextScene(int scene_ind, bool& is_found);
    // The stored level info (CSceneManagerBaseLevelInfo.cpp).
    void SaveSceneLevelInfo();
    void LoadSceneLevelInfo();
    virtual void LoadStartupScene();

    // --- the scene-info file (CSceneInfoFile) and the app version; not part of the run-time
    // flow ---
    void InitSaveLoadFolderPath();
    void SaveSceneInfoToFile();
    void LoadSceneInfoFromFile();
    void HandleSaveSceneInfoToFile();
    void HandleLoadSceneInfoFromFile();
    void LoadAppVersion(int level);
    virtual void HandleDifferentAppVersion(const std::string& /*curr*/,
                                           const std::string& /*prev*/) {}

    // --- settings (per scene unless a default is given) ---
    std::vector<CSceneConfigEntry> SceneConfigEntries;
    bool IsRandomSceneLoadAfterLevelLoop = false;
    std::string AppVersion = "1.0.0";
    std::string DataFolderNameInAssets = "AppData";
    bool EnableSaveSceneInfoToFile = false;
    bool EnableLoadSceneInfoFromFile = false;
    std::string DefaultSceneInfoSaveFileName = "sceneinfo.xml";
    std::string DefaultSceneInfoLoadFileName = "sceneinfo.xml";
    bool ResolutionScaleIsActive = false;
    float ResolutionScale = 100.0f;  // percent
    // Where the scene-info folder lies; the persistent-data folder when left empty.
    std::string SaveLoadFolderPath;
    std::string AppVersionKey = "AppVersionKey";

protected:
    // How a scene is loaded; tests replace these to record the loads.
    virtual void RequestSceneLoad(const std::string& scene_name);
    virtual void RequestSceneLoadByIndex(int build_index);
    // The number of scenes of the build.
    virtual int GetBuildSceneCount() const;

    // GetSortedSceneEntry() for commands that change the entry.
    CSceneConfigEntry* SortedEntry(int position);
    bool IsLoadableAt(int position) const;
    // Closes the remote-config gate and loads the scene of the entry at `position`.
    void LoadSceneAt(int position);
    // LoadNextScene() without counting the load in the session; false when a special scene was
    // served (which never counts).
    bool MoveOnToNextScene();
    // Serves a pending special-scene request; false when none is pending, or (request dropped)
    // when it names no configured special scene.
    bool LoadSpecialLevel();
    // After the first loop: a random loadable regular position other than the one just played
    // (unless it is the only one); `found` when there is none.
    int PickRandomScene(int found);
    // The position in the sorted list of the entry configured at `scene_ind`; -1 when none.
    int SortedPositionOfConfigured(int scene_ind) const;

    int RegularSceneCount = 0;
    int LastSceneInd = 1;
    int CurrentSceneInd = 1;
    int LastFoundSceneInd = 1;
    int LoopCount = 0;
    int TotalUniqueLevelPlayed = 0;
    bool IsPreviousSceneSpecialScene = false;
    bool IsPreviousLevelCompleted = false;
    std::vector<int> SceneLevelCounts;
    bool ShouldStartGamePlayImmediate = false;
    bool IsRestart = false;
    bool LoadSpecialScene = false;
    int SpecialSceneIndex = 1;
    int TotalLevelPlayedInSession = 0;
    int ScreenInitialWidth = 0;
    int ScreenInitialHeight = 0;
    float TimeScaleAtGameStartSec = 1.0f;
    float FixedDeltaTimeAtGameStartSec = 0.02f;

private:
    struct FailedLoad {
        std::string Scene;
        std::string Reasons;
    };
    // The counters a load command changes, as they were before it, so that a scene that then
    // fails to load is not counted as played.
    struct CountersBeforeLoad {
        int LevelsPlayedInSession = 0;
        int UniqueLevelsPlayed = 0;
    };

    void BuildSortedList();
    void ListenForFailedLoads();
    // Entries that name no scene of the index are reported and left out of the progression.
    void CheckSceneNames(const platform::SceneCatalog& catalog);
    void GoOnAfterFailedLoads();
    // When scenes were left out and none is left to play, the run ends as a failure; true then.
    bool EndRunWhenNothingIsPlayable();
    bool HasPlayableScene() const;
    void RememberCountersBeforeLoad();
    // "IsPreviousLevelCompleted", stored at once.
    void StorePreviousLevelCompleted(bool val);
    void ValidateStoredPositions();
    void ReadDebugKeys();
    void ResetProgression();
    const CSceneConfigEntry* CurrentEntry() const { return GetSortedSceneEntry(LastSceneInd); }
    bool IsScenePinned() const { return !pinned_scene_.empty(); }
    // Makes the pinned scene an entry of the progression and the one being played.
    void PinScene();
    // Next (or any other move) in a pinned run: the pinned scene again, as a fresh play.
    void PlayPinnedSceneAgain();
    // A pinned scene that cannot be loaded ends the run: there is no other scene to go on with.
    void EndPinnedRun();

    // Positions of the sorted list, as indices into SceneConfigEntries: the sorted list and the
    // configured one share their entries.
    std::vector<std::size_t> sorted_;
    std::vector<FailedLoad> failed_loads_;      // reported, not yet handled
    std::vector<std::string> failure_reasons_;  // every scene left out in this run, and why
    CountersBeforeLoad counters_before_load_;

    std::string pinned_scene_;

    static inline std::string pin_requested_;
    static inline bool export_requested_once_ = false;
    static inline bool import_requested_once_ = false;
};
