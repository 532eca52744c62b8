/*
 * Draws small grey patterns in memory, picked by name. Make chooses a formula that gives a level
 * for each pixel, and Grey runs it over the whole image. Pattern periods divide the image size, so
 * the textures repeat without a seam.
 */
#include "platform/render/ProceduralTextures.h"

#include <functional>

namespace platform {

namespace {

constexpr int Size = 64;

// Fills a Size x Size image with a grey level per pixel.
TextureImage Grey(const std::function<std::uint8_t(int x, int y)>& level) {
    // Every byte starts at 255 and the loop writes only red, green and blue, so alpha stays
    // opaque.
    TextureImage image{Size, Size, std::vector<std::uint8_t>(Size * Size * 4, 255)};
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const std::uint8_t value = level(x, y);
            std::uint8_t* pixel = &image.Rgba[static_cast<std::size_t>((y * Size + x) * 4)];
            pixel[0] = pixel[1] = pixel[2] = value;
        }
    }
    return image;
}

}  // namespace

bool ProceduralTextures::Make(std::string_view name, TextureImage& image) {
    if (name == "Stripes") {
        // Rows 0 to 7 are white and rows 8 to 15 darker, four times over.
        image = Grey([](int, int y) -> std::uint8_t { return (y / 8) % 2 == 0 ? 255 : 170; });
    } else if (name == "Ribs") {
        image = Grey([](int x, int) -> std::uint8_t { return (x / 8) % 2 == 0 ? 255 : 140; });
    } else if (name == "Dashes") {
        image = Grey([](int x, int y) -> std::uint8_t {
            // The dash is 8 pixels wide in the middle of 64: drawn in rows 0 to 15, missing in 16
            // to 31.
            const bool line = x >= 28 && x < 36 && (y / 16) % 2 == 0;
            return line ? 255 : 200;
        });
    } else if (name == "Checker") {
        image = Grey(
            [](int x, int y) -> std::uint8_t { return ((x / 8) + (y / 8)) % 2 == 0 ? 255 : 190; });
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
