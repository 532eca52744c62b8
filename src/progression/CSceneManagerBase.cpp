/*
 * Runs the scene progression: picks the scene to load next, counts how often scenes are shown and
 * requests the loads. Awake builds sorted_, a list of indices into SceneConfigEntries that the
 * load commands work on, so it must run before Start, which handles the scene-info file and loads
 * the first scene. CurrentSceneInd is the place in the loop, LastSceneInd the scene last chosen
 * and LastFoundSceneInd the point where the ordered search goes on. A manager that finds another
 * one in Instance stays idle, and a pinned scene bypasses the normal order.
 */
#include "progression/CSceneManagerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/level/CLevelManagerBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "app/subjects/CSOA.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/scene/content/Scenes.h"
#include "platform/storage/DataFolders.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CSceneInfoFile.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/CPerformanceAnalyzerBase.h"
#include "services/remoteconfig/CRemoteConfigManagerBase.h"

namespace {

// The load commands call this before they request a scene. Without a remote config manager it does
// nothing.
void CloseRemoteConfigGate() {
    if (auto* remote = CRemoteConfigManagerBase::Instance.Get()) {
        remote->SetCanPublishRemoteConfigData(false);
    }
}

// One configured entry. The counters may be configured too: they decide, with the limit,
// whether the entry joins the progression, before the stored counters replace them.
CSceneConfigEntry ReadConfigEntry(platform::FieldReader& fields) {
    CSceneConfigEntry entry;
    fields.Read("SceneName", entry.SceneName);
    fields.ReadEnum("SceneType", entry.SceneType,
                    {{ESceneType::Regular, "Regular"},
                     {ESceneType::Special, "Special"},
                     {ESceneType::Bonus, "Bonus"}});
    fields.Read("MaxShowupCount", entry.MaxShowupCount);
    fields.Read("CurrentShowupCount", entry.CurrentShowupCount);
    fields.Read("HumanReadableName", entry.HumanReadableName);
    fields.Read("AttemptCount", entry.AttemptCount);
    return entry;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

void CSceneManagerBase::ReadFields(platform::FieldReader& fields) {
    // Entries are gathered in a fresh list that replaces the old one as a whole, so reading twice
    // does not append. Without the field the present list stays.
    if (fields.Has("SceneConfigEntries")) {
        std::vector<CSceneConfigEntry> entries;
        fields.ReadArray("SceneConfigEntries",
                         [&entries](platform::FieldReader& entry, std::size_t) {
                             entries.push_back(ReadConfigEntry(entry));
                         });
        SceneConfigEntries = std::move(entries);
    }
    fields.Read("IsRandomSceneLoadAfterLevelLoop", IsRandomSceneLoadAfterLevelLoop);
    fields.Read("EnableSaveSceneInfoToFile", EnableSaveSceneInfoToFile);
    fields.Read("EnableLoadSceneInfoFromFile", EnableLoadSceneInfoFromFile);
    fields.Read("DefaultSceneInfoSaveFileName", DefaultSceneInfoSaveFileName);
    fields.Read("DefaultSceneInfoLoadFileName", DefaultSceneInfoLoadFileName);
    fields.Read("ResolutionScaleIsActive", ResolutionScaleIsActive);
    fields.Read("ResolutionScale", ResolutionScale);
    fields.Read("AppVersion", AppVersion);
    fields.Read("DataFolderNameInAssets", DataFolderNameInAssets);
}

void CSceneManagerBase::Awake() {
    platform::World& world = GetWorld();
    // SetScreenResolutionPercent scales from this recorded size and not from the current one, so
    // repeated calls do not compound.
    ScreenInitialWidth = world.GetScreen().Width;
    ScreenInitialHeight = world.GetScreen().Height;
    TimeScaleAtGameStartSec = Time().TimeScale();
    FixedDeltaTimeAtGameStartSec = Time().FixedDeltaTime();

    if (Instance.Get() && Instance.Get() != this) {
        // A second start-up scene must not restart the progression, nor pile up objects that
        // outlive every load: the first manager keeps the job.
        platform::Log::Warning("CSceneManagerBase on \"" + Name() +
                               "\": a scene manager is already running; this one stays idle");
        return;
    }
    Instance = platform::Ref<CSceneManagerBase>(this);
    // The exchange empties the request as it is taken, so one request pins once.
    pinned_scene_ = std::exchange(pin_requested_, {});
    // One slot for each scene of the build, with 0 for a level count not yet known. The max keeps
    // a negative count from turning into a huge unsigned size.
    SceneLevelCounts.assign(static_cast<std::size_t>(std::max(0, GetBuildSceneCount())), 0);
    if (IsScenePinned()) {
        PinScene();
    } else {
        // Order matters: the list is built from the configured counters before the stored ones
        // arrive, so a scene whose stored count has reached its limit becomes unloadable but keeps
        // its position.
        BuildSortedList();
        LoadSceneLevelInfo();
    }
    ListenForFailedLoads();
    // The manager has to outlive the scene loads that it requests itself.
    GetSceneObject().SetDontDestroyOnLoad(true);
}

// Puts the loadable entries first, in configured order, and the special ones after them; an entry
// that is neither, such as one configured at its limit, is left out. For Regular, Special, Bonus
// at 0, 1, 2 the list becomes 0, 2, 1 and RegularSceneCount is 2. That count therefore includes
// bonus scenes and is also the position of the first special one.
void CSceneManagerBase::BuildSortedList() {
    sorted_.clear();
    RegularSceneCount = 0;
    std::vector<std::size_t> specials;
    for (std::size_t i = 0; i < SceneConfigEntries.size(); ++i) {
        CSceneConfigEntry& entry = SceneConfigEntries[i];
        // The entry remembers its configured index, because its sorted position can differ and
        // special-scene requests use the configured one.
        entry.SetSceneInd(static_cast<int>(i));
        if (entry.SceneName.empty()) {
            platform::Log::Error("CSceneManagerBase: SceneConfigEntries[" + std::to_string(i) +
                                 "] has no SceneName; it cannot be loaded");
        }
        if (entry.GetIsLoadable()) {
            sorted_.push_back(i);
            ++RegularSceneCount;
        } else if (entry.GetIsSpecialScene()) {
            specials.push_back(i);
        }
    }
    sorted_.insert(sorted_.end(), specials.begin(), specials.end());
    if (RegularSceneCount < 2) {
        platform::Log::Error(
            "CSceneManagerBase: SceneConfigEntries names no playable scene after the start-up "
            "entry at position 0; no level scene can be loaded");
    }
    // No level counts means that no build scenes are known, so there is nothing to compare with.
    if (!SceneLevelCounts.empty() && sorted_.size() > SceneLevelCounts.size()) {
        platform::Log::Error("CSceneManagerBase: SceneConfigEntries has " +
                             std::to_string(sorted_.size()) + " scenes to play but the build has " +
                             std::to_string(SceneLevelCounts.size()) +
                             "; the level count of the others is taken as 1");
    }
}

void CSceneManagerBase::Start() {
    if (Instance.Get() != this) return;
    CloseRemoteConfigGate();
    // One-time requests switch on the same flags that the configuration can set. The handlers
    // below clear those flags, so neither transfer runs again by itself.
    if (export_requested_once_) EnableSaveSceneInfoToFile = true;
    if (import_requested_once_) EnableLoadSceneInfoFromFile = true;
    export_requested_once_ = false;
    import_requested_once_ = false;
    // Imported limits take part in the choice of the first scene; the export shows the state
    // as launched.
    HandleLoadSceneInfoFromFile();
    HandleSaveSceneInfoToFile();
    if (EndRunWhenNothingIsPlayable()) return;
    LoadStartupScene();
    if (ResolutionScaleIsActive) SetScreenResolutionPercent(ResolutionScale);
    if (auto* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        analytics->LogAppLaunched();
    }
}

void CSceneManagerBase::Update() {
    if (Instance.Get() != this) return;
    GoOnAfterFailedLoads();
    ReadDebugKeys();
}

// ---------------------------------------------------------------------------------------------
// Queries

const CSceneConfigEntry* CSceneManagerBase::GetSortedSceneEntry(int position) const {
    // A position outside the list yields null, so callers may pass -1 or an outdated position as
    // long as they test the result.
    if (position < 0 || position >= static_cast<int>(sorted_.size())) return nullptr;
    const std::size_t index = sorted_[static_cast<std::size_t>(position)];
    return index < SceneConfigEntries.size() ? &SceneConfigEntries[index] : nullptr;
}

// The entry belongs to this non-const object, so the const may be cast away, and the bounds checks
// stay in one place.
CSceneConfigEntry* CSceneManagerBase::SortedEntry(int position) {
    return const_cast<CSceneConfigEntry*>(GetSortedSceneEntry(position));
}

bool CSceneManagerBase::IsLoadableAt(int position) const {
    const CSceneConfigEntry* entry = GetSortedSceneEntry(position);
    return entry && entry->GetIsLoadable();
}

bool CSceneManagerBase::GetIsLevelFailableOrWinable() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    // Special and bonus scenes give false, and so does having no current entry.
    return entry && entry->GetIsRegularScene();
}

bool CSceneManagerBase::GetIsCurrentSceneSpecialLevel() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    return entry && entry->GetIsSpecialScene();
}

