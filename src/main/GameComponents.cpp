/*
 * Ties the names written in content files to C++ code, in two tables. RegisterGameComponents pairs
 * a component type with a string in the registry it is given, and RegisterGameActions pairs a
 * string such as "CAppBase.PassLevel" with a call on an object of the named type, through the
 * shared UiActions. The strings are the contract with the content: the compiler checks the types
 * and methods but not the spelling of a key, so a mistyped one shows up only when content asks for
 * it.
 */
#include "main/GameComponents.h"

#include <utility>

#include "app/game/CCamRatioAdjuster.h"
#include "app/game/CCameraShaker.h"
#include "app/game/CProductSpecificGameManager.h"
#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CLevelObject.h"
#include "app/level/CProductSpecificLevelManager.h"
#include "app/level/CProductSpecificLevelObject.h"
#include "app/level/CStandInLevelObject.h"
#include "app/level/CStandInLevelProcessor.h"
#include "app/shell/CAppBase.h"
#include "app/shell/CGameEndWithFailAnimationEventListner.h"
#include "app/shell/CGameEndWithSuccessAnimationEventListner.h"
#include "app/shell/CProductSpecificApp.h"
#include "app/shell/CTabToPlayReceiver.h"
#include "app/subjects/CSubjectCreator.h"
#include "foundation/CObjectPoolingSystem.h"
#include "gameplay/camera/CCameraTargetMovementController.h"
#include "gameplay/conveyor/CConveyner.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/conveyor/CNormalConveyner.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/layout/CGroupedRowSorter.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/luggage/CLuggageGroupMotionController.h"
#include "gameplay/luggage/CLuggageLook.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/map/CItemCountCanvas.h"
#include "gameplay/plane/CBonusPlane.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/runner/CPlayerInputController.h"
#include "gameplay/runner/CRunnerPose.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/ui/UiActions.h"
#include "progression/CProductSpecificSceneManager.h"
#include "progression/CUserPersistentData.h"
#include "progression/upgrade/CGenericUpgradeCostCalculator.h"
#include "progression/upgrade/CUpgradableObjectBase.h"
#include "services/analytics/CAdjustAnalyticsManager.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/analytics/CFacebookAnalyticsImplementor.h"
#include "services/analytics/CFacebookAnalyticsManager.h"
#include "services/analytics/CGameAnalyticsImplementor.h"
#include "services/analytics/CZephAnayticsSuiteImplementor.h"
#include "platform/sdk/ads/SimulatedAdView.h"
#include "platform/sdk/ads/SimulatedAdsNetwork.h"
#include "services/ads/CAdsManager.h"
#include "services/haptics/CBuzzHapticImplementor.h"
#include "services/haptics/CVibrationManager.h"
#include "services/performance/CErrorManagerBase.h"
#include "services/performance/CFPSCounter.h"
#include "services/performance/CPerformanceAnalyzerBase.h"
#include "services/remoteconfig/CLocalRemoteConfigImplementor.h"
#include "services/remoteconfig/CRemoteConfigManagerBase.h"
#include "services/review/CAppReview.h"
#include "services/review/CNativeAppReviewImplementor.h"
#include "services/sound/CAudioPlayer.h"
#include "services/sound/CAudioSourceHolder.h"
#include "services/sound/CProductSpecificSoundEffects.h"
#include "services/sound/CSoundManager.h"
#include "ui/CEffectManagerBase.h"
#include "ui/CLifeController.h"
#include "ui/CObjectVisibilityController.h"
#include "ui/CProductSpecificGamePlayUI.h"
#include "ui/anim/CImageLerp.h"
#include "ui/anim/CUIAnimatedFadeIn.h"
#include "ui/anim/CUIAnimations.h"
#include "ui/hints/CHandIndicator.h"
#include "ui/hints/CInputIndicatorController.h"
#include "ui/hints/CTouchDragIndicator.h"
#include "ui/hints/CTouchDragUI.h"
#include "ui/hints/CTouchGestureUI.h"
#include "ui/progress/CStagedProgressDemo.h"
#include "ui/progress/CStagedProgressUI.h"
#include "ui/progress/CStagedUIItem.h"
#include "ui/progress/CStarRatingUI.h"
#include "ui/settings/CSettingsUI.h"
#include "ui/touch/CTouchGrabIndicator.h"
#include "ui/touch/CTouchGrabInput.h"

