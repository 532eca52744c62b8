/*
 * Wires one scene's app object to its sibling managers and carries out the work that the state
 * machine, the buttons and the service events ask for. Awake() finds the siblings and picks the
 * first AppState, then Update() steps the machine, whose steps call the operations here. Buttons
 * and advertisement reports steer the flow by storing a new AppState, or by setting marks that a
 * waiting step reads later. Siblings and services may be absent, so they are tested for null
 * before use. Several operations depend on order: questions about the current level are asked
 * before NextLevel() moves on.
 */
#include "app/shell/CAppBase.h"

#include <string>

#include "app/game/CGameManagerBase.h"
#include "app/level/CLevelManagerBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CSceneManagerBase.h"
#include "progression/CUserPersistentData.h"
#include "services/ads/CAdsManager.h"
#include "services/ads/CAdsObserverArgs.h"
#include "services/ads/CPlacementMapper.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/haptics/CVibrationManager.h"
#include "services/performance/CErrorManagerBase.h"
#include "services/performance/CPerformanceAnalyzerBase.h"
#include "services/remoteconfig/CRemoteConfigManagerBase.h"
#include "services/review/CAppReview.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CTextManager.h"

namespace {

// Finds a sibling component; a missing one is reported once, and its calls are skipped.
template <class T>
platform::Ref<T> FindSibling(const platform::Component& app, const char* type_name) {
    // A null result still becomes a Ref, an empty one, so callers test Get() at the time of use
    // rather than once at creation.
    T* found = app.GetComponent<T>();
    if (!found) {
        platform::Log::Error(std::string("CAppBase: no ") + type_name + " on '" +
                             app.GetSceneObject().Name() + "'; its calls are skipped");
    }
    return platform::Ref<T>(found);
}

}  // namespace

// ---- settings ---------------------------------------------------------------------------

void CAppBase::ReadFields(platform::FieldReader& f) {
    // The start mode is the scene's too: the scene documentation offers it with the launch mode.
    f.ReadEnum("StartMode", StartMode,
               {{EStartMode::FirstTouchToStart, "FirstTouchToStart"},
                {EStartMode::TabAndReleaseToStart, "TabAndReleaseToStart"}});
    f.ReadEnum("AppLaunchMode", AppLaunchMode,
               {{EAppLaunchMode::LateGameplayLoad, "LateGameplayLoad"},
                {EAppLaunchMode::InstantGameplayLoad, "InstantGameplayLoad"}});
    f.ReadEnum("SkipButtonDisplayPolicy", SkipButtonDisplayPolicy,
               {{ESkipButtonDisplayPolicy::AlwaysShow, "AlwaysShow"},
                {ESkipButtonDisplayPolicy::ShowAfterSuccessiveFail, "ShowAfterSuccessiveFail"}});
    f.Read("SuccessiveFailCountLimitValueToShowSkipButtonDisplay",
           SuccessiveFailCountLimitValueToShowSkipButtonDisplay);
    // The key is spelled exactly like the member, odd spelling included. Content must use the same
    // text, so a rename here has to go together with the scenes that set it.
    f.Read("EnablePerformanceAnalyzier", EnablePerformanceAnalyzier);
    f.Read("EnableAppReview", EnableAppReview);
    f.Read("LogSystemStatusEnabled", LogSystemStatusEnabled);
    f.Read("LoadingScreenEnabled", LoadingScreenEnabled);
}

// ---- life cycle -------------------------------------------------------------------------

