#pragma once
// Appends flat-shaded triangles to a MeshData: every triangle gets three vertices of its own
// with its face normal, the low-poly look. Positions pass through the builder's transform;
// triangles too thin to see are dropped.
//
// Winding: counter-clockwise seen from outside in the engine's left-handed world (+x right,
// +y up, +z forward). In numbers that makes cross(c - a, b - a) the outward normal of a
// triangle (a, b, c) (OutwardNormal), the opposite of the right-handed habit.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace platform {

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : mesh_(mesh) {}

    // The outward unit normal of a triangle wound as meshes are; zero for a degenerate one.
    static Vec3 OutwardNormal(const Vec3& a, const Vec3& b, const Vec3& c);

    void SetColor(const Vec4& color) { color_ = color; }
    const Vec4& Color() const { return color_; }
    // Applied to every position added after; a mirroring transform keeps the faces outward.
    void SetTransform(const Mat4& transform);
    const Mat4& Transform() const { return transform_; }

    // Counter-clockwise seen from outside.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& uv_a = Vec2(0.0f),
                     const Vec2& uv_b = Vec2(0.0f), const Vec2& uv_c = Vec2(0.0f));
    // a, b, c, d counter-clockwise seen from outside; two triangles, each with its own normal
    // (a quad that is not flat still looks faceted, not broken).
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uv_a,
                 const Vec2& uv_b, const Vec2& uv_c, const Vec2& uv_d);
    // A flat convex polygon of a convex solid, in either order: `inside` (any point inside the
    // solid) tells which way is out.
    void AddConvexFace(const std::vector<Vec3>& polygon, const Vec3& inside);
    // Every triangle of `source` (built by a builder: its own winding and colours), moved by this
    // builder's transform.
    void Append(const MeshData& source);

private:
    void PushVertex(const Vec3& position, const Vec3& normal, const Vec4& color, const Vec2& uv);
    void AddWorldTriangle(Vec3 a, Vec3 b, Vec3 c, const Vec4 (&colors)[3], Vec2 uv_a, Vec2 uv_b,
                          Vec2 uv_c);

    MeshData& mesh_;
    Vec4 color_{1.0f};
    Mat4 transform_{1.0f};
    bool mirrors_ = false;
};

}  // namespace platform
