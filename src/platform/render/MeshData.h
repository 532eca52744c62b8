#pragma once
// A triangle mesh as the CPU builds it (models, the track, the ground) and the renderer uploads
// it once: positions and normals in the mesh's own space, a colour per vertex (the models' flat
// palette colours), texture coordinates (the belt and road textures scroll along v).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct MeshVertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    Vec4 Color{1.0f};
    Vec2 Uv{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;  // three per triangle, counter-clockwise seen from outside
    // Grows whenever the mesh is rebuilt, so that the renderer uploads it again.
    std::uint64_t Revision = 0;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
    bool Empty() const { return Indices.empty(); }
};

}  // namespace platform
