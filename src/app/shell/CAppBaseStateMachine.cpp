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
    if (StepMenuAndStartStates() || StepLevelEndStates() || StepRewardedVideoStates() ||
        StepLoadingMenuStates()) {
        return;
    }
    throw platform::NotImplementedError("CAppBase: no such app state " +
                                        std::to_string(static_cast<int>(AppState)));
}

// ---- the phases -------------------------------------------------------------------------

bool CAppBase::StepMenuAndStartStates() {
    switch (AppState) {
        case EAppState::Init:
            InitStep();
            return true;
        case EAppState::MainMenu:
            if (auto* ui = GameplayUI.Get(); ui && GetIsLaunchModeInstantGameplayLoad()) {
                ui->ShowGamePlayRunModeAddOnUIs(false);
            }
            EnterMainMenu();
            AppState = EAppState::MainMenuEntered;
            return true;
        case EAppState::MainMenuAfterSkip:
            // The level of instant mode is already running behind the menu.
            if (auto* ui = GameplayUI.Get()) ui->EnterMainMenu();
            AppState = EAppState::MainMenuEntered;
            return true;
        case EAppState::MainMenuEntered:
            MainMenuEnteredStep();
            return true;
        case EAppState::RestartEnter:
            RestartEnterStep();
            return true;
        case EAppState::RestartExit:
            RestartExitStep();
            return true;
        case EAppState::AutoRestart:
            AutoRestartStep();
            return true;
        case EAppState::StartLevel:
            StartLevel();
            GamePlayEntryUpdate();
            AppState = EAppState::WaitLevelFinish;
            return true;
        default:
            return false;
    }
}

bool CAppBase::StepLevelEndStates() {
    switch (AppState) {
        case EAppState::WaitLevelFinish:
            WaitLevelFinishStep();
            return true;
        case EAppState::SendGameEndAnalytics:
            SendGameEndAnalyticsStep();
            return true;
        case EAppState::WaitGameEndAnalyticsToBeSend:
            WaitGameEndAnalyticsToBeSendStep();
            return true;
        case EAppState::StartPostGameEndProcesses:
            StartPostGameEndProcessesStep();
            return true;
        case EAppState::WaitLevelFinishAd:
            WaitLevelFinishAdStep();
            return true;
        case EAppState::WaitLevelFinishAdClose:
            WaitLevelFinishAdCloseStep();
            return true;
        case EAppState::ResultDisplay:
            DisplayGameResult();
            AppState = EAppState::Wait;
            return true;
        case EAppState::WaitLevelSwitch:
        case EAppState::Wait:
            return true;  // left through the buttons or by the scene going
        default:
            return false;
    }
}

bool CAppBase::StepRewardedVideoStates() {
    switch (AppState) {
        case EAppState::WaitForRewardedAdShowUp:
            WaitForRewardedAdShowUpStep();
            return true;
        case EAppState::WaitRewardedVideoClose:
            return true;  // moved by status events only
        case EAppState::RewardedAdCompleteRewardReceived:
            RewardedAdCompleteRewardReceivedStep();
            return true;
        case EAppState::RewardedAdDeliverRewardedCoins:
            RewardedAdDeliverRewardedCoinsStep();
            return true;
        case EAppState::RewardedAdFailed:
        case EAppState::RewardedAdShowUpTimeout:
            return true;  // the result screen's buttons take over
        default:
            return false;
    }
}

bool CAppBase::StepLoadingMenuStates() {
    switch (AppState) {
        case EAppState::LoadingMenuEnter:
            LoadingMenuEnterStep();
            return true;
        case EAppState::LoadingMenuWait:
            LoadingMenuWaitStep();
            return true;
        case EAppState::LoadingMenuComplete:
        case EAppState::LoadingMenuTimeout:
            CloseLoadingMenuStep();
            return true;
        default:
            return false;
    }
}

// ---- menu, restart and level start ------------------------------------------------------

void CAppBase::InitStep() {
    if (auto* analytics = Analytics()) analytics->LogLevelLoaded();
    InitApp();
    CSceneManagerBase* sm = SceneManager();
    if (sm && sm->GetShouldStartGamePlayImmediate()) {
        EnterRestartMenu();
        AutoRestartTimeRefSec = Time().TimeSinceStart();
        AppState = EAppState::AutoRestart;
    } else {
        AppState = EAppState::MainMenu;
    }
}

void CAppBase::MainMenuEnteredStep() {
    StartPerformanceMeasure();
    ShowMainMenuTotalCoins();
    // Late mode leaves only through StartPlay().
    if (GetIsLaunchModeInstantGameplayLoad() && IsFirstTabReceived) {
        AppState = EAppState::StartLevel;
    }
}