void CAppBase::Awake() {
    // Scenes have an app of their own, so the latest one to wake takes over the shared reference.
    Instance = platform::Ref<CAppBase>(this);
    LoadRefTimeSec = Time().UnscaledTimeSinceStart();
    LevelManager = FindSibling<CLevelManagerBase>(*this, "CLevelManagerBase");
    GameManager = FindSibling<CGameManagerBase>(*this, "CGameManagerBase");
    GameplayUI = FindSibling<CGameplayUIBase>(*this, "CGameplayUIBase");
    UserPersistentData = FindSibling<CUserPersistentData>(*this, "CUserPersistentData");
    LevelFinishAdClosed = false;
    CSceneManagerBase* sm = SceneManager();
    // The loading screen needs both a session start and the scene's setting. Without a scene
    // manager the session start counts as false, and the machine begins at Init.
    const bool session_start = sm && sm->GetIsSessionStart();
    AppState =
        session_start && LoadingScreenEnabled ? EAppState::LoadingMenuEnter : EAppState::Init;
}

void CAppBase::Start() {
    CSOA::Subscribe(CGameSubjects::AdsStatus, this, true);
    CSOA::Subscribe(CGameSubjects::ResetAllNonvolatileData, this, true);
    HandleSoundFx();
    HandleVibration();
}

void CAppBase::Update() {
    // Three steps let short states pass within one frame. A plain start runs Init, MainMenu and
    // MainMenuEntered in a single Update(), so no frame is spent between loading and a usable
    // menu. Work done in a waiting state may therefore run three times a frame.
    AppStateMachine();
    AppStateMachine();
    AppStateMachine();
    // The debug keys come after the steps, so a state they store is first acted on in the next
    // frame.
    CheckKeyboardCommands();
    LogSystemStatus();
}

void CAppBase::OnDestroy() { CSOA::OnSceneDestroyed(); }

// ---- status events ----------------------------------------------------------------------

void CAppBase::UpdateObserver(CObserverArgs* obj) {
    if (!obj) return;
    if (obj->GetKey() == CGameSubjects::ResetAllNonvolatileData) {
        ResetLevelFailCount();
    } else if (obj->GetKey() == CGameSubjects::AdsStatus) {
        // The key alone does not prove the type of the event, so one that carries the ads key but
        // is not a CAdsObserverArgs is dropped here.
        if (const auto* args = dynamic_cast<const CAdsObserverArgs*>(obj)) OnAdsStatus(*args);
    }
}

void CAppBase::OnAdsStatus(const CAdsObserverArgs& args) {
    // Rewarded reports count only while the machine waits for them. Once a delivery has moved it
    // on to RewardedAdCompleteRewardReceived, a second delivery report finds no waiting state and
    // cannot pay twice. A report that comes after the show-up timeout is ignored in the same way.
    const bool waiting_for_video = AppState == EAppState::WaitForRewardedAdShowUp ||
                                   AppState == EAppState::WaitRewardedVideoClose;
    if (waiting_for_video && args.PlacementId == EPlacementId::CoinMultiplierRewardedVideo) {
        OnCoinMultiplierVideoStatus(args);
    }
    if (args.AdType == EAdType::Intersitial) OnInterstitialStatus(args);
}

void CAppBase::OnCoinMultiplierVideoStatus(const CAdsObserverArgs& args) {
    switch (args.AdsDeliveryStatus) {
        case EAdsDeliveryStatus::Displayed:
            // Leaving WaitForRewardedAdShowUp also ends its time limit. The new state has no clock
            // and is left by a later report.
            AppState = EAppState::WaitRewardedVideoClose;
            break;
        case EAdsDeliveryStatus::Failed:
            AppState = EAppState::RewardedAdFailed;
            break;
        case EAdsDeliveryStatus::SuccessfullyDelivered:
            AppState = EAppState::RewardedAdCompleteRewardReceived;
            break;
        default:
            break;
    }
}

void CAppBase::OnInterstitialStatus(const CAdsObserverArgs& args) {
    switch (args.AdsDeliveryStatus) {
        // A failure counts as closed too, so WaitLevelFinishAdCloseStep() goes on to the result at
        // once instead of sitting out its time limit. Only the marks change here; the machine
        // reads them at its next step.
        case EAdsDeliveryStatus::SuccessfullyDelivered:
        case EAdsDeliveryStatus::Failed:
        case EAdsDeliveryStatus::Hidden:
            LevelFinishAdClosed = true;
            break;
        case EAdsDeliveryStatus::Displayed:
            // Once this is set, the close wait no longer applies
            // MaxLevelEndAdShowupWaitDurationSec and lasts until a closing report arrives.
            LevelFinishAdShowed = true;
            break;
        default:
            break;
    }
}

