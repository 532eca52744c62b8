/*
 * Checks both directions of CAdsManager's traffic: requests going out to the network and to
 * analytics, and network callbacks coming back as AdsStatus notifications. AdsScene builds a world
 * in which recording doubles stand on either side of a real manager. A test first adjusts
 * preferences, readiness or manager fields, then calls Wake(), then makes requests and runs frames
 * where a routine has to act. What went out is read from the provider's Requests and the
 * analytics' Events, what came back from the reader's Seen.
 */
#include "services/ads/CAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubjectCreator.h"
#include "app/subjects/IObserver.h"
#include "platform/core/Errors.h"
#include "platform/scene/World.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "services/ads/CPlacementMapper.h"
#include "services/analytics/CAnalyticsManager.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

// A network that only writes down what it is asked, with readiness the test sets.
class RecordingProvider : public platform::Component, public platform::IAdsProvider {
public:
    bool GetIsBannerReady() override { return BannerReady; }
    bool GetIsRewardedVideoReady() override { return true; }
    bool GetIsIntersitialVideoReady() override { return true; }
    void ShowRewardedVideo(platform::CRewardedAdsShowParamsBase param) override {
        Requests.push_back("rewarded " + param.Placement);
    }
    void RegisterRewaredVideoListener(platform::IRewardedVideoAdListener* callback) override {
        // Keeping the listener lets a test act as the network and report outcomes by calling it
        // directly. A pointer that is still null shows that nobody registered for that kind.
        Rewarded = callback;
    }
    void ShowIntersitialAd(platform::CIntersitialAdsShowParamsBase param) override {
        Requests.push_back("interstitial " + param.Placement);
    }
    void RegisterIntersitialListener(platform::IIntersitialAdListener* callback) override {
        Interstitial = callback;
    }
    void ShowBannerAd(platform::CBannerAdsShowParamsBase param) override {
        Requests.push_back("banner " + param.Placement);
    }
    void RegisterBannerListener(platform::IBannerAdListener* callback) override {
        Banner = callback;
    }

    // The banner's readiness is the only one a test can change; rewarded videos and interstitials
    // report ready in every case.
    bool BannerReady = true;
    std::vector<std::string> Requests;
    platform::IRewardedVideoAdListener* Rewarded = nullptr;
    platform::IIntersitialAdListener* Interstitial = nullptr;
    platform::IBannerAdListener* Banner = nullptr;
};

class RecordingAnalytics : public CAnalyticsManager {
public:
    void LogAdRequest(EAdType type, const std::string& placement) override {
        // The ad type is written as its enum number, so the expected strings below use 0 for
        // rewarded video, 1 for banner and 2 for interstitial.
        Events.push_back("request " + std::to_string(static_cast<int>(type)) + " " + placement);
    }
    void LogAdDiplayed(EAdType type, const std::string& placement) override {
        Events.push_back("displayed " + std::to_string(static_cast<int>(type)) + " " + placement);
    }
    void LogRewardFromRewardedAd(const std::string& placement, int reward) override {
        Events.push_back("reward " + placement + " " + std::to_string(reward));
    }
    std::vector<std::string> Events;
};

class StatusReader : public IObserver {
public:
    void UpdateObserver(CObserverArgs* obj) override {
        // The arguments are copied because the pointer may refer to an object that lives only as
        // long as the publish call. Arguments of another kind make the cast yield null and are
        // skipped.
        if (const auto* args = dynamic_cast<const CAdsObserverArgs*>(obj)) Seen.push_back(*args);
    }
    std::vector<CAdsObserverArgs> Seen;
};

// The subjects, analytics, and an ads manager choosing the recording network, woken when the
// test has set it up; an in-memory preference store.
struct AdsScene {
    AdsScene()
        : world(testsupport::FixedFrames(0.05)),
          prefs(std::make_unique<platform::MemoryPrefBackend>()) {
        // The store becomes current before any component exists, so whatever reads preferences
        // from here on gets the in-memory one.
        platform::PrefStore::SetCurrent(&prefs);
        world.CreateObject("Subjects").AddComponent<CSubjectCreator>();
        analytics = &world.CreateObject("Analytics").AddComponent<RecordingAnalytics>();
        platform::SceneObject& object = world.CreateObject("Ads");
        // The object must be inactive before the manager is added; otherwise the manager could
        // wake while AdsProviders is still empty.
        object.SetActive(false);
        manager = &object.AddComponent<CAdsManager>();
        provider = &object.AddComponent<RecordingProvider>();
        manager->AdsProviders = {platform::Ref<platform::Component>(provider)};
    }
    ~AdsScene() {
        // Members are destroyed in reverse order, so reader and prefs go before world. Both are
        // known elsewhere by raw pointer, and withdrawing them here keeps the world's teardown
        // from reaching a dead observer or a dead store.
        CSOA::Unsubscribe(CGameSubjects::AdsStatus, &reader);
        platform::PrefStore::SetCurrent(nullptr);
    }
    void Wake() {
        manager->GetSceneObject().SetActive(true);
        // The reader joins after the manager has been activated; until Wake() is called, Seen
        // stays empty.
        CSOA::Subscribe(CGameSubjects::AdsStatus, &reader, false);
    }

