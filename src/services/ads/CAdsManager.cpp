/*
 * Stands between the game and one ads provider. Awake picks the provider and registers this object
 * as its listener; the Show methods check that ads can be requested, report the request to
 * analytics and pass it on. The provider later reports outcomes through the On methods, which
 * publish them as AdsStatus to the game's observers and, except for banners, to analytics. The
 * placement and item of the last request are kept as shared state, because those callbacks do not
 * carry them.
 */
#include "services/ads/CAdsManager.h"

#include "app/shell/CAppBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/InterfaceCandidate.h"
#include "platform/scene/SceneObject.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CSceneManagerBase.h"
#include "services/ads/CPlacementMapper.h"
#include "services/analytics/CAnalyticsManager.h"

namespace {

// Null while there is no analytics manager, so the callers test it and ads work without one.
CAnalyticsManager* Analytics() { return CAnalyticsManager::AnalyticsManagerInstance.Get(); }

int CurrentLevelNumber() {
    const CSceneManagerBase* scenes = CSceneManagerBase::Instance.Get();
    // Without a scene manager the level is reported as 0.
    return scenes ? scenes->GetLevelIndex() : 0;
}

// Fills the fields that the interstitial, rewarded and banner parameter types have in common, so
// each request describes its level and placement in the same way.
template <class Params>
Params ShowParams(EPlacementId placement) {
    Params params;
    params.Level = CurrentLevelNumber();
    params.Placement = CPlacementMapper::GetPlacement(placement);
    return params;
}

}  // namespace

// ---- life cycle -------------------------------------------------------------------------

void CAdsManager::ReadFields(platform::FieldReader& fields) {
    fields.Read("AdsEnabled", AdsEnabled);
    fields.Read("UseValueStoreAdsEnabled", UseValueStoreAdsEnabled);
    fields.ReadReferenceList(
        "AdsProviders", [this](std::size_t n) { AdsProviders.assign(n, {}); },
        [this](std::size_t i) -> platform::FieldReader::ReferenceSetter {
            return [this, i](platform::SceneObject& object) {
                AdsProviders[i] = platform::InterfaceCandidate<platform::IAdsProvider>(object);
                // The setter returns false when the object offers no candidate for the interface,
                // so the slot stays null.
                return AdsProviders[i].Get() != nullptr;
            };
        });
    fields.Read("ActiveAdsProviderIndex", ActiveAdsProviderIndex);
}

