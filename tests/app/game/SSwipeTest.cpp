/*
 * Feeds hand-made movements to DetectSwipe and SwipeBearingDeg and checks the fields of the
 * resulting SSwipe. Only, Up and Down build the expected results, so a table row reads as
 * movement, seconds, result. The limits are pinned from both sides: vertical travel must exceed
 * 50, and the touch must last longer than 0.001 s and at most 0.25 s. The second table aims by
 * bearing, to place flat swipes a little above and below level.
 */
#include "app/game/SSwipe.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Vec2;

namespace {

// A movement of `length` pixels at a bearing clockwise from straight up.
Vec2 AtBearing(float bearing_deg, float length) {
    // Bearing 0 points along +y, so sine gives x and cosine gives y: 90 degrees at length 60 is
    // about (60, 0).
    const float r = bearing_deg * platform::Deg2Rad;
    return {std::sin(r) * length, std::cos(r) * length};
}

// The direction fields keep their defaults, so a row using this also checks that a swipe without a
// direction leaves them unset.
SSwipe Only(float angle) { return {.IsSwipe = true, .AngleDeg = angle}; }
// The reported angle is passed separately because folding changes it: a bearing of 260 is reported
// as -90.
SSwipe Up(float angle, float reported) { return {true, angle, ESwipeDirection::Up, reported}; }
SSwipe Down(float angle) { return {true, angle, ESwipeDirection::Down, angle}; }

TEST(GameManagerSwipe, ReportsBearingAndDirection) {
    struct Case {
        const char* name;
        Vec2 delta;
        float seconds;
        SSwipe expected;
    };
    const Case cases[] = {
        {"quick up", {0, 60}, 0.1f, Up(0, 0)},
        {"quick down", {0, -60}, 0.1f, Down(180)},
        {"quick right, flat", {60, 0}, 0.1f, Up(90, 90)},
        {"quick left, flat", {-60, 0}, 0.1f, Up(270, 270)},
        {"short up", {0, 40}, 0.1f, Only(0)},
        {"short right", {40, 0}, 0.1f, Only(90)},
        {"short down", {0, -40}, 0.1f, Only(180)},
        {"exactly 50 up is not up", {0, 50}, 0.1f, Only(0)},
        {"just over 50 up", {0, 50.5f}, 0.1f, Up(0, 0)},
        {"exactly 50 down, long enough: down-ish bearing reports nothing",
         {10, -50},
         0.1f,
         Only(SwipeBearingDeg({10, -50}))},
        {"up-right diagonal", {60, 60}, 0.2f, Up(45, 45)},
        {"at the longest quick touch", {0, 60}, 0.25f, Up(0, 0)},
        {"just quicker than a tap", {0, 60}, 0.0011f, Up(0, 0)},
        {"too slow", {0, 60}, 0.26f, {}},
        {"a tap", {0, 60}, 0.001f, {}},
        {"no time at all", {60, 0}, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SSwipe got = DetectSwipe(c.delta, c.seconds);
        EXPECT_EQ(got.IsSwipe, c.expected.IsSwipe);
        EXPECT_NEAR(got.AngleDeg, c.expected.AngleDeg, 1e-3f);
        EXPECT_EQ(got.Direction, c.expected.Direction);
        EXPECT_NEAR(got.DirectionAngleDeg, c.expected.DirectionAngleDeg, 1e-3f);
    }
}

TEST(GameManagerSwipe, StraightUpReadsZeroNotMinusZero) {
    // 0.0 and -0.0 compare equal, so the table above cannot tell them apart; the sign bit can.
    EXPECT_FALSE(std::signbit(SwipeBearingDeg({0, 60})));
    EXPECT_FALSE(std::signbit(DetectSwipe({0, 60}, 0.1f).DirectionAngleDeg));
}

// Long flat swipes that lean a little below level still count as up, folded onto the side;
// steeper ones report only the bearing.
TEST(GameManagerSwipe, FlatSwipesJustBelowLevelFoldOntoTheSide) {
    struct Case {
        const char* name;
        float bearing_deg;
        SSwipe expected;
    };
    const Case cases[] = {
        {"100 deg: right, slightly down", 100, Up(100, 90)},
        {"104.9 deg: inside the right fold", 104.9f, Up(104.9f, 90)},
        {"120 deg: too steep", 120, Only(120)},
        {"260 deg: left, slightly down", 260, Up(260, -90)},
        {"255.1 deg: inside the left fold", 255.1f, Up(255.1f, -90)},
        {"240 deg: too steep", 240, Only(240)},
        {"80 deg: right, slightly up", 80, Up(80, 80)},
        {"280 deg: left, slightly up", 280, Up(280, 280)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vertical part is 60 times the cosine: about -10.4 at 100 degrees and -30 at 120.
        // Beyond 50 either way, the row would test vertical travel and not the fold.
        const Vec2 delta = AtBearing(c.bearing_deg, 60.0f);
        ASSERT_LE(std::fabs(delta.y), 50.0f) << "the case must stay within the vertical band";
        const SSwipe got = DetectSwipe(delta, 0.1f);
        EXPECT_TRUE(got.IsSwipe);
        EXPECT_NEAR(got.AngleDeg, c.expected.AngleDeg, 1e-3f);
        EXPECT_EQ(got.Direction, c.expected.Direction);
        EXPECT_NEAR(got.DirectionAngleDeg, c.expected.DirectionAngleDeg, 1e-3f);
    }
}

}  // namespace
