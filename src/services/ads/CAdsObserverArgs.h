#pragma once
// The notification published on the ads-status subject for every ads callback.
#include <string>

#include "app/subjects/CObserverArgs.h"
#include "services/ads/EAdType.h"
#include "services/ads/EAdsDeliveryStatus.h"
#include "services/ads/EPlacementId.h"

// The reward the network reports for a watched rewarded video.
struct CRewardBase {
    std::string Label;
    int Amount = 0;
    bool IsValid = false;
};

class CAdsObserverArgs : public CObserverArgs {
public:
    EAdType AdType = EAdType::RewardedVideo;
    EAdsDeliveryStatus AdsDeliveryStatus = EAdsDeliveryStatus::Unknown;
    CRewardBase RewardBase;
    EPlacementId PlacementId = EPlacementId::Invalid;
    int ItemType = -1;
};
