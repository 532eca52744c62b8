/*
 * Works in the text's local units with y up: it finds the first baseline from the block's height,
 * then steps down one line height per line. For each line it measures the width to find the
 * starting pen position, then walks the same code points again to place glyph quads. Measure and
 * the drawing loop must advance alike, or centred and right-aligned lines would drift. Edge
 * softness and outline width are converted once to distance-field values and shared by all the
 * glyphs.
 */
#include "platform/ui/draw/TextPainter.h"

#include <algorithm>

#include "platform/ui/Text.h"
#include "platform/ui/draw/FontAtlas.h"
#include "platform/ui/draw/UiDrawWriter.h"

namespace platform {

namespace {

// Half the width of the anti-aliased edge, in screen pixels.
constexpr float EdgeSoftnessPixels = 0.7f;
// The field fades out at its reach (0.5 below the edge value); an outline stays inside it.
constexpr float WidestOutline = 0.45f;

enum class Column { Left, Center, Right };
enum class Row { Upper, Middle, Lower };

Column ColumnOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return Column::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return Column::Right;
        // The three centre alignments end here, as does a value not listed above.
        default:
            return Column::Center;
    }
}

Row RowOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return Row::Upper;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return Row::Lower;
        default:
            return Row::Middle;
    }
}

}  // namespace

// Takes the top of the block, then drops by half the line's spare height and the ascent. With the
// top at 100, a line height of 30, a scaled ascent of 18 and descent of -6, the glyphs are 24
// high, the spare half is 3 and the baseline is 79.
float TextPainter::FirstBaseline(const Text& text, const FontAtlas& font, const Rect& rect,
                                 int lines) {
    const float block = text.LineHeight() * static_cast<float>(lines);
    float top = rect.Max.y;
    if (RowOf(text.Alignment()) == Row::Middle) top = rect.Center().y + 0.5f * block;
    // The block's bottom rests on the rect's bottom, so text taller than the rect runs out at the
    // top.
    if (RowOf(text.Alignment()) == Row::Lower) top = rect.Min.y + block;
    // The font's ascent and descent centred in the line's pitch.
    const BakedFontData& data = font.Data();
    const float k = font.UnitsPerPixel(text.FontSize());
    const float glyph_height = (data.Ascent - data.Descent) * k;
    return top - 0.5f * (text.LineHeight() - glyph_height) - data.Ascent * k;
}

float TextPainter::LineStart(const Text& text, const Rect& rect, float width) {
    switch (ColumnOf(text.Alignment())) {
        case Column::Left:
            return rect.Min.x;
        case Column::Right:
            return rect.Max.x - width;
        default:
            return rect.Center().x - 0.5f * width;
    }
}

void TextPainter::Paint(UiDrawWriter& writer, const Text& text, const Rect& rect, const Vec4& color,
                        const Vec4& outline_color, float outline_width) {
    const std::string_view all = text.GetText();
    if (all.empty()) return;
    const FontAtlas& font = FontAtlas::Baked();
    const BakedFontData& data = font.Data();
    const float k = font.UnitsPerPixel(text.FontSize());
    // Field value per atlas pixel divided by units per atlas pixel: 0.1 at k = 0.5 gives 0.2 per
    // unit, so an outline of 2 units becomes 0.4 and one of 3 is capped at 0.45.
    const float to_distance = data.DistancePerPixel / k;  // per local unit
    // Softness is set in screen pixels, so dividing by the scale keeps edges equally sharp at any
    // size; a zero scale falls back to 1.
    const float screen_to_local = writer.Scale() > 0.0f ? 1.0f / writer.Scale() : 1.0f;
    const Vec2 sdf(EdgeSoftnessPixels * screen_to_local * to_distance,
                   std::min(outline_width * to_distance, WidestOutline));
    const Vec2 atlas_size(static_cast<float>(data.AtlasWidth),
                          static_cast<float>(data.AtlasHeight));
    // A trailing newline counts as an empty last line, matching the passes of the loop below.
    const int lines = 1 + static_cast<int>(std::count(all.begin(), all.end(), '\n'));
    float baseline = FirstBaseline(text, font, rect, lines);
    std::string_view rest = all;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        float pen = LineStart(text, rect, font.Measure(line, text.FontSize()));
        for (std::size_t at = 0; at < line.size();) {
            const BakedGlyph& g = font.Glyph(FontAtlas::NextCodepoint(line, at));
            // A glyph with an empty cell draws nothing but still moves the pen.
            if (g.Width > 0 && g.Height > 0) {
                // The font's offsets run downwards and local y upwards, hence the subtraction.
                const Vec2 top_left(pen + static_cast<float>(g.OffsetX) * k,
                                    baseline - static_cast<float>(g.OffsetY) * k);
                const Vec2 size(static_cast<float>(g.Width) * k, static_cast<float>(g.Height) * k);
                const Rect area{{top_left.x, top_left.y - size.y},
                                {top_left.x + size.x, top_left.y}};
                const Vec2 cell(static_cast<float>(g.X), static_cast<float>(g.Y));
                const Vec2 cell_size(static_cast<float>(g.Width), static_cast<float>(g.Height));
                const Rect uv{cell / atlas_size, (cell + cell_size) / atlas_size};
                writer.GlyphQuad(area, uv, color, outline_color, sdf);
            }
            pen += g.Advance * k;
        }
        // Tested after drawing, so the last line, which has no newline, is drawn too.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
        baseline -= text.LineHeight();
    }
}

}  // namespace platform
