/*
 * Gives each particle a square around its position with a corner radius of half its side, which
 * makes it a circle.
 */
#include "platform/ui/draw/ParticlePainter.h"

#include "platform/ui/UiParticleSystem.h"
#include "platform/ui/draw/UiDrawWriter.h"

namespace platform {

void ParticlePainter::Paint(UiDrawWriter& writer, const UiParticleSystem& system,
                            const Vec4& color) {
    for (const UiParticle& particle : system.Particles()) {
        const float half = 0.5f * system.SizeNow(particle);
        // Written as a negation so that a NaN size is skipped too.
        if (!(half > 0.0f)) continue;
        Vec4 faded = color;
        faded.a *= 1.0f - UiParticleSystem::Age(particle);
        const Rect disc{particle.Position - Vec2(half), particle.Position + Vec2(half)};
        writer.RoundedQuad(disc, disc, half, faded);
    }
}

}  // namespace platform
