/*
 * Finds glyphs by code point, through a direct table for ASCII and a binary search above it, and
 * turns UTF-8 text into those code points. Measure chains the two and sums advances in atlas
 * pixels, scaling once at the end.
 */
#include "platform/ui/draw/FontAtlas.h"

#include <algorithm>

namespace platform {

const FontAtlas& FontAtlas::Baked() {
    static const FontAtlas atlas(BakedFont());
    return atlas;
}

// Keeps a reference to the data and pointers into its glyph array, so the data must outlive the
// atlas.
FontAtlas::FontAtlas(const BakedFontData& data) : data_(data) {
    image_.Width = data.AtlasWidth;
    image_.Height = data.AtlasHeight;
    image_.Pixels = data.Pixels;
    for (std::size_t i = 0; i < data.GlyphCount; ++i) {
        const BakedGlyph& g = data.Glyphs[i];
        if (g.Codepoint < ascii_.size()) ascii_[g.Codepoint] = &g;
    }
    // Without a '?' glyph the first glyph stands in.
    fallback_ = ascii_['?'] ? ascii_['?'] : data.Glyphs;
}

const BakedGlyph& FontAtlas::Glyph(std::uint32_t codepoint) const {
    if (codepoint < ascii_.size()) return ascii_[codepoint] ? *ascii_[codepoint] : *fallback_;
    const BakedGlyph* end = data_.Glyphs + data_.GlyphCount;
    const BakedGlyph* found =
        std::lower_bound(data_.Glyphs, end, codepoint,
                         [](const BakedGlyph& g, std::uint32_t c) { return g.Codepoint < c; });
    return found != end && found->Codepoint == codepoint ? *found : *fallback_;
}

float FontAtlas::Measure(std::string_view text, int font_size) const {
    float advance = 0.0f;
    for (std::size_t at = 0; at < text.size();) advance += Glyph(NextCodepoint(text, at)).Advance;
    return advance * UnitsPerPixel(font_size);
}

std::uint32_t FontAtlas::NextCodepoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return '?';
    // The mask keeps the lead byte's payload: 0xC3 has one extra byte and leaves 3, then 0xA9
    // makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t code = lead & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return '?';
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
    }
    return code;
}

}  // namespace platform
