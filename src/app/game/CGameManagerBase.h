#pragma once
// Runs one level from its start to its end: the game-manager state machine, the level's result
// and the counters the UI shows, press / hold / release / swipe events from the primary pointer,
// and gameplay access to the follow camera (shakes, follow offset). Everything specific to a game
// goes to the level processor.
#include <string>

#include "app/game/EEndGameState.h"
#include "app/game/EGameManagerState.h"
#include "app/game/EMouseState.h"
#include "app/game/SMouseData.h"
#include "foundation/CTickTock.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AimComposer;
class Camera;
class ClearShotCamera;
class FieldReader;
class FollowBody;
class Joystick;
class Transform;
class VirtualCamera;
}  // namespace platform

class CCameraShaker;
class CLevelProcessorBase;
class CUserPersistentData;

class CGameManagerBase : public platform::Component {
public:
    static inline platform::Ref<CGameManagerBase> Instance;

    // --- engine hooks ---
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- called by the app ---
    void StartLevel();
    virtual void NotifyInstantModeTabToStartReceived();
    void EndLevelRequest();
    void ImmadiateEndLevel();
    virtual void ReturnedToMainMenu();
    virtual void OnRestartEntered();
    virtual void OnRestartCompleted() {}
    virtual void OnLevelSkipped();
    virtual std::string GetGameResultText();
    virtual bool GetGameIsReadyToShowInterstitialAd() { return false; }

    // --- result and state ---
    void SetEndGameState(EEndGameState val) { EndGameState = val; }
    // Also hands the reason and the time into the level to the error manager.
    void SetEndGameStateFailWithReason(EEndGameState val, int fail_reason);
    EEndGameState GetEndGameState() const { return EndGameState; }
    bool GetIsGameEnded() const { return EndGameState != EEndGameState::YetUndetermined; }
    bool GetIsLevelFailed() const { return EndGameState == EEndGameState::Fail; }
    bool GetIsLevelWin() const { return EndGameState == EEndGameState::Win; }
    bool GetIsGameRunning() const { return GameManagerState == EGameManagerState::Run; }

    // --- counters shown by the UI ---
    int GetCoinCollected() const { return CoinCollected; }
    void SetCoinCollected(int val) { CoinCollected = val; }
    float GetFeverModePercent() const { return FeverModePercent; }
    void SetFeverModePercent(float val) { FeverModePercent = val; }
    bool GetIsInFeverMode() const { return IsInFeverMode; }
    float GetProgressPercent() const { return ProgressPercent; }
    void SetProgressPercent(float val) { ProgressPercent = val; }
    int GetItemCount() const { return ItemCount; }
    void SetItemCount(int val) { ItemCount = val; }
    const std::string& GetItemName() const { return ItemName; }
    void SetItemName(const std::string& val) { ItemName = val; }
    platform::Vec3 GetWinParticlesPosition() const { return WinParticlesPosition; }
    void SetWinParticlesPosition(platform::Vec3 val) { WinParticlesPosition = val; }
    int GetStage() const { return Stage; }
    void SetStage(int val) { Stage = val; }
    CUserPersistentData* GetUserPersistentData() const;

    // --- rewards: the UI flies the coins, the counter grows at once ---
    virtual void CollectReward(platform::Vec3 postion, int point, platform::Vec3 screen_offset,
                               bool play_reward_sound);
    virtual void CollectRewardVeryImportant(platform::Vec3 postion, int point,
                                            platform::Vec3 screen_offset);
    virtual void CollectRewardVeryImportant(platform::Vec3 postion, int point,
                                            platform::Vec3 screen_offset, float mid_delay);

    // --- the follow camera rig ---
    void SetVcamCamera(platform::ClearShotCamera* cam);
    void SetCameraTarget(platform::Transform* transform);
    platform::ClearShotCamera* GetVcamCamera() const;
    platform::VirtualCamera* GetVcamVirtualCamera() const;
    platform::FollowBody* GetVcamTransposer() const;
    platform::AimComposer* GetVcamComposer() const;
    CCameraShaker* GetCameraShaker() const;
    platform::Vec3 GetVcamFollowOffset() const;
    void SetVcamFollowOffset(platform::Vec3 val);
    void AdjustVcamFollowOffsetTimed(platform::Vec3 to, float duration_sec);
    void ShakeCameraStrong();
    void ShakeCameraWeak();
    void ShakeSmall();
    void CameraShakeCustom(float amp, float freq, float duration);