// ---- operations -------------------------------------------------------------------------

void CAppBase::InitApp() {
    // After a loading screen the UI has already been asked to show and hide its loading menu by
    // the time this Init() runs, as the machine reaches Init only afterwards.
    if (auto* ui = GameplayUI.Get()) ui->Init();
    if (auto* rc = CRemoteConfigManagerBase::Instance.Get()) {
        rc->SetCanPublishRemoteConfigData(true);
    }
}

void CAppBase::EnterMainMenu() {
    // The two modes differ in when the level loads: instant mode loads and starts it now, behind
    // the menu, while late mode leaves that to StartLevel().
    if (GetIsLaunchModeInstantGameplayLoad()) {
        EnterInstantModeMenuOverLevel();
    } else {
        if (auto* ui = GameplayUI.Get()) ui->EnterMainMenu();
        ShowMainMenuTotalCoins();
        // The menu shows the caption of the level it starts.
        SetLevelText();
    }
    // The routine runs beside the machine, so the menu is usable during the banner's one-second
    // delay.
    StartRoutine(StartBannerAds());
    LevelFinishAdClosed = false;
}

void CAppBase::EnterInstantModeMenuOverLevel() {
    if (auto* ui = GameplayUI.Get()) ui->EnterMainMenuInstantGameplayMode();
    ShowMainMenuTotalCoins();
    LoadAndStartLevel();
}

void CAppBase::LoadAndStartLevel() {
    // Loading comes first, so that the UI reset, the caption and the game manager's start all
    // apply to the new level.
    if (auto* lm = LevelManager.Get()) lm->LoadLevel();
    if (auto* ui = GameplayUI.Get()) ui->Reset();
    SetLevelText();
    if (auto* gm = GameManager.Get()) gm->StartLevel();
}

platform::Routine CAppBase::StartBannerAds() {
    co_await platform::Seconds(1.0);
    // The ads manager is looked up after the delay, not before it, so no pointer is held across
    // the wait.
    if (auto* ads = Ads()) ads->ShowGenericBannerAd();
}

void CAppBase::EnterRestartMenu() {
    // RestartEnterStep() calls this method at each step while the restart screen stands, on top of
    // the call from RestartLevel(). Whatever is added here must bear being repeated.
    if (auto* gm = GameManager.Get()) gm->OnRestartCompleted();
    if (auto* ui = GameplayUI.Get()) ui->EnterRestartMenu();
}

void CAppBase::StartLevel() {
    // Each level, also one played again without a scene reload, offers its own multiplied coins.
    NextLevelWithWithMultipliedCoinClicked = false;
    if (GetIsLaunchModeInstantGameplayLoad()) {
        // The level has been running behind the menu since it was entered, so this only tells the
        // game manager that the player has begun. Loading again here would start it a second time.
        if (auto* gm = GameManager.Get()) gm->NotifyInstantModeTabToStartReceived();
    } else {
        LoadAndStartLevel();
    }
    // In late mode LoadAndStartLevel() has just reset the UI, so the gameplay widgets are
    // requested after it, although StartPlay() has already asked for them once.
    if (auto* ui = GameplayUI.Get()) ui->ShowGamePlayUIs();
    ReportLevelStart();
    // Play time counts from here, so in instant mode the time spent on the menu over the running
    // level is left out.
    LevelStartTimeRefSec = Time().UnscaledTimeSinceStart();
}