void CAppBase::RestartEnterStep() {
    EnterRestartMenu();
    // The reference is game time, read against the unscaled clock: the two agree, as the game
    // never scales time.
    if (Time().UnscaledTimeSinceStart() - RestartRefTime > RestartScreenSec) {
        AppState = EAppState::RestartExit;
    }
}

void CAppBase::RestartExitStep() {
    CLevelManagerBase* lm = LevelManager.Get();
    if (lm && lm->ShouldReleadSceneAtRestart()) {
        // Both launch modes reload the scene; the new scene's app takes over, so this one
        // waits here and asks only once.
        if (!SceneReloadRequested) {
            SceneReloadRequested = true;
            if (auto* sm = SceneManager()) {
                sm->ReloadCurrentScene(false);
            } else {
                platform::Log::Error(
                    "CAppBase: no scene manager to reload the scene for the restart");
            }
        }
        return;
    }
    if (GetIsLaunchModeInstantGameplayLoad()) {
        // Instant mode's level start only releases the game manager, so the level is started
        // afresh here; else the old run (or its result) would go on.
        LoadAndStartLevel();
    } else if (lm) {
        lm->LoadLevel();
    }
    StartPlay();
}

void CAppBase::AutoRestartStep() {
    if (Time().TimeSinceStart() - AutoRestartTimeRefSec <= AutoRestartDelay) return;
    // In instant mode the level starts behind the menu, as the menu would have started it, so
    // that the play released next has a level to run.
    if (GetIsLaunchModeInstantGameplayLoad()) EnterInstantModeMenuOverLevel();
    StartPlay();
}

// ---- the end of the level ---------------------------------------------------------------

void CAppBase::WaitLevelFinishStep() {
    CGameManagerBase* gm = GameManager.Get();
    const bool ended = gm && gm->GetIsGameEnded();
    if (ended) {
        if (auto* sm = SceneManager()) sm->SetIsPreviousLevelCompleted(true);
        StopPerformanceMeasure();
        if (gm->GetIsLevelFailed() && IsLevelFailableOrWinable()) {
            IncreaseLevelFailCount();
            SendLevelFailResons();
        } else {
            ResetLevelFailCount();
        }
    }
    GamePlayPeriodicUpdates();
    if (ended) AppState = EAppState::SendGameEndAnalytics;
}

void CAppBase::SendGameEndAnalyticsStep() {
    SendGameEndAnalytics();
    GamePlayPeriodicUpdates();
    GameEndAnalyticsTimeRefSec = Time().TimeSinceStart();
    AppState = EAppState::WaitGameEndAnalyticsToBeSend;
}

void CAppBase::WaitGameEndAnalyticsToBeSendStep() {
    GamePlayPeriodicUpdates();
    const double elapsed = static_cast<double>(Time().TimeSinceStart()) -
                           static_cast<double>(GameEndAnalyticsTimeRefSec);
    if (elapsed > GameEndAnalyticsWaitSec) AppState = EAppState::StartPostGameEndProcesses;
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
    // Marks left by an earlier level's ad would make the close wait below endless (shown) or
    // give this one up at once (closed), so only this request's own reports count.
    LevelFinishAdShowed = false;
    LevelFinishAdClosed = false;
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

// ---- the rewarded video -----------------------------------------------------------------

void CAppBase::WaitForRewardedAdShowUpStep() {
    // Status events may move it first.
    if (Time().TimeSinceStart() - RewardedAdShowupRefTimeSec > AdsShowupTimeAfterAdRequest) {
        AppState = EAppState::RewardedAdShowUpTimeout;
    }
}

void CAppBase::RewardedAdCompleteRewardReceivedStep() {
    DeliverRewardedCoins();
    RewardedAdCoinDeliveryRefTimeSec = Time().TimeSinceStart();
    AppState = EAppState::RewardedAdDeliverRewardedCoins;
}

void CAppBase::RewardedAdDeliverRewardedCoinsStep() {
    if (Time().TimeSinceStart() - RewardedAdCoinDeliveryRefTimeSec >= RewardedCoinDeliverySec) {
        AppState = ProcessesRewardCollect(false);
    }
}

// ---- the loading screen -----------------------------------------------------------------

void CAppBase::LoadingMenuEnterStep() {
    LoadingMenuTimeRef = Time().UnscaledTimeSinceStart();
    if (auto* ui = GameplayUI.Get()) ui->ShowLoadingMenu();
    AppState = EAppState::LoadingMenuWait;
}

void CAppBase::LoadingMenuWaitStep() {
    CAdsManager* ads = Ads();
    if (!ads) {
        CloseLoadingMenuStep();  // nothing to wait for
        return;
    }
    CGameplayUIBase* ui = GameplayUI.Get();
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

void CAppBase::CloseLoadingMenuStep() {
    if (auto* ui = GameplayUI.Get()) ui->HideLoadingMenu();
    AppState = EAppState::Init;
}
