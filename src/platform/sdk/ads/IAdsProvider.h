#pragma once
// An ads network as the game sees it: readiness of each kind of ad, show requests, and where
// the outcome of each request is reported. A request that cannot be served ends in a failure
// callback or in none at all.
#include "platform/sdk/ads/AdListeners.h"
#include "platform/sdk/ads/AdsShowParams.h"

namespace platform {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual bool GetIsBannerReady() = 0;
    virtual bool GetIsRewardedVideoReady() = 0;
    virtual bool GetIsIntersitialVideoReady() = 0;
    virtual void ShowRewardedVideo(CRewardedAdsShowParamsBase param) = 0;
    virtual void RegisterRewaredVideoListener(IRewardedVideoAdListener* callback) = 0;
    virtual void ShowIntersitialAd(CIntersitialAdsShowParamsBase param) = 0;
    virtual void RegisterIntersitialListener(IIntersitialAdListener* callback) = 0;
    virtual void ShowBannerAd(CBannerAdsShowParamsBase param) = 0;
    virtual void RegisterBannerListener(IBannerAdListener* callback) = 0;
};

}  // namespace platform
