#pragma once
// The few textures the game uses, made in code (it ships no image files): "Stripes" (bands
// across v), "Ribs" (bands across u, for conveyor belts, whose material scrolls along u),
// "Dashes" (a road's centre line), "Checker".
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct TextureImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;  // rows from the top
};

class ProceduralTextures {
public:
    // False (and `image` untouched) for a name there is no texture for.
    static bool Make(std::string_view name, TextureImage& image);
};

}  // namespace platform