// Types are passed as template arguments and the key as separate text, so renaming a class does
// not change the name content uses, and changing a key means changing the content files with it. A
// new component needs its header above and a line here. The groups are for the reader only; no
// line uses the result of another.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
    // Foundation
    registry.Register<CObjectPoolingSystem>("CObjectPoolingSystem");
    // Application
    registry.Register<CSubjectCreator>("CSubjectCreator");
    // The application is registered under its concrete type. CAppBase has no entry of its own in
    // this table, although the button actions further down are bound to CAppBase and the autoplay
    // bot reaches the application through CAppBase::Instance.
    registry.Register<CProductSpecificApp>("CProductSpecificApp");
    registry.Register<CTabToPlayReceiver>("CTabToPlayReceiver");
    // The key repeats the class name letter for letter, "Listner" included. Correcting the
    // spelling in the string alone would break the content that uses it; the same holds for the
    // "Conveyner" and "Anaytics" names below.
    registry.Register<CGameEndWithSuccessAnimationEventListner>(
        "CGameEndWithSuccessAnimationEventListner");
    registry.Register<CGameEndWithFailAnimationEventListner>(
        "CGameEndWithFailAnimationEventListner");
    registry.Register<CProductSpecificGameManager>("CProductSpecificGameManager");
    registry.Register<CCameraShaker>("CCameraShaker");
    registry.Register<CCamRatioAdjuster>("CCamRatioAdjuster");
    registry.Register<CProductSpecificLevelProcessor>("CProductSpecificLevelProcessor");
    registry.Register<CProductSpecificLevelManager>("CProductSpecificLevelManager");
    // This type and the two other level objects have separate keys, so content picks the exact one
    // by name. Registering one does not make the others available.
    registry.Register<CLevelObject>("CLevelObject");
    registry.Register<CProductSpecificLevelObject>("CProductSpecificLevelObject");
    registry.Register<CStandInLevelObject>("CStandInLevelObject");
    registry.Register<CStandInLevelProcessor>("CStandInLevelProcessor");
    // Progression
    registry.Register<CProductSpecificSceneManager>("CProductSpecificSceneManager");
    registry.Register<CUserPersistentData>("CUserPersistentData");
    // Registered itself, although its name ends in Base, as are CRemoteConfigManagerBase,
    // CPerformanceAnalyzerBase, CErrorManagerBase and CEffectManagerBase. Making one of them
    // abstract would need a look at this table and at the content naming it.
    registry.Register<CUpgradableObjectBase>("CUpgradableObjectBase");
    registry.Register<CGenericUpgradeCostCalculator>("CGenericUpgradeCostCalculator");
    // Gameplay
    registry.Register<CPlayer>("CPlayer");
    registry.Register<CPlayerInputController>("CPlayerInputController");
    registry.Register<CLuggageGroupMotionController>("CLuggageGroupMotionController");
    registry.Register<CLuggage>("CLuggage");
    registry.Register<CPackableItem>("CPackableItem");
    // Neither this sorter nor the next has a header of its own name in the list above; both come
    // in through another include, so an include that looks unused by its name may still be needed
    // here.
    registry.Register<CLuggageSorter>("CLuggageSorter");
    registry.Register<CPackableItemSorter>("CPackableItemSorter");
    registry.Register<CCameraTargetMovementController>("CCameraTargetMovementController");
    // The general conveyor type and the two specific ones below are separate entries, so all three
    // names can be used in content.
    registry.Register<CConveyner>("CConveyner");
    registry.Register<CNormalConveyner>("CNormalConveyner");
    registry.Register<CLevelEndConveyner>("CLevelEndConveyner");
    registry.Register<CLevelEndTower>("CLevelEndTower");
    registry.Register<CBonusPlane>("CBonusPlane");
    registry.Register<CEnvironment>("CEnvironment");
    registry.Register<CItemCountCanvas>("CItemCountCanvas");
    registry.Register<CRunnerPose>("CRunnerPose");
    registry.Register<CLuggageLook>("CLuggageLook");
    // Services
    registry.Register<CVibrationManager>("CVibrationManager");
    registry.Register<CBuzzHapticImplementor>("CBuzzHapticImplementor");
    registry.Register<CRemoteConfigManagerBase>("CRemoteConfigManagerBase");
    registry.Register<CLocalRemoteConfigImplementor>("CLocalRemoteConfigImplementor");
    registry.Register<CAppReview>("CAppReview");
    registry.Register<CNativeAppReviewImplementor>("CNativeAppReviewImplementor");
    registry.Register<CPerformanceAnalyzerBase>("CPerformanceAnalyzerBase");
    registry.Register<CFPSCounter>("CFPSCounter");
    registry.Register<CErrorManagerBase>("CErrorManagerBase");
    registry.Register<CAnalyticsManager>("CAnalyticsManager");
    registry.Register<CGameAnalyticsImplementor>("CGameAnalyticsImplementor");
    registry.Register<CFacebookAnalyticsImplementor>("CFacebookAnalyticsImplementor");
    registry.Register<CZephAnayticsSuiteImplementor>("CZephAnayticsSuiteImplementor");
    registry.Register<CFacebookAnalyticsManager>("CFacebookAnalyticsManager");
    registry.Register<CAdjustAnalyticsManager>("CAdjustAnalyticsManager");
    registry.Register<CAdsManager>("CAdsManager");
    // The key leaves the namespace out: content says "SimulatedAdsNetwork", not
    // "platform::SimulatedAdsNetwork". AdBreakPlayer looks this component up through its Instance
    // and takes an empty one to mean that no ad is showing, so the bot also plays content without
    // it.
    registry.Register<platform::SimulatedAdsNetwork>("SimulatedAdsNetwork");
    registry.Register<platform::SimulatedAdView>("SimulatedAdView");
    registry.Register<CSoundManager>("CSoundManager");
    registry.Register<CAudioPlayer>("CAudioPlayer");
    registry.Register<CAudioSourceHolder>("CAudioSourceHolder");
    registry.Register<CProductSpecificSoundEffects>("CProductSpecificSoundEffects");
    // UI
    registry.Register<CProductSpecificGamePlayUI>("CProductSpecificGamePlayUI");
    registry.Register<CObjectVisibilityController>("CObjectVisibilityController");
    registry.Register<CEffectManagerBase>("CEffectManagerBase");
    registry.Register<CLifeController>("CLifeController");
    // The ten settings actions in RegisterGameActions act on this component.
    registry.Register<CSettingsUI>("CSettingsUI");
    // UI kit
    registry.Register<CUIAnimations>("CUIAnimations");
    registry.Register<CUIAnimatedFadeIn>("CUIAnimatedFadeIn");
    registry.Register<CImageLerp>("CImageLerp");
    registry.Register<CStagedProgressUI>("CStagedProgressUI");
    registry.Register<CStagedUIItem>("CStagedUIItem");
    registry.Register<CStagedProgressDemo>("CStagedProgressDemo");
    registry.Register<CStarRatingUI>("CStarRatingUI");
    // Tutorial hints and the touch visualiser
    registry.Register<CTouchDragUI>("CTouchDragUI");
    registry.Register<CTouchDragIndicator>("CTouchDragIndicator");
    registry.Register<CHandIndicator>("CHandIndicator");
    registry.Register<CInputIndicatorController>("CInputIndicatorController");
    registry.Register<CTouchGestureUI>("CTouchGestureUI");
    registry.Register<CTouchGrabIndicator>("CTouchGrabIndicator");
    registry.Register<CTouchGrabInput>("CTouchGrabInput");
}

