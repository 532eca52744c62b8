#pragma once
// The overlay UI of a level: main menu, in-play panel (coins, item, fever, progress), restart,
// win and fail panels, weapon inventory, skip button and the tutorial hints, plus the win effect,
// the fail emoji, the coin flights and the achievement banner. It decides nothing about the
// flow: the app and the game managers call it, and it shows, hides and fills panels.
//
// A reference the scene must supply that is missing is logged once ("<Field> is not
// assigned!") and the step that needs it is skipped, so a content slip never ends the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/sound/CAudioVariant.h"
#include "ui/EUIState.h"
#include "ui/rewards/CRewardFlights.h"

class CObjectVisibilityController;
class CUIAnimations;

// The banner's text and animation, found once at creation.
struct CAchivementObjectCache {
    platform::Ref<platform::Text> mText;
    platform::Ref<platform::Animation> mAnimation;
};

class CGameplayUIBase : public platform::Component {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CGameplayUIBase> Instance;

    // --- per scene (optional ones are marked; the others are required) ---
    platform::Ref<platform::Text> GameResultTextSuccess;
    platform::Ref<platform::Text> GameResultTextFail;
    platform::Ref<platform::SceneObject> FeverModePanel;
    platform::Ref<platform::SceneObject> MainMenuPanel;
    platform::Ref<platform::SceneObject> GamePlayPanel;
    platform::Ref<platform::SceneObject> RestartPanel;  // optional
    platform::Ref<CObjectVisibilityController> GamePlayPanelRunModeAddOnsVisibility;
    platform::Ref<platform::Slider> FeverModeSlider;
    platform::Ref<platform::Image> ImageProgressFill;
    platform::Ref<platform::SceneObject> ProgressBar;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Text> CollectedCoinsText;
    platform::Ref<platform::SceneObject> PanalGameEndWithSuccess;
    platform::Ref<platform::SceneObject> PanalGameEndWithFail;
    platform::Ref<platform::SceneObject> ParticlesWin;  // template, copied through the pool
    platform::Vec3 ParticlesWinPos{0.0f};
    platform::Ref<platform::Text> TextWinCointMultiplied;
    platform::Ref<platform::Text> TextWinCoinBaseValue;
    platform::Ref<platform::Text> TextLooseCoinBaseValue;
    platform::Ref<platform::SceneObject> WeaponInventroy;
    platform::Ref<platform::Text> ItemName;   // optional
    platform::Ref<platform::Text> ItemCount;  // optional
    platform::Ref<platform::Text> MainMenuTotalCoins;
    // Counter animation of MainMenuTotalCoins (optional: without it the total is written
    // straight into the text). The base takes it from that text's object before the first
    // frame; the game's own UI, which skips that step, has it named by its scene.
    platform::Ref<CUIAnimations> MainMenuTotalCoinsCounter;
    bool ForceFeverModeOff = false;
    bool ForceProgressBarOff = false;
    float FailEmojiCamDistaceMeter = 2.0f;
    platform::Vec3 FailEmojiScale{0.75f, 0.75f, 0.75f};
    float WinParticleDistFromCam = 1.5f;
    bool WinParticlesRelToCam = true;
    bool ShowGoodLuckAnim = true;
    platform::Ref<platform::SceneObject> HorizontalDragIndicator;   // optional
    platform::Ref<platform::SceneObject> HorizontalSwipeIndicator;  // optional
    platform::Ref<platform::SceneObject> TapAndDragIndicator;       // optional
    float FailEmojiUDistMeter = 0.0f;
    platform::Ref<platform::SceneObject> SkipButton;  // optional
    bool ShowSessionCoinCountInGamePlay = true;
    // The reward sound list, played on the UI's audio source.
    CAudioVariant RewardEffect;
    platform::Ref<platform::SceneObject> AchivementObject;  // optional: the achievement banner
    // The coin texts, their templates and destinations (fields "RewardText" and on).
    CRewardFlights RewardFlights{*this};
    // The loading screen and its bar (all optional: without them the loading hooks do nothing).
    platform::Ref<platform::SceneObject> LoadingPanel;
    platform::Ref<platform::Image> LoadingProgressFill;
    platform::Ref<platform::Text> LoadingProgressText;

    // --- own state ---
    EUIState UIState = EUIState::Init;  // kept, never advanced
    platform::Ref<platform::SceneObject> ParticlesWinInstance;
    int CoinCollected = 0;
    bool SkipButtonHideEnabled = false;
    CAchivementObjectCache AchivementObjectCache;

    static constexpr int WinCoinMultiplier = 3;
    static constexpr float WinParticlesFollowCamSec = 3.0f;

