/*
 * Hands each setting to the field reader together with the range or the list of names it may take,
 * so the simulated network works with bounded times and known outcomes.
 */
#include "platform/sdk/ads/SimulatedAdsSettings.h"

#include "platform/scene/FieldReader.h"

namespace platform {

namespace {
// One hour, the upper bound of every duration here: a LoadDelaySec of 5000 comes out as 3600.
constexpr float LongestSec = 3600.0f;
}  // namespace

void SimulatedAdsSettings::Read(FieldReader& fields) {
    fields.ReadClamped("LoadDelaySec", LoadDelaySec, 0.0f, LongestSec);
    // A probability, so 1.5 becomes 1 and every load is filled.
    fields.ReadClamped("FillRate", FillRate, 0.0f, 1.0f);
    fields.ReadClamped("OpenDelaySec", OpenDelaySec, 0.0f, LongestSec);
    fields.ReadClamped("CloseButtonDelaySec", CloseButtonDelaySec, 0.0f, LongestSec);
    fields.ReadClamped("RewardedVideoSec", RewardedVideoSec, 0.0f, LongestSec);
    fields.ReadClamped("RewardedEndCardSec", RewardedEndCardSec, 0.0f, LongestSec);
    // A banner that refreshed every frame would only flicker.
    fields.ReadClamped("BannerRefreshSec", BannerRefreshSec, 1.0f, LongestSec);
    fields.Read("RewardAmount", RewardAmount);
    fields.Read("ViewerClicks", ViewerClicks);
    // The text has to be one of these names. An outcome added to the enum needs an entry here too,
    // or content cannot select it.
    fields.ReadEnum("InterstitialOutcome", Interstitial,
                    {{InterstitialOutcome::Shown, "Shown"},
                     {InterstitialOutcome::ClosedByViewer, "ClosedByViewer"},
                     {InterstitialOutcome::FailsToDisplay, "FailsToDisplay"},
                     {InterstitialOutcome::NeverShows, "NeverShows"}});
    fields.ReadEnum("RewardedOutcome", Rewarded,
                    {{RewardedOutcome::Watched, "Watched"},
                     {RewardedOutcome::ClosedEarly, "ClosedEarly"},
                     {RewardedOutcome::FailsToDisplay, "FailsToDisplay"},
                     {RewardedOutcome::NeverShows, "NeverShows"}});
}

}  // namespace platform
