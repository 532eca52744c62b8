/*
 * Appends quads to one shared vertex list, four vertices at a time, for particles and shadows
 * alike. Both paths only work out a centre, two half axes and a colour; AddQuad lays out the
 * corners.
 */
#include "platform/render/BillboardBuilder.h"

#include "platform/render/FrameView.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

void BillboardBuilder::AddQuad(const Vec3& centre, const Vec3& half_right, const Vec3& half_up,
                               const Vec4& color) {
    // The corners run round the quad's edge, not in a zigzag, and whoever indexes the quads
    // depends on this order.
    vertices_.push_back({centre - half_right - half_up, {0.0f, 0.0f}, color});
    vertices_.push_back({centre + half_right - half_up, {1.0f, 0.0f}, color});
    vertices_.push_back({centre + half_right + half_up, {1.0f, 1.0f}, color});
    vertices_.push_back({centre - half_right + half_up, {0.0f, 1.0f}, color});
}

void BillboardBuilder::AddParticles(const ParticleSystem& system, const FrameView& view) {
    for (const Particle& particle : system.Particles()) {
        // A particle with no start lifetime counts as spent and gets alpha 0 instead of a division
        // by zero.
        const float life = particle.StartLifetime > 0.0f
                               ? particle.RemainingLifetime / particle.StartLifetime
                               : 0.0f;
        Vec4 color = particle.StartColor;
        // Half the life left gives 1.5, clamped to full alpha; a tenth left gives 0.3.
        color.a *= Clamp01(life * 3.0f);
        const float half = 0.5f * particle.StartSize;
        AddQuad(system.WorldPosition(particle), view.CameraRight * half, view.CameraUp * half,
                color);
    }
}

void BillboardBuilder::AddShadow(const Vec3& position, float radius, float opacity,
                                 float ground_height) {
    // Lifted a little so that the ground does not fight it for depth.
    const Vec3 centre{position.x, ground_height + 0.02f, position.z};
    AddQuad(centre, {radius, 0.0f, 0.0f}, {0.0f, 0.0f, radius}, {0.0f, 0.0f, 0.0f, opacity});
}

}  // namespace platform
