// The application state machine: one step reads AppState, does that state's work and stores
// the next state. A wait is a reference taken on a named clock and compared at a later step.
#include <string>

#include "app/game/CGameManagerBase.h"
#include "app/level/CLevelManagerBase.h"
#include "app/shell/CAppBase.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "progression/CSceneManagerBase.h"
#include "services/ads/CAdsManager.h"
#include "services/analytics/CAnalyticsManager.h"
#include "ui/CGameplayUIBase.h"

namespace {

// How long the level-end interstitial waits for the game manager to be ready for it.
constexpr float LevelEndAdMaxReadyWaitSec = 2.101f;
// How long the restart screen stays before the level starts again.
constexpr float RestartScreenSec = 0.5f;
// The pause that lets the game-end analytics go out before the level is ended.
constexpr double GameEndAnalyticsWaitSec = 0.025;
// How long the reward flight of the rewarded coins gets before the next level.
constexpr float RewardedCoinDeliverySec = 3.0f;

}  // namespace

void CAppBase::AppStateMachine() {
    const float now = Time().TimeSinceStart();
    CGameplayUIBase* ui = GameplayUI.Get();
    switch (AppState) {
        case EAppState::Init:
            if (auto* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
                analytics->LogLevelLoaded();
            }
            InitApp();
            if (auto* sm = CSceneManagerBase::Instance.Get();
                sm && sm->GetShouldStartGamePlayImmediate()) {
                EnterRestartMenu();
                AutoRestartTimeRefSec = now;
                AppState = EAppState::AutoRestart;
            } else {
                AppState = EAppState::MainMenu;
            }
            break;
        case EAppState::MainMenu:
            if (ui && GetIsLaunchModeInstantGameplayLoad()) ui->ShowGamePlayRunModeAddOnUIs(false);
            EnterMainMenu();
            AppState = EAppState::MainMenuEntered;
            break;
        case EAppState::MainMenuAfterSkip:
            // The level of instant mode is already running behind the menu.
            if (ui) ui->EnterMainMenu();
            AppState = EAppState::MainMenuEntered;
            break;
        case EAppState::MainMenuEntered:
            StartPerformanceMeasure();
            ShowMainMenuTotalCoins();
            if (GetIsLaunchModeInstantGameplayLoad() && IsFirstTabReceived) {
                AppState = EAppState::StartLevel;
            }
            break;
        case EAppState::RestartEnter:
            EnterRestartMenu();
            if (Time().UnscaledTimeSinceStart() - RestartRefTime > RestartScreenSec) {
                AppState = EAppState::RestartExit;
            }
            break;
        case EAppState::RestartExit:
            RestartExitStep();
            break;
        case EAppState::AutoRestart:
            AutoRestartStep();
            break;
        case EAppState::StartLevel:
            StartLevel();
            GamePlayEntryUpdate();
            AppState = EAppState::WaitLevelFinish;
            break;
        case EAppState::WaitLevelFinish:
            WaitLevelFinishStep();
            break;
        case EAppState::SendGameEndAnalytics:
            SendGameEndAnalytics();
            GamePlayPeriodicUpdates();
            GameEndAnalyticsTimeRefSec = now;
            AppState = EAppState::WaitGameEndAnalyticsToBeSend;
            break;
        case EAppState::WaitGameEndAnalyticsToBeSend:
            GamePlayPeriodicUpdates();
            if (static_cast<double>(now) - static_cast<double>(GameEndAnalyticsTimeRefSec) >
                GameEndAnalyticsWaitSec) {
                AppState = EAppState::StartPostGameEndProcesses;
            }
            break;
        case EAppState::StartPostGameEndProcesses:
            StartPostGameEndProcessesStep();
            break;
        case EAppState::WaitLevelFinishAd:
            WaitLevelFinishAdStep();
            break;
        case EAppState::WaitLevelFinishAdClose:
            WaitLevelFinishAdCloseStep();
            break;
        case EAppState::WaitForRewardedAdShowUp:
            // Status events may move it first.
            if (now - RewardedAdShowupRefTimeSec > AdsShowupTimeAfterAdRequest) {
                AppState = EAppState::RewardedAdShowUpTimeout;
            }
            break;
        case EAppState::WaitRewardedVideoClose:
            break;  // moved by status events only
        case EAppState::RewardedAdCompleteRewardReceived:
            DeliverRewardedCoins();
            RewardedAdCoinDeliveryRefTimeSec = now;
            AppState = EAppState::RewardedAdDeliverRewardedCoins;
            break;
        case EAppState::RewardedAdDeliverRewardedCoins:
            if (now - RewardedAdCoinDeliveryRefTimeSec >= RewardedCoinDeliverySec) {
                AppState = ProcessesRewardCollect(false);
            }
            break;
        case EAppState::RewardedAdFailed:
        case EAppState::RewardedAdShowUpTimeout:
            break;  // the result screen's buttons take over
        case EAppState::ResultDisplay:
            DisplayGameResult();
            AppState = EAppState::Wait;
            break;
        case EAppState::WaitLevelSwitch:
        case EAppState::Wait:
            break;  // left through the buttons or by the scene going
        case EAppState::LoadingMenuEnter:
            LoadingMenuTimeRef = Time().UnscaledTimeSinceStart();
            if (ui) ui->ShowLoadingMenu();
            AppState = EAppState::LoadingMenuWait;
            break;
        case EAppState::LoadingMenuWait:
            LoadingMenuWaitStep();
            break;
        case EAppState::LoadingMenuComplete:
        case EAppState::LoadingMenuTimeout:
            if (ui) ui->HideLoadingMenu();
            AppState = EAppState::Init;
            break;
        default:
            throw platform::NotImplementedError("CAppBase: no such app state " +
                                                std::to_string(static_cast<int>(AppState)));
    }
}

