/*
 * Plays the ad network's part inside a scenario run. Scene fields set when ads count as loaded and
 * how a rewarded video turns out. Each show call is first noted in Requests; interstitial and
 * rewarded calls then start a routine, which waits in game time and publishes delivery statuses on
 * the AdsStatus subject, where the game's observers pick them up.
 */
#include "scenarios/ScriptedAdsManager.h"

#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/content/ComponentRegistry.h"

namespace scenario {

void ScriptedAdsManager::Register() {
    platform::ComponentRegistry::Default().Register<ScriptedAdsManager>("ScriptedAdsManager");
}

void ScriptedAdsManager::ReadFields(platform::FieldReader& fields) {
    fields.Read("AdsEnabled", AdsEnabled);
    fields.Read("LoadedAfterSec", LoadedAfterSec);
    fields.Read("HasInterstitial", HasInterstitial);
    fields.ReadEnum("RewardedOutcome", RewardedOutcome,
                    {{Outcome::Delivered, "Delivered"},
                     {Outcome::Fails, "Fails"},
                     {Outcome::NeverShows, "NeverShows"}});
}

void ScriptedAdsManager::Awake() {
    CAdsManager::Awake();
    GetSceneObject().SetDontDestroyOnLoad(true);
    // LoadedAfterSec is measured from this moment, not from zero: woken at 3 s with the default of
    // 1.0, ads count as loaded from 4 s on.
    created_sec_ = Time().TimeSinceStart();
}

bool ScriptedAdsManager::GetIsAdsLoaded() {
    return Time().TimeSinceStart() - created_sec_ >= LoadedAfterSec;
}

void ScriptedAdsManager::ShowLevelEndIntersitialAd() {
    // Noted at the call, before the routine's first wait, so a test sees the request even if no
    // status ever follows.
    Requests.push_back("interstitial");
    StartRoutine(InterstitialCr());
}

void ScriptedAdsManager::ShowCoinMultiplierRewardedVideoAd() {
    Requests.push_back("rewarded");
    StartRoutine(RewardedCr());
}

void ScriptedAdsManager::Publish(EAdType type, EAdsDeliveryStatus status, EPlacementId placement) {
    CAdsObserverArgs args;
    args.AdType = type;
    args.AdsDeliveryStatus = status;
    args.PlacementId = placement;
    CSOA::Publish(CGameSubjects::AdsStatus, args);
}

platform::Routine ScriptedAdsManager::InterstitialCr() {
    co_await platform::Seconds(0.2f);
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Displayed, EPlacementId::LevelEndIntersitial);
    co_await platform::Seconds(1.0f);
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Hidden, EPlacementId::LevelEndIntersitial);
}

platform::Routine ScriptedAdsManager::RewardedCr() {
    constexpr EPlacementId placement = EPlacementId::CoinMultiplierRewardedVideo;
    // No status at all is published here, so the request stays unanswered for whoever waits on it.
    if (RewardedOutcome == Outcome::NeverShows) co_return;
    co_await platform::Seconds(0.2f);
    if (RewardedOutcome == Outcome::Fails) {
        // A failure is a single status, with neither Displayed before it nor Hidden after it.
        Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Failed, placement);
        co_return;
    }
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Displayed, placement);
    co_await platform::Seconds(1.0f);
    // Delivered comes before Hidden with no wait between them, so an observer acting on Hidden has
    // already been told of the reward.
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::SuccessfullyDelivered, placement);
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Hidden, placement);
}

}  // namespace scenario
