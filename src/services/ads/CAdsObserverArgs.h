#pragma once
// The notification published on the ads-status subject for every ads callback.
#include "app/subjects/CObserverArgs.h"
#include "platform/sdk/ads/CRewardBase.h"
#include "services/ads/EAdType.h"
#include "services/ads/EAdsDeliveryStatus.h"
#include "services/ads/EPlacementId.h"

using CRewardBase = platform::CRewardBase;

class CAdsObserverArgs : public CObserverArgs {
public:
    EAdType AdType = EAdType::RewardedVideo;
    EAdsDeliveryStatus AdsDeliveryStatus = EAdsDeliveryStatus::Unknown;
    CRewardBase RewardBase;
    EPlacementId PlacementId = EPlacementId::Invalid;
    int ItemType = -1;
};
