#pragma once
// Window cursor coordinates (origin top-left, y down, in window units) to the pixels the
// engine's input uses (origin bottom-left, y up, in framebuffer pixels). The two differ on
// high-density screens, where one window unit covers several pixels.
#include "platform/core/Math.h"

namespace platform {

struct PixelScale {
    int WindowWidth = 0;
    int WindowHeight = 0;
    int FramebufferWidth = 0;
    int FramebufferHeight = 0;
};

// A zero-sized window (minimised) maps every point to the origin.
Vec2 WindowToPixels(Vec2 cursor, const PixelScale& scale);
// The way back: engine pixels to window units from the top-left. A zero-sized framebuffer maps
// every point to the origin.
Vec2 PixelsToWindow(Vec2 pixels, const PixelScale& scale);

}  // namespace platform
