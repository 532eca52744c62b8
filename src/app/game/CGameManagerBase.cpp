/*
 * Drives a level through its states, one step per Update, and passes each step on to the level
 * processor if there is one. StartLevel resets the run and enters Init; from there the level goes
 * through an optional wait for the start tap, Prerun and Run, until EndLevelRequest starts the
 * timed ending. While the level runs, each frame first turns the primary pointer into touch and
 * swipe hooks and then runs the processor. The camera methods work on the references that
 * SetVcamCamera caches, so that call has to come before them. The tutorial indicators and the
 * timed camera move run as routines beside the state machine.
 */
#include "app/game/CGameManagerBase.h"

#include <string>

#include "app/game/CCamRatioAdjuster.h"
#include "app/game/CCameraShaker.h"
#include "app/game/CLevelProcessorBase.h"
#include "app/game/SSwipe.h"
#include "app/shell/CAppBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "app/subjects/CSOA.h"
#include "platform/camera/AimComposer.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Errors.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/ui/Joystick.h"
#include "progression/CSceneManagerBase.h"
#include "progression/CUserPersistentData.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/CErrorManagerBase.h"
#include "ui/CGameplayUIBase.h"

using platform::Vec3;

namespace {

// Null when there is no gameplay UI. Callers check for it, so a level also runs without one.
CGameplayUIBase* GameplayUI() { return CGameplayUIBase::Instance.Get(); }

// A level waits for the start tap behind the menu only in instant launch mode; without an app
// the level starts at once, as in late launch mode.
bool IsInstantLaunchMode() {
    const CAppBase* app = CAppBase::Instance.Get();
    return app && app->GetIsLaunchModeInstantGameplayLoad();
}

constexpr float IndicatorDragPollSec = 0.5f;

using TouchEvent = void (CAnalyticsManager::*)(int zone);

// Reports a press or a release of the primary pointer this frame with its screen zone; the menu
// and the gameplay differ only in the pair of events.
void LogScreenTouches(const platform::Input& input, TouchEvent on_start, TouchEvent on_end) {
    CAnalyticsManager* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get();
    if (!analytics) return;
    const platform::Vec2 p = input.PointerPosition();
    // The zone is worked out once and serves both events, since a press and a release can fall in
    // the same frame; the press is then reported first.
    const int zone = analytics->GetSceenTouchZone(Vec3(p.x, p.y, 0.0f));
    if (input.PointerPressedThisFrame()) (analytics->*on_start)(zone);
    if (input.PointerReleasedThisFrame()) (analytics->*on_end)(zone);
}

}  // namespace

// ---- life cycle ------------------------------------------------------------------------------

void CGameManagerBase::ReadFields(platform::FieldReader& fields) {
    // Only these five settings come from the scene. The others, such as ShowJoystickGraphics or
    // GameEndingIntervalSec, keep their defaults unless code sets them.
    fields.Read("LevelProcessor", LevelProcessor);
    fields.Read("Joystick", Joystick);
    fields.Read("OverrideCameraFarNearPlaneDistance", OverrideCameraFarNearPlaneDistance);
    fields.Read("NearClipDistanceMeter", NearClipDistanceMeter);
    fields.Read("FarClipDistanceMeter", FarClipDistanceMeter);
}

void CGameManagerBase::Awake() {
    GameTimer = CTickTock();
    Cam = GetComponentInChildren<platform::Camera>();
    UserPersistentData = GetComponent<CUserPersistentData>();
    // The frame rate is a setting of the world's screen, not of this component, so it reaches
    // beyond the level. With TargetFrameRateEnable off the screen's own value stays.
    if (TargetFrameRateEnable) GetWorld().GetScreen().TargetFrameRate = TargetFrameRate;
    // A manager that wakes later takes over Instance.
    Instance = platform::Ref<CGameManagerBase>(this);
}

void CGameManagerBase::Start() { ApplyJoystickGraphics(); }

void CGameManagerBase::Update() { GameManagerStateMachine(); }

// ---- called by the app -----------------------------------------------------------------------