void CAppBase::RestartExitStep() {
    CLevelManagerBase* lm = LevelManager.Get();
    if (lm && lm->ShouldReleadSceneAtRestart()) {
        // Both launch modes reload the scene; the new scene's app takes over, so this one
        // waits here and asks only once.
        if (!SceneReloadRequested) {
            SceneReloadRequested = true;
            if (auto* sm = CSceneManagerBase::Instance.Get()) {
                sm->ReloadCurrentScene(false);
            } else {
                platform::Log::Error(
                    "CAppBase: no scene manager to reload the scene for the restart");
            }
        }
        return;
    }
    if (lm) lm->LoadLevel();
    StartPlay();
}

void CAppBase::AutoRestartStep() {
    if (Time().TimeSinceStart() - AutoRestartTimeRefSec <= AutoRestartDelay) return;
    if (GetIsLaunchModeInstantGameplayLoad()) {
        if (auto* ui = GameplayUI.Get()) ui->EnterMainMenuInstantGameplayMode();
        ShowMainMenuTotalCoins();
    }
    StartPlay();
}

void CAppBase::WaitLevelFinishStep() {
    CGameManagerBase* gm = GameManager.Get();
    const bool ended = gm && gm->GetIsGameEnded();
    if (ended) {
        CSceneManagerBase* sm = CSceneManagerBase::Instance.Get();
        if (sm) sm->SetIsPreviousLevelCompleted(true);
        StopPerformanceMeasure();
        const bool failable = !sm || sm->GetIsLevelFailableOrWinable();
        if (gm->GetIsLevelFailed() && failable) {
            IncreaseLevelFailCount();
            SendLevelFailResons();
        } else {
            ResetLevelFailCount();
        }
    }
    GamePlayPeriodicUpdates();
    if (ended) AppState = EAppState::SendGameEndAnalytics;
}

void CAppBase::StartPostGameEndProcessesStep() {
    // Asked before the level ends, which may change what the ads manager answers.
    const bool wanted = ShouldDisplayEndLevelAd();
    EndLevel();
    if (wanted) LevelEndAdDisplayRefTimeSec = Time().TimeSinceStart();
    GamePlayPeriodicUpdates();
    AppState = wanted ? EAppState::WaitLevelFinishAd : EAppState::ResultDisplay;
}

void CAppBase::WaitLevelFinishAdStep() {
    CGameManagerBase* gm = GameManager.Get();
    const bool game_ready = gm && gm->GetGameIsReadyToShowInterstitialAd();
    const float elapsed = Time().TimeSinceStart() - LevelEndAdDisplayRefTimeSec;
    if (!game_ready && elapsed < LevelEndAdMaxReadyWaitSec) return;
    const bool ready = GetIsLevelEndIntersitialReady();
    ShowLevelEndAd();
    if (ready) LevelEndAdShowupRequestTimeRefSec = Time().TimeSinceStart();
    AppState = ready ? EAppState::WaitLevelFinishAdClose : EAppState::ResultDisplay;
}

void CAppBase::WaitLevelFinishAdCloseStep() {
    if (LevelFinishAdClosed) {
        AppState = EAppState::ResultDisplay;
    } else if (LevelFinishAdShowed) {
        // On screen: it is waited for without a limit.
    } else if (Time().TimeSinceStart() - LevelEndAdShowupRequestTimeRefSec >
               MaxLevelEndAdShowupWaitDurationSec) {
        AppState = EAppState::ResultDisplay;
    }
}

void CAppBase::LoadingMenuWaitStep() {
    CGameplayUIBase* ui = GameplayUI.Get();
    CAdsManager* ads = CAdsManager::Instance.Get();
    if (!ads) {
        if (ui) ui->HideLoadingMenu();
        AppState = EAppState::Init;
        return;
    }
    if (ads->GetIsAdsLoaded()) {
        if (ui) ui->SetLoadingProgressPercent(100.0f);
        AppState = EAppState::LoadingMenuComplete;
        return;
    }
    const float elapsed = Time().UnscaledTimeSinceStart() - LoadingMenuTimeRef;
    if (elapsed <= MaxLoadingDurationSec) {
        if (ui) ui->SetLoadingProgressPercent(elapsed / MaxLoadingDurationSec * 100.0f);
    } else {
        AppState = EAppState::LoadingMenuTimeout;
    }
}
