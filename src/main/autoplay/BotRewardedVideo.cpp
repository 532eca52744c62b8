/*
 * Plays a rewarded video as a short routine that only publishes ad statuses, waiting WatchSec
 * between the first and the second.
 */
#include "main/autoplay/BotRewardedVideo.h"

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/scene/SceneObject.h"
#include "services/ads/CAdsObserverArgs.h"

namespace {

void Publish(EAdsDeliveryStatus status) {
    CAdsObserverArgs args;
    args.AdType = EAdType::RewardedVideo;
    args.AdsDeliveryStatus = status;
    args.PlacementId = EPlacementId::CoinMultiplierRewardedVideo;
    CSOA::Publish(CGameSubjects::AdsStatus, args);
}

}  // namespace

// An existing CAdsManager::Instance makes this a no-op, so the component is added only where there
// is none.
void BotRewardedVideo::EnsureNetwork(platform::World& world) {
    if (CAdsManager::Instance) return;
    world.CreateObject("BotRewardedVideo").AddComponent<BotRewardedVideo>();
}

void BotRewardedVideo::ShowCoinMultiplierRewardedVideoAd() { StartRoutine(WatchCr()); }

platform::Routine BotRewardedVideo::WatchCr() {
    Publish(EAdsDeliveryStatus::Displayed);
    co_await platform::Seconds(WatchSec);
    // Delivery goes out before hiding with no wait between, so a listener hears of the reward
    // first.
    Publish(EAdsDeliveryStatus::SuccessfullyDelivered);
    Publish(EAdsDeliveryStatus::Hidden);
}
