#pragma once
// Shapes an Image can name as its sprite, drawn from triangles since the game ships no bitmaps:
// "Star", a five-pointed star, point up, as large as fits the rect and centred in it. A shape is
// drawn whole, whatever the image's fill.
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

class UiDrawWriter;

class SpriteShapes {
public:
    // Paints the named shape into `rect`; false for a name that is no shape.
    static bool Paint(UiDrawWriter& writer, std::string_view sprite, const Rect& rect,
                      const Vec4& color);

private:
    static void Star(UiDrawWriter& writer, const Rect& rect, const Vec4& color);
};

}  // namespace platform
