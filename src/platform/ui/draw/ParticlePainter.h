#pragma once
// Draws a UI particle effect into a draw list: each live particle a soft-edged disc in the
// effect's colour, fading out with age. The writer's transform maps world units to the screen.
#include "platform/core/Math.h"

namespace platform {

class UiParticleSystem;
class UiDrawWriter;

class ParticlePainter {
public:
    static void Paint(UiDrawWriter& writer, const UiParticleSystem& system, const Vec4& color);
};

}  // namespace platform
