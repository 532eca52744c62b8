/*
 * Converts points by scaling each axis with the ratio of the two sizes and flipping y, so each
 * function undoes the other while all sizes are positive.
 */
#include "platform/host/PointerPixels.h"

namespace platform {

Vec2 WindowToPixels(Vec2 cursor, const PixelScale& scale) {
    if (scale.WindowWidth <= 0 || scale.WindowHeight <= 0) return {0.0f, 0.0f};
    const float sx = static_cast<float>(scale.FramebufferWidth) / scale.WindowWidth;
    const float sy = static_cast<float>(scale.FramebufferHeight) / scale.WindowHeight;
    // A 540x960 window on a 1080x1920 framebuffer takes cursor (100, 200) to (200, 1920 - 400),
    // which is (200, 1520).
    return {cursor.x * sx, static_cast<float>(scale.FramebufferHeight) - cursor.y * sy};
}

Vec2 PixelsToWindow(Vec2 pixels, const PixelScale& scale) {
    if (scale.FramebufferWidth <= 0 || scale.FramebufferHeight <= 0) return {0.0f, 0.0f};
    const float sx = static_cast<float>(scale.WindowWidth) / scale.FramebufferWidth;
    const float sy = static_cast<float>(scale.WindowHeight) / scale.FramebufferHeight;
    return {pixels.x * sx, (static_cast<float>(scale.FramebufferHeight) - pixels.y) * sy};
}

}  // namespace platform