void CAppBase::ReportLevelStart() {
    CSceneManagerBase* sm = SceneManager();
    CAnalyticsManager* analytics = Analytics();
    // The same answer sends InitStep() to AutoRestart, so a scene that begins play without the
    // menu is reported as a restart.
    if (sm && sm->GetShouldStartGamePlayImmediate()) {
        if (analytics) analytics->OnLevelRestarted();
    } else if (sm && sm->GetIsRestart()) {
        if (analytics) analytics->OnLevelRestarted();
        // RestartLevel() set this flag. Clearing it once reported lets the next level in the same
        // scene count as a fresh start.
        sm->SetIsRestart(false);
    } else if (analytics) {
        analytics->OnLevelStarted();
    }
}

float CAppBase::GetCurrentLevelPlayTime() const {
    return Time().UnscaledTimeSinceStart() - LevelStartTimeRefSec;
}

float CAppBase::GetTimeSinceLevelLoad() const {
    return Time().UnscaledTimeSinceStart() - LoadRefTimeSec;
}

void CAppBase::RestartLevel() {
    // Set before anything else because ReportLevelStart() reads it later, possibly from the app of
    // a reloaded scene.
    if (auto* sm = SceneManager()) sm->SetIsRestart(true);
    AppState = EAppState::RestartEnter;
    if (auto* gm = GameManager.Get()) gm->ReturnedToMainMenu();
    EnterRestartMenu();
    // RestartEnterStep() measures the restart screen from this moment and moves on once more than
    // half a second has passed.
    RestartRefTime = Time().TimeSinceStart();
    if (auto* gm = GameManager.Get()) gm->OnRestartEntered();
}

void CAppBase::OnRestartClicked() {
    if (auto* analytics = Analytics()) {
        // Read before RestartLevel() tells the game manager that play has returned to the menu.
        // Without a game manager the click is logged as made during play.
        CGameManagerBase* gm = GameManager.Get();
        analytics->LogButtonClick(gm && gm->GetIsGameEnded() ? "restartaftergamelay"
                                                             : "restartongamelay");
    }
    RestartLevel();
}

void CAppBase::OnNextLevelWithWithMultipliedCoinClicked() {
    // One click is accepted per level. The mark stays set even if the video fails or times out,
    // and StartLevel() clears it.
    if (NextLevelWithWithMultipliedCoinClicked) return;
    NextLevelWithWithMultipliedCoinClicked = true;
    CAdsManager* ads = Ads();
    if (ads && ads->AdsEnabled) {
        // The wait begins before the request: a network that reports from inside the request
        // (shown, failed, even paid) must find the machine waiting, or the report is lost.
        AppState = EAppState::WaitForRewardedAdShowUp;
        // Taken on the same clock that WaitForRewardedAdShowUpStep() compares with; by default it
        // gives up after more than 3 seconds without a report.
        RewardedAdShowupRefTimeSec = Time().TimeSinceStart();
        ads->ShowCoinMultiplierRewardedVideoAd();
    } else {
        // With advertisements off or absent the game moves on at once, and no extra coins are
        // paid.
        AppState = ProcessesRewardCollect(false);
    }
}

void CAppBase::DeliverRewardedCoins() {
    CGameManagerBase* gm = GameManager.Get();
    if (!gm) return;
    const int collected = gm->GetCoinCollected();
    // Only the surplus is paid: with 40 coins collected and a multiplier of 3, 40 * 3 - 40 gives
    // 80. The cast drops any fraction of the multiplier, so 2.5 would work as 2.
    const int extra = collected * static_cast<int>(RewardedCoinMultiplier) - collected;
    OnReceivedRewardedCoin(extra);
}

void CAppBase::OnReceivedRewardedCoin(int coin) {
    if (auto* gm = GameManager.Get()) {
        gm->CollectReward(platform::Vec3(0.0f), coin, platform::Vec3(0.0f), true);
    }
}

