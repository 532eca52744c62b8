#pragma once
// The game's one entry point to advertising. The network side comes with the ads work; until
// then this is the interface the application shell calls (tests script it by overriding).
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CAdsManager : public platform::Component {
public:
    static inline platform::Ref<CAdsManager> Instance;

    void Awake() override { Instance = platform::Ref<CAdsManager>(this); }

    virtual void ShowLevelEndIntersitialAd() {}
    virtual void ShowCoinMultiplierRewardedVideoAd() {}
    virtual void ShowGenericBannerAd() {}
    // Banner, interstitial and rewarded video all ready.
    virtual bool GetIsAdsLoaded() { return false; }
    virtual bool GetIsAdsEnabled() { return AdsEnabled; }
    virtual bool GetHasIntersitialAd() { return false; }
    virtual bool GetHasRewardedVideoReady() { return false; }

    bool AdsEnabled = true;
};
