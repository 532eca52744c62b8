#pragma once
// An ads manager for scenario tests: ads become ready after a while, and every request plays
// out as the test scripted it, with the status notifications a real network would cause.
#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/routine/Routine.h"
#include "services/ads/CAdsManager.h"
#include "services/ads/CAdsObserverArgs.h"

namespace scenario {

class ScriptedAdsManager : public CAdsManager {
public:
    enum class Outcome { Delivered, Fails, NeverShows };

    static void Register();

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    // Game seconds after creation from which banner, interstitial and video are all loaded.
    float LoadedAfterSec = 1.0f;
    bool HasInterstitial = true;
    Outcome RewardedOutcome = Outcome::Delivered;
    std::vector<std::string> Requests;

    bool GetIsAdsLoaded() override;
    bool GetHasIntersitialAd() override { return HasInterstitial; }
    void ShowLevelEndIntersitialAd() override;
    void ShowCoinMultiplierRewardedVideoAd() override;
    void ShowGenericBannerAd() override { Requests.push_back("banner"); }

private:
    static void Publish(EAdType type, EAdsDeliveryStatus status, EPlacementId placement);
    platform::Routine InterstitialCr();
    platform::Routine RewardedCr();

    float created_sec_ = 0.0f;
};

}  // namespace scenario