    // --- tutorial indicators (the UI owns the indicator objects) ---
    void StartHorizontalDragIndicator(float duration_sec, bool exit_first_drag);
    void StartHorizontalSwipeIndicator(float duration_sec, bool exit_first_drag);
    void StartTapAndDragIndicator(float duration_sec, bool exit_first_drag);

    // --- settings ---
    platform::Ref<CLevelProcessorBase> LevelProcessor;  // per scene; set by the level object
    platform::Ref<platform::Joystick> Joystick;         // per scene
    bool ShowJoystickGraphics = true;
    bool GamePlayTouchAnalyticsLogEnabled = true;
    bool MainMenuTouchAnalyticsLogEnabled = true;
    float GameEndingIntervalSec = 0.5f;
    int TargetFrameRate = 50;
    bool TargetFrameRateEnable = true;
    bool OverrideCameraFarNearPlaneDistance = false;  // per scene
    float NearClipDistanceMeter = 0.3f;               // per scene
    float FarClipDistanceMeter = 1000.0f;             // per scene

    // --- run-time state ---
    EGameManagerState GameManagerState = EGameManagerState::Wait;
    EMouseState MouseState = EMouseState::Idle;
    SMouseData TouchStart;
    SMouseData TouchEnd;
    float GameStartTimeSec = 0.0f;
    platform::RoutineHandle HorizontalDragIndicatorCrHandle;

protected:
    // --- hooks of a level, in the order of their meaning; most do nothing here ---
    virtual void AdjustFog() {}
    virtual void StartGame();
    virtual void AdjustCam() {}
    virtual void OnMouseDownStart();
    virtual void OnMouseDown();
    virtual void OnMouseUp();
    virtual void OnTurnRight() {}
    virtual void OnTurnLeft() {}
    virtual void OnSwipe(float /*swipe_ang_deg*/) {}
    virtual void OnSwipeUp(float /*swipe_ang_deg*/) {}
    virtual void OnSwipeDown(float /*swipe_ang_deg*/) {}
    virtual void GetInputs();
    virtual void ProcessFeverMode() {}
    virtual void UpdateGameState() {}
    virtual void InitStateHandler() {}
    virtual void RunGameWhileWaitingTabToStart();
    virtual void PrerunOnce();
    virtual void RunGame();
    virtual void GameEndingStarted();
    virtual void EndGame();
    virtual void GameManagerStateMachine();

    // Shows or hides the joystick's graphics per ShowJoystickGraphics.
    void ApplyJoystickGraphics();
    SMouseData ReadPointer() const;

    platform::Ref<platform::Camera> Cam;
    platform::Ref<CUserPersistentData> UserPersistentData;
    EEndGameState EndGameState = EEndGameState::YetUndetermined;
    CTickTock GameTimer;
    CTickTock EndGameTimer;
    bool IsInFeverMode = false;  // nothing in this game sets it
    int CoinCollected = 0;
    float FeverModePercent = 0.0f;
    float ProgressPercent = 0.0f;
    int ItemCount = 0;
    std::string ItemName;
    platform::Vec3 WinParticlesPosition{0.0f};
    int Stage = 0;

    platform::Ref<platform::ClearShotCamera> VcamCamera;
    platform::Ref<platform::VirtualCamera> mVcamVirtualCamera;
    platform::Ref<platform::FollowBody> mVcamTransposer;
    platform::Ref<platform::AimComposer> mVcamComposer;
    platform::Ref<CCameraShaker> CameraShaker;

private:
    platform::Routine AdjustVcamFollowOffsetTimedCr(platform::Vec3 to, float duration_sec);
    enum class EIndicator { HorizontalDrag, HorizontalSwipe, TapAndDrag };
    platform::Routine IndicatorCr(EIndicator which, float duration_sec, bool exit_first_drag);
    void ShowIndicator(EIndicator which, bool shown);
    // Whether the player has done what the indicator shows.
    bool GetIsIndicatorLearnt(EIndicator which) const;

    bool horizontal_drag_indicator_started_ = false;
};
