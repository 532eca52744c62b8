#pragma once
// The start of a frame on whatever framebuffer is bound: the viewport and a cleared colour and
// depth.
#include "platform/core/Math.h"

namespace platform::GlFrame {

void Begin(int width, int height, const Vec3& clear_color);
// Waits until the GPU has finished what was submitted (benchmarks keep it out of their timing).
void Finish();

}  // namespace platform::GlFrame
