/*
 * Reads the ads network's state and answers with whether an ad is up and where to tap.
 */
#include "main/autoplay/AdBreakPlayer.h"

#include "platform/scene/World.h"
#include "platform/sdk/ads/SimulatedAdsNetwork.h"

AdBreakPlayer::Step AdBreakPlayer::Act(const platform::World& world) {
    using Network = platform::SimulatedAdsNetwork;
    const Network* network = Network::Instance.Get();
    if (!network || network->GetFullScreenAd() == Network::FullScreenAd::None) return {};
    Step step;
    step.AdShowing = true;
    if (network->GetFullScreenAd() != Network::FullScreenAd::Interstitial) return step;
    const double now = world.Time().TimeSinceStart();
    // A negative time means no tap yet. After a tap at 5.0 s the next is due at 6.0 s.
    if (last_tap_sec_ >= 0.0 && now - last_tap_sec_ < RetapAfterSec) return step;
    step.Tap = network->CloseButtonCentre();
    if (step.Tap) last_tap_sec_ = now;
    return step;
}
