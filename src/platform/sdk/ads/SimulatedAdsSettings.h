#pragma once
// How the simulated ads network behaves: how fast and how often ads load, how long they run,
// and what becomes of each shown ad, so that a test or a headless run can script every path.
// Content sets them on the network's component; `--ads` on the command line overrides them.
namespace platform {

class FieldReader;

// What becomes of a shown interstitial.
enum class InterstitialOutcome {
    Shown,           // displayed; closed when its close button (after CloseButtonDelaySec) is hit
    ClosedByViewer,  // displayed, and the viewer closes it as soon as the close button shows
    FailsToDisplay,  // a display failure is reported instead
    NeverShows,      // nothing at all is reported
};

// What becomes of a shown rewarded video.
enum class RewardedOutcome {
    Watched,         // displayed, played to its end, rewarded, hidden
    ClosedEarly,     // displayed, and the viewer skips it as soon as it may: hidden, no reward
    FailsToDisplay,  // a display failure is reported instead
    NeverShows,      // nothing at all is reported
};

struct SimulatedAdsSettings {
    // From a load request to its outcome; a load that is not filled tries again after as long.
    float LoadDelaySec = 1.0f;
    // The chance that a load gets an ad (0: never, 1: always).
    float FillRate = 1.0f;
    // From a show request to the ad on the screen.
    float OpenDelaySec = 0.25f;
    // An ad's close button shows this long after it is displayed.
    float CloseButtonDelaySec = 5.0f;
    float RewardedVideoSec = 15.0f;
    // A rewarded video that was watched closes itself this long after it paid.
    float RewardedEndCardSec = 1.0f;
    // A shown banner gets a new ad this often.
    float BannerRefreshSec = 30.0f;
    // The reward a watched video pays.
    int RewardAmount = 1;
    // The viewer taps every ad once, a second after it is displayed (a click is reported).
    bool ViewerClicks = false;
    InterstitialOutcome Interstitial = InterstitialOutcome::Shown;
    RewardedOutcome Rewarded = RewardedOutcome::Watched;

    // Fields of the same names ("InterstitialOutcome" and "RewardedOutcome" for the last two);
    // a value out of range is reported and clamped.
    void Read(FieldReader& fields);
};

}  // namespace platform
