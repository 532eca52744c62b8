#pragma once
// Lays a Text out in its rect with the baked font and draws its glyphs as distance-field quads:
// one line per '\n', each line aligned left, centred or right, the block of lines at the top,
// middle or bottom, the line pitch Text::LineHeight. An outline (canvas units) is drawn by the
// shader around the glyph edges in `outline_color`.
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

class Text;
class FontAtlas;
class UiDrawWriter;

class TextPainter {
public:
    static void Paint(UiDrawWriter& writer, const Text& text, const Rect& rect, const Vec4& color,
                      const Vec4& outline_color, float outline_width);

private:
    static float FirstBaseline(const Text& text, const FontAtlas& font, const Rect& rect,
                               int lines);
    static float LineStart(const Text& text, const Rect& rect, float width);
};

}  // namespace platform
