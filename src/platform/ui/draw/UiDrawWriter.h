#pragma once
// Appends UI shapes to a draw list. Shapes are given in a graphic's own rect units and placed on
// the screen by the graphic's Transform (local to screen pixels), so rotated and scaled elements
// draw as they are hit-tested.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Rect.h"

namespace platform {

class UiDrawWriter {
public:
    explicit UiDrawWriter(UiDrawList& list) : list_(list) {}

    void SetTransform(const Mat4& local_to_screen);
    // Screen pixels per local unit.
    float Scale() const { return scale_; }

    void PlainQuad(const Rect& area, const Vec4& color);
    void PlainTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec4& color);
    // The part `area` of the rounded rectangle `shape` (corner radius in local units).
    void RoundedQuad(const Rect& area, const Rect& shape, float radius, const Vec4& color);
    void RoundedTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Rect& shape,
                         float radius, const Vec4& color);
    // A glyph cell: `uv` in atlas coordinates (0..1, v down), `sdf` = (edge softness, outline
    // width) in distance units.
    void GlyphQuad(const Rect& area, const Rect& uv, const Vec4& color, const Vec4& outline,
                   const Vec2& sdf);

private:
    UiVertex At(const Vec2& local) const;
    UiVertex Rounded(const Vec2& local, const Rect& shape, float radius) const;
    void Quad(const UiVertex (&corners)[4]);  // bottom-left, bottom-right, top-right, top-left
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);

    UiDrawList& list_;
    Mat4 to_screen_{1.0f};
    float scale_ = 1.0f;
};

}  // namespace platform