bool CAppBase::GetIsSceneLeftAfterThisLevel() const {
    // Only instant mode leaves it to the next scene; without a level manager nothing in this
    // scene could follow either.
    if (!GetIsLaunchModeInstantGameplayLoad()) return false;
    const CLevelManagerBase* lm = LevelManager.Get();
    return !lm || lm->GetIsLastLevelInScene();
}

EAppState CAppBase::ProcessesRewardCollect(bool deliver_rewarded_coins) {
    // Must be asked before NextLevel(), which can change the level that the answer is about.
    const bool scene_left = GetIsSceneLeftAfterThisLevel();
    if (auto* lm = LevelManager.Get()) lm->NextLevel();
    // The rewarded-video path passes false, because RewardedAdCompleteRewardReceivedStep() has
    // already paid the coins and waited for their flight.
    if (deliver_rewarded_coins) DeliverRewardedCoins();
    if (auto* gm = GameManager.Get()) gm->ReturnedToMainMenu();
    // The scene's next level is loaded behind the menu (instant mode) or from it (late mode).
    return scene_left ? EAppState::MainMenuAfterSkip : EAppState::MainMenu;
}

void CAppBase::OnNextLevelClicked() {
    ResetLevelFailCount();
    if (auto* ui = GameplayUI.Get()) ui->DestroyWinParticles();
    if (GetIsSceneLeftAfterThisLevel()) {
        // The machine idles in this state until the scene is replaced, so no menu is opened over a
        // level that is about to go.
        AppState = EAppState::WaitLevelSwitch;
    } else {
        if (auto* gm = GameManager.Get()) gm->ReturnedToMainMenu();
        AppState = EAppState::MainMenu;
    }
    // Called last, after the question about the scene's last level has been answered and the next
    // state stored.
    if (auto* lm = LevelManager.Get()) lm->NextLevel();
}

void CAppBase::PassLevel() {
    CGameManagerBase* gm = GameManager.Get();
    if (auto* analytics = Analytics()) {
        // The button name depends on whether the game has ended, so it is chosen before
        // EndLevelImmadiate() ends it.
        analytics->LogButtonClick(gm && gm->GetIsGameEnded() ? "skipaftergamelay"
                                                             : "skipongamelay");
        analytics->OnLevelSkipped();
    }
    if (gm) gm->OnLevelSkipped();
    EndLevelImmadiate();
    // A skip shares the path of the next-level button, which also sets the run of failures back to
    // zero.
    OnNextLevelClicked();
}

void CAppBase::EndLevel() {
    if (auto* gm = GameManager.Get()) gm->EndLevelRequest();
}

void CAppBase::EndLevelImmadiate() {
    if (auto* gm = GameManager.Get()) gm->ImmadiateEndLevel();
    // The engine frees objects as they go; the request returns when it is done.
    GetWorld().GetScreen().ReclaimUnusedMemory();
}

void CAppBase::GamePlayPeriodicUpdates() {
    CGameplayUIBase* ui = GameplayUI.Get();
    if (!ui) return;
    // The total below is refreshed even without a game manager, since it does not depend on one.
    // The steps from WaitLevelFinish up to the end of the level call this method, so it has to
    // stay cheap.
    if (CGameManagerBase* gm = GameManager.Get()) {
        ui->SetFeverModePercent(gm->GetFeverModePercent());
        ui->SetProgressPercent(gm->GetProgressPercent());
        ui->SetItemCount(gm->GetItemCount());
        ui->SetCoinCollected(gm->GetCoinCollected());
    }
    ui->UpdateTotalCoins();
}

void CAppBase::GamePlayEntryUpdate() {
    CGameplayUIBase* ui = GameplayUI.Get();
    if (!ui) return;
    if (CGameManagerBase* gm = GameManager.Get()) ui->SetItemName(gm->GetItemName());
    ShowMainMenuTotalCoins();
}

