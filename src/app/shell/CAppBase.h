#pragma once
// The application shell of one level scene: one state machine, stepped three times a frame,
// that carries the player from the scene load through the menu, the level, the end-of-level
// analytics and advertisement and the result screen to the next level or a restart. It owns no
// gameplay: it drives the game manager, the level manager and the gameplay UI that sit on its
// own scene object, and the result and menu screens call its button handlers.
#include <string>

#include "app/shell/EAppLaunchMode.h"
#include "app/shell/EAppState.h"
#include "app/shell/ESkipButtonDisplayPolicy.h"
#include "app/shell/EStartMode.h"
#include "app/subjects/IObserver.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CLevelManagerBase;
class CGameManagerBase;
class CGameplayUIBase;
class CUserPersistentData;
class CAdsObserverArgs;
class CAdsManager;
class CAnalyticsManager;
class CSceneManagerBase;

class CAppBase : public platform::Component, public IObserver {
public:
    static inline platform::Ref<CAppBase> Instance;

    // --- settings (the per-scene ones come from content, see ReadFields; the others are the
    // component's own) ---
    EStartMode StartMode = EStartMode::TabAndReleaseToStart;
    EAppLaunchMode AppLaunchMode = EAppLaunchMode::LateGameplayLoad;
    EAppState AppState = EAppState::Init;
    ESkipButtonDisplayPolicy SkipButtonDisplayPolicy = ESkipButtonDisplayPolicy::AlwaysShow;
    int SuccessiveFailCountLimitValueToShowSkipButtonDisplay = 2;
    bool EnablePerformanceAnalyzier = false;
    bool EnableAppReview = false;
    bool LogSystemStatusEnabled = false;
    float SystemStatusLogIntervalSec = 5.0f;
    bool InitialSoundFxOnStatus = true;
    bool InitialVibrationOnStatus = true;
    bool LoadingScreenEnabled = false;
    float MaxLoadingDurationSec = 5.0f;
    float AutoRestartDelay = 0.5f;
    float AdsShowupTimeAfterAdRequest = 3.0f;
    float MaxLevelEndAdShowupWaitDurationSec = 2.0f;
    std::string LevelFailCountKey = "LevelFailCount";
    float RewardedCoinMultiplier = 3.0f;

    // The per-scene settings by their own names (an enumeration by its value's name); the
    // component's fixed values are not content, so a scene that sets one is warned about it.
    void ReadFields(platform::FieldReader& fields) override;

    // --- life cycle ---
    void Awake() override;
    void Start() override;
    // Three steps of the machine, then the debug keys and the heartbeat.
    void Update() override;
    void OnDestroy() override;

    // Ads status and the reset of all stored data; other subjects are ignored.
    void UpdateObserver(CObserverArgs* obj) override;

    // --- operations (the button handlers are public for the screens and the autoplay bot) ---
    virtual void InitApp();
    virtual void EnterMainMenu();
    virtual void EnterRestartMenu();
    virtual void StartLevel();
    virtual void RestartLevel();
    virtual void OnRestartClicked();
    virtual void OnNextLevelWithWithMultipliedCoinClicked();
    virtual void OnReceivedRewardedCoin(int coin);
    virtual void DeliverRewardedCoins();
    // Moves on to the next level; returns the state to go to (the caller stores it).
    virtual EAppState ProcessesRewardCollect(bool deliver_rewarded_coins);
    virtual void OnNextLevelClicked();
    virtual void OnWatchVideoAndGetRewardClicked() {}
    virtual void PassLevel();
    virtual void EndLevel();
    virtual void EndLevelImmadiate();
    virtual void GamePlayPeriodicUpdates();
    virtual void GamePlayEntryUpdate();
    virtual void DisplayGameResult();
    virtual void StartPlay();
    virtual void StartPerformanceMeasure();
    virtual void StopPerformanceMeasure();
    virtual void AppStateMachine();
    virtual void OnReviveClicked() {}
    virtual int GetScore();
    virtual std::string GetRewardVideoAnalyticsPlacementId(int placement);

    float GetCurrentLevelPlayTime() const;
    float GetTimeSinceLevelLoad() const;
    void OnShowInventoryClicked();
    void OnInventoryCloseClicked();
    // Debug level switch by the N and B keys; the frame loop does not call it.
    void ChangeNextLevel();
    void OnScreenTab();
    void OnScreenTouch();
    void OnGameEndWithSuccessAnimationFinished();
    void SetSpecialSceneLoadRequest(int level_ind);
    void HandleSoundFx();
    void HandleVibration();

