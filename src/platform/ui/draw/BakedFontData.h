#pragma once
// The font atlas baked at configure time (tools/fontbake, cmake/CarryOnFontAtlas.cmake): a
// signed-distance field of every glyph the game draws, and the glyphs' metrics in atlas pixels
// at the baked em size. The definition is generated into the build folder.
#include <cstddef>
#include <cstdint>

namespace platform {

struct BakedGlyph {
    std::uint32_t Codepoint;
    std::uint16_t X, Y, Width, Height;  // the glyph's cell in the atlas, rows from the top
    std::int16_t OffsetX, OffsetY;      // cell's top-left from the pen on the baseline, y down
    float Advance;
};

struct BakedFontData {
    int AtlasWidth;
    int AtlasHeight;
    const std::uint8_t* Pixels;
    float EmPixels;  // the em size the glyphs were baked at
    float Ascent;    // above the baseline, atlas pixels
    float Descent;   // below it (negative)
    float LineGap;
    float Padding;             // how far the field reaches around a glyph, atlas pixels
    float DistancePerPixel;    // atlas value (0..1) per atlas pixel of distance from the edge
    const BakedGlyph* Glyphs;  // sorted by codepoint
    std::size_t GlyphCount;
};

const BakedFontData& BakedFont();

}  // namespace platform
