#pragma once
// The baked UI font at run time: its atlas image for the renderer, glyph lookup by code point
// (characters it lacks draw as '?') and text measures in canvas units.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/render/UiDrawList.h"
#include "platform/ui/draw/BakedFontData.h"

namespace platform {

class FontAtlas {
public:
    // The font baked into this build.
    static const FontAtlas& Baked();

    explicit FontAtlas(const BakedFontData& data);

    const FontAtlasImage& Image() const { return image_; }
    const BakedFontData& Data() const { return data_; }
    const BakedGlyph& Glyph(std::uint32_t codepoint) const;
    // Canvas units per atlas pixel for text of `font_size` canvas units.
    float UnitsPerPixel(int font_size) const {
        return static_cast<float>(font_size) / data_.EmPixels;
    }
    // The width of one line of `text` at `font_size`, in canvas units.
    float Measure(std::string_view text, int font_size) const;

    // Decodes one UTF-8 code point at `at` and steps past it (a broken byte reads as '?').
    static std::uint32_t NextCodepoint(std::string_view text, std::size_t& at);

private:
    const BakedFontData& data_;
    FontAtlasImage image_;
    std::array<const BakedGlyph*, 128> ascii_{};
    const BakedGlyph* fallback_ = nullptr;
};

}  // namespace platform
