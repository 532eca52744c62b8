#pragma once
// Builds the frame's soft round quads on the CPU: camera-facing particles and ground-lying blob
// shadows, four vertices each, into lists that keep their storage from frame to frame.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class ParticleSystem;
struct FrameView;

struct QuadVertex {
    Vec3 Position{0.0f};
    Vec2 Uv{0.0f};
    Vec4 Color{1.0f};
};

class BillboardBuilder {
public:
    void Clear() { vertices_.clear(); }
    // Every live particle, facing the camera, its colour fading over the last third of its life.
    void AddParticles(const ParticleSystem& system, const FrameView& view);
    // A flat dark disc on the ground under `position`.
    void AddShadow(const Vec3& position, float radius, float opacity, float ground_height);

    const std::vector<QuadVertex>& Vertices() const { return vertices_; }
    std::size_t QuadCount() const { return vertices_.size() / 4; }

private:
    void AddQuad(const Vec3& centre, const Vec3& half_right, const Vec3& half_up,
                 const Vec4& color);

    std::vector<QuadVertex> vertices_;
};

}  // namespace platform