    // --- screen changes ---
    void Init();
    void Reset();
    virtual void EnterMainMenu();
    virtual void EnterMainMenuInstantGameplayMode();
    virtual void EnterRestartMenu();
    virtual void EnterLevelSwitchMenu();
    virtual void ShowGamePlayUIs();
    virtual void ShowGamePlayRunModeAddOnUIs(bool val);
    virtual void ShowFailUIs();
    virtual void ShowWinUIs();
    void ShowWeaponInventory();
    void CloseWeaponInventory();
    virtual void ShowLoadingMenu();
    virtual void HideLoadingMenu();
    virtual void SetLoadingProgressPercent(float percent);

    // --- texts and values ---
    void SetGameResultText(const std::string& val);
    void SetLevel(const std::string& level);
    void SetCoinCollected(int val);
    void SetFeverModePercent(float val);
    void SetProgressPercent(float val);
    void SetItemCount(int val);
    void SetItemName(const std::string& val);
    void UpdateTotalCoins();
    void SetMainMenuTotalCoins(int val);
    void SetSkipButtonHideEnabled(bool val);

    // --- win effect and indicators ---
    virtual void InitWinParticles(bool rel_to_cam);
    virtual void SetWinParticlesPosition(platform::Vec3 pos);
    void DestroyWinParticles();
    void ShowHorizontalDragIndicator();
    void HideHorizontalDragIndicator();
    void ShowHorizontalSwipeIndicator();
    void HideHorizontalSwipeIndicator();
    void ShowTapAndDragIndicator();
    void HideTapAndDragIndicator();
    void SetTapAndDragPositions(platform::Vec3 tap_pos_world_space,
                                platform::Vec3 drag_end_pos_world_space);

    // --- coin flights and the achievement banner ---
    // A reward joins the persistent total when its text reaches the counter, about 0.85 s
    // later (plus mid_delay); a bonus only bumps its counter. See CRewardFlights.
    void StartPointCollectAnim(platform::Vec3 position, int reward, platform::Vec3 screen_offset,
                               bool play_reward_sound);
    void StartPointCollectAnimVeryImportant(platform::Vec3 position, int reward,
                                            platform::Vec3 screen_offset);
    void StartPointCollectAnimVeryImportant(platform::Vec3 position, int reward,
                                            platform::Vec3 screen_offset, float mid_delay);
    void StartPointCollectAnimScreenSpace(platform::Vec3 screen_space, int reward,
                                          bool play_reward_sound);
    void StartBonusCollectAnim(platform::Vec3 position, int reward, platform::Vec3 screen_offset,
                               bool play_reward_sound);
    void RewardShowupNotifier(platform::SceneObject& obj);
    void RewardShowupNotifier(platform::SceneObject& obj, float mid_delay);
    void BonusShowupNotifier(platform::SceneObject& obj);
    void RewardTransformComplete(platform::SceneObject& obj);
    void BonusTransformComplete(platform::SceneObject& obj);
    void PlayRewardAudio();
    // Shows `text` on the banner (opaque white) and replays its animation.
    void PlayAchivementAnim(const std::string& text);
    // The same through the cache, in `col`.
    void PlayAchivementAnim(const std::string& text, platform::Vec4 col);
    virtual void ShowAchivement(int successive_hit_count);

    // --- component steps ---
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

protected:
    // The object, or null after logging "<field> is not assigned!" (once per field).
    template <class T>
    T* Required(const platform::Ref<T>& ref, std::string_view field);
    void ReportMissing(std::string_view field);
    static void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown);
    void ShowRequired(const platform::Ref<platform::SceneObject>& object, std::string_view field,
                      bool shown);
    void SetRequiredText(const platform::Ref<platform::Text>& text, std::string_view field,
                         std::string value);

    platform::Ref<platform::Camera> Cam;
    platform::Ref<platform::AudioSource> UiAudioSource;

private:
    friend class CRewardFlights;  // flies the coins with the UI's camera, sound and counter

    // The in-play coin counter: this level's coins or the persistent total.
    void SetCoinCollected();
    // The main menu, with the in-play panel still shown behind it or not.
    void EnterMenu(bool over_running_level);
    void ClearResultTexts();
    void ShowIndicator(const platform::Ref<platform::SceneObject>& indicator,
                       std::string_view field);
    void FillAchivementObjectCache();
    void PlaceFailEmoji();
    platform::Routine PositionWinParticles(platform::Ref<platform::SceneObject> effect,
                                           platform::Ref<platform::Camera> cam, float distance,
                                           float duration_sec);

    std::vector<std::string> reported_missing_;  // fields already reported
    platform::RoutineHandle win_particles_routine_;
};

template <class T>
T* CGameplayUIBase::Required(const platform::Ref<T>& ref, std::string_view field) {
    if (T* target = ref.Get()) return target;
    ReportMissing(field);
    return nullptr;
}