    // --- accessors ---
    CLevelManagerBase* GetLevelManager() const;
    CGameManagerBase* GetGameManager() const;
    CGameplayUIBase* GetGameplayUI() const;
    CUserPersistentData* GetUserPersistentData() const;
    bool GetIsLaunchModeInstantGameplayLoad() const {
        return AppLaunchMode == EAppLaunchMode::InstantGameplayLoad;
    }
    bool GetIsLaunchModeLateGameplayLoad() const {
        return AppLaunchMode == EAppLaunchMode::LateGameplayLoad;
    }
    int GetSuccessiveLevelFailCount() const { return SuccessiveLevelFailCount; }
    bool GetIsFirstTabReceived() const { return IsFirstTabReceived; }
    bool GetLevelFinishAdClosed() const { return LevelFinishAdClosed; }
    bool GetLevelFinishAdShowed() const { return LevelFinishAdShowed; }

protected:
    // One step of the machine, by phase; each answers false for a state not of its phase.
    bool StepMenuAndStartStates();
    bool StepLevelEndStates();
    bool StepRewardedVideoStates();
    bool StepLoadingMenuStates();
    // The work of the states that do more than one line.
    void InitStep();
    void MainMenuEnteredStep();
    void RestartEnterStep();
    void RestartExitStep();
    void AutoRestartStep();
    void WaitLevelFinishStep();
    void SendGameEndAnalyticsStep();
    void WaitGameEndAnalyticsToBeSendStep();
    void StartPostGameEndProcessesStep();
    void WaitLevelFinishAdStep();
    void WaitLevelFinishAdCloseStep();
    void WaitForRewardedAdShowUpStep();
    void RewardedAdCompleteRewardReceivedStep();
    void RewardedAdDeliverRewardedCoinsStep();
    void LoadingMenuEnterStep();
    void LoadingMenuWaitStep();
    void CloseLoadingMenuStep();

    // Instant mode on the scene's last level: moving on replaces the scene, and the machine
    // waits for that. Otherwise the scene's next level follows through the menu.
    bool GetIsSceneLeftAfterThisLevel() const;
    // The level is loaded and its game manager started: the level manager's LoadLevel(), the
    // UI reset, the level text, the game manager's StartLevel().
    void LoadAndStartLevel();
    // The instant-mode menu, with the level loaded and started behind it.
    void EnterInstantModeMenuOverLevel();
    // The level-start report: a restart (asked for by the scene manager) or a fresh start.
    void ReportLevelStart();

    void OnAdsStatus(const CAdsObserverArgs& args);
    void OnCoinMultiplierVideoStatus(const CAdsObserverArgs& args);
    void OnInterstitialStatus(const CAdsObserverArgs& args);
    void IncreaseLevelFailCount();
    void ResetLevelFailCount();
    void SendLevelFailResons();
    void SendGameEndAnalytics();
    bool ShouldDisplayEndLevelAd() const;
    bool GetIsLevelEndIntersitialReady() const;
    void ShowLevelEndAd();
    void CheckKeyboardCommands();
    void LogSystemStatus();
    // "LV. <n>", or the scene's own name for special and bonus scenes, handed to the UI.
    void SetLevelText();
    // The UI's main-menu coin total, when both the UI and the stored data are there.
    void ShowMainMenuTotalCoins();
    platform::Routine StartBannerAds();

    // The services, each empty when it is not there.
    static CAnalyticsManager* Analytics();
    static CSceneManagerBase* SceneManager();
    static CAdsManager* Ads();
    // A scene the scene manager cannot tell about counts as a regular, failable one.
    static bool IsLevelFailableOrWinable();

    // --- found on the app's own scene object at creation ---
    platform::Ref<CLevelManagerBase> LevelManager;
    platform::Ref<CGameManagerBase> GameManager;
    platform::Ref<CGameplayUIBase> GameplayUI;
    platform::Ref<CUserPersistentData> UserPersistentData;

    // --- time references, seconds (the clock of each is named where it is taken) ---
    float LoadRefTimeSec = 0.0f;
    float LoadingMenuTimeRef = 0.0f;
    float AutoRestartTimeRefSec = 0.0f;
    float RestartRefTime = 0.0f;
    float RewardedAdShowupRefTimeSec = 0.0f;
    float LevelEndAdDisplayRefTimeSec = 0.0f;
    float RewardedAdCoinDeliveryRefTimeSec = 0.0f;
    float GameEndAnalyticsTimeRefSec = 0.0f;
    float LastHeartBeatTimeSec = 0.0f;
    float LevelStartTimeRefSec = 0.0f;
    float LevelEndAdShowupRequestTimeRefSec = 0.0f;

    int SuccessiveLevelFailCount = 0;
    bool IsFirstTabReceived = false;
    bool NextLevelWithWithMultipliedCoinClicked = false;  // cleared at each level start
    // Set when a level-end interstitial reports itself closed or shown; both are cleared when
    // the next one is requested, so that they speak for that request alone.
    bool LevelFinishAdClosed = false;
    bool LevelFinishAdShowed = false;
    // One scene reload per restart: the machine waits in RestartExit until the scene goes.
    bool SceneReloadRequested = false;
};