void CGameManagerBase::StartLevel() {
    EndGameTimer = CTickTock();
    // StartGame leaves the state at Wait, so Init has to be set after it; the other way round the
    // level would never leave Wait. The result is also cleared afterwards, so one set by the
    // processor's StartLevel does not survive.
    StartGame();
    GameManagerState = EGameManagerState::Init;
    EndGameState = EEndGameState::YetUndetermined;
    GameTimer.Tick();
    GameStartTimeSec = Time().UnscaledTimeSinceStart();
}

// Resets what belongs to one run. Stage, ItemName and IsInFeverMode are not touched and carry over
// from the level before.
void CGameManagerBase::StartGame() {
    ApplyJoystickGraphics();
    CoinCollected = 0;
    FeverModePercent = 0.0f;
    ProgressPercent = 0.0f;
    ItemCount = 0;
    if (const platform::Camera* cam = Cam.Get()) {
        // A starting value only: the particles are placed at the camera until
        // SetWinParticlesPosition says otherwise. Without a camera the position of the previous
        // run stays.
        WinParticlesPosition = cam->GetTransform().Position();
    } else {
        platform::Log::Error("Cam is not assigned!");
    }
    MouseState = EMouseState::Idle;
    GameManagerState = EGameManagerState::Wait;
    AdjustCam();
    CObserverArgs args;
    // Observers hear of the start before the processor's StartLevel runs, when the counters above
    // are already reset.
    CSOA::Publish(CGameSubjects::GameStarted, args);
    if (auto* processor = LevelProcessor.Get()) processor->StartLevel();
}

void CGameManagerBase::NotifyInstantModeTabToStartReceived() {
    if (auto* ui = GameplayUI()) ui->ShowGamePlayRunModeAddOnUIs(true);
    // The next Update runs PrerunOnce, and the one after that is the first to run the game.
    GameManagerState = EGameManagerState::Prerun;
}

// Only marks the request. The next Update tells the processor that the ending has begun, and
// EndGame follows once GameEndingIntervalSec has passed.
void CGameManagerBase::EndLevelRequest() { GameManagerState = EGameManagerState::EndRequest; }

// Ends the level within the call: there is no LevelEndingStarted for the processor and no waiting
// interval, only its EndLevel.
void CGameManagerBase::ImmadiateEndLevel() {
    EndGame();
    GameManagerState = EGameManagerState::Ended;
}

void CGameManagerBase::ReturnedToMainMenu() {
    if (auto* processor = LevelProcessor.Get()) processor->ReturnedToMainMenu();
}

void CGameManagerBase::OnRestartEntered() {
    if (auto* processor = LevelProcessor.Get()) processor->OnRestartEntered();
}

void CGameManagerBase::OnLevelSkipped() {
    // The handle means something only once a drag indicator was started. The routine hides the
    // indicator as its last step, which a stopped routine does not reach, so it is hidden here.
    if (horizontal_drag_indicator_started_) {
        StopRoutine(HorizontalDragIndicatorCrHandle);
        if (auto* ui = GameplayUI()) ui->HideHorizontalDragIndicator();
    }
    if (auto* processor = LevelProcessor.Get()) processor->OnLevelSkipped();
}

std::string CGameManagerBase::GetGameResultText() {
    // Without a scene manager nothing says the level cannot be lost, so the result tells.
    const CSceneManagerBase* scenes = CSceneManagerBase::Instance.Get();
    // A level that cannot be lost counts as completed whatever EndGameState holds, even while it
    // is still undetermined.
    if (scenes && !scenes->GetIsLevelFailableOrWinable()) return "Completed";
    switch (EndGameState) {
        case EEndGameState::Win:
            return "Completed";
        case EEndGameState::Fail:
            return "Failed";
        case EEndGameState::YetUndetermined:
            return "";
    }
    return "";
}

// ---- result ------------------------------------------------------------------------------------

void CGameManagerBase::SetEndGameStateFailWithReason(EEndGameState val, int fail_reason) {
    EndGameState = val;
    // The reason is passed on whatever `val` is, so a caller that gives a result other than Fail
    // is logged as a failure reason too.
    if (auto* errors = CErrorManagerBase::Instance.Get()) {
        errors->AddLevelFailReason(fail_reason, Time().TimeSinceStart() - GameStartTimeSec);
    }
}