    platform::World world;
    platform::PrefStore prefs;
    RecordingAnalytics* analytics = nullptr;
    CAdsManager* manager = nullptr;
    RecordingProvider* provider = nullptr;
    StatusReader reader;
};

TEST(AdsManager, EachRequestNamesItsPlacementToTheNetworkAndToAnalytics) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*request)(CAdsManager&);
        const char* network;
        const char* analytics;
    };
    // The two item requests show that the network and analytics get different things. The network
    // gets a placement name without the item type, while analytics gets a number that varies with
    // it: use of type 2 is expected as 102, upgrade of type 3 as 63.
    const Case cases[] = {
        {"level end", [](CAdsManager& m) { m.ShowLevelEndIntersitialAd(); },
         "interstitial levelendintersitial", "request 2 LevelEndIntersitial"},
        {"coin multiplier", [](CAdsManager& m) { m.ShowCoinMultiplierRewardedVideoAd(); },
         "rewarded coinmulitplierrv", "request 0 CoinMultiplierRewardedVideo"},
        {"item use of type 2", [](CAdsManager& m) { m.ShowItemUseRewardedVideoAd(2); },
         "rewarded genericitemuserv", "request 0 102"},
        {"item upgrade of type 3", [](CAdsManager& m) { m.ShowUpgradeItemRewardedVideoAd(3); },
         "rewarded itemupgraderv", "request 0 63"},
        {"special scene", [](CAdsManager& m) { m.ShowSpecialSceneRewardedVideoAd(); },
         "rewarded specialscene", "request 0 SpecialSceneRewardedVideo"},
        {"banner", [](CAdsManager& m) { m.ShowGenericBannerAd(); }, "banner genericbanner",
         "request 1 GenericBanner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture quiet;
        // A new scene for each case keeps the recordings apart, so the comparisons below also
        // prove that exactly one request and one event were made.
        AdsScene scene;
        scene.Wake();
        c.request(*scene.manager);
        scene.world.Frame();  // the banner goes out from its routine
        EXPECT_EQ(scene.provider->Requests, std::vector<std::string>{c.network});
        EXPECT_EQ(scene.analytics->Events, std::vector<std::string>{c.analytics});
    }
}

TEST(AdsManager, AdsOffInTheStoreKeepsEveryRequestFromTheNetworkAndAnalytics) {
    testsupport::LogCapture quiet;
    AdsScene scene;
    // The stored value is in place before Wake(), so the manager finds it whether it reads it on
    // waking or later.
    scene.prefs.SetInt("AdsOff", 1);
    scene.manager->UseValueStoreAdsEnabled = true;
    scene.Wake();
    EXPECT_FALSE(scene.manager->GetIsAdsEnabled());
    scene.manager->ShowLevelEndIntersitialAd();
    scene.manager->ShowCoinMultiplierRewardedVideoAd();
    scene.manager->ShowItemUseRewardedVideoAd(1);
    scene.manager->ShowGenericBannerAd();
    // A banner is sent from a routine, so checking straight after the call would miss one that was
    // merely late. The frames give it time to go out if it wrongly could.
    for (int i = 0; i < 5; ++i) scene.world.Frame();
    EXPECT_TRUE(scene.provider->Requests.empty());
    EXPECT_TRUE(scene.analytics->Events.empty());
}

TEST(AdsManager, ABannerWaitsForTheNetworkAndGoesOutOnTheFirstFrameItIsReady) {
    testsupport::LogCapture quiet;
    AdsScene scene;
    scene.provider->BannerReady = false;
    scene.Wake();
    scene.manager->ShowGenericBannerAd();
    // Ten frames of 0.05 s make half a second in which the request must stay pending without being
    // sent or dropped.
    for (int i = 0; i < 10; ++i) scene.world.Frame();
    EXPECT_TRUE(scene.provider->Requests.empty());
    scene.provider->BannerReady = true;
    scene.world.Frame();
    EXPECT_EQ(scene.provider->Requests, std::vector<std::string>{"banner genericbanner"});
    // Further frames with the network still ready show that the waiting ends with the first send
    // and does not repeat it.
    for (int i = 0; i < 5; ++i) scene.world.Frame();
    EXPECT_EQ(scene.provider->Requests.size(), 1u);
}

