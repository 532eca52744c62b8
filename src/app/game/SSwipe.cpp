/*
 * Classifies a pointer release: the duration decides whether it is a swipe at all, then the
 * movement gives its bearing and, if far enough, an up or down direction.
 */
#include "app/game/SSwipe.h"

#include <cmath>

float SwipeBearingDeg(platform::Vec2 delta_px) {
    // atan2 counts counter-clockwise from the right. A move right gives a 0, b -90 and bearing 90;
    // a move left gives a 180, b 90 and bearing 270.
    const float a = std::atan2(delta_px.y, delta_px.x) * platform::Rad2Deg;
    const float b = a - 90.0f;
    // 0 - b rather than -b: straight up reads 0, not -0.
    return b > 0.0f ? 360.0f - b : 0.0f - b;
}

SSwipe DetectSwipe(platform::Vec2 delta_px, float duration_sec) {
    SSwipe swipe;
    if (!IsSwipeDuration(duration_sec)) return swipe;

    // Set before any distance test, so a quick 30 px move is a swipe with Direction None.
    swipe.IsSwipe = true;
    swipe.AngleDeg = SwipeBearingDeg(delta_px);
    const float angle = swipe.AngleDeg;
    auto report = [&swipe](ESwipeDirection direction, float angle_deg) {
        swipe.Direction = direction;
        swipe.DirectionAngleDeg = angle_deg;
    };

    if (delta_px.y > SwipeVerticalPx) {
        report(ESwipeDirection::Up, angle);
    } else if (delta_px.y < -SwipeVerticalPx) {
        report(ESwipeDirection::Down, angle);
    } else if (glm::length(delta_px) > SwipeVerticalPx) {
        // A long flat swipe still counts as "up" when it leans up, or only just below level.
        if ((angle >= 0.0f && angle <= 90.0f) || (angle >= 270.0f && angle <= 360.0f)) {
            report(ESwipeDirection::Up, angle);
        } else if (angle >= 255.0f && angle < 270.0f) {
            report(ESwipeDirection::Up, -90.0f);
        } else if (angle > 90.0f && angle <= 105.0f) {
            report(ESwipeDirection::Up, 90.0f);
        }
    }
    return swipe;
}
