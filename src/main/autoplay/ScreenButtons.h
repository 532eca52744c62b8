#pragma once
// Where the game's buttons are on the screen, found from their RectTransforms through the
// gameplay UI and the settings panel, so that the bot (or a test) taps them as a finger would.
#include <optional>

#include "platform/core/Math.h"

enum class EScreenButton {
    Play,      // the menu's "tap to play" badge
    Settings,  // the menu's settings button
    Next,
    Multiply,  // "Win 3X"
    Restart,
    Skip,
    SettingsClose,
    SoundToggle,
    VibrationToggle,
    AdsToggle,
};

class ScreenButtons {
public:
    // The centre of `button` in screen pixels; empty while it is not on the screen.
    static std::optional<platform::Vec2> Centre(EScreenButton button);
};