void RegisterGameActions() {
    using platform::UiActions;
    // The menu's play control, bound to the full-screen tap receiver. In instant launch mode
    // the level already runs behind the menu and the receiver itself starts play, as the
    // start mode says.
    UiActions::Register<CAppBase>("CAppBase.StartPlay", [](CAppBase& app) {
        // In the other launch mode the tap still arrives here but does nothing, so one tap does
        // not start play twice, once from this action and once from the receiver.
        if (app.GetIsLaunchModeLateGameplayLoad()) app.StartPlay();
    });
    // The autoplay bot taps the buttons but falls back on calling the same CAppBase methods
    // directly, in CallResultHandler. Logic that belongs to the click should therefore go into the
    // method: anything added to a lambda here would be skipped by that fallback.
    UiActions::Register<CAppBase>("CAppBase.OnNextLevelClicked",
                                  [](CAppBase& app) { app.OnNextLevelClicked(); });
    // The doubled "With" is part of both the key and the method name, so the two still match.
    UiActions::Register<CAppBase>(
        "CAppBase.OnNextLevelWithWithMultipliedCoinClicked",
        [](CAppBase& app) { app.OnNextLevelWithWithMultipliedCoinClicked(); });
    UiActions::Register<CAppBase>("CAppBase.OnRestartClicked",
                                  [](CAppBase& app) { app.OnRestartClicked(); });
    UiActions::Register<CAppBase>("CAppBase.PassLevel", [](CAppBase& app) { app.PassLevel(); });
    // The settings panel's toggles and buttons, all through one listener type (each lambda
    // type costs the web build a std::function of its own).
    using S = CSettingsUI;
    // The member pointer type admits only methods that take nothing and return void; one with
    // another signature needs a registration of its own. The key need not follow the method's
    // name: "CSettingsUI.AddCoins" runs AddDeveloperCoinGift and "CSettingsUI.Show" runs
    // ShowSettingsUI, so a method can be renamed without touching the content.
    const std::pair<const char*, void (S::*)()> settings_actions[] = {
        {"CSettingsUI.Show", &S::ShowSettingsUI},
        {"CSettingsUI.Hide", &S::HideSettingsUI},
        {"CSettingsUI.SoundToggle", &S::SoundToggle},
        {"CSettingsUI.VibrationToggle", &S::VibrationToggle},
        {"CSettingsUI.AdsToggleButton", &S::AdsToggleButton},
        {"CSettingsUI.ReviewApp", &S::ReviewApp},
        {"CSettingsUI.ResetProgress", &S::ResetProgress},
        {"CSettingsUI.ResetCoins", &S::ResetCoins},
        {"CSettingsUI.AddCoins", &S::AddDeveloperCoinGift},
        {"CSettingsUI.DeleteAllKeys", &S::DeleteAllKeys}};
    // A new settings action needs only a row in the table, because this loop registers whatever
    // the table holds.
    for (const auto& action : settings_actions) {
        // The pointer is copied into the lambda because the table is a local that is gone when
        // this function returns, while the action is run later. For the row
        // "CSettingsUI.SoundToggle" the call becomes settings.SoundToggle(). The parentheses
        // around settings.*handler are required, since a call binds tighter than the .* operator.
        UiActions::Register<S>(action.first,
                               [handler = action.second](S& settings) { (settings.*handler)(); });
    }
}