void CAppBase::DisplayGameResult() {
    CGameplayUIBase* ui = GameplayUI.Get();
    CGameManagerBase* gm = GameManager.Get();
    if (ui && gm) {
        ui->SetGameResultText(gm->GetGameResultText());
        // Anything but a failure in a failable level takes the win branch, including a result that
        // is still undetermined.
        if (gm->GetEndGameState() == EEndGameState::Fail && IsLevelFailableOrWinable()) {
            ui->ShowFailUIs();
            ui->SetCoinCollected(gm->GetCoinCollected());
            if (SkipButtonDisplayPolicy == ESkipButtonDisplayPolicy::ShowAfterSuccessiveFail) {
                // With the default limit of 2, a count of 1 hides the button (1 < 2) and a count
                // of 2 shows it. The count already includes this failure, as WaitLevelFinishStep()
                // raised it earlier. Under AlwaysShow the UI is not told anything.
                ui->SetSkipButtonHideEnabled(SuccessiveLevelFailCount <
                                             SuccessiveFailCountLimitValueToShowSkipButtonDisplay);
            }
        } else {
            ui->SetWinParticlesPosition(gm->GetWinParticlesPosition());
            ui->ShowWinUIs();
            ui->SetCoinCollected(gm->GetCoinCollected());
        }
    }
    // Kept outside the test above, so progress is saved even when there is no UI or game manager
    // to show a result.
    if (auto* data = UserPersistentData.Get()) data->Save();
}

void CAppBase::StartPlay() {
    // The level does not start here; the machine's next step runs StartLevel().
    AppState = EAppState::StartLevel;
    if (auto* ui = GameplayUI.Get()) ui->ShowGamePlayUIs();
}

void CAppBase::StartPerformanceMeasure() {
    if (!EnablePerformanceAnalyzier) return;
    // MainMenuEnteredStep() repeats this call while the menu is up, and WaitLevelFinishStep()
    // makes the matching stop call when the game ends. The measured span thus includes time on the
    // menu.
    if (auto* pa = CPerformanceAnalyzerBase::Instance.Get()) pa->SetPerformanceAnalyzerStart(true);
}

void CAppBase::StopPerformanceMeasure() {
    if (!EnablePerformanceAnalyzier) return;
    if (auto* pa = CPerformanceAnalyzerBase::Instance.Get()) pa->SetPerformanceAnalyzerStart(false);
}

void CAppBase::OnShowInventoryClicked() {
    if (auto* ui = GameplayUI.Get()) ui->ShowWeaponInventory();
}

void CAppBase::OnInventoryCloseClicked() {
    if (auto* ui = GameplayUI.Get()) ui->CloseWeaponInventory();
}

void CAppBase::ChangeNextLevel() {
    CLevelManagerBase* lm = LevelManager.Get();
    // A count of zero would make the modulo below a division by zero.
    if (!lm || lm->GetMaxLevelCount() <= 0) return;
    const int count = lm->GetMaxLevelCount();
    const platform::Input& input = GetInput();
    if (input.KeyPressedThisFrame(platform::KeyCode::N)) {
        // Both keys wrap around: with 5 levels, N on level 4 goes to 0, and B on level 0 goes to
        // 4.
        lm->ChangeLevelInScene((lm->GetLevelInScene() + 1) % count);
    }
    if (input.KeyPressedThisFrame(platform::KeyCode::B)) {
        const int previous = lm->GetLevelInScene() - 1;
        lm->ChangeLevelInScene(previous < 0 ? count - 1 : previous);
    }
}

int CAppBase::GetScore() {
    auto* data = UserPersistentData.Get();
    return data ? data->GetTotalCoins() : 0;
}

void CAppBase::OnScreenTab() {
    // The tab and touch handlers set the same mark, but each does so only in its own start mode.
    // MainMenuEnteredStep() reads the mark to start play in instant mode.
    if (StartMode == EStartMode::TabAndReleaseToStart) IsFirstTabReceived = true;
    platform::Log::Info("Screen Tab ");
}

