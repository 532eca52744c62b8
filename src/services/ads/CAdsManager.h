#pragma once
// The game's one entry point to advertising. It asks the ads network (the IAdsProvider chosen
// from AdsProviders) for an interstitial, a rewarded video or a banner at a named placement,
// reports each request and each outcome to analytics, and publishes every outcome on the
// ads-status subject, which is how the application learns that an ad was shown, closed, failed
// or paid. It owns the ads-enabled flag the settings panel switches ("AdsOff"). The first one
// created is the single instance and keeps its object across scene loads; a later one neither
// replaces it nor gets a network.
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/ads/IAdsProvider.h"
#include "services/ads/CAdsObserverArgs.h"

class CAdsManager : public platform::Component,
                    public platform::IRewardedVideoAdListener,
                    public platform::IIntersitialAdListener,
                    public platform::IBannerAdListener {
public:
    static inline platform::Ref<CAdsManager> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    // The debug keys: A held with R asks for the coin-multiplier video, with I the interstitial.
    void Update() override;
    void OnDestroy() override;

    virtual void ShowLevelEndIntersitialAd();
    virtual void ShowCoinMultiplierRewardedVideoAd();
    void ShowItemUseRewardedVideoAd(int item_type);
    void ShowUpgradeItemRewardedVideoAd(int item_type);
    void ShowSpecialSceneRewardedVideoAd();
    virtual void ShowGenericBannerAd();
    // Banner, interstitial and rewarded video all ready (all three asked every time).
    virtual bool GetIsAdsLoaded();
    virtual bool GetIsAdsEnabled() { return AdsEnabled; }
    virtual bool GetHasIntersitialAd();
    virtual bool GetHasRewardedVideoReady();

    // --- what the network reports ---
    void OnRewardedVideoDisplayed(const std::string& id) override;
    void OnRewardedVideoClicked(const std::string& id) override;
    void OnRewardedVideoHidden(const std::string& id) override;
    void OnRewardedVideoFailedToDisplay(const std::string& id, int error) override;
    void OnReceivedRewardFromRewardedAd(const std::string& id, CRewardBase reward) override;
    void OnIntersitialAdDisplayed(const std::string& id) override;
    void OnIntersitialAdClicked(const std::string& id) override;
    void OnIntersitialAdHidden(const std::string& id) override;
    void OnIntersitialAdFailedToDisplay(const std::string& id, int error) override;
    void OnBannerAdDisplayed(const std::string& id) override;
    void OnBannerAdClicked(const std::string& id) override;
    void OnBannerAdHidden(const std::string& id) override;
    void OnBannerAdFailedToDisplay(const std::string& id, int error) override;

    // When false no ad is requested; per scene, and from "AdsOff" when UseValueStoreAdsEnabled.
    bool AdsEnabled = true;
    bool UseValueStoreAdsEnabled = false;
    // Candidate networks (each must implement IAdsProvider) and which one is used; per scene.
    std::vector<platform::Ref<platform::Component>> AdsProviders;
    int ActiveAdsProviderIndex = 0;
    // The network in use; null when none could be chosen.
    platform::IAdsProvider* AdsProvider = nullptr;
    EPlacementId LastPlacementIdIntersitial = EPlacementId::Invalid;
    EPlacementId LastPlacementIdInRewarded = EPlacementId::Invalid;
    int LastItemTypeRewardedVideoAd = 0;

private:
    // The network while the component it was chosen from lives.
    platform::IAdsProvider* LiveProvider() const;
    void ChooseProvider();
    bool CanRequest() const;
    void ShowIntersitialAd(EPlacementId placement);
    void ShowRewardedVideoAd(EPlacementId placement, int item_type);
    void ShowBannerAd(EPlacementId placement);
    platform::Routine ShowBannerWhenReadyCr(EPlacementId placement);
    // The placement of the last rewarded request as analytics names it.
    std::string RewardedAnalyticsPlacement() const;
    static std::string RewardedAnalyticsPlacement(EPlacementId placement, int item_type);
    std::string InterstitialAnalyticsPlacement() const;
    void Publish(EAdType type, EAdsDeliveryStatus status, CRewardBase reward = {});
    // "<text><id>time: <game time>"
    std::string WithGameTime(const std::string& text, const std::string& id) const;

    platform::Ref<platform::Component> provider_component_;
};