CUserPersistentData* CGameManagerBase::GetUserPersistentData() const {
    return UserPersistentData.Get();
}

// ---- rewards -----------------------------------------------------------------------------------

void CGameManagerBase::CollectReward(Vec3 postion, int point, Vec3 screen_offset,
                                     bool play_reward_sound) {
    if (auto* ui = GameplayUI()) {
        ui->StartPointCollectAnim(postion, point, screen_offset, play_reward_sound);
    }
    // The points count even when there is no UI to play the animation, so the total does not
    // depend on what is shown.
    CoinCollected += point;
}

void CGameManagerBase::CollectRewardVeryImportant(Vec3 postion, int point, Vec3 screen_offset) {
    if (auto* ui = GameplayUI()) {
        ui->StartPointCollectAnimVeryImportant(postion, point, screen_offset);
    }
    CoinCollected += point;
}

void CGameManagerBase::CollectRewardVeryImportant(Vec3 postion, int point, Vec3 screen_offset,
                                                  float mid_delay) {
    if (auto* ui = GameplayUI()) {
        ui->StartPointCollectAnimVeryImportant(postion, point, screen_offset, mid_delay);
    }
    CoinCollected += point;
}

// ---- state machine -----------------------------------------------------------------------------

void CGameManagerBase::GameManagerStateMachine() {
    // One state is handled per call, so a state set here takes effect in the next frame. After
    // Init and Prerun the next state is written once the hook has returned, which overwrites a
    // state the hook set itself: an EndLevelRequest made inside PrerunOnce is lost, while one made
    // inside RunGame holds.
    switch (GameManagerState) {
        case EGameManagerState::Wait:
            break;
        case EGameManagerState::Init:
            InitStateHandler();
            GameManagerState = IsInstantLaunchMode()
                                   ? EGameManagerState::WaitTabToStartInInstantMode
                                   : EGameManagerState::Prerun;
            break;
        case EGameManagerState::WaitTabToStartInInstantMode:
            RunGameWhileWaitingTabToStart();
            break;
        case EGameManagerState::Prerun:
            PrerunOnce();
            GameManagerState = EGameManagerState::Run;
            break;
        case EGameManagerState::Run:
            RunGame();
            break;
        case EGameManagerState::EndRequest:
            // The state moves on before the hook runs, so the hook is called once per request, and
            // a state the hook sets, such as through ImmadiateEndLevel, is kept.
            GameManagerState = EGameManagerState::Ending;
            GameEndingStarted();
            EndGameTimer.Tick();
            break;
        case EGameManagerState::Ending:
            // The comparison is strict: with the default 0.5 the level ends in the first frame
            // where more than half a second has passed since the request was handled.
            if (EndGameTimer.Tock() > GameEndingIntervalSec) {
                EndGame();
                GameManagerState = EGameManagerState::Ended;
            }
            break;
        case EGameManagerState::Ended:
            break;
        default:
            // Reached only by a value that has no case above. A new state needs its own step here,
            // or the first Update in it throws.
            throw platform::NotImplementedError(
                "CGameManagerBase: no step for game manager state " +
                std::to_string(static_cast<int>(GameManagerState)));
    }
    // Applied every frame in every state, so a change to ShowJoystickGraphics shows without a
    // further call.
    ApplyJoystickGraphics();
}

void CGameManagerBase::RunGameWhileWaitingTabToStart() {
    // The level can already move behind the menu here, but GetInputs is not called, so the touch
    // hooks stay silent until Run.
    if (auto* processor = LevelProcessor.Get()) processor->RunLevelAtTabToStartWait();
    if (MainMenuTouchAnalyticsLogEnabled) {
        LogScreenTouches(GetInput(), &CAnalyticsManager::LogMainMenuScreenTouchStart,
                         &CAnalyticsManager::LogMainMenuScreenTouchEnd);
    }
}

