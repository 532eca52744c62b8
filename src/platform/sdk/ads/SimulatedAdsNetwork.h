#pragma once
// A stand-in for an ads network in test mode, which behaves like a real one: ads load after a
// delay (filled at the fill rate), showing one uses it up and the next loads once it is over; an
// interstitial covers the game until its close button (after five seconds) is hit; a rewarded
// video runs for fifteen seconds with a countdown and pays only when watched to its end
// (displayed, reward, hidden, in that order); a banner shows at the bottom and refreshes. Every
// outcome reaches the registered listeners from the network's own frame, never from inside a
// show request, as a real network's callbacks would. The settings script each path; the view
// draws the ads (the network works without one, unseen).
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/ads/AdSlot.h"
#include "platform/sdk/ads/IAdsProvider.h"
#include "platform/sdk/ads/SimulatedAdView.h"
#include "platform/sdk/ads/SimulatedAdsSettings.h"

namespace platform {

class SimulatedAdsNetwork : public Component, public IAdsProvider {
public:
    // The error numbers of failed displays.
    static constexpr int ErrorNotLoaded = 1;
    static constexpr int ErrorAlreadyShowing = 2;
    static constexpr int ErrorDisplayFailed = 3;

    // The last network created.
    static inline Ref<SimulatedAdsNetwork> Instance;

    // Settings (a JSON object of the settings' fields) that every network created from now on
    // takes over its content's, as `--ads` asks; an empty text drops them. False with `error`
    // naming the field and what is wrong; the settings in force then stay.
    static bool UseSettingsOverride(std::string_view json, std::string& error);

    enum class FullScreenAd { None, Interstitial, RewardedVideo };
    FullScreenAd GetFullScreenAd() const;
    bool IsCloseButtonShown() const { return showing_ && showing_->CloseShown; }
    bool IsBannerShown() const { return banner_shown_; }
    // The close button's centre in screen pixels, while it shows on a view.
    std::optional<Vec2> CloseButtonCentre() const;
    // What the close button does: the full-screen ad goes (a rewarded video not watched to its
    // end pays nothing). Nothing happens before the button shows.
    void CloseFullScreenAd();
    // What a tap on the ad does: a click is reported.
    void ClickFullScreenAd();

    // --- IAdsProvider ---
    bool GetIsBannerReady() override { return banner_.IsReady(); }
    bool GetIsRewardedVideoReady() override { return rewarded_.IsReady(); }
    bool GetIsIntersitialVideoReady() override { return interstitial_.IsReady(); }
    void ShowRewardedVideo(CRewardedAdsShowParamsBase param) override;
    void RegisterRewaredVideoListener(IRewardedVideoAdListener* callback) override {
        rewarded_listener_ = callback;
    }
    void ShowIntersitialAd(CIntersitialAdsShowParamsBase param) override;
    void RegisterIntersitialListener(IIntersitialAdListener* callback) override {
        interstitial_listener_ = callback;
    }
    void ShowBannerAd(CBannerAdsShowParamsBase param) override;
    void RegisterBannerListener(IBannerAdListener* callback) override {
        banner_listener_ = callback;
    }

    // Fields: the settings' (SimulatedAdsSettings::Read) and "View", the overlay that draws.
    void ReadFields(FieldReader& fields) override;
    // Starts loading one ad of each kind.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    SimulatedAdsSettings Settings;
    Ref<SimulatedAdView> View;

private:
    enum class Request { None, Interstitial, RewardedVideo };
    struct Showing {
        FullScreenAd Kind = FullScreenAd::None;
        std::string AdId;
        double SinceSec = 0.0;
        bool CloseShown = false;
        bool Clicked = false;
        bool Paid = false;
        double PaidSec = 0.0;
    };

    double Now() const;
    AdSlot& SlotOf(FullScreenAd kind);
    void ServeRequest(double now);
    void Display(FullScreenAd kind, double now);
    void FailDisplay(FullScreenAd kind, const std::string& ad_id, int error);
    void StepShowing(double now);
    void StepInterstitial(double now);
    void StepRewardedVideo(double now);
    void RevealCloseButton();
    void Close(double now);
    void StepBanner(double now);
    void ShowBannerNow(double now);
    void ReportClick(FullScreenAd kind, const std::string& ad_id);

    AdSlot interstitial_{"interstitial"};
    AdSlot rewarded_{"rewarded"};
    AdSlot banner_{"banner"};
    Random rng_;
    Request request_ = Request::None;
    double request_sec_ = 0.0;
    bool banner_requested_ = false;
    bool banner_shown_ = false;
    double banner_refresh_sec_ = 0.0;
    std::optional<Showing> showing_;
    IRewardedVideoAdListener* rewarded_listener_ = nullptr;
    IIntersitialAdListener* interstitial_listener_ = nullptr;
    IBannerAdListener* banner_listener_ = nullptr;
};

}  // namespace platform