void CAdsManager::Awake() {
    if (UseValueStoreAdsEnabled) {
        int ads_off = 0;
        // Ads are off only when the key is found with a value other than 0: no key gives on, 0
        // gives on, 1 gives off. This replaces the value read from the scene.
        AdsEnabled = !CPrefKeyManager::GetKeyVal("AdsOff", ads_off) || ads_off == 0;
    }
    // Only the first live manager takes a provider. A later one neither replaces Instance nor
    // registers itself as a listener, so callbacks keep going to the first.
    if (!Instance.Get()) {
        ChooseProvider();
        Instance = platform::Ref<CAdsManager>(this);
    }
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CAdsManager::ChooseProvider() {
    // An index outside the list means no provider; CanRequest then stays false and requests do
    // nothing.
    if (ActiveAdsProviderIndex < 0 ||
        ActiveAdsProviderIndex >= static_cast<int>(AdsProviders.size())) {
        return;
    }
    platform::Component* chosen =
        AdsProviders[static_cast<std::size_t>(ActiveAdsProviderIndex)].Get();
    // Once, here: no request looks the interface up again.
    AdsProvider = dynamic_cast<platform::IAdsProvider*>(chosen);
    // An empty slot is passed over quietly; the error line is for a component that is there but
    // lacks the interface.
    if (chosen && !AdsProvider) {
        platform::Log::Error("CAdsManager on \"" + Name() + "\": AdsProviders[" +
                             std::to_string(ActiveAdsProviderIndex) + "] (on \"" + chosen->Name() +
                             "\") does not implement IAdsProvider; no ads are shown");
        return;
    }
    if (!AdsProvider) return;
    // AdsProvider is a raw pointer and cannot show that its component is gone. This reference to
    // the same object can, and LiveProvider asks it before the pointer is used.
    provider_component_ = platform::Ref<platform::Component>(chosen);
    AdsProvider->RegisterRewaredVideoListener(this);
    AdsProvider->RegisterIntersitialListener(this);
}

void CAdsManager::OnDestroy() {
    // Takes this object out of a provider that may outlive it, which would otherwise call a
    // destroyed listener. A manager that never chose a provider gets null here and so leaves the
    // active manager's registration alone.
    if (platform::IAdsProvider* provider = LiveProvider()) {
        provider->RegisterRewaredVideoListener(nullptr);
        provider->RegisterIntersitialListener(nullptr);
    }
}

platform::IAdsProvider* CAdsManager::LiveProvider() const {
    // Code that runs later than the choice has to come through here or CanRequest, never straight
    // to AdsProvider, as the provider's component may have been destroyed since.
    return provider_component_.Get() ? AdsProvider : nullptr;
}

void CAdsManager::Update() {
    const platform::Input& input = GetInput();
    if (!input.KeyHeld(platform::KeyCode::A)) return;
    if (input.KeyPressedThisFrame(platform::KeyCode::R)) ShowCoinMultiplierRewardedVideoAd();
    if (input.KeyPressedThisFrame(platform::KeyCode::I)) ShowLevelEndIntersitialAd();
}

// ---- requests -----------------------------------------------------------------------------

bool CAdsManager::CanRequest() const { return AdsEnabled && LiveProvider(); }

void CAdsManager::ShowLevelEndIntersitialAd() {
    ShowIntersitialAd(EPlacementId::LevelEndIntersitial);
}

void CAdsManager::ShowCoinMultiplierRewardedVideoAd() {
    // Item type 0 adds nothing to the placement number that analytics gets.
    ShowRewardedVideoAd(EPlacementId::CoinMultiplierRewardedVideo, 0);
}

void CAdsManager::ShowItemUseRewardedVideoAd(int item_type) {
    ShowRewardedVideoAd(EPlacementId::ItemUseRewardedVideo, item_type);
}

void CAdsManager::ShowUpgradeItemRewardedVideoAd(int item_type) {
    ShowRewardedVideoAd(EPlacementId::ItemUpgradeRewardedVideo, item_type);
}

void CAdsManager::ShowSpecialSceneRewardedVideoAd() {
    ShowRewardedVideoAd(EPlacementId::SpecialSceneRewardedVideo, 0);
}

void CAdsManager::ShowGenericBannerAd() { ShowBannerAd(EPlacementId::GenericBanner); }

void CAdsManager::ShowIntersitialAd(EPlacementId placement) {
    // With ads off or no live provider the request ends silently: nothing is logged, sent to
    // analytics or remembered.
    if (!CanRequest()) return;
    if (auto* analytics = Analytics()) {
        analytics->LogAdRequest(EAdType::Intersitial, CPlacementMapper::GetName(placement));
    }
    // Nothing here asks whether an ad is ready; GetHasIntersitialAd answers that for a caller who
    // needs to know.
    AdsProvider->ShowIntersitialAd(ShowParams<platform::CIntersitialAdsShowParamsBase>(placement));
    // Kept for the outcome callbacks: Publish and InterstitialAnalyticsPlacement read it to tell
    // which placement they concern.
    LastPlacementIdIntersitial = placement;
    platform::Log::Info("Showing Intersitial Ad");
}

void CAdsManager::ShowRewardedVideoAd(EPlacementId placement, int item_type) {
    if (!CanRequest()) return;
    if (auto* analytics = Analytics()) {
        analytics->LogAdRequest(EAdType::RewardedVideo,
                                RewardedAnalyticsPlacement(placement, item_type));
    }
    AdsProvider->ShowRewardedVideo(ShowParams<platform::CRewardedAdsShowParamsBase>(placement));
    // Placement and item type belong together: both are read back when an outcome is published or
    // named for analytics, so a new request has to set both.
    LastPlacementIdInRewarded = placement;
    LastItemTypeRewardedVideoAd = item_type;
    platform::Log::Info("Showing Rewarded Ad");
}

void CAdsManager::ShowBannerAd(EPlacementId placement) {
    if (!CanRequest()) return;
    if (auto* analytics = Analytics()) {
        analytics->LogAdRequest(EAdType::Banner, CPlacementMapper::GetName(placement));
    }
    // The request is already logged once at this point, however long the banner takes. The routine
    // does not read AdsEnabled again, so switching ads off does not stop a banner that is waiting.
    StartRoutine(ShowBannerWhenReadyCr(placement));
}

// Waits as long as it takes: a banner has no deadline.
platform::Routine CAdsManager::ShowBannerWhenReadyCr(EPlacementId placement) {
    while (true) {
        // Fetched anew on each pass, because the provider can be destroyed between two frames; the
        // routine then ends instead of waiting for good.
        platform::IAdsProvider* provider = LiveProvider();
        if (!provider) co_return;
        if (provider->GetIsBannerReady()) {
            provider->ShowBannerAd(ShowParams<platform::CBannerAdsShowParamsBase>(placement));
            co_return;
        }
        co_await platform::NextFrame();
    }
}

bool CAdsManager::GetIsAdsLoaded() {
    platform::IAdsProvider* provider = LiveProvider();
    if (!provider) return false;
    // The three answers are gathered before they are combined, so the provider is asked for each
    // kind even when an earlier one is not ready.
    const bool banner = provider->GetIsBannerReady();
    const bool interstitial = provider->GetIsIntersitialVideoReady();
    const bool rewarded = provider->GetIsRewardedVideoReady();
    return banner && interstitial && rewarded;
}

bool CAdsManager::GetHasIntersitialAd() {
    platform::IAdsProvider* provider = LiveProvider();
    return provider && provider->GetIsIntersitialVideoReady();
}

bool CAdsManager::GetHasRewardedVideoReady() {
    platform::IAdsProvider* provider = LiveProvider();
    return provider && provider->GetIsRewardedVideoReady();
}

// ---- outcomes -----------------------------------------------------------------------------

std::string CAdsManager::RewardedAnalyticsPlacement(EPlacementId placement, int item_type) {
    // The item type is an offset on the placement's number, which lets one placement report each
    // item under its own name: a placement numbered 10 with item type 3 would be reported as 13.
    const int reported = static_cast<int>(placement) + item_type;
    // The application's naming (a game may change it); before a level scene, its default.
    CAppBase* app = CAppBase::Instance.Get();
    return app ? app->GetRewardVideoAnalyticsPlacementId(reported)
               : CPlacementMapper::GetRewardedVideoName(reported);
}

std::string CAdsManager::RewardedAnalyticsPlacement() const {
    // Names the last requested rewarded video, for callbacks that bring only the provider's id.
    return RewardedAnalyticsPlacement(LastPlacementIdInRewarded, LastItemTypeRewardedVideoAd);
}

std::string CAdsManager::InterstitialAnalyticsPlacement() const {
    // Interstitial names come straight from the mapper; unlike rewarded names, they do not pass
    // through the application.
    return CPlacementMapper::GetName(LastPlacementIdIntersitial);
}

// Builds one message for the observers from the outcome and the remembered request. Only a
// rewarded video fills in the item type, and a banner leaves both placement and item type at the
// defaults of CAdsObserverArgs. `reward` is taken by value so that it can be moved into the
// message; outcomes without a reward rely on its default argument.
void CAdsManager::Publish(EAdType type, EAdsDeliveryStatus status, CRewardBase reward) {
    CAdsObserverArgs args;
    args.AdType = type;
    args.AdsDeliveryStatus = status;
    args.RewardBase = std::move(reward);
    if (type == EAdType::RewardedVideo) {
        args.PlacementId = LastPlacementIdInRewarded;
        args.ItemType = LastItemTypeRewardedVideoAd;
    } else if (type == EAdType::Intersitial) {
        args.PlacementId = LastPlacementIdIntersitial;
    }
    CSOA::Publish(CGameSubjects::AdsStatus, args);
}

std::string CAdsManager::WithGameTime(const std::string& text, const std::string& id) const {
    return text + id + "time: " + platform::NumberText(Time().TimeSinceStart());
}

// The rewarded outcomes share one pattern: tell the game's observers, then analytics if there is
// one, then the log. Observers therefore hear of an outcome even without analytics.
void CAdsManager::OnRewardedVideoDisplayed(const std::string& id) {
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Displayed);
    if (auto* analytics = Analytics()) {
        analytics->LogAdDiplayed(EAdType::RewardedVideo, RewardedAnalyticsPlacement());
    }
    platform::Log::Info(WithGameTime("OnRewardedVideoDisplayed ", id));
}

