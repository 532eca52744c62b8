/*
 * Plays the part of an ads network inside the game, with load delays, fill rate and outcomes taken
 * from the settings. Show calls only record a request; Update then advances the ad slots, serves
 * the request, steps the ad on screen and finally handles the banner. Interstitials and rewarded
 * videos share one pending request and one place on the screen, while the banner runs beside them.
 * All timing uses unscaled time, so changing the game's time scale does not stretch an ad.
 * Outcomes reach the game through the registered listeners, and the view is optional throughout.
 */
#include "platform/sdk/ads/SimulatedAdsNetwork.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/content/ContentJsonParser.h"
#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

namespace {

// After a display, the viewer who clicks does so this long after.
constexpr double ClickAfterSec = 1.0;

// One override for the whole process, shared by every network component; an empty optional means
// that content settings apply unchanged.
std::optional<ContentJson>& SettingsOverride() {
    static std::optional<ContentJson> json;
    return json;
}

// Reads `json` over `settings`; what is wrong goes to `report`, an unknown field as a warning.
void ReadOverride(const ContentJson& json, SimulatedAdsSettings& settings, ContentReport& report) {
    JsonFieldReader reader(json, {"--ads", ""}, report);
    settings.Read(reader);
    reader.WarnUnread();
}

}  // namespace

// Tries the JSON on scratch settings and stores it only if that gives neither errors nor warnings,
// so a misspelt field is refused instead of ignored. On failure the earlier override stays. The
// stored value takes effect in ReadFields, so it must be set before the component is read.
bool SimulatedAdsNetwork::UseSettingsOverride(std::string_view json, std::string& error) {
    if (json.empty()) {
        SettingsOverride().reset();
        return true;
    }
    ContentJson parsed;
    if (!ContentJsonParser::Parse(json, parsed, error)) return false;
    if (!parsed.is_object()) {
        error = "--ads wants a JSON object of settings, such as {\"FillRate\": 0.5}";
        return false;
    }
    SimulatedAdsSettings scratch;
    ContentReport report;
    ReadOverride(parsed, scratch, report);
    if (report.HasErrors() || !report.Warnings().empty()) {
        error = report.HasErrors() ? report.Errors().front() : report.Warnings().front();
        return false;
    }
    SettingsOverride() = std::move(parsed);
    return true;
}

void SimulatedAdsNetwork::ReadFields(FieldReader& fields) {
    Settings.Read(fields);
    fields.Read("View", View);
    // Applied after the content's own values so that it wins; fields it does not name keep what
    // content gave. The report is dropped because UseSettingsOverride has already tried the same
    // JSON.
    if (const std::optional<ContentJson>& json = SettingsOverride()) {
        ContentReport report;
        ReadOverride(*json, Settings, report);
    }
}

void SimulatedAdsNetwork::Awake() {
    Instance = Ref<SimulatedAdsNetwork>(this);
    // A generator of its own, so that ads do not change what the game draws from the world's.
    rng_.Seed(Rng().Seed() ^ 0xad5ad5ad5ull);
    // The view may not have added its fallback creative yet. The slot raises a count of zero to
    // one, which matches the view's fallback to index 0.
    const int creatives = View.Get() ? View->CreativeCount() : 1;
    const double now = Now();
    for (AdSlot* slot : {&interstitial_, &rewarded_, &banner_}) {
        slot->SetCreativeCount(creatives);
        slot->Load(now, Settings);
    }
    if (SimulatedAdView* view = View.Get()) {
        view->OnCloseTapped = [this] { CloseFullScreenAd(); };
        view->OnAdTapped = [this] { ClickFullScreenAd(); };
        view->OnBannerTapped = [this] {
            // During a refresh the slot keeps the old id until the next ad arrives, and Update
            // shows that ad in the same step, so the id reported is that of the banner on screen.
            if (banner_shown_ && banner_listener_)
                banner_listener_->OnBannerAdClicked(banner_.AdId());
        };
    }
}

