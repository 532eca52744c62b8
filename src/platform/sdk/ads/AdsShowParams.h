#pragma once
// What a show request tells the ads network: the player's level number and the network's name
// of the placement. One record per kind of ad, all alike.
#include <string>

namespace platform {

struct CAdsShowParamsBase {
    int Level = 0;
    std::string Placement;
};

struct CIntersitialAdsShowParamsBase : CAdsShowParamsBase {};
struct CRewardedAdsShowParamsBase : CAdsShowParamsBase {};
struct CBannerAdsShowParamsBase : CAdsShowParamsBase {};

}  // namespace platform