void CAdsManager::OnRewardedVideoClicked(const std::string& id) {
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Clicked);
    if (auto* analytics = Analytics()) {
        analytics->LogAdClicked(EAdType::RewardedVideo, RewardedAnalyticsPlacement());
    }
    platform::Log::Info(WithGameTime("OnRewardedVideoClicked ", id));
}

void CAdsManager::OnRewardedVideoHidden(const std::string& id) {
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Hidden);
    if (auto* analytics = Analytics()) {
        analytics->LogAdClosed(EAdType::RewardedVideo, RewardedAnalyticsPlacement());
    }
    platform::Log::Info(WithGameTime("OnRewardedVideoHidden ", id));
}

// The error code is not passed on; observers learn only that the last requested rewarded video
// failed.
void CAdsManager::OnRewardedVideoFailedToDisplay(const std::string& id, int /*error*/) {
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::Failed);
    if (auto* analytics = Analytics()) {
        analytics->LogAdFailed(EAdType::RewardedVideo, RewardedAnalyticsPlacement());
    }
    platform::Log::Info("OnRewardedVideoFailedToDisplay " + id);
}

void CAdsManager::OnReceivedRewardFromRewardedAd(const std::string& id, CRewardBase reward) {
    // Amount and label are copied first because the reward is moved into Publish; after that its
    // label could no longer be relied on.
    const int amount = reward.Amount;
    const std::string label = reward.Label;
    Publish(EAdType::RewardedVideo, EAdsDeliveryStatus::SuccessfullyDelivered, std::move(reward));
    platform::Log::Info("OnReceivedRewardFromRewardedAd " + id + "reward label: " + label);
    if (auto* analytics = Analytics()) analytics->LogRewardFromRewardedAd("RewardedVideo", amount);
}

