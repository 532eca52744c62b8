#pragma once
// Which screen event releases the level in instant launch mode.
enum class EStartMode {
    FirstTouchToStart = 0,     // the first touch that enters the screen
    TabAndReleaseToStart = 1,  // a full tap
};