void SimulatedAdsNetwork::OnDestroy() {
    // The callbacks capture this, and the view can outlive this component, so they are cleared
    // here.
    if (SimulatedAdView* view = View.Get()) {
        view->OnCloseTapped = {};
        view->OnAdTapped = {};
        view->OnBannerTapped = {};
    }
}

double SimulatedAdsNetwork::Now() const { return Time().UnscaledTimeSinceStart(); }

AdSlot& SimulatedAdsNetwork::SlotOf(FullScreenAd kind) {
    return kind == FullScreenAd::RewardedVideo ? rewarded_ : interstitial_;
}

SimulatedAdsNetwork::FullScreenAd SimulatedAdsNetwork::GetFullScreenAd() const {
    return showing_ ? showing_->Kind : FullScreenAd::None;
}

std::optional<Vec2> SimulatedAdsNetwork::CloseButtonCentre() const {
    if (!IsCloseButtonShown() || !View.Get()) return std::nullopt;
    return View->CloseButtonCentre();
}

// ---- requests ---------------------------------------------------------------------------

void SimulatedAdsNetwork::ShowIntersitialAd(CIntersitialAdsShowParamsBase param) {
    Log::Info("ads network: interstitial requested at " + param.Placement + ", level " +
              std::to_string(param.Level));
    // There is a single pending request: asking for another full-screen ad before this one is
    // served replaces it and restarts the opening delay.
    request_ = Request::Interstitial;
    request_sec_ = Now();
}

void SimulatedAdsNetwork::ShowRewardedVideo(CRewardedAdsShowParamsBase param) {
    Log::Info("ads network: rewarded video requested at " + param.Placement + ", level " +
              std::to_string(param.Level));
    request_ = Request::RewardedVideo;
    request_sec_ = Now();
}

void SimulatedAdsNetwork::ShowBannerAd(CBannerAdsShowParamsBase param) {
    Log::Info("ads network: banner requested at " + param.Placement);
    // Served in the next Update without the opening delay; several calls before then count as one.
    banner_requested_ = true;
}

void SimulatedAdsNetwork::Update() {
    const double now = Now();
    // Slots step before the request is served, so an ad that arrives in this frame can also open
    // in it.
    for (AdSlot* slot : {&interstitial_, &rewarded_}) slot->Step(now, Settings, rng_);
    // An arrival while the banner is shown completes a refresh, so the new ad replaces the old one
    // at once. Before the first request it just waits in the slot.
    if (banner_.Step(now, Settings, rng_) && banner_shown_) ShowBannerNow(now);
    ServeRequest(now);
    StepShowing(now);
    StepBanner(now);
}

void SimulatedAdsNetwork::ServeRequest(double now) {
    if (request_ == Request::None || now - request_sec_ < Settings.OpenDelaySec) return;
    const FullScreenAd kind = request_ == Request::RewardedVideo ? FullScreenAd::RewardedVideo
                                                                 : FullScreenAd::Interstitial;
    // Cleared before any listener is called, so a new request made from a callback is not wiped
    // out.
    request_ = Request::None;
    AdSlot& slot = SlotOf(kind);
    const bool rewarded = kind == FullScreenAd::RewardedVideo;
    const bool never_shows = rewarded ? Settings.Rewarded == RewardedOutcome::NeverShows
                                      : Settings.Interstitial == InterstitialOutcome::NeverShows;
    const bool fails = rewarded ? Settings.Rewarded == RewardedOutcome::FailsToDisplay
                                : Settings.Interstitial == InterstitialOutcome::FailsToDisplay;
    // The order of the checks matters: an occupied screen comes first, then a missing ad, and only
    // a ready ad reaches the scripted outcomes. A request without a loaded ad therefore reports
    // ErrorNotLoaded even when the settings say that ads never show.
    if (showing_) {
        FailDisplay(kind, slot.AdId(), ErrorAlreadyShowing);
    } else if (!slot.IsReady()) {
        FailDisplay(kind, "none", ErrorNotLoaded);
    } else if (never_shows) {
        // No listener is called, and the ad stays ready for the next request.
        Log::Info("ads network: the request is lost, as scripted");
    } else if (fails) {
        // The failed ad is used up and the next load starts. Releasing changes only the slot's
        // state and due time, so AdId still names the failed ad in the report below.
        slot.Use();
        slot.Release(now, Settings);
        FailDisplay(kind, slot.AdId(), ErrorDisplayFailed);
    } else {
        Display(kind, now);
    }
}