// The interstitial outcomes follow the same order as the rewarded ones, but take their placement
// from the last interstitial request, so the two kinds do not overwrite each other's state.
void CAdsManager::OnIntersitialAdDisplayed(const std::string& id) {
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Displayed);
    if (auto* analytics = Analytics()) {
        analytics->LogAdDiplayed(EAdType::Intersitial, InterstitialAnalyticsPlacement());
    }
    platform::Log::Info("OnIntersitialAdDisplayed " + id);
}

void CAdsManager::OnIntersitialAdClicked(const std::string& id) {
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Clicked);
    if (auto* analytics = Analytics()) {
        analytics->LogAdClicked(EAdType::Intersitial, InterstitialAnalyticsPlacement());
    }
    platform::Log::Info("OnIntersitialAdClicked " + id);
}

void CAdsManager::OnIntersitialAdHidden(const std::string& id) {
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Hidden);
    if (auto* analytics = Analytics()) {
        analytics->LogAdClosed(EAdType::Intersitial, InterstitialAnalyticsPlacement());
    }
    platform::Log::Info("OnIntersitialAdHidden " + id);
}

void CAdsManager::OnIntersitialAdFailedToDisplay(const std::string& id, int error) {
    Publish(EAdType::Intersitial, EAdsDeliveryStatus::Failed);
    if (auto* analytics = Analytics()) {
        analytics->LogAdFailed(EAdType::Intersitial, InterstitialAnalyticsPlacement());
    }
    platform::Log::Info("OnIntersitialAdFailedToDisplay " + id +
                        " error: " + std::to_string(error));
}

// A banner's outcomes are published only; analytics hears of its request alone.
void CAdsManager::OnBannerAdDisplayed(const std::string& /*id*/) {
    Publish(EAdType::Banner, EAdsDeliveryStatus::Displayed);
}

void CAdsManager::OnBannerAdClicked(const std::string& /*id*/) {
    Publish(EAdType::Banner, EAdsDeliveryStatus::SuccessfullyDelivered);
}

void CAdsManager::OnBannerAdHidden(const std::string& /*id*/) {
    Publish(EAdType::Banner, EAdsDeliveryStatus::Hidden);
}

// Nothing here asks for the banner again: ShowBannerWhenReadyCr ends once it has handed the banner
// over, so another try needs a new ShowBannerAd call.
void CAdsManager::OnBannerAdFailedToDisplay(const std::string& /*id*/, int /*error*/) {
    Publish(EAdType::Banner, EAdsDeliveryStatus::Failed);
}
