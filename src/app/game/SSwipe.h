#pragma once
// What a release of the primary pointer reports as a swipe, worked out from the movement since
// the press alone, so that it can be checked without a world.
#include "platform/core/Math.h"

enum class ESwipeDirection { None = 0, Up = 1, Down = 2 };

struct SSwipe {
    bool IsSwipe = false;   // OnSwipe(AngleDeg) is reported
    float AngleDeg = 0.0f;  // bearing clockwise from straight up, in [0, 360)
    ESwipeDirection Direction = ESwipeDirection::None;  // OnSwipeUp / OnSwipeDown is reported
    float DirectionAngleDeg = 0.0f;                     // the angle given with it

    bool operator==(const SSwipe&) const = default;
};

// Pixels, y up; the thresholds are in pixels and do not depend on the screen size.
inline constexpr float SwipeMinSec = 0.001f;  // a shorter touch is a tap
inline constexpr float SwipeMaxSec = 0.25f;   // a longer one is a drag
inline constexpr float SwipeVerticalPx = 50.0f;

// Whether a press and release `duration_sec` apart are quick enough for a swipe and not a tap.
inline bool IsSwipeDuration(float duration_sec) {
    return duration_sec > SwipeMinSec && duration_sec <= SwipeMaxSec;
}

// The bearing of a movement: up 0, right 90, down 180, left 270.
float SwipeBearingDeg(platform::Vec2 delta_px);
// The swipe of a touch that moved by `delta_px` between press and release `duration_sec` apart.
SSwipe DetectSwipe(platform::Vec2 delta_px, float duration_sec);
