#pragma once
// Geometry checks for built meshes: every triangle's normal is its outward face normal, the
// surface is closed, and the volume it encloses.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/render/MeshData.h"
#include "platform/render/model/MeshBuilder.h"

namespace platform::mesh_check {

inline const MeshVertex& Corner(const MeshData& mesh, std::size_t triangle, int corner) {
    return mesh.Vertices[mesh.Indices[triangle * 3 + static_cast<std::size_t>(corner)]];
}

// Each vertex normal is the unit outward normal of its triangle's positions.
inline void ExpectFaceNormals(const MeshData& mesh) {
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vec3 n = MeshBuilder::OutwardNormal(
            Corner(mesh, t, 0).Position, Corner(mesh, t, 1).Position, Corner(mesh, t, 2).Position);
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << "triangle " << t << " is degenerate";
        for (int c = 0; c < 3; ++c) {
            ASSERT_LT(glm::distance(Corner(mesh, t, c).Normal, n), 1e-3f) << "triangle " << t;
        }
    }
}

// Closed and consistently wound: every edge a -> b of a triangle is met as b -> a by another.
inline void ExpectClosed(const MeshData& mesh) {
    using Key = std::tuple<float, float, float, float, float, float>;
    std::map<Key, int> edges;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        for (int c = 0; c < 3; ++c) {
            const Vec3 a = Corner(mesh, t, c).Position;
            const Vec3 b = Corner(mesh, t, (c + 1) % 3).Position;
            ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
            --edges[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) open += count != 0 ? 1 : 0;
    EXPECT_EQ(open, 0) << "edges without a reversed partner";
}

// Positive for outward-wound closed meshes.
inline float Volume(const MeshData& mesh) {
    double volume = 0.0;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vec3 a = Corner(mesh, t, 0).Position;
        const Vec3 b = Corner(mesh, t, 1).Position;
        const Vec3 c = Corner(mesh, t, 2).Position;
        // OutwardNormal's order: cross(c - a, b - a) points out.
        volume += glm::dot(a, glm::cross(c, b)) / 6.0;
    }
    return static_cast<float>(volume);
}

inline void Bounds(const MeshData& mesh, Vec3& lo, Vec3& hi) {
    lo = Vec3(1e30f);
    hi = Vec3(-1e30f);
    for (const MeshVertex& v : mesh.Vertices) {
        lo = glm::min(lo, v.Position);
        hi = glm::max(hi, v.Position);
    }
}

}  // namespace platform::mesh_check