void CAppBase::OnScreenTouch() {
    if (StartMode == EStartMode::FirstTouchToStart) IsFirstTabReceived = true;
    platform::Log::Info("Screen Touch ");
}

void CAppBase::OnGameEndWithSuccessAnimationFinished() {
    if (!EnableAppReview) return;
    CSceneManagerBase* sm = SceneManager();
    // The count must be at least 2 before a review is asked for, and without a scene manager to
    // tell it, nothing is asked.
    if (!sm || sm->GetTotalUniqueLevelPlayed() <= 1) return;
    if (auto* review = CAppReview::Instance.Get()) review->AskForReviewNow();
    if (auto* analytics = Analytics()) analytics->LogAppReviewDisplay();
}

void CAppBase::SetSpecialSceneLoadRequest(int level_ind) {
    if (auto* sm = SceneManager()) sm->SetSpecialSceneLoadRequestParams(true, level_ind);
}

void CAppBase::HandleSoundFx() {
    int stored = 0;
    if (CPrefKeyManager::GetKeyVal("SoundFx", stored)) {
        // A stored 0 means sound off, and any other value means on. With nothing stored yet, the
        // default is applied and written, so later starts take this branch.
        platform::AudioListener::SetPause(stored == 0);
    } else {
        platform::AudioListener::SetPause(!InitialSoundFxOnStatus);
        CPrefKeyManager::SetKeyVal("SoundFx", InitialSoundFxOnStatus ? 1 : 0);
    }
}

void CAppBase::HandleVibration() {
    int stored = 0;
    CVibrationManager* vibration = CVibrationManager::Instance.Get();
    if (CPrefKeyManager::GetKeyVal("VibrationOff", stored)) {
        // This key has the opposite sense to the sound key: 1 means off. The default is therefore
        // inverted on writing, so vibration on is stored as 0.
        if (vibration) vibration->VibrationOff = stored == 1;
    } else {
        if (vibration) vibration->VibrationOff = !InitialVibrationOnStatus;
        CPrefKeyManager::SetKeyVal("VibrationOff", InitialVibrationOnStatus ? 0 : 1);
    }
}

std::string CAppBase::GetRewardVideoAnalyticsPlacementId(int placement) {
    return CPlacementMapper::GetRewardedVideoName(placement);
}

// This and the three accessors below return null when Awake() found no such sibling.
CLevelManagerBase* CAppBase::GetLevelManager() const { return LevelManager.Get(); }
CGameManagerBase* CAppBase::GetGameManager() const { return GameManager.Get(); }
CGameplayUIBase* CAppBase::GetGameplayUI() const { return GameplayUI.Get(); }
CUserPersistentData* CAppBase::GetUserPersistentData() const { return UserPersistentData.Get(); }

// ---- helpers ----------------------------------------------------------------------------

CAnalyticsManager* CAppBase::Analytics() {
    return CAnalyticsManager::AnalyticsManagerInstance.Get();
}

CSceneManagerBase* CAppBase::SceneManager() { return CSceneManagerBase::Instance.Get(); }

CAdsManager* CAppBase::Ads() { return CAdsManager::Instance.Get(); }

bool CAppBase::IsLevelFailableOrWinable() {
    CSceneManagerBase* sm = SceneManager();
    return !sm || sm->GetIsLevelFailableOrWinable();
}

void CAppBase::IncreaseLevelFailCount() {
    int stored = 0;
    const bool has = CPrefKeyManager::GetKeyVal(LevelFailCountKey, stored);
    // Counts on from the stored value, not the member, which begins at 0 in each new app object. A
    // stored 2 becomes 3, and a first failure with nothing stored gives 1.
    SuccessiveLevelFailCount = has ? stored + 1 : 1;
    CPrefKeyManager::SetKeyVal(LevelFailCountKey, SuccessiveLevelFailCount);
}

void CAppBase::ResetLevelFailCount() {
    SuccessiveLevelFailCount = 0;
    // Zero is written as well as held in memory; otherwise the next failure would continue the old
    // stored run.
    CPrefKeyManager::SetKeyVal(LevelFailCountKey, 0);
}

