/*
 * Prepares the bound framebuffer for a new frame.
 */
#include "platform/render/gl/GlFrame.h"

#include "platform/render/gl/GlHeaders.h"

namespace platform::GlFrame {

void Begin(int width, int height, const Vec3& clear_color) {
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, and blended passes leave it off; without this the old depth
    // would survive.
    glDepthMask(GL_TRUE);
    glClearColor(clear_color.r, clear_color.g, clear_color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Finish() { glFinish(); }

}  // namespace platform::GlFrame