void CGameManagerBase::PrerunOnce() {
    CObserverArgs args;
    // Observers are told before the processor, as with GameStarted.
    CSOA::Publish(CGameSubjects::GamePreRunOnce, args);
    if (auto* processor = LevelProcessor.Get()) processor->PrerunOnce();
}

void CGameManagerBase::RunGame() {
    // Input comes first so that the processor's RunLevel already sees this frame's touch events.
    // The camera, fever mode and fog hooks also run before it.
    GetInputs();
    AdjustCam();
    ProcessFeverMode();
    AdjustFog();
    ApplyJoystickGraphics();
    if (auto* processor = LevelProcessor.Get()) processor->RunLevel();
    if (GamePlayTouchAnalyticsLogEnabled) {
        LogScreenTouches(GetInput(), &CAnalyticsManager::LogGamePlayScreenTouchStart,
                         &CAnalyticsManager::LogGamePlayScreenTouchEnd);
    }
}

void CGameManagerBase::GameEndingStarted() {
    if (auto* processor = LevelProcessor.Get()) processor->LevelEndingStarted();
}

void CGameManagerBase::EndGame() {
    if (auto* processor = LevelProcessor.Get()) processor->EndLevel();
}

void CGameManagerBase::ApplyJoystickGraphics() {
    // The joystick is optional: a level steered another way has none.
    if (auto* joystick = Joystick.Get()) joystick->SetGraphicsVisible(ShowJoystickGraphics);
}

// ---- touches -----------------------------------------------------------------------------------

SMouseData CGameManagerBase::ReadPointer() const {
    const platform::Vec2 p = GetInput().PointerPosition();
    // The start and the end of a touch are read from the same clock, so their difference is the
    // length of the press. The position is in the pointer's own coordinates with z at 0.
    return SMouseData{Time().TimeSinceStart(), Vec3(p.x, p.y, 0.0f)};
}

void CGameManagerBase::GetInputs() {
    const platform::Input& input = GetInput();
    // A press calls OnMouseDownStart and OnMouseDown in the same frame, then OnMouseDown follows
    // each frame until the release, which calls OnMouseUp alone. Up lasts one frame in which the
    // pointer is not looked at.
    switch (MouseState) {
        case EMouseState::Idle:
            if (input.PointerPressedThisFrame()) {
                OnMouseDownStart();
                OnMouseDown();
                MouseState = EMouseState::Down;
            }
            break;
        case EMouseState::Down:
            if (input.PointerReleasedThisFrame()) {
                OnMouseUp();
                MouseState = EMouseState::Up;
            } else {
                OnMouseDown();
            }
            break;
        case EMouseState::Up:
            MouseState = EMouseState::Idle;
            break;
    }
}

void CGameManagerBase::OnMouseDownStart() {
    TouchStart = ReadPointer();
    if (auto* processor = LevelProcessor.Get()) processor->OnMouseDownStart();
}

void CGameManagerBase::OnMouseDown() {
    if (auto* processor = LevelProcessor.Get()) processor->OnMouseDown();
}

void CGameManagerBase::OnMouseUp() {
    TouchEnd = ReadPointer();
    // Measured from press to release only; the path in between does not matter. OnSwipe gets the
    // swipe's own angle, while the up and down hooks get DirectionAngleDeg.
    const Vec3 delta = TouchEnd.Position - TouchStart.Position;
    const SSwipe swipe = DetectSwipe({delta.x, delta.y}, TouchEnd.Time - TouchStart.Time);
    if (swipe.IsSwipe) {
        OnSwipe(swipe.AngleDeg);
        if (swipe.Direction == ESwipeDirection::Up) OnSwipeUp(swipe.DirectionAngleDeg);
        if (swipe.Direction == ESwipeDirection::Down) OnSwipeDown(swipe.DirectionAngleDeg);
    }
    // Comes after the swipe hooks, so the processor's OnMouseUp sees what they changed.
    if (auto* processor = LevelProcessor.Get()) processor->OnMouseUp();
}

// ---- camera ------------------------------------------------------------------------------------

