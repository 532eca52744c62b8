/*
 * Checks the mapping from a window cursor, measured from the top-left with y downwards, to
 * framebuffer pixels measured from the bottom-left, and the mapping back.
 */
#include "platform/host/PointerPixels.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(PointerPixels, WindowCursorBecomesFramebufferPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        Vec2 cursor;
        PixelScale scale;
        Vec2 expected;
    };
    // On the dense screen y = 900 leaves 960 - 900 = 60 units to the bottom, which is 120 pixels.
    const Case cases[] = {
        {"top-left corner is the top of the screen", {0, 0}, {540, 960, 540, 960}, {0, 960}},
        {"y grows upwards", {100, 900}, {540, 960, 540, 960}, {100, 60}},
        {"a dense screen has two pixels per window unit",
         {100, 900},
         {540, 960, 1080, 1920},
         {200, 120}},
        {"a minimised window maps to the origin", {100, 900}, {0, 0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 got = WindowToPixels(c.cursor, c.scale);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
        // And back, where there is a window to go back to.
        const Vec2 back = PixelsToWindow(got, c.scale);
        // A window of size zero has lost the cursor position, so the way back gives the origin
        // too.
        const Vec2 cursor = c.scale.WindowWidth > 0 ? c.cursor : Vec2{0, 0};
        EXPECT_FLOAT_EQ(back.x, cursor.x);
        EXPECT_FLOAT_EQ(back.y, cursor.y);
    }
}

}  // namespace
