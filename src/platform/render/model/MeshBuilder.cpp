/*
 * Turns triangles, quads, convex polygons and whole meshes into separate triangles with face
 * normals. All of them end in AddWorldTriangle, which takes positions already transformed,
 * corrects the winding for mirroring, computes the normal and drops degenerate triangles. The
 * colour and transform set last apply to what is added next and leave earlier triangles alone,
 * though Append keeps the colours of its source. The target mesh is held by reference and must
 * outlive the builder.
 */
#include "platform/render/model/MeshBuilder.h"

#include <utility>

namespace platform {

namespace {
// Below this (relative to the longest edge) a triangle is a sliver or a point: the poles of a
// sphere, the axis of a lathe, the flattened corners of a box built as a rounded one.
constexpr float MinAreaRatio = 1e-6f;

Vec3 Apply(const Mat4& transform, const Vec3& p) { return Vec3(transform * Vec4(p, 1.0f)); }
}  // namespace

// The length of the cross product is twice the area, and longest is a squared edge length, so
// their ratio does not depend on the size of the model: an edge of 1 needs a height above
// 0.000001, an edge of 1000 one above 0.001. For a = (0,0,0), b = (0,1,0), c = (1,0,0) the normal
// is (0,0,1).
Vec3 MeshBuilder::OutwardNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 n = glm::cross(c - a, b - a);
    const float longest =
        std::max({glm::dot(b - a, b - a), glm::dot(c - b, c - b), glm::dot(a - c, a - c)});
    const float length = glm::length(n);
    if (longest <= 0.0f || length <= MinAreaRatio * longest) return Vec3(0.0f);
    return n / length;
}

void MeshBuilder::SetTransform(const Mat4& transform) {
    transform_ = transform;
    // A negative determinant means an odd number of flipped axes: scale (-1,1,1) mirrors, while
    // (-1,-1,1) is just a half turn and keeps the winding.
    mirrors_ = glm::determinant(glm::mat3(transform)) < 0.0f;
}

void MeshBuilder::PushVertex(const Vec3& position, const Vec3& normal, const Vec4& color,
                             const Vec2& uv) {
    // The index is taken before the vertex is added, when the size is still the new vertex's
    // position.
    mesh_.Indices.push_back(static_cast<std::uint32_t>(mesh_.Vertices.size()));
    mesh_.Vertices.push_back(MeshVertex{position, normal, color, uv});
}

void MeshBuilder::AddWorldTriangle(Vec3 a, Vec3 b, Vec3 c, const Vec4 (&colors)[3], Vec2 uv_a,
                                   Vec2 uv_b, Vec2 uv_c) {
    int ib = 1;
    int ic = 2;
    // Mirroring reverses the winding, so b and c trade places. Their uvs and colours go with them,
    // or they would land on the wrong corners.
    if (mirrors_) {
        std::swap(b, c);
        std::swap(uv_b, uv_c);
        std::swap(ib, ic);
    }
    // Computed from the transformed corners, so the normal is right under uneven scale too.
    const Vec3 normal = OutwardNormal(a, b, c);
    if (normal == Vec3(0.0f)) return;
    PushVertex(a, normal, colors[0], uv_a);
    PushVertex(b, normal, colors[ib], uv_b);
    PushVertex(c, normal, colors[ic], uv_c);
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& uv_a,
                              const Vec2& uv_b, const Vec2& uv_c) {
    const Vec4 colors[3] = {color_, color_, color_};
    AddWorldTriangle(Apply(transform_, a), Apply(transform_, b), Apply(transform_, c), colors, uv_a,
                     uv_b, uv_c);
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    AddQuad(a, b, c, d, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f));
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                          const Vec2& uv_a, const Vec2& uv_b, const Vec2& uv_c, const Vec2& uv_d) {
    // Split along the diagonal from a to c. If two neighbouring corners coincide, one half is
    // degenerate and dropped, and the other remains as a plain triangle.
    AddTriangle(a, b, c, uv_a, uv_b, uv_c);
    AddTriangle(a, c, d, uv_a, uv_c, uv_d);
}

// Cuts the polygon into a fan from its first corner: five corners give (0,1,2), (0,2,3) and
// (0,3,4). The first three alone decide the direction, so they must not lie on one line. The test
// runs before the transform, so inside is in the same frame as the polygon.
void MeshBuilder::AddConvexFace(const std::vector<Vec3>& polygon, const Vec3& inside) {
    if (polygon.size() < 3) return;
    Vec3 centre(0.0f);
    for (const Vec3& p : polygon) centre += p;
    centre /= static_cast<float>(polygon.size());
    const bool reversed =
        glm::dot(OutwardNormal(polygon[0], polygon[1], polygon[2]), centre - inside) < 0.0f;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        if (reversed) {
            AddTriangle(polygon[0], polygon[i + 1], polygon[i]);
        } else {
            AddTriangle(polygon[0], polygon[i], polygon[i + 1]);
        }
    }
}

// The source's normals are not used; they are computed anew after the transform. The source must
// not be the mesh being built, as the loop would chase its own growing index list.
void MeshBuilder::Append(const MeshData& source) {
    for (std::size_t i = 0; i + 2 < source.Indices.size(); i += 3) {
        const MeshVertex& a = source.Vertices[source.Indices[i]];
        const MeshVertex& b = source.Vertices[source.Indices[i + 1]];
        const MeshVertex& c = source.Vertices[source.Indices[i + 2]];
        const Vec4 colors[3] = {a.Color, b.Color, c.Color};
        AddWorldTriangle(Apply(transform_, a.Position), Apply(transform_, b.Position),
                         Apply(transform_, c.Position), colors, a.Uv, b.Uv, c.Uv);
    }
}

}  // namespace platform
