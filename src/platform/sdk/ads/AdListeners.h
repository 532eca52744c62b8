#pragma once
// Where an ads network reports what became of its ads, one listener per kind of ad. Every
// callback carries the network's id of the ad; all of them arrive on the main thread.
#include <string>

#include "platform/sdk/ads/CRewardBase.h"

namespace platform {

class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void OnRewardedVideoDisplayed(const std::string& id) = 0;
    virtual void OnRewardedVideoClicked(const std::string& id) = 0;
    virtual void OnRewardedVideoHidden(const std::string& id) = 0;
    virtual void OnRewardedVideoFailedToDisplay(const std::string& id, int error) = 0;
    virtual void OnReceivedRewardFromRewardedAd(const std::string& id, CRewardBase reward) = 0;
};

class IIntersitialAdListener {
public:
    virtual ~IIntersitialAdListener() = default;
    virtual void OnIntersitialAdDisplayed(const std::string& id) = 0;
    virtual void OnIntersitialAdClicked(const std::string& id) = 0;
    virtual void OnIntersitialAdHidden(const std::string& id) = 0;
    virtual void OnIntersitialAdFailedToDisplay(const std::string& id, int error) = 0;
};

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnBannerAdDisplayed(const std::string& id) = 0;
    virtual void OnBannerAdClicked(const std::string& id) = 0;
    virtual void OnBannerAdHidden(const std::string& id) = 0;
    virtual void OnBannerAdFailedToDisplay(const std::string& id, int error) = 0;
};

}  // namespace platform
