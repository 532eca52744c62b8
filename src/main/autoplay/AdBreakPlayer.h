#pragma once
// What the bot does while the ads network covers the game: it closes an interstitial by tapping
// its close button as soon as that shows, and waits out a rewarded video (whose close button
// would forfeit the reward). While a full-screen ad is up the bot does nothing else.
#include <optional>

#include "platform/core/Math.h"

namespace platform {
class World;
}

class AdBreakPlayer {
public:
    // A close button that did not react to a tap gets another one after this long.
    static constexpr double RetapAfterSec = 1.0;

    struct Step {
        bool AdShowing = false;
        std::optional<platform::Vec2> Tap;  // where to tap now, in screen pixels
    };

    Step Act(const platform::World& world);

private:
    double last_tap_sec_ = -1.0;
};