void SimulatedAdsNetwork::Display(FullScreenAd kind, double now) {
    AdSlot& slot = SlotOf(kind);
    slot.Use();
    // Set before the view and the listener are called, so a listener that asks what is showing
    // already gets this ad.
    showing_ = Showing{kind, slot.AdId(), now};
    if (SimulatedAdView* view = View.Get()) view->ShowFullScreen(slot.Creative());
    if (kind == FullScreenAd::RewardedVideo) {
        if (rewarded_listener_) rewarded_listener_->OnRewardedVideoDisplayed(slot.AdId());
    } else if (interstitial_listener_) {
        interstitial_listener_->OnIntersitialAdDisplayed(slot.AdId());
    }
}

void SimulatedAdsNetwork::FailDisplay(FullScreenAd kind, const std::string& ad_id, int error) {
    Log::Info("ads network: display failed, error " + std::to_string(error));
    if (kind == FullScreenAd::RewardedVideo) {
        if (rewarded_listener_) rewarded_listener_->OnRewardedVideoFailedToDisplay(ad_id, error);
    } else if (interstitial_listener_) {
        interstitial_listener_->OnIntersitialAdFailedToDisplay(ad_id, error);
    }
}

// ---- the ad on the screen -----------------------------------------------------------------

void SimulatedAdsNetwork::StepShowing(double now) {
    if (!showing_) return;
    // The click comes before the step that may close the ad, so it is still reported when both
    // fall in the same frame.
    if (Settings.ViewerClicks && !showing_->Clicked && now - showing_->SinceSec >= ClickAfterSec) {
        ClickFullScreenAd();
    }
    if (showing_->Kind == FullScreenAd::RewardedVideo) {
        StepRewardedVideo(now);
    } else {
        StepInterstitial(now);
    }
}

void SimulatedAdsNetwork::StepInterstitial(double now) {
    // Rounded up for display: with a delay of 5 seconds and 2.7 elapsed, 2.3 are left and the text
    // says 3. It says 1 until the time runs out.
    const double left = Settings.CloseButtonDelaySec - (now - showing_->SinceSec);
    if (left > 0.0) {
        if (View.Get())
            View->SetCountdown("Close in " + std::to_string(static_cast<int>(std::ceil(left))));
        return;
    }
    // Makes the reveal below happen once per ad. After that the ad waits for a tap, unless the
    // settings have the viewer close it straight away.
    if (showing_->CloseShown) return;
    RevealCloseButton();
    if (Settings.Interstitial == InterstitialOutcome::ClosedByViewer) Close(now);
}

void SimulatedAdsNetwork::StepRewardedVideo(double now) {
    const double played = now - showing_->SinceSec;
    // Once paid, the end card stays for RewardedEndCardSec and then closes by itself; a tap on the
    // close button can end it sooner.
    if (showing_->Paid) {
        if (now - showing_->PaidSec >= Settings.RewardedEndCardSec) Close(now);
        return;
    }
    const double left = Settings.RewardedVideoSec - played;
    if (left <= 0.0) {
        // Marking the ad as paid sends later steps into the end-card branch above, so the reward
        // is reported once per ad.
        showing_->Paid = true;
        showing_->PaidSec = now;
        if (View.Get()) View->SetCountdown("Reward earned!");
        RevealCloseButton();
        const CRewardBase reward{"coins", Settings.RewardAmount, true};
        if (rewarded_listener_)
            rewarded_listener_->OnReceivedRewardFromRewardedAd(showing_->AdId, reward);
        return;
    }
    if (View.Get()) {
        View->SetCountdown("Reward in " + std::to_string(static_cast<int>(std::ceil(left))));
    }
    // A video may be skipped once the close button shows, for nothing.
    if (!showing_->CloseShown && played >= Settings.CloseButtonDelaySec) {
        RevealCloseButton();
        // Closing here reports the video as hidden with no reward before it. If the close delay is
        // not shorter than the video, the payout branch returns first and this early close is
        // never reached.
        if (Settings.Rewarded == RewardedOutcome::ClosedEarly) Close(now);
    }
}

