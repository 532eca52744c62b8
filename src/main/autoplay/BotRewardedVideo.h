#pragma once
// The rewarded-video network of a bot run that has no ads manager: every coin-multiplier video
// shows at once and pays after a second, with the status notifications a network would send,
// so that the bot's "Win 3X" goes through the app's real reward path. A scene that has its own
// ads manager keeps it.
#include "platform/routine/Routine.h"
#include "platform/scene/World.h"
#include "services/ads/CAdsManager.h"

class BotRewardedVideo : public CAdsManager {
public:
    static constexpr float WatchSec = 1.0f;

    // Adds one to the current scene unless an ads manager is there.
    static void EnsureNetwork(platform::World& world);

    bool GetHasRewardedVideoReady() override { return true; }
    void ShowCoinMultiplierRewardedVideoAd() override;

private:
    platform::Routine WatchCr();
};