void CAppBase::SendLevelFailResons() {
    if (auto* errors = CErrorManagerBase::Instance.Get()) {
        errors->SendFailReasonsToAnalyticsAndResetFailReasonList();
    }
}

void CAppBase::SendGameEndAnalytics() {
    const float play_time = GetCurrentLevelPlayTime();
    CGameManagerBase* gm = GameManager.Get();
    CAnalyticsManager* analytics = Analytics();
    if (!gm || !analytics) return;
    switch (gm->GetEndGameState()) {
        case EEndGameState::Win:
            analytics->OnLevelCompleted();
            analytics->LogPlayTime(true, play_time);
            break;
        case EEndGameState::Fail:
            analytics->OnLevelFailed();
            analytics->LogPlayTime(false, play_time);
            break;
        case EEndGameState::YetUndetermined:
            // Without a decided result, neither an outcome nor a play time is reported.
            break;
    }
}

bool CAppBase::ShouldDisplayEndLevelAd() const {
    CAdsManager* ads = Ads();
    // This tells whether an advertisement is wanted at all, and is asked before the level ends.
    // Whether one is loaded is a separate question, asked just before the request.
    return ads && ads->AdsEnabled;
}

bool CAppBase::GetIsLevelEndIntersitialReady() const {
    CAdsManager* ads = Ads();
    return ads && ads->GetHasIntersitialAd();
}

void CAppBase::ShowLevelEndAd() {
    // WaitLevelFinishAdStep() makes this request even if no interstitial is ready, but then goes
    // straight to the result without waiting for it to close.
    if (auto* ads = Ads()) ads->ShowLevelEndIntersitialAd();
}

void CAppBase::CheckKeyboardCommands() {
    const platform::Input& input = GetInput();
    if (!input.KeyHeld(platform::KeyCode::LeftShift)) return;
    // The keys are tested independently. With S and R pressed in the same frame both handlers run,
    // and the restart's state is the one that stays.
    if (input.KeyPressedThisFrame(platform::KeyCode::S)) PassLevel();
    if (input.KeyPressedThisFrame(platform::KeyCode::R)) OnRestartClicked();
    if (input.KeyPressedThisFrame(platform::KeyCode::B)) {
        if (auto* sm = SceneManager()) sm->LoadPreviousScene();
    }
}

void CAppBase::LogSystemStatus() {
    if (!LogSystemStatusEnabled) return;
    const float now = Time().UnscaledTimeSinceStart();
    // The comparison is strict, so by default more than 5 seconds must pass between entries. The
    // reference starts at 0, so an app created later in the session logs in its first frame.
    if (now - LastHeartBeatTimeSec <= SystemStatusLogIntervalSec) return;
    if (auto* analytics = Analytics()) analytics->LogSystemStatus(static_cast<int>(AppState));
    LastHeartBeatTimeSec = now;
}

void CAppBase::SetLevelText() {
    CGameplayUIBase* ui = GameplayUI.Get();
    CSceneManagerBase* sm = SceneManager();
    if (!ui || !sm) return;
    if (sm->GetIsCurrentSceneSpecialLevel() || sm->GetIsCurrentSceneBonusLevel()) {
        ui->SetLevel(sm->GetCurrentSceneHumanReadableName());
    } else {
        // A regular level with index 7 gets the text returned for "LV. " followed by 7, while the
        // scene's own name above is passed on without a prefix.
        ui->SetLevel(CTextManager::GetText("LV. ") + std::to_string(sm->GetLevelIndex()));
    }
}

void CAppBase::ShowMainMenuTotalCoins() {
    CGameplayUIBase* ui = GameplayUI.Get();
    CUserPersistentData* data = UserPersistentData.Get();
    if (ui && data) ui->SetMainMenuTotalCoins(data->GetTotalCoins());
}
