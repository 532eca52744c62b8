#pragma once
// Draws an Image into a draw list: its rect in its colour, square or rounded, whole or filled
// up to FillAmount (a bar clips the rect; a radial sweep is a fan of triangles from the centre,
// clipped to the rounded shape when the corners are round). A sprite that names one of the
// SpriteShapes is drawn as that shape.
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image;
class UiDrawWriter;

class ImagePainter {
public:
    static void Paint(UiDrawWriter& writer, const Image& image, const Rect& rect,
                      const Vec4& color);

private:
    static Rect BarPart(const Image& image, const Rect& rect);
    static void RadialFan(UiDrawWriter& writer, const Image& image, const Rect& rect,
                          const Vec4& color);
};

}  // namespace platform