bool CSceneManagerBase::GetIsCurrentSceneBonusLevel() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    return entry && entry->GetIsBonusScene();
}

std::string CSceneManagerBase::GetCurrentLevelName() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    return entry ? entry->SceneName : std::string();
}

std::string CSceneManagerBase::GetCurrentSceneHumanReadableName() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    return entry ? entry->HumanReadableName : std::string();
}

int CSceneManagerBase::GetLevelAttemptCount() const {
    const CSceneConfigEntry* entry = CurrentEntry();
    return entry ? entry->AttemptCount : 0;
}

// Numbers the current level, counting from one, over all loops. Take scenes of 2, 1 and 3 levels
// at positions 1 to 3, all loadable, one finished loop, CurrentSceneInd 2 and level 0 in the
// scene: `before` is 2, `in_scene` 1 and `loop` 6, so the index is 2 + 1 + 6 * 1 = 9.
int CSceneManagerBase::GetLevelIndex() const {
    // A loadable scene counts its levels (an unknown count as one level); the others count 0.
    const auto weight = [this](int position) -> long long {
        if (!IsLoadableAt(position)) return 0;
        const std::size_t k = static_cast<std::size_t>(position);
        const int count = k < SceneLevelCounts.size() ? SceneLevelCounts[k] : 0;
        return count == 0 ? 1 : count;
    };
    long long loop = 0;
    if (LoopCount != 0) {
        for (int k = 1; k < RegularSceneCount; ++k) loop += weight(k);
    }
    long long before = 0;
    for (int k = 1; k < CurrentSceneInd; ++k) before += weight(k);
    long long in_scene = 1;
    if (auto* level_manager = CLevelManagerBase::Instance.Get()) {
        in_scene = level_manager->GetLevelInScene() + 1LL;
    }
    const long long index = before + in_scene + loop * LoopCount;
    // The sum is held in long long and clamped, so an extreme LoopCount ends at the limit of int.
    return static_cast<int>(std::clamp<long long>(index, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void CSceneManagerBase::GetSpecialLevelLoadRequestParams(bool& enable, int& index) const {
    enable = LoadSpecialScene;
    index = SpecialSceneIndex;
}

// ---------------------------------------------------------------------------------------------
// Commands

void CSceneManagerBase::SetCurrentSceneLevelCount(int level) {
    // The slot is a sorted position while the vector's size is the build's scene count, so a valid
    // CurrentSceneInd can still lie beyond the end. GetLevelIndex then counts that scene as one
    // level.
    if (CurrentSceneInd < 0 || CurrentSceneInd >= static_cast<int>(SceneLevelCounts.size())) {
        platform::Log::Error("CSceneManagerBase::SetCurrentSceneLevelCount: CurrentSceneInd " +
                             std::to_string(CurrentSceneInd) + " is not a scene of the build (" +
                             std::to_string(SceneLevelCounts.size()) +
                             " scenes); the level count " + std::to_string(level) + " is not kept");
        return;
    }
    SceneLevelCounts[static_cast<std::size_t>(CurrentSceneInd)] = level;
}

void CSceneManagerBase::SetSpecialSceneLoadRequestParams(bool enable_special_level_load,
                                                         int special_level_ind) {
    // Only stores the request, which the next MoveOnToNextScene takes up. The index refers to the
    // configured list, not to the sorted one.
    LoadSpecialScene = enable_special_level_load;
    SpecialSceneIndex = special_level_ind;
}

// Requests the scene by name and touches none of the progression's positions or counters; callers
// update and save those themselves.
void CSceneManagerBase::LoadSceneAt(int position) {
    CloseRemoteConfigGate();
    const CSceneConfigEntry* entry = SortedEntry(position);
    if (!entry) {
        platform::Log::Error("CSceneManagerBase: no configured scene at position " +
                             std::to_string(position) + " of " + std::to_string(sorted_.size()) +
                             "; nothing is loaded");
        return;
    }
    RequestSceneLoad(entry->SceneName);
}

void CSceneManagerBase::LoadStartupScene() {
    // Comes first in the load commands, while the counters still hold their values from before the
    // load.
    RememberCountersBeforeLoad();
    if (IsScenePinned()) {
        LoadSceneAt(LastSceneInd);
        return;
    }
    const CSceneConfigEntry* entry = SortedEntry(CurrentSceneInd);
    if (!entry) {
        platform::Log::Error("CSceneManagerBase: no configured scene at CurrentSceneInd " +
                             std::to_string(CurrentSceneInd) + "; nothing is loaded at start-up");
        return;
    }
    // The scene can have become unplayable since the last run, for example when an imported limit
    // equals its show-up count. The search then supplies another one; if it finds none, nothing is
    // loaded.
    if (!entry->GetIsLoadable()) {
        bool is_found = false;
        const int position = FindNextScene(CurrentSceneInd, is_found);
        if (is_found) {
            CurrentSceneInd = position;
            LastSceneInd = position;
            LoadSceneAt(position);
            SaveSceneLevelInfo();
        }
        return;
    }
    if (IsPreviousLevelCompleted) {
        // The level was finished in the last run: go on with the next one. It is still this
        // session's first level, not one played in it.
        MoveOnToNextScene();
    } else {
        // The level was left unfinished: play that scene again. It is the one at LastSceneInd,
        // which differs from CurrentSceneInd after a random pick, a skipped scene or a special
        // one; CurrentSceneInd only stands in when LastSceneInd names no scene to play.
        if (LastSceneInd < 1 || !SortedEntry(LastSceneInd)) LastSceneInd = CurrentSceneInd;
        LoadSceneAt(LastSceneInd);
    }
    // Cleared once the choice above has used it, so that a level left unfinished now is not taken
    // for a completed one at the next launch.
    StorePreviousLevelCompleted(false);
}

void CSceneManagerBase::LoadNextScene() {
    RememberCountersBeforeLoad();
    if (IsScenePinned()) {
        PlayPinnedSceneAgain();
        // A repeat of the pinned scene counts as a level played, although the progression does not
        // move.
        ++TotalLevelPlayedInSession;
        return;
    }
    // A special scene makes the call return false and so is not counted in the session total.
    if (MoveOnToNextScene()) ++TotalLevelPlayedInSession;
}

// Leaves the current scene and requests the next one. False means that a special scene took the
// turn; true means that the normal order was followed, not that a playable scene was found.
bool CSceneManagerBase::MoveOnToNextScene() {
    if (auto* instance = Instance.Get()) {
        instance->SetIsPreviousLevelCompleted(false);
    } else {
        SetIsPreviousLevelCompleted(false);
    }
    // Has to happen before LastSceneInd is overwritten further down, since it still names the
    // scene being left.
    if (CSceneConfigEntry* leaving = SortedEntry(LastSceneInd)) leaving->AttemptCount = 0;
    if (auto* analyzer = CPerformanceAnalyzerBase::Instance.Get()) {
        analyzer->SetPerformanceAnalyzerStart(false);
    }
    CloseRemoteConfigGate();

    // A special scene goes before the normal order and leaves CurrentSceneInd, LoopCount and
    // TotalUniqueLevelPlayed as they are.
    if (LoadSpecialLevel()) return false;

    ShouldStartGamePlayImmediate = false;
    ++TotalUniqueLevelPlayed;
    // After a special scene the counter stays: the regular scene played before it comes again.
    if (!IsPreviousSceneSpecialScene) ++CurrentSceneInd;
    // Position 0 is the start-up scene, so the loop wraps to 1: with RegularSceneCount 4 the
    // counter runs 1, 2, 3 and then 1 again with LoopCount raised.
    if (CurrentSceneInd >= RegularSceneCount) {
        CurrentSceneInd = 1;
        ++LoopCount;
    }
    bool is_found = false;
    int position = FindNextScene(CurrentSceneInd, is_found);
    // Random choice begins only after the first full loop. The ordered search has run by then, and
    // its result is the fallback for the pick.
    if (is_found && LoopCount > 0 && IsRandomSceneLoadAfterLevelLoop) {
        position = PickRandomScene(position);
    }
    // Must follow PickRandomScene, which needs the old value to avoid a repeat. CurrentSceneInd
    // keeps its place in the order, so the two differ after a random pick or a skipped scene.
    LastSceneInd = position;
    if (CSceneConfigEntry* entry = SortedEntry(position)) ++entry->CurrentShowupCount;
    IsPreviousSceneSpecialScene = false;
    LoadSceneAt(position);
    // Saved last, so that the positions and the raised show-up count go into the stored state.
    SaveSceneLevelInfo();
    return true;
}

int CSceneManagerBase::PickRandomScene(int found) {
    std::vector<int> candidates;
    // Starting at 1 leaves out the start-up scene, and the upper bound leaves out the special
    // scenes, which are sorted behind the regular ones.
    for (int k = 1; k < RegularSceneCount; ++k) {
        if (IsLoadableAt(k)) candidates.push_back(k);
    }
    // Never the scene just played, unless it is the only one left.
    if (candidates.size() > 1) std::erase(candidates, LastSceneInd);
    if (candidates.empty()) return found;
    const int pick =
        candidates[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
    // Keeps the search state in step with the pick, as FindNextScene does for a scene it finds
    // itself.
    LastFoundSceneInd = pick;
    return pick;
}

// Turns a configured index into a sorted position. For entries Regular, Special, Bonus the
// configured index 1 is position 2, because special scenes move to the end. An index outside the
// progression gives -1, for which SortedEntry returns null.
int CSceneManagerBase::SortedPositionOfConfigured(int scene_ind) const {
    for (int k = 0; k < GetSortedSceneCount(); ++k) {
        const CSceneConfigEntry* candidate = GetSortedSceneEntry(k);
        if (candidate && candidate->GetSceneInd() == scene_ind) return k;
    }
    return -1;
}

bool CSceneManagerBase::LoadSpecialLevel() {
    if (!LoadSpecialScene) return false;
    // The request is copied and cleared before it is checked, so an invalid one is dropped instead
    // of coming back at each advance.
    const int requested = SpecialSceneIndex;
    LoadSpecialScene = false;
    SpecialSceneIndex = -1;
    const int position = SortedPositionOfConfigured(requested);
    CSceneConfigEntry* entry = SortedEntry(position);
    // Only the kind is tested: GetIsLoadable is false for special scenes, and their show-up limit
    // does not hold them back here.
    if (!entry || !entry->GetIsSpecialScene()) {
        platform::Log::Error(
            "CSceneManagerBase: the special-scene request names configured index " +
            std::to_string(requested) +
            (entry ? ", which is not a Special scene" : ", which is no scene of the progression") +
            "; the request is dropped and the progression goes on");
        return false;
    }
    LoadSceneAt(position);
    ++entry->CurrentShowupCount;
    // Tells the next advance to leave CurrentSceneInd where it is.
    IsPreviousSceneSpecialScene = true;
    LastSceneInd = position;
    SaveSceneLevelInfo();
    if (auto* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        analytics->LogSpecialLevelStart(entry->SceneName);
    }
    return true;
}

// Looks through the sorted list, wrapping at its end, for a scene that can be loaded. With random
// choice off the start comes from LastFoundSceneInd and not from `scene_ind`: given four
// positions, all regular, and 2 found last, it tries 3, 0, 1, 2 and passes over 0. A hit updates
// LastFoundSceneInd.
int CSceneManagerBase::FindNextScene(int scene_ind, bool& is_found) {
    is_found = true;
    const int length = GetSortedSceneCount();
    if (length == 0) return scene_ind;
    int start = scene_ind;
    if (!IsRandomSceneLoadAfterLevelLoop) {
        // After a special scene the one found before it is looked at again.
        start = LastFoundSceneInd + (IsPreviousSceneSpecialScene ? 0 : 1);
        // The ordered start wraps to the first level scene instead of running on into the special
        // ones.
        if (start >= RegularSceneCount) start = 1;
    }
    for (int i = 1; i <= RegularSceneCount; ++i) {
        // Kept non-negative whatever the start, so that a stray value cannot index before 0.
        const int q = ((start + i - 1) % length + length) % length;
        if (q == 0) continue;
        if (IsLoadableAt(q)) {
            LastFoundSceneInd = q;
            return q;
        }
    }
    platform::Log::Error("No more level to to load, just picked next one");
    is_found = false;
    // The caller gets its own argument back, so only `is_found` tells this from a real result;
    // LastFoundSceneInd keeps its value.
    return scene_ind;
}

void CSceneManagerBase::ReloadCurrentScene(bool restart_imm) {
    RememberCountersBeforeLoad();
    // Set before the load is requested; MoveOnToNextScene resets it to false when it goes on in
    // the normal order.
    ShouldStartGamePlayImmediate = restart_imm;
    LoadSceneAt(LastSceneInd);
    // A retry raises the attempts and not the show-ups, so replaying a scene does not use up
    // MaxShowupCount.
    if (CSceneConfigEntry* entry = SortedEntry(LastSceneInd)) ++entry->AttemptCount;
    SaveSceneLevelInfo();
    ++TotalLevelPlayedInSession;
}

// The argument is ignored and the scene at LastSceneInd loads again. Unlike ReloadCurrentScene
// this leaves AttemptCount and ShouldStartGamePlayImmediate alone.
void CSceneManagerBase::ReloadScene(int /*level_index*/) {
    RememberCountersBeforeLoad();
    LoadSceneAt(LastSceneInd);
    SaveSceneLevelInfo();
    ++TotalLevelPlayedInSession;
}

void CSceneManagerBase::LoadSpecificScene(int scene_ind) {
    RememberCountersBeforeLoad();
    if (IsScenePinned()) {
        PlayPinnedSceneAgain();
        return;
    }
    if (!SortedEntry(scene_ind)) {
        platform::Log::Error("CSceneManagerBase::LoadSpecificScene: " + std::to_string(scene_ind) +
                             " is no position of the scene list (" +
                             std::to_string(sorted_.size()) + " entries); nothing is loaded");
        return;
    }
    LastSceneInd = scene_ind;
    CurrentSceneInd = scene_ind;
    CloseRemoteConfigGate();
    // The same number served as a sorted position above and is a build index here, so this command
    // relies on both lists having the same order.
    RequestSceneLoadByIndex(scene_ind);
}

void CSceneManagerBase::LoadPreviousScene() {
    RememberCountersBeforeLoad();
    if (IsScenePinned()) {
        PlayPinnedSceneAgain();
        return;
    }
    // Position 0 is the start-up scene itself, never one to go back to.
    if (sorted_.size() < 2) {
        platform::Log::Error("CSceneManagerBase::LoadPreviousScene: no level scene is configured");
        return;
    }
    int position = CurrentSceneInd - 1;
    // Going back from position 1 wraps to the end of the whole sorted list: with five entries it
    // gives 4, which is a special scene if any are configured.
    if (position <= 0) position = GetSortedSceneCount() - 1;
    LastSceneInd = position;
    CurrentSceneInd = position;
    LoadSceneAt(position);
}

void CSceneManagerBase::SetScreenResolutionPercent(float val_percent) {
    // NaN would pass both comparisons, as each is false for it, hence the separate finite test.
    if (!std::isfinite(val_percent) || val_percent <= 0.0f || val_percent > 100.0f) {
        platform::Log::Error("CSceneManagerBase: ResolutionScale " + std::to_string(val_percent) +
                             " is not a percentage in (0, 100]; the resolution is left as it is");
        return;
    }
    ResolutionScale = val_percent;
    // A start size of 1080 x 1920 at 75 percent gives 810 x 1440; fractions of a pixel are cut
    // off.
    const float fraction = val_percent / 100.0f;
    const int width = static_cast<int>(static_cast<float>(ScreenInitialWidth) * fraction);
    const int height = static_cast<int>(static_cast<float>(ScreenInitialHeight) * fraction);
    GetWorld().GetScreen().SetResolution(width, height, true);
}

// ---------------------------------------------------------------------------------------------
// Debug reset

void CSceneManagerBase::ReadDebugKeys() {
    // A pinned run stores no progression: there is none to reset.
    if (IsScenePinned()) return;
    const platform::Input& input = GetInput();
    // Backspace has to be newly pressed in this frame, so holding both keys resets once and not in
    // each frame.
    if (input.KeyHeld(platform::KeyCode::LeftShift) &&
        input.KeyPressedThisFrame(platform::KeyCode::Backspace)) {
        ResetProgression();
    }
}

// Puts the progression back to its first level scene without loading anything. Clearing the
// show-up counts lets scenes that had reached their limit be chosen again, while attempts and the
// LoadFailed marks stay.
void CSceneManagerBase::ResetProgression() {
    TotalUniqueLevelPlayed = 0;
    LastSceneInd = 1;
    CurrentSceneInd = 1;
    LoopCount = 0;
    LastFoundSceneInd = 1;
    for (int k = 0; k < GetSortedSceneCount(); ++k) {
        if (CSceneConfigEntry* entry = SortedEntry(k)) entry->CurrentShowupCount = 0;
    }
    SaveSceneLevelInfo();
    CObserverArgs args;
    // Published after the save call, so subscribers run when the progression's own reset is
    // complete.
    CSOA::Publish(CGameSubjects::ResetAllNonvolatileData, args);
}

// ---------------------------------------------------------------------------------------------
// Scene loading (the seams)

void CSceneManagerBase::RequestSceneLoad(const std::string& scene_name) {
    // The caller gets no result: without a scene system only the error line tells that nothing
    // will load.
    if (auto* scenes = platform::Scenes::Current()) {
        scenes->RequestLoad(scene_name);
        return;
    }
    platform::Log::Error("CSceneManagerBase: no scene system to load \"" + scene_name + "\"");
}

void CSceneManagerBase::RequestSceneLoadByIndex(int build_index) {
    if (auto* scenes = platform::Scenes::Current()) {
        scenes->RequestLoad(build_index);
        return;
    }
    platform::Log::Error("CSceneManagerBase: no scene system to load the scene at build index " +
                         std::to_string(build_index));
}

int CSceneManagerBase::GetBuildSceneCount() const {
    if (auto* scenes = platform::Scenes::Current()) return scenes->Catalog().Count();
    // With a count of 0 SceneLevelCounts stays empty, and GetLevelIndex takes each loadable scene
    // as one level.
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The scene-info file

void CSceneManagerBase::InitSaveLoadFolderPath() {
    // The read-only content cannot be written: the file lives with the persistent data.
    if (SaveLoadFolderPath.empty()) {
        SaveLoadFolderPath = platform::DataFolders::Current().DataFolder().string();
    }
}

void CSceneManagerBase::SaveSceneInfoToFile() {
    // Fills in the folder only if none was chosen, and must come first because PathOf refuses an
    // empty one.
    InitSaveLoadFolderPath();
    std::string path;
    if (CSceneInfoFile::PathOf(SaveLoadFolderPath, DataFolderNameInAssets,
                               DefaultSceneInfoSaveFileName, "DefaultSceneInfoSaveFileName",
                               path)) {
        CSceneInfoFile::Export(SceneConfigEntries, path);
    }
}

void CSceneManagerBase::LoadSceneInfoFromFile() {
    InitSaveLoadFolderPath();
    std::string path;
    if (CSceneInfoFile::PathOf(SaveLoadFolderPath, DataFolderNameInAssets,
                               DefaultSceneInfoLoadFileName, "DefaultSceneInfoLoadFileName",
                               path)) {
        // The sorted list holds positions of the configured one: it sees the copied values.
        CSceneInfoFile::Import(SceneConfigEntries, path);
    }
}

void CSceneManagerBase::HandleSaveSceneInfoToFile() {
    if (!EnableSaveSceneInfoToFile) return;
    // Dropped before the work, so a request is used up whether or not the export succeeds.
    EnableSaveSceneInfoToFile = false;
    SaveSceneInfoToFile();
}

void CSceneManagerBase::HandleLoadSceneInfoFromFile() {
    if (!EnableLoadSceneInfoFromFile) return;
    EnableLoadSceneInfoFromFile = false;
    LoadSceneInfoFromFile();
}

// Compares the stored version with the current one. Equal versions change nothing, and a first run
// stores the version silently. If "1.9" is stored and the game is "2.0", the handler is called
// with "2.0" and then "1.9", after the store already holds the new value.
void CSceneManagerBase::LoadAppVersion(int /*level*/) {
    std::string stored;
    const bool found = CPrefKeyManager::GetKeyVal(AppVersionKey, stored);
    if (found && stored == AppVersion) return;
    CPrefKeyManager::SetKeyVal(AppVersionKey, AppVersion);
    if (found) HandleDifferentAppVersion(AppVersion, stored);
}