void CGameManagerBase::SetVcamCamera(platform::ClearShotCamera* cam) {
    VcamCamera = cam;
    platform::VirtualCamera* vcam = nullptr;
    if (cam) {
        const auto children = cam->ChildCameras();
        // Only the first child camera is used. With no camera, or one without children, the
        // references below all become null and the rig counts as unassigned.
        if (!children.empty()) vcam = children.front();
    }
    mVcamVirtualCamera = vcam;
    mVcamTransposer = vcam ? vcam->Body() : nullptr;
    mVcamComposer = vcam ? vcam->Aim() : nullptr;
    CameraShaker = vcam ? vcam->GetComponent<CCameraShaker>() : nullptr;
    // Clip distances are written once, at this point; changing the settings later has no effect
    // until the camera is set again.
    if (vcam && OverrideCameraFarNearPlaneDistance) {
        vcam->Lens().FarClip = FarClipDistanceMeter;
        vcam->Lens().NearClip = NearClipDistanceMeter;
    }
    // Does nothing if no adjuster has woken yet. A null camera is still passed on, and an enabled
    // adjuster logs it as an error.
    if (auto* adjuster = CCamRatioAdjuster::Instance.Get()) adjuster->AdjustCamRatio(vcam);
}

void CGameManagerBase::SetCameraTarget(platform::Transform* transform) {
    platform::VirtualCamera* vcam = mVcamVirtualCamera.Get();
    if (!vcam) {
        platform::Log::Error("VcamVirtualCamera is not assigned!");
        return;
    }
    // The same transform is both looked at and followed, so the two cannot differ through this
    // method.
    vcam->SetLookAt(transform);
    vcam->SetFollow(transform);
}

platform::ClearShotCamera* CGameManagerBase::GetVcamCamera() const { return VcamCamera.Get(); }
platform::VirtualCamera* CGameManagerBase::GetVcamVirtualCamera() const {
    return mVcamVirtualCamera.Get();
}
platform::FollowBody* CGameManagerBase::GetVcamTransposer() const { return mVcamTransposer.Get(); }
platform::AimComposer* CGameManagerBase::GetVcamComposer() const { return mVcamComposer.Get(); }
CCameraShaker* CGameManagerBase::GetCameraShaker() const { return CameraShaker.Get(); }

Vec3 CGameManagerBase::GetVcamFollowOffset() const {
    if (const platform::FollowBody* body = mVcamTransposer.Get()) return body->FollowOffset();
    // A zero offset stands for a missing body, so a caller cannot tell it from a real zero except
    // by the log.
    platform::Log::Error("VcamTransposer is not assigned!");
    return Vec3(0.0f);
}

void CGameManagerBase::SetVcamFollowOffset(Vec3 val) {
    if (platform::FollowBody* body = mVcamTransposer.Get()) {
        body->SetFollowOffset(val);
        return;
    }
    platform::Log::Error("VcamTransposer is not assigned!");
}

void CGameManagerBase::AdjustVcamFollowOffsetTimed(Vec3 to, float duration_sec) {
    // No handle is kept, so a move cannot be stopped from here, and a second one started early
    // runs beside the first, both writing the offset.
    StartRoutine(AdjustVcamFollowOffsetTimedCr(to, duration_sec));
}

// t is not clamped, so the last frame may overshoot `to` a little.
platform::Routine CGameManagerBase::AdjustVcamFollowOffsetTimedCr(Vec3 to, float duration_sec) {
    if (duration_sec <= 0.0f) {
        SetVcamFollowOffset(to);  // nothing to spread over
        co_return;
    }
    // The start is read once and each step is computed from it, so rounding does not add up, but
    // an offset set by others during the move is overwritten in the next frame.
    const Vec3 from = GetVcamFollowOffset();
    float elapsed = 0.0f;
    float t = 0.0f;
    do {
        elapsed += Time().DeltaTime();
        // With a duration of 1 s and frames of 0.4 s, t runs 0.4, 0.8, 1.2: the loop ends after
        // the third step, a fifth of the way past `to`.
        t = elapsed / duration_sec;
        SetVcamFollowOffset(from + (to - from) * t);
        co_await platform::NextFrame();
    } while (t < 1.0f);
}

