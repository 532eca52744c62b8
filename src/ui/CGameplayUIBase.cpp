/*
 * Turns screen changes and values into calls on scene objects: SetShown passes silently over a
 * missing object, while ShowRequired and SetRequiredText go through Required, which reports it
 * once. ReadFields must have filled the references before Awake uses them for the tap hint and the
 * banner cache. ParticlesWinInstance ties the screens together: InitWinParticles sets it,
 * DestroyWinParticles hands the effect back to the pool but keeps the handle, and ShowGamePlayUIs
 * clears it for the next win. Coin flights are passed straight on to RewardFlights.
 */
#include "ui/CGameplayUIBase.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/game/CGameManagerBase.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "foundation/CTickTock.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/CUserPersistentData.h"
#include "ui/CEffectManagerBase.h"
#include "ui/CObjectVisibilityController.h"
#include "ui/rewards/CPraiseTexts.h"
#include "ui/anim/CUIAnimations.h"
#include "ui/hints/CTouchDragUI.h"

using platform::Camera;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

namespace {
// The persistent total, when the persistent data is there to ask.
std::optional<int> TotalCoins() {
    CUserPersistentData* data = CUserPersistentData::Instance.Get();
    // An empty result keeps "nobody to ask" apart from a real total of 0, so callers leave the old
    // text standing instead of writing a false zero.
    if (!data) return std::nullopt;
    return data->GetTotalCoins();
}

// Logs on each call; ReportMissing is the wrapper that limits it to once per field. The view is
// copied into a string because a string_view cannot be joined to a literal with +.
void LogNotAssigned(std::string_view field) {
    platform::Log::Error(std::string(field) + " is not assigned!");
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Fields and component steps

void CGameplayUIBase::ReadFields(platform::FieldReader& fields) {
    // The strings here are the keys looked up in the scene's data, so their spelling, odd ones
    // included, has to stay in step with the scenes. RewardEffect is a list of its own and reads
    // itself under the given key.
    RewardEffect.ReadField(fields, "RewardEffect");
    fields.Read("GameResultTextSuccess", GameResultTextSuccess);
    fields.Read("GameResultTextFail", GameResultTextFail);
    fields.Read("FeverModePanel", FeverModePanel);
    fields.Read("MainMenuPanel", MainMenuPanel);
    fields.Read("GamePlayPanel", GamePlayPanel);
    fields.Read("RestartPanel", RestartPanel);
    fields.Read("GamePlayPanelRunModeAddOnsVisibility", GamePlayPanelRunModeAddOnsVisibility);
    fields.Read("FeverModeSlider", FeverModeSlider);
    fields.Read("ImageProgressFill", ImageProgressFill);
    fields.Read("ProgressBar", ProgressBar);
    fields.Read("LevelText", LevelText);
    fields.Read("CollectedCoinsText", CollectedCoinsText);
    fields.Read("PanalGameEndWithSuccess", PanalGameEndWithSuccess);
    fields.Read("PanalGameEndWithFail", PanalGameEndWithFail);
    fields.Read("ParticlesWin", ParticlesWin);
    fields.Read("ParticlesWinPos", ParticlesWinPos);
    fields.Read("TextWinCointMultiplied", TextWinCointMultiplied);
    fields.Read("TextWinCoinBaseValue", TextWinCoinBaseValue);
    fields.Read("TextLooseCoinBaseValue", TextLooseCoinBaseValue);
    fields.Read("WeaponInventroy", WeaponInventroy);
    fields.Read("ItemName", ItemName);
    fields.Read("ItemCount", ItemCount);
    fields.Read("MainMenuTotalCoins", MainMenuTotalCoins);
    fields.Read("MainMenuTotalCoinsCounter", MainMenuTotalCoinsCounter);
    fields.Read("ForceFeverModeOff", ForceFeverModeOff);
    fields.Read("ForceProgressBarOff", ForceProgressBarOff);
    fields.Read("FailEmojiCamDistaceMeter", FailEmojiCamDistaceMeter);
    fields.Read("FailEmojiScale", FailEmojiScale);
    fields.Read("WinParticleDistFromCam", WinParticleDistFromCam);
    fields.Read("WinParticlesRelToCam", WinParticlesRelToCam);
    fields.Read("ShowGoodLuckAnim", ShowGoodLuckAnim);
    fields.Read("HorizontalDragIndicator", HorizontalDragIndicator);
    fields.Read("HorizontalSwipeIndicator", HorizontalSwipeIndicator);
    fields.Read("TapAndDragIndicator", TapAndDragIndicator);
    fields.Read("FailEmojiUDistMeter", FailEmojiUDistMeter);
    fields.Read("SkipButton", SkipButton);
    fields.Read("ShowSessionCoinCountInGamePlay", ShowSessionCoinCountInGamePlay);
    fields.Read("AchivementObject", AchivementObject);
    // RewardFlights takes its fields from the same reader, so its keys sit beside the UI's own and
    // must not clash with them.
    RewardFlights.ReadFields(fields);
    fields.Read("LoadingPanel", LoadingPanel);
    fields.Read("LoadingProgressFill", LoadingProgressFill);
    fields.Read("LoadingProgressText", LoadingProgressText);
}

void CGameplayUIBase::Awake() {
    Instance = this;
    Cam = GetComponentInChildren<Camera>();
    // The sound source is looked for on the camera's own object; without a camera among the
    // children, UiAudioSource stays null.
    if (Camera* cam = Cam.Get()) UiAudioSource = cam->GetComponent<platform::AudioSource>();
    // These two steps depend on TapAndDragIndicator and AchivementObject, so both must be assigned
    // by now. The hint is hidden here so that it starts out of view even if the scene left it
    // active.
    HideTapAndDragIndicator();
    FillAchivementObjectCache();
}

void CGameplayUIBase::Start() {
    // The game's own UI does not run this step; its scene names the counter instead.
    const platform::Text* total = MainMenuTotalCoins.Get();
    // Replaces whatever the counter held before, with null too when there is no total text. A null
    // counter makes SetMainMenuTotalCoins write the number directly.
    MainMenuTotalCoinsCounter = total ? total->GetComponent<CUIAnimations>() : nullptr;
}

void CGameplayUIBase::Update() {
    // The two force flags are applied on each Update rather than once, so a panel that other code
    // turns on is hidden again. Clearing a flag does not bring its panel back. Because this
    // repeats, a missing panel would flood the log if Required did not report it only once.
    if (ForceFeverModeOff) ShowRequired(FeverModePanel, "FeverModePanel", false);
    if (ForceProgressBarOff) ShowRequired(ProgressBar, "ProgressBar", false);
    // In session mode the counter must not be overwritten with the persistent total, so the
    // refresh below is for the other mode only.
    if (ShowSessionCoinCountInGamePlay) return;
    if (const std::optional<int> total = TotalCoins()) {
        SetRequiredText(CollectedCoinsText, "CollectedCoinsText", std::to_string(*total));
    }
}

void CGameplayUIBase::LateUpdate() {
    // The app decides when the skip button may show; this only keeps it hidden meanwhile.
    if (SkipButtonHideEnabled) SetShown(SkipButton, false);
}

// ---------------------------------------------------------------------------------------------
// Screen changes

void CGameplayUIBase::Init() {
    // Brings the result texts, the fever slider and both end panels to their starting state. The
    // menu and in-play panels are left as they are; the Enter methods and ShowGamePlayUIs choose
    // those.
    ClearResultTexts();
    if (platform::Slider* slider = Required(FeverModeSlider, "FeverModeSlider")) {
        slider->SetValue(0.0f);
    }
    ShowRequired(PanalGameEndWithSuccess, "PanalGameEndWithSuccess", false);
    ShowRequired(PanalGameEndWithFail, "PanalGameEndWithFail", false);
}

void CGameplayUIBase::Reset() {}

void CGameplayUIBase::EnterMainMenu() { EnterMenu(/*over_running_level=*/false); }

void CGameplayUIBase::EnterMainMenuInstantGameplayMode() {
    // The level already runs behind the menu, so its panel stays in view.
    EnterMenu(/*over_running_level=*/true);
}

// Shared body of both main menu entries; the flag changes nothing but the in-play panel. With
// false the menu stands alone, with true the panel stays active as well. The win effect and result
// texts are cleared first so nothing of the previous level shows through.
void CGameplayUIBase::EnterMenu(bool over_running_level) {
    DestroyWinParticles();
    ClearResultTexts();
    ShowRequired(MainMenuPanel, "MainMenuPanel", true);
    ShowRequired(GamePlayPanel, "GamePlayPanel", over_running_level);
    ShowRequired(PanalGameEndWithSuccess, "PanalGameEndWithSuccess", false);
    ShowRequired(PanalGameEndWithFail, "PanalGameEndWithFail", false);
    // RestartPanel is optional, hence SetShown: a scene without one is not reported.
    SetShown(RestartPanel, false);
}

void CGameplayUIBase::EnterRestartMenu() {
    DestroyWinParticles();
    ClearResultTexts();
    ShowRequired(MainMenuPanel, "MainMenuPanel", false);
    ShowRequired(GamePlayPanel, "GamePlayPanel", false);
    SetShown(RestartPanel, true);
    ShowRequired(PanalGameEndWithSuccess, "PanalGameEndWithSuccess", false);
    ShowRequired(PanalGameEndWithFail, "PanalGameEndWithFail", false);
}

// Goes through the virtual EnterRestartMenu, so a derived class that overrides that one changes
// this screen too.
void CGameplayUIBase::EnterLevelSwitchMenu() { EnterRestartMenu(); }

void CGameplayUIBase::ShowGamePlayUIs() {
    // The counter is filled before its panel is shown, so it does not appear with an old number.
    // The win and fail panels are not touched here; Init and the Enter methods hide them.
    SetCoinCollected();
    if (ShowGoodLuckAnim) PlayAchivementAnim("Good Luck");
    ShowRequired(MainMenuPanel, "MainMenuPanel", false);
    ShowRequired(GamePlayPanel, "GamePlayPanel", true);
    // Live or handed back to the pool, the old effect goes for good, so the next win makes a
    // fresh one.
    if (SceneObject* effect = ParticlesWinInstance.Get()) GetWorld().Destroy(*effect);
    // InitWinParticles returns early while this handle is set, so without the reset a later win
    // would show no effect.
    ParticlesWinInstance.Reset();
    SetShown(RestartPanel, false);
}

void CGameplayUIBase::ShowGamePlayRunModeAddOnUIs(bool val) {
    if (auto* addons = Required(GamePlayPanelRunModeAddOnsVisibility,
                                "GamePlayPanelRunModeAddOnsVisibility")) {
        addons->SetIsVisibleAtGamePlay(val);
    }
}

void CGameplayUIBase::ShowWinUIs() {
    // Does nothing if an effect is already held, so calling this twice for one win does not make a
    // second one.
    InitWinParticles(WinParticlesRelToCam);
    ShowRequired(PanalGameEndWithSuccess, "PanalGameEndWithSuccess", true);
    ShowRequired(PanalGameEndWithFail, "PanalGameEndWithFail", false);
}

void CGameplayUIBase::ShowFailUIs() {
    ShowRequired(PanalGameEndWithSuccess, "PanalGameEndWithSuccess", false);
    ShowRequired(PanalGameEndWithFail, "PanalGameEndWithFail", true);
    // Unlike the win effect, no handle is kept: each call asks for another emoji, whose lifetime
    // is left to the effect manager.
    PlaceFailEmoji();
}

void CGameplayUIBase::ShowWeaponInventory() {
    ShowRequired(WeaponInventroy, "WeaponInventroy", true);
}

void CGameplayUIBase::CloseWeaponInventory() {
    ShowRequired(WeaponInventroy, "WeaponInventroy", false);
}

void CGameplayUIBase::ShowLoadingMenu() {
    SetShown(LoadingPanel, true);
    // Resets the bar so that a second loading screen does not open with the last one's progress.
    SetLoadingProgressPercent(0.0f);
}

void CGameplayUIBase::HideLoadingMenu() { SetShown(LoadingPanel, false); }

void CGameplayUIBase::SetLoadingProgressPercent(float percent) {
    // The input is a percentage, and the clamp keeps bar and text in agreement at the ends: 150
    // becomes a share of 1 and "100%", -5 becomes 0 and "0%". In between, the cast below cuts off
    // the fraction rather than rounding.
    const float share = std::clamp(percent * 0.01f, 0.0f, 1.0f);
    if (platform::Image* fill = LoadingProgressFill.Get()) fill->SetFillAmount(share);
    if (platform::Text* text = LoadingProgressText.Get()) {
        text->SetText(std::to_string(static_cast<int>(share * 100.0f)) + "%");
    }
}

void CGameplayUIBase::ClearResultTexts() {
    // Success and failure have separate text objects, and both are written together here and in
    // SetGameResultText, so it does not matter which end panel is shown later.
    SetRequiredText(GameResultTextSuccess, "GameResultTextSuccess", "");
    SetRequiredText(GameResultTextFail, "GameResultTextFail", "");
}

// ---------------------------------------------------------------------------------------------
// Texts and values

void CGameplayUIBase::SetGameResultText(const std::string& val) {
    SetRequiredText(GameResultTextSuccess, "GameResultTextSuccess", val);
    SetRequiredText(GameResultTextFail, "GameResultTextFail", val);
}

void CGameplayUIBase::SetLevel(const std::string& level) {
    SetRequiredText(LevelText, "LevelText", level);
}

void CGameplayUIBase::SetCoinCollected(int val) {
    // Fills the end panels only; the in-play counter belongs to the overload without arguments.
    // For 25 coins the offer reads "Win 3X" with 75 on the next line, and both base values read
    // 25.
    CoinCollected = val;
    // The offer is always three times the coins, whatever the app's reward multiplier.
    SetRequiredText(TextWinCointMultiplied, "TextWinCointMultiplied",
                    "Win 3X\n" + std::to_string(WinCoinMultiplier * val));
    SetRequiredText(TextWinCoinBaseValue, "TextWinCoinBaseValue", std::to_string(val));
    SetRequiredText(TextLooseCoinBaseValue, "TextLooseCoinBaseValue", std::to_string(val));
}

void CGameplayUIBase::SetCoinCollected() {
    // Stays empty when the chosen source is absent, in which case the counter keeps its last text.
    // The sources are the persistent total, or the game manager's count when
    // ShowSessionCoinCountInGamePlay is set.
    std::optional<int> coins;
    if (!ShowSessionCoinCountInGamePlay) {
        coins = TotalCoins();
    } else if (const CGameManagerBase* manager = CGameManagerBase::Instance.Get()) {
        coins = manager->GetCoinCollected();
    }
    if (coins) SetRequiredText(CollectedCoinsText, "CollectedCoinsText", std::to_string(*coins));
}

void CGameplayUIBase::SetFeverModePercent(float val) {
    if (platform::Slider* slider = Required(FeverModeSlider, "FeverModeSlider")) {
        // Takes a percentage and hands the slider a share, so 50 becomes 0.5. Nothing is clamped
        // here, unlike the loading bar, and the same goes for SetProgressPercent.
        slider->SetValue(val * 0.01f);
    }
}

void CGameplayUIBase::SetProgressPercent(float val) {
    if (platform::Image* fill = Required(ImageProgressFill, "ImageProgressFill")) {
        fill->SetFillAmount(val * 0.01f);
    }
}

void CGameplayUIBase::SetItemCount(int val) {
    // The item texts are optional, so a scene without them is skipped with no log line.
    if (platform::Text* text = ItemCount.Get()) text->SetText(std::to_string(val));
}

void CGameplayUIBase::SetItemName(const std::string& val) {
    if (platform::Text* text = ItemName.Get()) text->SetText(val);
}

void CGameplayUIBase::UpdateTotalCoins() {
    // Writes the stored total straight into the text, without the counting animation that
    // SetMainMenuTotalCoins prefers.
    if (const std::optional<int> total = TotalCoins()) {
        SetRequiredText(MainMenuTotalCoins, "MainMenuTotalCoins", std::to_string(*total));
    }
}

void CGameplayUIBase::SetMainMenuTotalCoins(int val) {
    if (CUIAnimations* counter = MainMenuTotalCoinsCounter.Get()) {
        counter->AnimateCounterText(val);  // a no-op while it already counts to `val`
        // The animation owns the text from here on; writing the final number as well would show it
        // before the count has run.
        return;
    }
    SetRequiredText(MainMenuTotalCoins, "MainMenuTotalCoins", std::to_string(val));
}

// Only stores the flag that LateUpdate acts on. Passing false ends the hiding but does not show
// the button again.
void CGameplayUIBase::SetSkipButtonHideEnabled(bool val) { SkipButtonHideEnabled = val; }

// ---------------------------------------------------------------------------------------------
// Win effect, fail emoji and indicators

void CGameplayUIBase::InitWinParticles(bool rel_to_cam) {
    // One effect per level: the handle stays set even after DestroyWinParticles, until
    // ShowGamePlayUIs clears it.
    if (ParticlesWinInstance) return;
    // Checked only to report a missing template and stop; the pool call below takes the reference
    // itself.
    if (!Required(ParticlesWin, "ParticlesWin")) return;
    SceneObject* effect =
        CPoolUtil::GetSceneNodeFromPool(CObjectPoolingSystem::Instance, ParticlesWin, true);
    if (!effect) return;  // the pool or the engine has said why
    ParticlesWinInstance = effect;
    // A null camera covers two cases, a fixed position being asked for and no main camera being
    // found. Only the second is logged, and both end at ParticlesWinPos.
    Camera* cam = rel_to_cam ? Camera::Main(GetWorld()) : nullptr;
    if (rel_to_cam && !cam) {
        platform::Log::Error(
            "InitWinParticles: no main camera; the win effect stands at "
            "ParticlesWinPos");
    }
    if (!cam) {
        effect->GetTransform().SetPosition(ParticlesWinPos);
        return;
    }
    // Ends any earlier follow routine, so that two of them never move effects at the same time and
    // the handle always names the running one.
    StopRoutine(win_particles_routine_);
    win_particles_routine_ = StartRoutine(
        PositionWinParticles(effect, cam, WinParticleDistFromCam, WinParticlesFollowCamSec));
}

// Places the effect in front of the camera again on each frame until `duration_sec` has passed,
// after which it stays where it was last put. The parameters are Refs taken by value because the
// coroutine outlives the call that started it, and a reference to a caller's local would dangle.
platform::Routine CGameplayUIBase::PositionWinParticles(Ref<SceneObject> effect, Ref<Camera> cam,
                                                        float distance, float duration_sec) {
    const CTickTock timer;
    while (timer.Tock() <= duration_sec) {
        SceneObject* target = effect.Get();
        const Camera* camera = cam.Get();
        // Either object may disappear between two frames, so both are looked up again after each
        // wait and the routine ends quietly when one is gone.
        if (!target || !camera) co_return;
        const platform::Transform& view = camera->GetTransform();
        // With the camera at (0, 5, 0) looking along (0, 0, 1) and a distance of 1.5, the effect
        // stands at (0, 5, 1.5). Only the position follows; the rotation is left alone.
        target->GetTransform().SetPosition(view.Position() + view.Forward() * distance);
        co_await platform::NextFrame();
    }
}

// Used the next time an effect is placed at a fixed spot; one that is already standing is not
// moved.
void CGameplayUIBase::SetWinParticlesPosition(Vec3 pos) { ParticlesWinPos = pos; }

void CGameplayUIBase::DestroyWinParticles() {
    // The UI keeps the handle, so no second effect is made until ShowGamePlayUIs forgets it.
    if (SceneObject* effect = ParticlesWinInstance.Get()) {
        // Stopped before the return, because the pool may hand the same object out again and the
        // routine would go on moving it.
        StopRoutine(win_particles_routine_);
        CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, effect, false);
    }
}

void CGameplayUIBase::PlaceFailEmoji() {
    CEffectManagerBase* effects = CEffectManagerBase::EffectManagerBaseInstance.Get();
    // No effect manager simply means no emoji, so this is not logged; a missing main camera is,
    // once.
    if (!effects) return;
    const Camera* cam = Camera::Main(GetWorld());
    if (!cam) {
        ReportMissing("main camera (for the fail emoji)");
        return;
    }
    const platform::Transform& view = cam->GetTransform();
    // Offsets along the camera's own axes, so the emoji keeps its place in view however the camera
    // is tilted. With the default distances of 0 up and 2 forward, a camera at (0, 5, 0) looking
    // along (0, 0, 1) gives (0, 5, 2).
    const Vec3 position = view.Position() + view.Up() * FailEmojiUDistMeter +
                          view.Forward() * FailEmojiCamDistaceMeter;
    if (SceneObject* emoji = effects->StartFailEmojiEffect(position)) {
        // Replaces the scale that StartFailEmojiEffect chose instead of multiplying it. This has
        // to come after that call, which parents the emoji to the camera, so that FailEmojiScale
        // counts relative to the camera.
        emoji->GetTransform().SetLocalScale(FailEmojiScale);
    }
}

void CGameplayUIBase::ShowIndicator(const Ref<SceneObject>& indicator, std::string_view field) {
    if (SceneObject* object = indicator.Get()) {
        object->SetActive(true);
        return;
    }
    // Logged on every request: a hint that never shows is worth hearing about each time.
    LogNotAssigned(field);
}

void CGameplayUIBase::ShowHorizontalDragIndicator() {
    ShowIndicator(HorizontalDragIndicator, "HorizontalDragIndicator");
}
void CGameplayUIBase::HideHorizontalDragIndicator() { SetShown(HorizontalDragIndicator, false); }
void CGameplayUIBase::ShowHorizontalSwipeIndicator() {
    ShowIndicator(HorizontalSwipeIndicator, "HorizontalSwipeIndicator");
}
void CGameplayUIBase::HideHorizontalSwipeIndicator() { SetShown(HorizontalSwipeIndicator, false); }
void CGameplayUIBase::ShowTapAndDragIndicator() {
    ShowIndicator(TapAndDragIndicator, "TapAndDragIndicator");
}
void CGameplayUIBase::HideTapAndDragIndicator() { SetShown(TapAndDragIndicator, false); }

void CGameplayUIBase::SetTapAndDragPositions(Vec3 tap_pos_world_space,
                                             Vec3 drag_end_pos_world_space) {
    const SceneObject* indicator = TapAndDragIndicator.Get();
    if (!indicator) {
        // A missing indicator is logged on each call, as in ShowIndicator, while an indicator
        // without its CTouchDragUI is reported once.
        LogNotAssigned("TapAndDragIndicator");
        return;
    }
    if (CTouchDragUI* hint = indicator->GetComponent<CTouchDragUI>()) {
        hint->SetDragPositions(tap_pos_world_space, drag_end_pos_world_space);
    } else {
        ReportMissing("CTouchDragUI on TapAndDragIndicator");
    }
}

// ---------------------------------------------------------------------------------------------
// Coin flights and the achievement banner

void CGameplayUIBase::StartPointCollectAnim(Vec3 position, int reward, Vec3 screen_offset,
                                            bool play_reward_sound) {
    RewardFlights.StartPointCollectAnim(position, reward, screen_offset, play_reward_sound);
}

void CGameplayUIBase::StartPointCollectAnimVeryImportant(Vec3 position, int reward,
                                                         Vec3 screen_offset) {
    // Passes an empty delay rather than 0, so that RewardFlights can tell "none given" from a
    // delay the caller chose.
    RewardFlights.StartPointCollectAnimVeryImportant(position, reward, screen_offset, std::nullopt);
}

void CGameplayUIBase::StartPointCollectAnimVeryImportant(Vec3 position, int reward,
                                                         Vec3 screen_offset, float mid_delay) {
    RewardFlights.StartPointCollectAnimVeryImportant(position, reward, screen_offset, mid_delay);
}

void CGameplayUIBase::StartPointCollectAnimScreenSpace(Vec3 screen_space, int reward,
                                                       bool play_reward_sound) {
    RewardFlights.StartPointCollectAnimScreenSpace(screen_space, reward, play_reward_sound);
}

void CGameplayUIBase::StartBonusCollectAnim(Vec3 position, int reward, Vec3 screen_offset,
                                            bool play_reward_sound) {
    RewardFlights.StartBonusCollectAnim(position, reward, screen_offset, play_reward_sound);
}

void CGameplayUIBase::RewardShowupNotifier(SceneObject& obj) {
    RewardFlights.RewardShowupNotifier(obj);
}

void CGameplayUIBase::RewardShowupNotifier(SceneObject& obj, float mid_delay) {
    RewardFlights.RewardShowupNotifier(obj, mid_delay);
}

void CGameplayUIBase::BonusShowupNotifier(SceneObject& obj) {
    RewardFlights.BonusShowupNotifier(obj);
}

void CGameplayUIBase::RewardTransformComplete(SceneObject& obj) {
    RewardFlights.RewardTransformComplete(obj);
}

void CGameplayUIBase::BonusTransformComplete(SceneObject& obj) {
    RewardFlights.BonusTransformComplete(obj);
}

void CGameplayUIBase::PlayRewardAudio() { RewardFlights.PlayRewardAudio(); }

void CGameplayUIBase::PlayAchivementAnim(const std::string& text) {
    PlayAchivementAnim(text, platform::Vec4(1.0f));
}

void CGameplayUIBase::PlayAchivementAnim(const std::string& text, platform::Vec4 col) {
    platform::Log::Info("Achivement: " + text);
    // Text and animation are checked separately, so a banner that lacks one still uses the other.
    // With no banner at all, only the log line remains.
    if (platform::Text* banner = AchivementObjectCache.mText.Get()) {
        banner->SetText(text);
        banner->SetColor(col);
    }
    if (platform::Animation* anim = AchivementObjectCache.mAnimation.Get()) {
        // Stopping first makes the animation start over when a new message arrives while the last
        // one is still playing.
        anim->Stop();
        anim->Play();
    }
}

void CGameplayUIBase::ShowAchivement(int successive_hit_count) {
    PlayAchivementAnim(CPraiseTexts::ForSuccessiveHits(successive_hit_count));
}

void CGameplayUIBase::FillAchivementObjectCache() {
    const SceneObject* banner = AchivementObject.Get();
    if (!banner) return;
    // The text is searched for below the banner, but the animation must sit on the banner object
    // itself. This runs only from Awake, so an AchivementObject assigned later is not picked up.
    AchivementObjectCache.mText = banner->GetComponentInChildren<platform::Text>(true);
    AchivementObjectCache.mAnimation = banner->GetComponent<platform::Animation>();
}

// ---------------------------------------------------------------------------------------------
// Helpers

void CGameplayUIBase::ReportMissing(std::string_view field) {
    // Compares the exact wording passed in, so a description such as the one for the main camera
    // counts as a field of its own. The list belongs to this UI instance and is never cleared, so
    // a new instance reports afresh.
    if (std::find(reported_missing_.begin(), reported_missing_.end(), field) !=
        reported_missing_.end()) {
        return;
    }
    // Stored as an owned string, since the view may point at text that does not outlive the call.
    reported_missing_.emplace_back(field);
    LogNotAssigned(field);
}

void CGameplayUIBase::SetShown(const Ref<SceneObject>& object, bool shown) {
    // The silent variant for optional objects; ShowRequired is the one that reports.
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void CGameplayUIBase::ShowRequired(const Ref<SceneObject>& object, std::string_view field,
                                   bool shown) {
    if (SceneObject* o = Required(object, field)) o->SetActive(shown);
}

void CGameplayUIBase::SetRequiredText(const Ref<platform::Text>& text, std::string_view field,
                                      std::string value) {
    // The value is taken by copy and moved on, so a freshly built number string reaches the text
    // without another copy on the way.
    if (platform::Text* t = Required(text, field)) t->SetText(std::move(value));
}
