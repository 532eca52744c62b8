/*
 * Turns shapes in local units into screen-space vertices and indices at the end of the draw list.
 * Positions are transformed as each vertex is made, so SetTransform must come before the shapes it
 * should place and does not move those already written. The Shading value tells how a vertex's
 * Shape field is to be read: extents, radius and softness for rounded shapes, softness and outline
 * width for text.
 */
#include "platform/ui/draw/UiDrawWriter.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float EdgeSoftnessPixels = 1.0f;

float ShadingOf(UiShading shading) { return static_cast<float>(shading); }
}  // namespace

void UiDrawWriter::SetTransform(const Mat4& local_to_screen) {
    to_screen_ = local_to_screen;
    // The length of the transformed x axis stands for both axes; rotation does not change it.
    scale_ = glm::length(Vec2(local_to_screen[0]));
}

UiVertex UiDrawWriter::At(const Vec2& local) const {
    UiVertex v;
    v.Position = Vec2(to_screen_ * Vec4(local, 0.0f, 1.0f));
    return v;
}

UiVertex UiDrawWriter::Rounded(const Vec2& local, const Rect& shape, float radius) const {
    UiVertex v = At(local);
    const Vec2 half = shape.Size() * 0.5f;
    // Offsets from the shape's centre are scaled to pixels but not rotated, so the rounded rect
    // stays axis-aligned in its own frame even when the element is turned.
    v.Local = (local - shape.Center()) * scale_;
    // The radius is held to the shorter half side: a 100 by 40 shape with radius 30 gets 20, and
    // at scale 2 stores half extents 100 and 40 with radius 40.
    v.Shape = Vec4(half * scale_, std::min({radius, half.x, half.y}) * scale_, EdgeSoftnessPixels);
    v.Shading = ShadingOf(UiShading::RoundedRect);
    return v;
}

void UiDrawWriter::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    // Read before the vertices go in, because indices count from the start of the whole list.
    const auto first = static_cast<std::uint32_t>(list_.Vertices.size());
    list_.Vertices.push_back(a);
    list_.Vertices.push_back(b);
    list_.Vertices.push_back(c);
    list_.Indices.insert(list_.Indices.end(), {first, first + 1, first + 2});
}

void UiDrawWriter::Quad(const UiVertex (&corners)[4]) {
    const auto first = static_cast<std::uint32_t>(list_.Vertices.size());
    list_.Vertices.insert(list_.Vertices.end(), std::begin(corners), std::end(corners));
    // Two triangles share the diagonal from corner 0 to corner 2; with 8 vertices already listed
    // the indices are 8, 9, 10 and 8, 10, 11. Corners passed out of order would fold the quad.
    list_.Indices.insert(list_.Indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiDrawWriter::PlainQuad(const Rect& area, const Vec4& color) {
    UiVertex corners[4] = {At(area.Min), At({area.Max.x, area.Min.y}), At(area.Max),
                           At({area.Min.x, area.Max.y})};
    for (UiVertex& v : corners) v.Color = color;
    Quad(corners);
}

void UiDrawWriter::PlainTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec4& color) {
    UiVertex va = At(a), vb = At(b), vc = At(c);
    va.Color = vb.Color = vc.Color = color;
    Triangle(va, vb, vc);
}

void UiDrawWriter::RoundedQuad(const Rect& area, const Rect& shape, float radius,
                               const Vec4& color) {
    // Each corner is measured against the shape and not the area, so a cut piece shows just its
    // part of the outline.
    UiVertex corners[4] = {
        Rounded(area.Min, shape, radius), Rounded({area.Max.x, area.Min.y}, shape, radius),
        Rounded(area.Max, shape, radius), Rounded({area.Min.x, area.Max.y}, shape, radius)};
    for (UiVertex& v : corners) v.Color = color;
    Quad(corners);
}

void UiDrawWriter::RoundedTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Rect& shape,
                                   float radius, const Vec4& color) {
    // The triangle's points may lie on the shape's square rim; the shape data they carry describes
    // the round corners.
    UiVertex va = Rounded(a, shape, radius), vb = Rounded(b, shape, radius),
             vc = Rounded(c, shape, radius);
    va.Color = vb.Color = vc.Color = color;
    Triangle(va, vb, vc);
}

void UiDrawWriter::GlyphQuad(const Rect& area, const Rect& uv, const Vec4& color,
                             const Vec4& outline, const Vec2& sdf) {
    UiVertex corners[4] = {At(area.Min), At({area.Max.x, area.Min.y}), At(area.Max),
                           At({area.Min.x, area.Max.y})};
    // The cell's bottom row is the atlas's larger v.
    corners[0].Uv = {uv.Min.x, uv.Max.y};
    corners[1].Uv = uv.Max;
    corners[2].Uv = {uv.Max.x, uv.Min.y};
    corners[3].Uv = uv.Min;
    for (UiVertex& v : corners) {
        v.Color = color;
        v.OutlineColor = outline;
        // Plain shapes leave this field and Shading at their defaults; text needs both set on
        // every corner.
        v.Shape = Vec4(sdf, 0.0f, 0.0f);
        v.Shading = ShadingOf(UiShading::Text);
    }
    Quad(corners);
}

}  // namespace platform