TEST(AdsManager, CallbacksArePublishedForTheLastRequestOfTheirKind) {
    testsupport::LogCapture quiet;
    AdsScene scene;
    scene.Wake();
    // These must stop the test on failure, since both pointers are dereferenced below.
    ASSERT_NE(scene.provider->Rewarded, nullptr);
    ASSERT_NE(scene.provider->Interstitial, nullptr);
    EXPECT_EQ(scene.provider->Banner, nullptr) << "banner outcomes are not listened to";
    // Two requests of different kinds are open at once, so each callback has to find the placement
    // of its own kind: the rewarded ones item use with type 2, the interstitial one level end with
    // item type -1, though it was requested last.
    scene.manager->ShowItemUseRewardedVideoAd(2);
    scene.manager->ShowLevelEndIntersitialAd();
    // Drops the two request events, leaving only what the callbacks themselves log.
    scene.analytics->Events.clear();

    scene.provider->Rewarded->OnRewardedVideoDisplayed("v1");
    scene.provider->Rewarded->OnReceivedRewardFromRewardedAd("v1", {"gems", 25, true});
    scene.provider->Interstitial->OnIntersitialAdFailedToDisplay("i1", 7);
    // Called on the manager itself because no banner listener was registered. No banner was
    // requested either, which is why its notification carries the Invalid placement.
    scene.manager->OnBannerAdClicked("b1");

    // Four callbacks must give exactly four notifications, in call order; the indices below depend
    // on it.
    ASSERT_EQ(scene.reader.Seen.size(), 4u);
    const CAdsObserverArgs& shown = scene.reader.Seen[0];
    EXPECT_EQ(shown.AdsDeliveryStatus, EAdsDeliveryStatus::Displayed);
    EXPECT_EQ(shown.PlacementId, EPlacementId::ItemUseRewardedVideo);
    EXPECT_EQ(shown.ItemType, 2);
    const CAdsObserverArgs& paid = scene.reader.Seen[1];
    EXPECT_EQ(paid.AdsDeliveryStatus, EAdsDeliveryStatus::SuccessfullyDelivered);
    EXPECT_EQ(paid.RewardBase.Label, "gems");
    EXPECT_EQ(paid.RewardBase.Amount, 25);
    EXPECT_TRUE(paid.RewardBase.IsValid);
    const CAdsObserverArgs& failed = scene.reader.Seen[2];
    EXPECT_EQ(failed.AdType, EAdType::Intersitial);
    EXPECT_EQ(failed.AdsDeliveryStatus, EAdsDeliveryStatus::Failed);
    EXPECT_EQ(failed.PlacementId, EPlacementId::LevelEndIntersitial);
    EXPECT_EQ(failed.ItemType, -1);
    const CAdsObserverArgs& banner = scene.reader.Seen[3];
    EXPECT_EQ(banner.AdType, EAdType::Banner);
    EXPECT_EQ(banner.AdsDeliveryStatus, EAdsDeliveryStatus::SuccessfullyDelivered);
    EXPECT_EQ(banner.PlacementId, EPlacementId::Invalid);

    // Of the four callbacks only two reach analytics; the failed interstitial and the banner click
    // leave no event. The display is logged under the item placement's number, the reward under a
    // general name with its amount.
    const std::vector<std::string> events = {"displayed 0 102", "reward RewardedVideo 25"};
    EXPECT_EQ(scene.analytics->Events, events);
}

TEST(AdsManager, OnlyTheFirstManagerIsTheInstanceAndGetsTheNetwork) {
    testsupport::LogCapture quiet;
    AdsScene scene;
    scene.Wake();
    platform::SceneObject& later = scene.world.CreateObject("LaterAds");
    later.SetActive(false);
    auto& second = later.AddComponent<CAdsManager>();
    // The second manager gets the same provider list, so its null AdsProvider below comes from
    // being second and not from having nothing to choose.
    second.AdsProviders = scene.manager->AdsProviders;
    later.SetActive(true);
    EXPECT_EQ(CAdsManager::Instance.Get(), scene.manager);
    EXPECT_EQ(second.AdsProvider, nullptr);
    EXPECT_TRUE(later.IsDontDestroyOnLoad());
    // Without a network the request must end quietly: nothing reaches the provider that both lists
    // name.
    second.ShowLevelEndIntersitialAd();
    EXPECT_TRUE(scene.provider->Requests.empty());
    EXPECT_FALSE(second.GetIsAdsLoaded());
}

// GetPlacement and GetName treat an unmapped value differently: the first throws, the second falls
// back to the number as text, so 41 becomes "41". That fallback suits logging, while a request
// must never go out under a made-up name.
TEST(AdsManager, APlacementWithoutANetworkNameIsAProgrammingError) {
    for (EPlacementId bad :
         {EPlacementId::Invalid, EPlacementId::NextInvalid, static_cast<EPlacementId>(41)}) {
        SCOPED_TRACE(static_cast<int>(bad));
        EXPECT_THROW(CPlacementMapper::GetPlacement(bad), platform::NotImplementedError);
    }
    EXPECT_EQ(CPlacementMapper::GetName(EPlacementId::GenericBanner), "GenericBanner");
    EXPECT_EQ(CPlacementMapper::GetName(static_cast<EPlacementId>(41)), "41");
}

}  // namespace