// The arguments are amplitude gain, frequency gain and seconds. The shaker fades both gains
// linearly, so halfway through the strong shake, at 0.25 s, they are 5 and 7.5.
void CGameManagerBase::ShakeCameraStrong() { CameraShakeCustom(10.0f, 15.0f, 0.5f); }
void CGameManagerBase::ShakeCameraWeak() { CameraShakeCustom(3.0f, 10.0f, 0.5f); }
void CGameManagerBase::ShakeSmall() { CameraShakeCustom(0.5f, 20.0f, 0.05f); }

void CGameManagerBase::CameraShakeCustom(float amp, float freq, float duration) {
    // A camera without a shaker simply does not shake; unlike the follow offset, that is not
    // logged as an error.
    if (auto* shaker = CameraShaker.Get()) shaker->Shake(amp, freq, duration);
}

// ---- tutorial indicators -----------------------------------------------------------------------

void CGameManagerBase::StartHorizontalDragIndicator(float duration_sec, bool exit_first_drag) {
    // Of the three indicators only this one keeps its handle, because OnLevelSkipped has to stop
    // it.
    horizontal_drag_indicator_started_ = true;
    HorizontalDragIndicatorCrHandle =
        StartRoutine(IndicatorCr(EIndicator::HorizontalDrag, duration_sec, exit_first_drag));
}

void CGameManagerBase::StartHorizontalSwipeIndicator(float duration_sec, bool exit_first_drag) {
    StartRoutine(IndicatorCr(EIndicator::HorizontalSwipe, duration_sec, exit_first_drag));
}

void CGameManagerBase::StartTapAndDragIndicator(float duration_sec, bool exit_first_drag) {
    StartRoutine(IndicatorCr(EIndicator::TapAndDrag, duration_sec, exit_first_drag));
}

void CGameManagerBase::ShowIndicator(EIndicator which, bool shown) {
    CGameplayUIBase* ui = GameplayUI();
    if (!ui) return;
    switch (which) {
        case EIndicator::HorizontalDrag:
            shown ? ui->ShowHorizontalDragIndicator() : ui->HideHorizontalDragIndicator();
            break;
        case EIndicator::HorizontalSwipe:
            shown ? ui->ShowHorizontalSwipeIndicator() : ui->HideHorizontalSwipeIndicator();
            break;
        case EIndicator::TapAndDrag:
            shown ? ui->ShowTapAndDragIndicator() : ui->HideTapAndDragIndicator();
            break;
    }
}

bool CGameManagerBase::GetIsIndicatorLearnt(EIndicator which) const {
    // For the two drag indicators it is enough that the pointer is down at the moment of asking;
    // no movement is needed.
    if (which != EIndicator::HorizontalSwipe) return GetInput().PointerHeld();
    // A quick release after the last press is a swipe: the player has got it.
    return IsSwipeDuration(TouchEnd.Time - TouchStart.Time);
}

// Shows the indicator until `duration_sec` has passed, or, with `exit_first_drag`, until the
// player does what it shows. The drag indicator looks every 0.5 s, the others every frame.
platform::Routine CGameManagerBase::IndicatorCr(EIndicator which, float duration_sec,
                                                bool exit_first_drag) {
    ShowIndicator(which, true);
    const float shown_at = Time().TimeSinceStart();
    auto timed_out = [&] { return Time().TimeSinceStart() - shown_at >= duration_sec; };
    // A duration of zero or less skips the loop, so the indicator is shown and hidden again within
    // the same step.
    while (!timed_out()) {
        if (which == EIndicator::HorizontalDrag) {
            // The time limit is also checked only at these looks: a duration of 1.2 s is found to
            // be over at about 1.5 s.
            co_await platform::Seconds(IndicatorDragPollSec);
        } else {
            co_await platform::NextFrame();
        }
        // Asked only after a wait, so the indicator stays up for at least one wait even if the
        // player is already touching the screen.
        if (exit_first_drag && GetIsIndicatorLearnt(which)) break;
    }
    ShowIndicator(which, false);
}