void SimulatedAdsNetwork::RevealCloseButton() {
    showing_->CloseShown = true;
    if (SimulatedAdView* view = View.Get()) view->ShowCloseButton(true);
}

void SimulatedAdsNetwork::CloseFullScreenAd() {
    // Taps that come before the button is revealed, or after the ad has gone, do nothing.
    if (showing_ && showing_->CloseShown) Close(Now());
}

void SimulatedAdsNetwork::ClickFullScreenAd() {
    // Real taps and the scripted viewer share this flag, so the listener hears of at most one
    // click per ad.
    if (!showing_ || showing_->Clicked) return;
    showing_->Clicked = true;
    ReportClick(showing_->Kind, showing_->AdId);
}

void SimulatedAdsNetwork::ReportClick(FullScreenAd kind, const std::string& ad_id) {
    if (kind == FullScreenAd::RewardedVideo) {
        if (rewarded_listener_) rewarded_listener_->OnRewardedVideoClicked(ad_id);
    } else if (interstitial_listener_) {
        interstitial_listener_->OnIntersitialAdClicked(ad_id);
    }
}

void SimulatedAdsNetwork::Close(double now) {
    // Everything settled before the listener hears of it: it may ask for the next ad at once.
    const Showing closed = *showing_;
    showing_.reset();
    // The next ad of this kind starts loading only now: with a load delay of 3 seconds, it is
    // ready no sooner than 3 seconds after the close.
    SlotOf(closed.Kind).Release(now, Settings);
    if (SimulatedAdView* view = View.Get()) view->HideFullScreen();
    if (closed.Kind == FullScreenAd::RewardedVideo) {
        if (rewarded_listener_) rewarded_listener_->OnRewardedVideoHidden(closed.AdId);
    } else if (interstitial_listener_) {
        interstitial_listener_->OnIntersitialAdHidden(closed.AdId);
    }
}

// ---- the banner ---------------------------------------------------------------------------

void SimulatedAdsNetwork::StepBanner(double now) {
    if (banner_requested_) {
        // Cleared whatever the outcome. A request that finds no ready banner fails once and is not
        // retried, so the game has to ask again.
        banner_requested_ = false;
        if (banner_shown_) return;  // one banner; it refreshes by itself
        if (!banner_.IsReady()) {
            if (banner_listener_)
                banner_listener_->OnBannerAdFailedToDisplay("none", ErrorNotLoaded);
            return;
        }
        banner_shown_ = true;
        ShowBannerNow(now);
        return;
    }
    // A refresh loads the next ad; the one on show stays until it arrives.
    if (banner_shown_ && banner_.GetState() == AdSlot::State::InUse && now >= banner_refresh_sec_) {
        // Releasing moves the slot to Loading, so the InUse test keeps this from restarting the
        // load in every frame. With a refresh of 30 seconds, a load delay of 2 and an ad that
        // fills at first try, a banner shown at 0 is released at about 30 and replaced at about
        // 32.
        banner_.Release(now, Settings);
    }
}

void SimulatedAdsNetwork::ShowBannerNow(double now) {
    banner_.Use();
    // Counted from the moment this ad appears, so the time spent loading adds to the interval
    // between banners.
    banner_refresh_sec_ = now + Settings.BannerRefreshSec;
    if (SimulatedAdView* view = View.Get()) view->ShowBanner(banner_.Creative());
    // Reported for each refreshed ad too, with its new id and no hidden callback for the one it
    // replaces.
    if (banner_listener_) banner_listener_->OnBannerAdDisplayed(banner_.AdId());
}

}  // namespace platform
